// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <dlfcn.h>

namespace component_test {

/// Whether the dynamic linker has the library at `pPath` mapped in this process.
inline bool isMapped(const char* pPath) {
    void* pHandle = dlopen(pPath, RTLD_NOW | RTLD_NOLOAD);
    if (!pHandle)
        return false;
    dlclose(pHandle); // RTLD_NOLOAD counted a reference when it found the library
    return true;
}

} // namespace component_test
