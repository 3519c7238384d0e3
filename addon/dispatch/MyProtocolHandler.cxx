// SPDX-License-Identifier: Apache-2.0
#include "MyProtocolHandler.hxx"

#include "ListenerHelper.hxx"
#include "ProtocolHandlerServiceNames.hxx"
#include "SearchCommands.hxx"
#include "WriterDispatch.hxx"

#include <menu/MenuExtender.hxx>
#include <toolbar/ControlDispatch.hxx>
#include <toolbar/ToolbarNames.hxx>

#include <vost/frame/XController.hxx>

#include <algorithm>
#include <array>

using namespace vost;

namespace {

/// The paths of the search toolbar, in the order they are registered.
constexpr std::array<const char*, 4> TOOLBAR_PATHS = {SEARCH_LOGO, SEARCH_TEXT, SEARCH_EXECUTE,
                                                      TOGGLE_TREVIK_BAR};
/// The selection-bound commands that are always offered, one WriterDispatch each.
constexpr std::array<const char*, 5> WRITER_PATHS = {"CreateSearchLink", "SearchDefinition",
                                                     "SearchOnWeb", "SearchOnDesktop",
                                                     "SearchViaComponent2"};

template <std::size_t N>
bool lcl_IsOneOf(const OUString& aCommand, const std::array<const char*, N>& rPaths) {
    return std::any_of(rPaths.begin(), rPaths.end(),
                       [&](const char* pPath) { return aCommand.equalsAscii(pPath); });
}

} // namespace

MyProtocolHandler::MyProtocolHandler(const Reference<XMultiServiceFactory>& rxMSF) : mxMSF(rxMSF) {}

MyProtocolHandler::~MyProtocolHandler() = default;

Reference<XDispatch> MyProtocolHandler::queryDispatch(const URL& aURL, const OUString&,
                                                      std::int32_t) {
    if (!mxFrame.is() || !mxFrame->getController().is() ||
        !aURL.Protocol.equalsAscii(SEARCH_PROTOCOL))
        return Reference<XDispatch>();
    const OUString& aCommand = aURL.Path;
    if (lcl_IsOneOf(aCommand, TOOLBAR_PATHS))
        return ToolbarDispatch(aCommand);
    if (aCommand.equalsAscii(SEARCH_VIA_COMPONENT1)) {
        // Only offered while a desktop search program answers.
        if (MenuExtender::querySearchKey().isEmpty())
            return Reference<XDispatch>();
        return CommandDispatch(aCommand);
    }
    if (lcl_IsOneOf(aCommand, WRITER_PATHS))
        return CommandDispatch(aCommand);
    return Reference<XDispatch>();
}

Sequence<Reference<XDispatch>>
MyProtocolHandler::queryDispatches(const Sequence<DispatchDescriptor>& seqDescripts) {
    Sequence<Reference<XDispatch>> lDispatcher(seqDescripts.getLength());
    for (std::int32_t i = 0; i < seqDescripts.getLength(); ++i)
        lDispatcher[i] = queryDispatch(seqDescripts[i].FeatureURL, seqDescripts[i].FrameName,
                                       seqDescripts[i].SearchFlags);
    return lDispatcher;
}

void MyProtocolHandler::initialize(const Sequence<Any>& aArguments) {
    if (aArguments.getLength() == 0)
        return;
    Reference<XFrame> xFrame;
    aArguments[0] >>= xFrame;
    mxFrame = xFrame;
}

OUString MyProtocolHandler::getImplementationName() {
    return MyProtocolHandler_getImplementationName();
}

bool MyProtocolHandler::supportsService(const OUString& rServiceName) {
    return MyProtocolHandler_supportsService(rServiceName);
}

Sequence<OUString> MyProtocolHandler::getSupportedServiceNames() {
    return MyProtocolHandler_getSupportedServiceNames();
}

Reference<XDispatch> MyProtocolHandler::ToolbarDispatch(const OUString& aCommand) {
    if (Reference<XDispatch> xKnown = aListenerHelper.GetDispatch(mxFrame, aCommand); xKnown.is())
        return xKnown;
    const Reference<XDispatch> xDispatch(new ControlDispatch(mxMSF, mxFrame));
    for (const char* pPath : TOOLBAR_PATHS)
        aListenerHelper.AddDispatch(xDispatch, mxFrame, OUString::createFromAscii(pPath));
    return xDispatch;
}

Reference<XDispatch> MyProtocolHandler::CommandDispatch(const OUString& aCommand) {
    if (Reference<XDispatch> xKnown = aListenerHelper.GetDispatch(mxFrame, aCommand); xKnown.is())
        return xKnown;
    const Reference<XDispatch> xDispatch(new WriterDispatch(mxMSF, mxFrame));
    aListenerHelper.AddDispatch(xDispatch, mxFrame, aCommand);
    return xDispatch;
}

OUString MyProtocolHandler_getImplementationName() {
    return OUString::createFromAscii(PROTOCOL_HANDLER_IMPLEMENTATION_NAME);
}

bool MyProtocolHandler_supportsService(const OUString& rServiceName) {
    return rServiceName.equalsAscii(PROTOCOL_HANDLER_SERVICE_NAME) ||
           rServiceName.equalsAscii(GENERIC_PROTOCOL_HANDLER_SERVICE_NAME);
}

Sequence<OUString> MyProtocolHandler_getSupportedServiceNames() {
    return Sequence<OUString>{OUString::createFromAscii(PROTOCOL_HANDLER_SERVICE_NAME)};
}

Reference<XInterface>
MyProtocolHandler_createInstance(const Reference<XMultiServiceFactory>& rSMgr) {
    return Reference<XInterface>(static_cast<XDispatchProvider*>(new MyProtocolHandler(rSMgr)));
}
