// SPDX-License-Identifier: Apache-2.0
// Long use of a host with the add-on installed: windows opened, worked as a person works them
// (a web search from the search box, the context menu of selected text, the search toolbar
// hidden and shown with the toggle) and closed, 10,000 of them unless the first argument says
// otherwise. Prints the cycles, the live objects and the resident memory after the warm-up (the
// first tenth) and at the end, and fails when a window misbehaves or live objects grow by more
// than what the module's configuration keeps of closed windows.
#include <WindowSoak.hxx>

#include <dispatch/MyProtocolHandler.hxx>
#include <job/MyListener.hxx>

#include <vost/LiveObjects.hxx>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int DEFAULT_WINDOWS = 10000;

/// Lives the windows numbered from `nFirst` to before `nEnd`; false, saying which and why, at
/// the first that misbehaves.
bool liveWindows(testing_support::WindowSoak& rSoak, int nFirst, int nEnd) {
    for (int nWindow = nFirst; nWindow < nEnd; ++nWindow)
        if (const std::string aProblem = rSoak.liveOneWindow(); !aProblem.empty()) {
            std::printf("window %d: %s\n", nWindow, aProblem.c_str());
            return false;
        }
    return true;
}

double mebibytes(std::size_t nBytes) { return static_cast<double>(nBytes) / (1024.0 * 1024.0); }

} // namespace

int main(int argc, char** argv) {
    const int nWindows = argc > 1 ? std::atoi(argv[1]) : DEFAULT_WINDOWS;
    const int nWarmUp = nWindows / 10;
    testing_support::WindowSoak aSoak(MyListener::st_createInstance,
                                      MyProtocolHandler_createInstance);
    if (!liveWindows(aSoak, 0, nWarmUp))
        return EXIT_FAILURE;
    const std::int64_t nLiveAfterWarmUp = vost::getLiveObjectCount();
    const std::size_t nResidentAfterWarmUp = testing_support::residentBytes();
    if (!liveWindows(aSoak, nWarmUp, nWindows))
        return EXIT_FAILURE;
    const std::int64_t nLiveAtEnd = vost::getLiveObjectCount();
    const std::size_t nResidentAtEnd = testing_support::residentBytes();
    const std::size_t nListenersLeft = aSoak.moduleConfigurationListeners();

    std::printf("windows: %d (warm-up %d)\n", nWindows, nWarmUp);
    std::printf("live objects: %lld after warm-up, %lld at the end; %zu listeners left with the "
                "module's configuration\n",
                static_cast<long long>(nLiveAfterWarmUp), static_cast<long long>(nLiveAtEnd),
                nListenersLeft);
    std::printf("resident memory: %.2f MiB after warm-up, %.2f MiB at the end (%+.2f MiB)\n",
                mebibytes(nResidentAfterWarmUp), mebibytes(nResidentAtEnd),
                mebibytes(nResidentAtEnd) - mebibytes(nResidentAfterWarmUp));
    const bool bNothingLeft = nLiveAtEnd == nLiveAfterWarmUp && nListenersLeft == 0;
    return bNothingLeft ? EXIT_SUCCESS : EXIT_FAILURE;
}
