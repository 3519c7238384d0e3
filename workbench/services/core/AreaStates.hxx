// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>

namespace workbench {

/// What each area of the stand-in host keeps for one host: the user interface its toolbar
/// store and its modules' configurations, the documents their event hub, the system its
/// handler runs, and so on. An area reaches its state by the state's type (usually through a
/// static `of(HostContext&)` of that type), so the context every service shares need not know
/// any area. A state is made, default-constructed, the first time it is asked for, and lives
/// as long as the host.
///
/// Asked for from the job's threads as well as the user-interface thread; the lock guards only
/// the table, each state guards itself as before.
class AreaStates {
public:
    template <class State> State& of() { return *shared<State>(); }

    /// For a state that threads hold on to beyond the host's end.
    template <class State> std::shared_ptr<State> shared() {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        std::shared_ptr<void>& rpState = m_aStates[std::type_index(typeid(State))];
        if (!rpState)
            rpState = std::make_shared<State>();
        return std::static_pointer_cast<State>(rpState);
    }

private:
    std::mutex m_aMutex;
    std::map<std::type_index, std::shared_ptr<void>> m_aStates;
};

} // namespace workbench
