// SPDX-License-Identifier: Apache-2.0
// A component must really leave the process at dlclose: the host unloads add-ons, and one
// that stays mapped keeps its code and data alive behind the host's back.
#include "TestInterfaces.hxx"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace vost;

namespace {

bool isMapped(const char* path) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle); // NOLOAD still counted a reference when it found the module
    return true;
}

TEST(ComponentUnload, dlcloseUnmapsAComponentThatWasUsed) {
    ASSERT_FALSE(isMapped(BOUNDARY_COMPONENT_PATH)) << "an earlier test left it loaded";
    void* handle = dlopen(BOUNDARY_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto* create = reinterpret_cast<XInterface* (*)()>(dlsym(handle, "boundary_createObject"));
    auto* countCall = reinterpret_cast<int (*)(const char*)>(dlsym(handle, "boundary_countCall"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(countCall, nullptr);
    Reference<XInterface>(create(), NO_ACQUIRE).clear();
    EXPECT_EQ(countCall("unload"), 1);

    ASSERT_EQ(dlclose(handle), 0) << dlerror();
    EXPECT_FALSE(isMapped(BOUNDARY_COMPONENT_PATH));
}

} // namespace
