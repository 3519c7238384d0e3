// SPDX-License-Identifier: Apache-2.0
#pragma once

/// The protocol handler's implementation name and the service it is registered under.
inline constexpr char PROTOCOL_HANDLER_IMPLEMENTATION_NAME[] = "vnd.demo.Impl.ProtocolHandler";
inline constexpr char PROTOCOL_HANDLER_SERVICE_NAME[] = "vnd.qir.ProtocolHandler";
/// The host's generic protocol handler service: accepted, never listed.
inline constexpr char GENERIC_PROTOCOL_HANDLER_SERVICE_NAME[] =
    "com.qir.vost.frame.ProtocolHandler";
