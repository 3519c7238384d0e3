// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/Reference.hxx>
#include <vost/datatransfer/DataFlavor.hxx>

namespace vost {

/// Data in one or more formats, such as a view's selection as plain text.
struct XTransferable : public XInterface {
    VOST_INTERFACE(XTransferable, XInterface, "com.qir.vost.datatransfer.XTransferable")

    /// Raises IllegalArgumentException for a flavor it does not offer.
    virtual Any getTransferData(const DataFlavor& aFlavor) = 0;
    virtual bool isDataFlavorSupported(const DataFlavor& aFlavor) = 0;
};

} // namespace vost
