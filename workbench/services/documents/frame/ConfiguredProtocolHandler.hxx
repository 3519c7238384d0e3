// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../configuration/ConfigurationStore.hxx"
#include "../../core/HostContext.hxx"

#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XFrame.hxx>

namespace workbench {

/// Where protocol handlers are configured: "HandlerSet/<service>" with "Protocols"
/// (workbench/data/config/ProtocolHandler.schema.xml).
inline constexpr char PROTOCOL_HANDLER_ROOT[] = "org.velmoraine.Office.ProtocolHandler";

/// The service of the first handler whose patterns take `rURL`; empty when none does.
vost::OUString configuredHandlerService(const ConfigurationStore& rStore,
                                        const vost::OUString& rURL);

/// The configured handler of `rURL` for the window `xFrame`: created by service name through the
/// host's service manager and initialized with the frame. Empty when none is configured; one
/// that cannot be made, offers no XDispatchProvider or fails to initialize is journaled as
/// "ProtocolHandler.unavailable" and is empty too, so the URL finds no dispatch object.
vost::Reference<vost::XDispatchProvider>
createConfiguredHandler(HostContext& rContext, const vost::OUString& rURL,
                        const vost::Reference<vost::XFrame>& xFrame);

} // namespace workbench
