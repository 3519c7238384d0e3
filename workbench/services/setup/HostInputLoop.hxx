// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace workbench {

/// What the host's input loop does with one thing a person does (a key pressed, a click, a
/// selection made, a menu chosen): runs it to its end. A host exception that a component lets
/// out on the way (a listener told of the change, a dispatch object) reaches the loop, which
/// journals it as "Host.inputFailed <what>: <message>" and goes on with the next input, as the
/// host does for every failure of a component it called. Anything else is no component's
/// failure and goes on up. Returns the message of the host exception that ended the action,
/// for a host that tells the person too; nothing when the action ran to its end. Called on the
/// user-interface thread, it first runs what other threads handed that thread.
std::optional<std::string> failureOfPersonAction(HostContext& rHost, std::string_view what,
                                                 const std::function<void()>& action);

/// The same, for a host that only journals: whether the action ran to its end.
bool runPersonAction(HostContext& rHost, std::string_view what,
                     const std::function<void()>& action);

} // namespace workbench
