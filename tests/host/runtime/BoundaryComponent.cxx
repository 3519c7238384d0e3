// SPDX-License-Identifier: Apache-2.0
// A component built like the add-on: hidden visibility, loaded with dlopen(RTLD_LOCAL). It
// exports only the functions below; everything else stays inside.
#include "BoundaryValues.hxx"
#include "TestInterfaces.hxx"

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>

#include <string>
#include <unordered_map>

using namespace vost;
using namespace modeltest;

namespace {
class ComponentObject : public WeakImplHelper2<XAlpha, XBeta> {
public:
    int alpha() override { return 10; }
    int beta() override { throw IllegalArgumentException("raised in the component", {}, 1); }
};
} // namespace

#define EXPORTED extern "C" __attribute__((visibility("default")))

EXPORTED XInterface* boundary_createObject() {
    Reference<XInterface> object(static_cast<XAlpha*>(new ComponentObject), UNO_QUERY);
    XInterface* p = object.get();
    p->acquire(); // the caller owns this reference
    return p;
}

EXPORTED void boundary_throwRuntimeException() {
    throw RuntimeException("raised in the component");
}

/// Calls the host's object through an interface it finds by query, and tells how the host's
/// exception was caught: 1 as IllegalArgumentException, 2 only as Exception, 0 not at all,
/// -1 when the query failed.
EXPORTED int boundary_callHostObject(XInterface* hostObject) {
    Reference<XBeta> beta(hostObject, UNO_QUERY);
    if (!beta.is())
        return -1;
    try {
        beta->beta();
    } catch (const IllegalArgumentException&) {
        return 1;
    } catch (const Exception&) {
        return 2;
    }
    return 0;
}

/// One value of each kind, made here; the host keeps them after unloading this component.
EXPORTED void boundary_makeValues(XInterface* hostObject, BoundaryValues& rValues) {
    rValues.aNumber = Any(std::int32_t(32));
    rValues.aString = Any(OUString("made in the component"));
    rValues.aSequence = Any(Sequence<OUString>{OUString("first"), OUString("second")});
    rValues.aInterface = Any(Reference<XBeta>(hostObject, UNO_QUERY));
    rValues.aRecord = Any(
        PropertyValue{OUString("Depth"), 3, Any(OUString("deep")), PropertyState::DEFAULT_VALUE});
    rValues.aException = Any(IllegalArgumentException("bad argument", {}, 2));
    rValues.lProperties = Sequence<PropertyValue>{
        PropertyValue{OUString("One"), 1, Any(std::int64_t(1)), PropertyState::DIRECT_VALUE},
        PropertyValue{OUString("Two"), 2, Any(Sequence<Any>{Any(true)}),
                      PropertyState::DIRECT_VALUE}};
    rValues.lSamples = Sequence<Sample>{Sample{OUString("tagged"), 2, {OUString("x")}}};
}

extern "C" int boundary_internalHelper() { return 42; }

/// Counts the calls per name in a hash map, as the add-on's registries do. Code like this
/// instantiates the standard library's templates inside the component, among them symbols
/// that the dynamic linker binds uniquely per process unless the component keeps them local.
EXPORTED int boundary_countCall(const char* name) {
    static std::unordered_map<std::string, int> calls;
    return ++calls[name];
}
