// SPDX-License-Identifier: Apache-2.0
#include "MyProtocolHandler.hxx"

#include "Commands.hxx"
#include "ListenerHelper.hxx"
#include "ProtocolHandlerServiceNames.hxx"
#include "WriterDispatch.hxx"

#include <menu/MenuExtender.hxx>
#include <toolbar/ControlDispatch.hxx>

#include <vost/frame/XController.hxx>

#include <optional>

using namespace vost;

namespace {

/// Whether the host may be offered `rEntry` now, besides the conditions every command shares.
bool lcl_IsOffered(const CommandEntry& rEntry) {
    switch (rEntry.eCondition) {
    case CommandCondition::Always:
        return true;
    case CommandCondition::SearchKeyPresent:
        // Asked anew at each query, so the same command can be refused now and offered later.
        return !MenuExtender::querySearchKey().isEmpty();
    }
    // Reached only by a condition the switch does not list; such a command is not offered.
    return false;
}

} // namespace

MyProtocolHandler::MyProtocolHandler(const Reference<XMultiServiceFactory>& rxMSF) : mxMSF(rxMSF) {}

MyProtocolHandler::~MyProtocolHandler() = default;

Reference<XDispatch> MyProtocolHandler::queryDispatch(const URL& aURL, const OUString&,
                                                      std::int32_t) {
    // The frame is tested first because the controller is asked through it.
    if (!mxFrame.is() || !mxFrame->getController().is() ||
        !aURL.Protocol.equalsAscii(SEARCH_PROTOCOL))
        return Reference<XDispatch>();
    const std::optional<Command> oCommand = commandOfPath(aURL.Path);
    if (!oCommand)
        return Reference<XDispatch>();
    const CommandEntry& rEntry = commandEntry(*oCommand);
    // Decided before the registry is consulted, so a command whose condition no longer holds gets
    // an empty reference even if its dispatch object is already registered.
    if (!lcl_IsOffered(rEntry))
        return Reference<XDispatch>();
    // The owner decides how objects are shared: the toolbar paths have one between them, while
    // each WriterDispatch path has its own.
    switch (rEntry.eOwner) {
    case CommandOwner::ControlDispatch:
        return ToolbarDispatch(aURL.Path);
    case CommandOwner::WriterDispatch:
        return CommandDispatch(aURL.Path);
    }
    return Reference<XDispatch>();
}

Sequence<Reference<XDispatch>>
MyProtocolHandler::queryDispatches(const Sequence<DispatchDescriptor>& seqDescripts) {
    Sequence<Reference<XDispatch>> lDispatcher(seqDescripts.getLength());
    // A refused descriptor leaves an empty reference at its own index, so entry i always answers
    // descriptor i and the lengths match.
    for (std::int32_t i = 0; i < seqDescripts.getLength(); ++i)
        lDispatcher[i] = queryDispatch(seqDescripts[i].FeatureURL, seqDescripts[i].FrameName,
                                       seqDescripts[i].SearchFlags);
    return lDispatcher;
}

void MyProtocolHandler::initialize(const Sequence<Any>& aArguments) {
    if (aArguments.getLength() == 0)
        return;
    // Extracted into a fresh reference rather than into mxFrame, so a first argument without a
    // frame clears an earlier window instead of leaving it in place.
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
    // Registers the object under its sibling paths too, not just aCommand. After a request for one
    // toolbar path, a request for another finds this object in the lookup above and no second
    // ControlDispatch is made.
    for (const CommandEntry& rEntry : COMMANDS)
        if (rEntry.eOwner == CommandOwner::ControlDispatch)
            aListenerHelper.AddDispatch(xDispatch, mxFrame, commandPath(rEntry.eCommand));
    return xDispatch;
}

Reference<XDispatch> MyProtocolHandler::CommandDispatch(const OUString& aCommand) {
    if (Reference<XDispatch> xKnown = aListenerHelper.GetDispatch(mxFrame, aCommand); xKnown.is())
        return xKnown;
    const Reference<XDispatch> xDispatch(new WriterDispatch(mxMSF, mxFrame));
    // Two different commands therefore get two objects in one window, and in a text document each
    // attaches its own selection listener; repeating a command reuses its object.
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
    // The cast settles which interface base leads to XInterface. The new handler has no window
    // yet, so queryDispatch returns empty references until initialize supplies one.
    return Reference<XInterface>(static_cast<XDispatchProvider*>(new MyProtocolHandler(rSMgr)));
}
