// SPDX-License-Identifier: Apache-2.0
#pragma once

// The built add-on, opened as the host opens it, with its four entry points.

#include <vost/ComponentEntryPoints.hxx>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace component_test {

/// trevik, loaded for the whole suite: objects made by its factories must be gone before
/// TearDownTestSuite unloads it.
class TrevikLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pHandle = dlopen(TREVIK_PATH, RTLD_LOCAL | RTLD_NOW);
        ASSERT_NE(s_pHandle, nullptr) << dlerror();
    }
    static void TearDownTestSuite() {
        if (s_pHandle)
            dlclose(s_pHandle);
        s_pHandle = nullptr;
    }
    template <class Function> static Function entryPoint(const char* pName) {
        void* pSymbol = dlsym(s_pHandle, pName);
        EXPECT_NE(pSymbol, nullptr) << pName;
        return reinterpret_cast<Function>(pSymbol);
    }
    static component_writeInfoFunc writeInfo() {
        return entryPoint<component_writeInfoFunc>(vost::WRITE_INFO_SYMBOL);
    }
    static component_getFactoryFunc getFactory() {
        return entryPoint<component_getFactoryFunc>(vost::GET_FACTORY_SYMBOL);
    }

private:
    static inline void* s_pHandle = nullptr;
};

} // namespace component_test
