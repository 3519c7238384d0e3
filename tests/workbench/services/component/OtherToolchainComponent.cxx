// SPDX-License-Identifier: Apache-2.0
// A component built, by its own account, with another toolchain: the host must refuse it
// before it calls anything else of it.
#include <vost/ComponentEntryPoints.hxx>

extern "C" {

void component_getImplementationEnvironment(const char** ppEnvTypeName, void**) {
    *ppEnvTypeName = "other-toolchain";
}

bool component_writeInfo(void*, void*) { return true; }

void* component_getFactory(const char*, void*, void*) { return nullptr; }

const vost::VersionInfo* GetVersionInfo() {
    static const vost::VersionInfo info{"00:00:00", "Jan 01 2000", "100", "m1", "1", "test"};
    return &info;
}
}
