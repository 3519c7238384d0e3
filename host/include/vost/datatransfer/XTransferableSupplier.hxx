// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/datatransfer/XTransferable.hxx>

namespace vost {

struct XTransferableSupplier : public XInterface {
    VOST_INTERFACE(XTransferableSupplier, XInterface,
                   "com.qir.vost.datatransfer.XTransferableSupplier")

    /// The current selection's data; empty when nothing is selected.
    virtual Reference<XTransferable> getTransferable() = 0;
};

} // namespace vost
