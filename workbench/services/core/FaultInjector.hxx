// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace workbench {

/// Makes a host operation raise a chosen exception on its next calls, for the paths where a
/// component must drop or pass on a host failure. Only the operations of HOST_OPERATIONS can be
/// armed, and every fault armed is remembered until it fires, so a test can make sure that the
/// failure it meant to cause really happened.
class FaultInjector {
public:
    static constexpr int ALWAYS = -1;

    /// The next `times` calls of `operation` raise `exception` (ALWAYS: every call). Raises
    /// std::invalid_argument, naming it, for an operation the host does not have.
    template <class E> void arm(std::string_view operation, E exception, int times = 1) {
        armRaise(
            operation, {}, [exception] { throw exception; }, times);
    }
    /// Exactly the `call`-th call of `operation` from now (1: the next) raises `exception`;
    /// the calls before it pass. Until it fires the fault is armed, so a run that makes fewer
    /// calls finds it among unfired(). Raises std::invalid_argument for an operation the host
    /// does not have or a call below 1.
    template <class E> void armAtCall(std::string_view operation, int call, E exception) {
        if (call < 1)
            throw std::invalid_argument("cannot arm a fault on call " + std::to_string(call) +
                                        " of \"" + std::string(operation) +
                                        "\": calls count from 1");
        armRaise(
            operation, {}, [exception] { throw exception; }, 1, call - 1);
    }
    /// The same for the calls of `operation` that ask for the service `serviceName` only; the
    /// operation must be one that makes services by name.
    template <class E>
    void armForService(std::string_view operation, std::string_view serviceName, E exception,
                       int times = 1) {
        armRaise(
            operation, serviceName, [exception] { throw exception; }, times);
    }
    /// Takes back every fault armed on `operation`, for all its calls or for one service.
    void disarm(std::string_view operation);
    /// Raises the exception armed for this call, if any: first one armed for `serviceName`
    /// (when the call names one), then one armed for the operation as a whole.
    void check(std::string_view operation, std::string_view serviceName = {});

    /// The faults armed since the last reset that never fired, as "<operation>" or
    /// "<operation> <service name>": disarmed, replaced or still armed.
    std::vector<std::string> unfired() const;
    /// Disarms everything and forgets what was armed.
    void reset();

private:
    using Point = std::pair<std::string, std::string>;
    struct Fault {
        std::function<void()> raise;
        int remaining;
        /// Calls that pass before the fault raises.
        int passing = 0;
        bool fired = false;
    };
    void armRaise(std::string_view operation, std::string_view serviceName,
                  std::function<void()> raise, int times, int passing = 0);
    /// Raises what is armed for `point`; false when nothing is.
    bool fire(const Point& point);
    void forget(std::map<Point, Fault>::iterator it);

    /// Guards the faults: every host operation checks them, on whatever thread it is called.
    mutable std::mutex m_aMutex;
    std::map<Point, Fault> m_aFaults;
    std::vector<std::string> m_aUnfired;
};

} // namespace workbench
