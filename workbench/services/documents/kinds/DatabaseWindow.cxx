// SPDX-License-Identifier: Apache-2.0
#include "DatabaseWindow.hxx"

namespace workbench {

using namespace vost;

// Opens a database window: makes a new document on the given context and leaves showing it, with a
// ContentlessController, to showInNewFrame.
DatabaseWindow openDatabaseWindow(const std::shared_ptr<HostContext>& context,
                                  FrameOptions frameOptions) {
    return showInNewFrame<ContentlessController>(
        context, Reference<DatabaseDocument>(new DatabaseDocument(context)), frameOptions);
}

} // namespace workbench
