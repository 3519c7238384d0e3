// SPDX-License-Identifier: Apache-2.0
#pragma once

// The contract between the host and a component library: the four functions a component
// exports, looked up by name after dlopen, and the binding environment name that says which
// toolchain built both sides. The host and the component compile this same header.

#include <cstddef> // brings in the standard library's identification macros

namespace vost {

/// Which build of the component a host has loaded: six constant ASCII strings, fixed when the
/// library was built.
struct VersionInfo {
    const char* pTime;   ///< "HH:MM:SS"
    const char* pDate;   ///< "Mon DD YYYY", the day two characters wide
    const char* pUpd;    ///< the host code line built against, three digits
    const char* pMinor;  ///< its milestone, "m<number>"
    const char* pBuild;  ///< the build number, digits
    const char* pInpath; ///< the platform's build output folder name
};

/// The host's name for the toolchain: objects, exceptions and strings cross the library
/// boundary as C++ objects, so host and component must agree on the C++ ABI and on the
/// standard library. The host refuses a component that names another environment.
#if defined(__GLIBCXX__)
inline constexpr char BINDING_ENVIRONMENT_NAME[] = "itanium-libstdcxx";
#elif defined(_LIBCPP_VERSION)
inline constexpr char BINDING_ENVIRONMENT_NAME[] = "itanium-libcxx";
#else
#error "no binding environment name for this toolchain"
#endif

/// The names the host looks the entry points up by.
inline constexpr char GET_IMPLEMENTATION_ENVIRONMENT_SYMBOL[] =
    "component_getImplementationEnvironment";
inline constexpr char WRITE_INFO_SYMBOL[] = "component_writeInfo";
inline constexpr char GET_FACTORY_SYMBOL[] = "component_getFactory";
inline constexpr char GET_VERSION_INFO_SYMBOL[] = "GetVersionInfo";

} // namespace vost

extern "C" {

/// Stores the component's binding environment name through `ppEnvTypeName`; `ppEnv` is left
/// alone.
using component_getImplementationEnvironmentFunc = void (*)(const char** ppEnvTypeName,
                                                            void** ppEnv);
/// Writes the component's registry keys below the key that `pRegistryKey` (an XInterface of a
/// registry key) points to; false when there is no key or the registry refused one.
using component_writeInfoFunc = bool (*)(void* pServiceManager, void* pRegistryKey);
/// An acquired XSingleServiceFactory for the implementation `pImplName`, whose reference the
/// caller owns, or null. `pServiceManager` points to an XInterface of the service manager.
using component_getFactoryFunc = void* (*)(const char* pImplName, void* pServiceManager,
                                           void* pRegistryKey);
/// The component's build identification; the caller neither changes nor frees it.
using GetVersionInfoFunc = const vost::VersionInfo* (*)();

#define VOST_COMPONENT_ENTRY_POINT __attribute__((visibility("default")))

VOST_COMPONENT_ENTRY_POINT void component_getImplementationEnvironment(const char** ppEnvTypeName,
                                                                       void** ppEnv);
VOST_COMPONENT_ENTRY_POINT bool component_writeInfo(void* pServiceManager, void* pRegistryKey);
VOST_COMPONENT_ENTRY_POINT void* component_getFactory(const char* pImplName, void* pServiceManager,
                                                      void* pRegistryKey);
VOST_COMPONENT_ENTRY_POINT const vost::VersionInfo* GetVersionInfo();
}
