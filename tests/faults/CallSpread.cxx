// SPDX-License-Identifier: Apache-2.0
#include "CallSpread.hxx"

namespace fault_sweep {

std::vector<int> callsToDrive(int nCalls, int nLimit) {
    std::vector<int> aCalls;
    if (nCalls <= nLimit || nLimit < 2) {
        for (int n = 1; n <= nCalls && (nLimit >= 2 || n <= nLimit); ++n)
            aCalls.push_back(n);
        return aCalls;
    }
    // nLimit points over [1, nCalls], both ends included; the spacing is above one, so no two
    // points meet.
    for (int n = 0; n < nLimit; ++n)
        aCalls.push_back(1 +
                         static_cast<int>(static_cast<long long>(n) * (nCalls - 1) / (nLimit - 1)));
    return aCalls;
}

} // namespace fault_sweep
