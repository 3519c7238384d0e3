// SPDX-License-Identifier: Apache-2.0
#include <vost/Mutex.hxx>

namespace vost {

Mutex& getGlobalMutex() {
    // Never destroyed: components may still lock it while the process shuts down.
    static Mutex* const pMutex = new Mutex;
    return *pMutex;
}

} // namespace vost
