// SPDX-License-Identifier: Apache-2.0
#include "BoundaryValues.hxx"
#include "TestInterfaces.hxx"

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <utility>

using namespace vost;
using namespace modeltest;

namespace {

// Loads the test component with dlopen and checks what crosses between it and the host: interface
// queries, exceptions caught by type in both directions, and values used after the component is
// closed. The LoadedComponent fixture opens the library before each test, finds entry points by
// name and closes it afterwards. HostObject is the host's object handed to the component; its
// alpha gives 20 where the component's own object gives 10, so a result tells whose object
// answered.
class HostObject : public WeakImplHelper2<XAlpha, XBeta> {
public:
    int alpha() override { return 20; }
    int beta() override { throw IllegalArgumentException("raised in the host", {}, 0); }
};

class LoadedComponent : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves the component's function references here, so a missing one fails in
        // SetUp and not in the middle of a test.
        m_pHandle = dlopen(BOUNDARY_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_pHandle, nullptr) << dlerror();
    }
    void TearDown() override { unload(); }
    // The handle is nulled as it is closed, so a test may unload early and TearDown will not close
    // it twice. The check also covers a failed dlopen.
    void unload() {
        if (m_pHandle)
            dlclose(std::exchange(m_pHandle, nullptr));
    }
    // F is a function type such as int(XInterface*). Nothing checks it against the real function,
    // so it must match the component's definition exactly.
    template <class F> F* symbol(const char* name) {
        return reinterpret_cast<F*>(dlsym(m_pHandle, name));
    }

    void* m_pHandle = nullptr;
};

TEST_F(LoadedComponent, queryWorksOnObjectsMadeInsideIt) {
    auto* create = symbol<XInterface*()>("boundary_createObject");
    ASSERT_NE(create, nullptr);
    Reference<XInterface> object(create(), NO_ACQUIRE);
    Reference<XAlpha> alpha(object, UNO_QUERY);
    ASSERT_TRUE(alpha.is());
    EXPECT_EQ(alpha->alpha(), 10);
    EXPECT_TRUE(alpha == Reference<XBeta>(object, UNO_QUERY));
    EXPECT_FALSE((Reference<XGamma>(object, UNO_QUERY).is()));
}

TEST_F(LoadedComponent, hostCatchesTheComponentsExceptionsByType) {
    auto* create = symbol<XInterface*()>("boundary_createObject");
    auto* throwRuntime = symbol<void()>("boundary_throwRuntimeException");
    ASSERT_NE(create, nullptr);
    ASSERT_NE(throwRuntime, nullptr);
    EXPECT_THROW(throwRuntime(), RuntimeException);

    // The temporary reference ends with this statement, and beta then keeps the object alive. It
    // is released when the test body ends, before TearDown unloads the code the object runs on.
    Reference<XBeta> beta(Reference<XInterface>(create(), NO_ACQUIRE), UNO_QUERY);
    ASSERT_TRUE(beta.is());
    try {
        beta->beta();
        FAIL() << "nothing was raised";
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.ArgumentPosition, 1);
        EXPECT_EQ(e.Message, OUString("raised in the component"));
    }
}

TEST_F(LoadedComponent, componentCatchesTheHostsExceptionsByTypeAndQueriesHostObjects) {
    auto* callHost = symbol<int(XInterface*)>("boundary_callHostObject");
    ASSERT_NE(callHost, nullptr);
    // HostObject reaches XInterface through both XAlpha and XBeta, so the cast picks one path; a
    // direct conversion would be ambiguous.
    Reference<XInterface> hostObject(static_cast<XAlpha*>(new HostObject), UNO_QUERY);
    EXPECT_EQ(callHost(hostObject.get()), 1);
}

TEST_F(LoadedComponent, valuesItMadeOutliveIt) {
    auto* makeValues = symbol<void(XInterface*, BoundaryValues&)>("boundary_makeValues");
    ASSERT_NE(makeValues, nullptr);
    Reference<XInterface> hostObject(static_cast<XAlpha*>(new HostObject), UNO_QUERY);
    BoundaryValues values;
    makeValues(hostObject.get(), values);
    unload();

    // Read, copy, change and drop each value: all of it runs on what the runtime keeps.
    const BoundaryValues copies = values;
    EXPECT_EQ(copies.aNumber.get<std::int32_t>(), 32);
    EXPECT_EQ(copies.aString.get<OUString>(), OUString("made in the component"));
    EXPECT_EQ(copies.aSequence.get<Sequence<OUString>>()[1], OUString("second"));
    EXPECT_EQ(Reference<XAlpha>(copies.aInterface, UNO_QUERY)->alpha(), 20);
    EXPECT_EQ(copies.aRecord.get<PropertyValue>().Value.get<OUString>(), OUString("deep"));
    EXPECT_EQ(copies.aException.get<IllegalArgumentException>().ArgumentPosition, 2);
    EXPECT_EQ(copies.aException.getValueType().getName(),
              "com.qir.vost.lang.IllegalArgumentException");
    EXPECT_TRUE(copies.lProperties[1].Value.get<Sequence<Any>>()[0].get<bool>());

    // Growing from one record to two must keep the first, fill the second with defaults and leave
    // copies at its single record.
    values.lSamples.realloc(2);
    EXPECT_EQ(values.lSamples[0].Tags[0], OUString("x"));
    EXPECT_EQ(values.lSamples[1].Label, OUString("unnamed")) << "the record's default value";
    EXPECT_EQ(copies.lSamples[0].Label, OUString("tagged"));
    EXPECT_EQ(typeOf<Sample>().getName(), "com.qir.vost.test.Sample");

    values = BoundaryValues();
    EXPECT_EQ(copies.lSamples.getLength(), 1);
}

TEST_F(LoadedComponent, exportsOnlyWhatItMeansTo) {
    // Finding this symbol first shows that lookup works, so the nulls below mean hidden names and
    // not a bad handle.
    EXPECT_NE(symbol<void>("boundary_createObject"), nullptr);
    EXPECT_EQ(symbol<void>("boundary_internalHelper"), nullptr)
        << "a function without an export mark must stay hidden";
    EXPECT_EQ(symbol<void>("_ZTVN12_GLOBAL__N_115ComponentObjectE"), nullptr);
}

} // namespace
