// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/ContentlessController.hxx"
#include "../frame/DocumentWindow.hxx"
#include "DatabaseDocument.hxx"

namespace workbench {

using DatabaseWindow = DocumentWindow<DatabaseDocument, ContentlessController>;

/// Opens a new, empty database document in a new frame.
DatabaseWindow openDatabaseWindow(const std::shared_ptr<HostContext>& context,
                                  FrameOptions frameOptions = {});

} // namespace workbench
