// SPDX-License-Identifier: Apache-2.0
// A component that lacks component_getFactory: the host must refuse it.
#include <vost/ComponentEntryPoints.hxx>

extern "C" {

void component_getImplementationEnvironment(const char** ppEnvTypeName, void**) {
    *ppEnvTypeName = vost::BINDING_ENVIRONMENT_NAME;
}

bool component_writeInfo(void*, void*) { return true; }

const vost::VersionInfo* GetVersionInfo() {
    static const vost::VersionInfo info{"00:00:00", "Jan 01 2000", "100", "m1", "1", "test"};
    return &info;
}
}
