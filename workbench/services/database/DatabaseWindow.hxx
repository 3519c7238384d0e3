#pragma once

#include "../frame/DocumentWindow.hxx"
#include "DatabaseController.hxx"
#include "DatabaseDocument.hxx"

namespace workbench {

using DatabaseWindow = DocumentWindow<DatabaseDocument, DatabaseController>;

/// Opens a new, empty database document in a new frame.
DatabaseWindow openDatabaseWindow(const std::shared_ptr<HostContext>& context,
                                  FrameOptions frameOptions = {});

} // namespace workbench
