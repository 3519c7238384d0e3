// SPDX-License-Identifier: Apache-2.0
#include "ModuleWindow.hxx"

#include "../frame/ModuleIdentifiers.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iterator>

namespace workbench {

using namespace vost;

// Opens a window for a document kind known only by its module. The identifier is checked against
// CONTENTLESS_MODULES before anything is made, so a refused call creates neither document nor
// frame. START_MODULE is refused as well, although KNOWN_MODULES lists it, because it is not among
// the contentless kinds.
ModuleWindow openModuleWindow(const std::shared_ptr<HostContext>& context,
                              const OUString& rModuleIdentifier, FrameOptions frameOptions) {
    if (std::none_of(std::begin(CONTENTLESS_MODULES), std::end(CONTENTLESS_MODULES),
                     [&](const char* pModule) { return rModuleIdentifier.equalsAscii(pModule); }))
        throw IllegalArgumentException("no contentless document kind has the module \"" +
                                           rModuleIdentifier + "\"",
                                       Reference<XInterface>(), 0);
    return showInNewFrame<ContentlessController>(
        context, Reference<ModuleDocument>(new ModuleDocument(context, rModuleIdentifier)),
        frameOptions);
}

} // namespace workbench
