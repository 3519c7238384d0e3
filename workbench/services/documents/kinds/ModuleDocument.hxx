// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentModel.hxx"

namespace workbench {

/// The model of a document kind the stand-in host knows only by its module (a web page, a
/// master document, a presentation, a form or report design, an XML form): it has no
/// content, and its view (a ContentlessController) has nothing to select or copy. Windows showing
/// one let a component be set up for every module a host names.
class ModuleDocument : public DocumentModel<vost::XModel> {
public:
    ModuleDocument(std::shared_ptr<HostContext> context, vost::OUString moduleIdentifier)
        : DocumentModel(std::move(context), std::move(moduleIdentifier)) {}
};

} // namespace workbench
