// SPDX-License-Identifier: Apache-2.0
// A component whose entry points let C++ exceptions out, as a faulty build of one might: the
// host must refuse it and go on. THROWING_COMPONENT_THROWS says which entry point throws and
// what: "<entry point>:standard" a std::runtime_error, "<entry point>:other" an int; with
// "create:..." its factory of "throwing.Impl" throws so when the host makes an instance. Read
// at each call, so one loaded copy serves every case.
#include <vost/ComponentEntryPoints.hxx>
#include <vost/Factory.hxx>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void throwIfAskedTo(const char* pEntryPoint) {
    const char* pAsked = std::getenv("THROWING_COMPONENT_THROWS");
    const std::string asked = pAsked ? pAsked : "";
    if (asked == std::string(pEntryPoint) + ":standard")
        throw std::runtime_error("the component's own failure");
    if (asked == std::string(pEntryPoint) + ":other")
        throw 42;
}

vost::Reference<vost::XInterface>
createThrowing(const vost::Reference<vost::XMultiServiceFactory>&) {
    throwIfAskedTo("create");
    return {};
}

} // namespace

extern "C" {

void component_getImplementationEnvironment(const char** ppEnvTypeName, void**) {
    throwIfAskedTo("component_getImplementationEnvironment");
    *ppEnvTypeName = vost::BINDING_ENVIRONMENT_NAME;
}

bool component_writeInfo(void*, void*) {
    throwIfAskedTo("component_writeInfo");
    return true;
}

void* component_getFactory(const char* pImplName, void*, void*) {
    throwIfAskedTo("component_getFactory");
    if (std::string(pImplName) != "throwing.Impl")
        return nullptr;
    const vost::Reference<vost::XSingleServiceFactory> xFactory = vost::createSingleFactory(
        {}, "throwing.Impl", createThrowing, vost::Sequence<vost::OUString>{"throwing.Service"});
    xFactory->acquire();
    return xFactory.get();
}

const vost::VersionInfo* GetVersionInfo() {
    static const vost::VersionInfo info{"00:00:00", "Jan 01 2000", "100", "m1", "1", "test"};
    return &info;
}
}
