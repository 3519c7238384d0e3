// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "AddonServices.hxx"
#include "TestHost.hxx"

#include <services/documents/text/TextWindow.hxx>

#include <cstddef>
#include <cstdint>
#include <string>

namespace testing_support {

/// A host that runs for a long time with the add-on installed whole (its job and its protocol
/// handler), and the life of one document window in it as a person lives it. The add-on's
/// options store binds to the first host that reads it, so a process has one of these.
class WindowSoak {
public:
    /// `createJob` and `createProtocolHandler` are the add-on's create functions.
    WindowSoak(ComponentCreator createJob, ComponentCreator createProtocolHandler);

    /// One window opened (the host runs the add-on's job and binds its search toolbar through
    /// the add-on's handler), worked (workWindow) and closed. What did not go as a person
    /// expects, in words; empty when all did.
    std::string liveOneWindow();

    workbench::StandInHost& host() { return m_aHost; }
    /// How many listeners the text module's configuration has: the add-on's job registers one
    /// frame layout listener per window, which leaves it as its window closes.
    std::size_t moduleConfigurationListeners() const;

private:
    TempDir m_aProfile;
    workbench::StandInHost m_aHost;
};

/// What a person does in a text window of a host with the add-on installed whole: a web search
/// typed into the search box, the context menu opened on selected text, the search toolbar
/// hidden and shown again with the toggle on the main toolbar. What did not go as expected, in
/// words; empty when all did. Works the window on the calling thread, which must be the host's
/// user-interface thread.
std::string workWindow(const workbench::TextWindow& rWindow, workbench::HostContext& rContext);

/// The process's resident memory, in bytes (/proc/self/statm).
std::size_t residentBytes();

} // namespace testing_support
