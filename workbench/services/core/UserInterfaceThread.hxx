// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ThreadAffinity.hxx"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace workbench {

/// The host's user-interface thread: the thread that made the host. Windows belong to it, with
/// their views, toolbars, controls and menus; whatever is done to a window is done there. A
/// document may still be opened on any thread, as real toolkits allow: that thread hands the
/// showing of its window to the user-interface thread and waits for it, as it does for the
/// closing. Like a toolkit's event loop, the user-interface thread runs what it was handed
/// between the things a person does (runPersonAction, or runHanded directly); a thread that
/// hands work over waits until it is served, so the user-interface thread must serve while it
/// waits for such a thread.
class UserInterfaceThread {
public:
    UserInterfaceThread() : m_aThread(std::this_thread::get_id()) {}
    UserInterfaceThread(const UserInterfaceThread&) = delete;
    UserInterfaceThread& operator=(const UserInterfaceThread&) = delete;

    bool isCurrent() const { return std::this_thread::get_id() == m_aThread; }
    /// What an object of the user interface records when it is made (ThreadAffinity).
    ThreadAffinity affinity() const { return ThreadAffinity(m_aThread); }

    /// `work()` run on the user-interface thread: at once when called there, otherwise handed
    /// over and waited for. What it returns or raises comes back to the caller.
    template <class Work> std::invoke_result_t<Work&> call(Work&& work) {
        using Result = std::invoke_result_t<Work&>;
        if (isCurrent())
            return work();
        if constexpr (std::is_void_v<Result>) {
            runThere([&] { work(); });
        } else {
            std::optional<Result> result;
            runThere([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    /// Runs what other threads handed over so far, in the order they did; how many. On the
    /// user-interface thread only.
    std::size_t runHanded();

private:
    /// Work another thread waits for. It lives on that thread's stack; once `done` is set
    /// under the lock the user-interface thread touches it no more, so what the work made or
    /// raised belongs to the caller alone.
    struct Handed {
        const std::function<void()>* work;
        std::exception_ptr failure;
        bool done = false;
    };

    /// Hands `work` over, waits until it ran and raises what it raised.
    void runThere(const std::function<void()>& work);
    void checkCurrent(const char* pWhat) const;

    const std::thread::id m_aThread;
    /// Guards the work handed over, between the threads that hand it and this one.
    std::mutex m_aMutex;
    std::condition_variable m_aDone;
    std::deque<Handed*> m_aHanded;
};

} // namespace workbench
