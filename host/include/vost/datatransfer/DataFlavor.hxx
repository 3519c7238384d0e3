// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/RecordType.hxx>
#include <vost/Type.hxx>

namespace vost {

// Describes one data format. Callers pass it to XTransferable to ask whether that format is
// offered, then to fetch the data.
struct DataFlavor {
    OUString MimeType;
    OUString HumanPresentableName;
    Type DataType;
};
VOST_STRUCT_TYPE(DataFlavor, "com.qir.vost.datatransfer.DataFlavor", &DataFlavor::MimeType,
                 &DataFlavor::HumanPresentableName, &DataFlavor::DataType);

} // namespace vost
