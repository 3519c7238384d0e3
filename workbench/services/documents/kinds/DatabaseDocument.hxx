// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentModel.hxx"

namespace workbench {

/// The model of a database document, as far as its window needs one: it holds nothing the
/// add-on reads, but its window has the database module's toolbars. Module (and service)
/// "com.qir.vost.sdb.OfficeDatabaseDocument".
class DatabaseDocument : public DocumentModel<vost::XModel> {
public:
    explicit DatabaseDocument(std::shared_ptr<HostContext> context);
};

} // namespace workbench
