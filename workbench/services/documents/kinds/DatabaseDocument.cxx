// SPDX-License-Identifier: Apache-2.0
#include "DatabaseDocument.hxx"

#include "../frame/ModuleIdentifiers.hxx"

namespace workbench {

// Makes a database document's model by handing the shared DocumentModel base the fixed database
// module identifier.
DatabaseDocument::DatabaseDocument(std::shared_ptr<HostContext> context)
    : DocumentModel(std::move(context), DATABASE_DOCUMENT_MODULE) {}

} // namespace workbench
