// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/ContentlessController.hxx"
#include "../frame/DocumentWindow.hxx"
#include "ModuleDocument.hxx"

namespace workbench {

using ModuleWindow = DocumentWindow<ModuleDocument, ContentlessController>;

/// Opens a new document of one of the CONTENTLESS_MODULES in a new frame. Raises
/// IllegalArgumentException, naming it, for any other identifier: the kinds with content open
/// with their own functions (openTextWindow, ...).
ModuleWindow openModuleWindow(const std::shared_ptr<HostContext>& context,
                              const vost::OUString& rModuleIdentifier,
                              FrameOptions frameOptions = {});

} // namespace workbench
