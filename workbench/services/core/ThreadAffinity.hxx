// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>
#include <thread>

namespace workbench {

/// The thread an object of the user interface belongs to: a window (its frame, view and container
/// window), its layout manager, toolbars and their controls, its menus and message boxes. Each
/// records the host's user-interface thread when it is made, and passes it to HostContext::enter
/// with every operation, which in debug builds stops the process when a call comes from any other
/// thread: a window worked from two threads is a fault of the caller that would otherwise show as
/// a rare race.
class ThreadAffinity {
public:
    explicit ThreadAffinity(std::thread::id owner) : m_aOwner(owner) {}

    std::thread::id owner() const { return m_aOwner; }
    bool isCurrent() const { return std::this_thread::get_id() == m_aOwner; }

private:
    std::thread::id m_aOwner;
};

/// Ends the process with a message on stderr that names `operation`, the thread that called it and
/// the one it belongs to, unless called on `rAffinity`'s thread.
void requireOwningThread(const ThreadAffinity& rAffinity, std::string_view operation);

} // namespace workbench
