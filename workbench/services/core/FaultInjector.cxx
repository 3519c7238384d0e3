// SPDX-License-Identifier: Apache-2.0
#include "FaultInjector.hxx"

#include "HostOperations.hxx"

#include <stdexcept>

namespace workbench {

namespace {

std::string describe(const std::pair<std::string, std::string>& point) {
    return point.second.empty() ? point.first : point.first + " " + point.second;
}

/// Refuses what no call of the host could ever fire.
void checkArmable(std::string_view operation, std::string_view serviceName) {
    const HostOperationInfo* pInfo = findHostOperation(operation);
    if (!pInfo)
        throw std::invalid_argument("cannot arm a fault on \"" + std::string(operation) +
                                    "\": the stand-in host has no such operation");
    if (!serviceName.empty() && !pInfo->makesNamedService)
        throw std::invalid_argument("cannot arm a fault on \"" + std::string(operation) +
                                    "\" for the service \"" + std::string(serviceName) +
                                    "\": the operation makes no service by name");
}

} // namespace

// The check runs before the lock and the replacement, so a refused call leaves the armed faults as
// they were. A fault for one service and one for the whole operation are separate points and can
// be armed together.
void FaultInjector::armRaise(std::string_view operation, std::string_view serviceName,
                             std::function<void()> raise, int times, int passing) {
    checkArmable(operation, serviceName);
    std::lock_guard<std::mutex> guard(m_aMutex);
    Point point{std::string(operation), std::string(serviceName)};
    if (auto it = m_aFaults.find(point); it != m_aFaults.end())
        forget(it);
    m_aFaults.emplace(std::move(point), Fault{std::move(raise), times, passing});
}

void FaultInjector::disarm(std::string_view operation) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    for (auto it = m_aFaults.begin(); it != m_aFaults.end();)
        if (it->first.first == operation)
            forget(it++);
        else
            ++it;
}

// A service's fault that is still letting calls pass returns false, so the operation-wide fault is
// tried in the same call.
void FaultInjector::check(std::string_view operation, std::string_view serviceName) {
    if (!serviceName.empty() && fire(Point{std::string(operation), std::string(serviceName)}))
        return;
    fire(Point{std::string(operation), {}});
}

bool FaultInjector::fire(const Point& point) {
    // Copied out because the entry may be erased below, and called after the lock is released, so
    // the exception's code never runs under the mutex.
    std::function<void()> raise;
    {
        std::lock_guard<std::mutex> guard(m_aMutex);
        auto it = m_aFaults.find(point);
        if (it == m_aFaults.end())
            return false;
        // Armed for the third call, `passing` starts at 2: two calls count it down, the third
        // raises.
        if (it->second.passing > 0) {
            --it->second.passing;
            return false;
        }
        raise = it->second.raise;
        it->second.fired = true;
        // `ALWAYS` is never counted down. With `times` 2, the first raise leaves 1 and the second
        // erases the fault.
        if (it->second.remaining != ALWAYS && --it->second.remaining <= 0)
            m_aFaults.erase(it);
    }
    raise();
    return true;
}

// The caller must hold `m_aMutex` and must not use `it` afterwards. The name is recorded before
// the erase destroys it.
void FaultInjector::forget(std::map<Point, Fault>::iterator it) {
    if (!it->second.fired)
        m_aUnfired.push_back(describe(it->first));
    m_aFaults.erase(it);
}

std::vector<std::string> FaultInjector::unfired() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<std::string> result = m_aUnfired;
    // One raise is enough to count as fired, even if more were armed.
    for (const auto& [point, fault] : m_aFaults)
        if (!fault.fired)
            result.push_back(describe(point));
    return result;
}

void FaultInjector::reset() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aFaults.clear();
    m_aUnfired.clear();
}

} // namespace workbench
