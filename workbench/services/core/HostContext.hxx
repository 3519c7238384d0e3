// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "AreaStates.hxx"
#include "FaultInjector.hxx"
#include "HostOperations.hxx"
#include "HostSetup.hxx"
#include "Journal.hxx"
#include "UserInterfaceThread.hxx"

#include <vost/WeakReferenceHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace workbench {

class ConfigurationStore;

/// What the host's own machinery (its job executor, its frames' protocol handlers) reaches of
/// the host it runs in. Set once at start-up by createStandInHost; held weakly, since both
/// hold the context. Empty in a context made without a host.
struct HostServices {
    /// Read directly, so the host's own reads are not taken for a component's calls.
    std::weak_ptr<const ConfigurationStore> configuration;
    /// The same store, where the host's own settings dialog writes what the user chose.
    std::weak_ptr<ConfigurationStore> userSettings;
    vost::WeakReference<vost::XMultiServiceFactory> serviceManager;
};

/// What every service of one stand-in host shares: its files, its journal, its faults, its
/// user-interface thread (the thread that made it), and the state each area keeps for the
/// host (`areas`: the toolbar store, the document event hub, the handler runs, ...).
struct HostContext {
    explicit HostContext(HostSetup hostSetup)
        : setup(std::move(hostSetup)), journal(setup.journalCapacity) {}

    /// The first thing every host operation does: journals the call with `detail` (unless the
    /// setup journals no calls), then raises the fault armed for it (for `serviceName`, when the
    /// operation makes a service by name). So a call that fails is in the journal too, and every
    /// call can be made to fail. The detail is formatted only when the journal is read, so a
    /// call site passes its values as they are (host strings, numbers), not text made of them.
    void enter(HostOperation operation, JournalDetail detail = {},
               std::string_view serviceName = {});
    /// `enter`, for an operation on an object of the user-interface thread (ThreadAffinity): in
    /// debug builds it first stops the process, naming the operation and both threads, unless
    /// the call comes from the thread `owner` records. An operation that any thread may call,
    /// since it hands its work to the user-interface thread (closing a window), takes the plain
    /// `enter`.
    void enter(const ThreadAffinity& owner, HostOperation operation, JournalDetail detail = {},
               std::string_view serviceName = {});
    /// Journals something the host did of its own accord.
    void note(HostEvent event, JournalDetail detail = {});

    const HostSetup setup;
    Journal journal;
    FaultInjector faults;
    HostServices services;
    /// The host's windows (frames) not closed yet. Each may hold objects of the components
    /// installed in the host, so a component is unloaded only while none is open.
    std::atomic<std::size_t> openWindows{0};
    UserInterfaceThread userInterface;
    /// Last, so that the areas' states go first, while the journal and faults still exist.
    AreaStates areas;
};

/// How often each host operation was called, by name, as the journal has it since it was last
/// emptied; the host's own events are not counted. The journal is the one record of calls, so
/// a count taken here matches the calls that a fault armed at the same time counts.
std::map<std::string, std::size_t> callsPerOperation(const Journal& rJournal);

/// The host of an object that the host itself keeps (a module's user-interface configuration,
/// its images) and that therefore links to it weakly, so the host can still end. Raises
/// RuntimeException once the host is gone.
std::shared_ptr<HostContext> liveHost(const std::weak_ptr<HostContext>& rHost);

} // namespace workbench
