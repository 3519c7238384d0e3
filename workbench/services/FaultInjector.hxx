#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace workbench {

/// Makes a named host operation raise a chosen exception on its next calls, for the paths
/// where a component must drop or pass on a host failure. Services call check() first thing.
class FaultInjector {
public:
    static constexpr int ALWAYS = -1;

    /// The next `times` calls of `operation` raise `exception` (ALWAYS: every call).
    template <class E> void arm(std::string operation, E exception, int times = 1) {
        armRaise(
            std::move(operation), [exception] { throw exception; }, times);
    }
    void disarm(const std::string& operation);
    /// Raises the armed exception for `operation`, if any calls are left.
    void check(std::string_view operation);

private:
    struct Fault {
        std::function<void()> raise;
        int remaining;
    };
    void armRaise(std::string operation, std::function<void()> raise, int times);

    std::mutex m_aMutex;
    std::map<std::string, Fault, std::less<>> m_aFaults;
};

} // namespace workbench
