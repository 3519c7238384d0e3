/*
 * Tests the typed value holder Any and the Sequence container. A table of cases, run through one
 * parameterized test, fixes which target types an extraction accepts; plain values must match
 * exactly, while interfaces are matched by what the held object offers. Separate tests cover the
 * held type, the lifetime of a held object, nesting of an Any inside a struct, and copy-on-write
 * in Sequence.
 */
#include "TestInterfaces.hxx"

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/WeakImplHelper.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vost;
using namespace modeltest;

namespace {

// The object behind the interface cases. XBeta is not listed as a helper argument, yet beta()
// overrides, so it is reached only as a base; XDelta is not offered at all. The distinct return
// values show which method a call landed on.
class AlphaGamma : public WeakImplHelper2<XAlpha, XGamma> {
public:
    int alpha() override { return 1; }
    int beta() override { return 2; }
    int gamma() override { return 3; }
};

// Erases T, so that rows with different target types fit in one table. The target is made anew on
// each call, so no row sees a value left by another, and only the success of the extraction is
// returned.
template <class T> std::function<bool(const Any&)> extracts() {
    return [](const Any& any) {
        T value{};
        return bool(any >>= value);
    };
}

struct ExtractionCase {
    std::string name;
    Any value;
    std::function<bool(const Any&)> extract;
    bool expected;
};

class AnyExtraction : public ::testing::TestWithParam<ExtractionCase> {};

TEST_P(AnyExtraction, succeedsOnlyOnTheHeldType) {
    const ExtractionCase& c = GetParam();
    EXPECT_EQ(c.extract(c.value), c.expected) << c.name;
}

Any alphaGamma() { return Any(Reference<XAlpha>(new AlphaGamma)); }

// Numbers are not widened: a short 7 is refused as a long, just as a long 7 is refused as a hyper.
// An empty string sequence is still refused as a sequence of long, so the element type counts even
// without elements. An empty interface reference fails even for its own type, as there is no
// object to query.
INSTANTIATE_TEST_SUITE_P(
    Table, AnyExtraction,
    ::testing::Values(
        ExtractionCase{"long as long", Any(std::int32_t(7)), extracts<std::int32_t>(), true},
        ExtractionCase{"long as short", Any(std::int32_t(7)), extracts<std::int16_t>(), false},
        ExtractionCase{"long as hyper", Any(std::int32_t(7)), extracts<std::int64_t>(), false},
        ExtractionCase{"short as long", Any(std::int16_t(7)), extracts<std::int32_t>(), false},
        ExtractionCase{"long as string", Any(std::int32_t(7)), extracts<OUString>(), false},
        ExtractionCase{"string as string", Any(OUString("x")), extracts<OUString>(), true},
        ExtractionCase{"string as bool", Any(OUString("true")), extracts<bool>(), false},
        ExtractionCase{"bool as bool", Any(true), extracts<bool>(), true},
        ExtractionCase{"bool as long", Any(true), extracts<std::int32_t>(), false},
        ExtractionCase{"void as string", Any(), extracts<OUString>(), false},
        ExtractionCase{"void as bool", Any(), extracts<bool>(), false},
        ExtractionCase{"sequence as sequence", Any(Sequence<OUString>{OUString("a")}),
                       extracts<Sequence<OUString>>(), true},
        ExtractionCase{"sequence of string as sequence of long", Any(Sequence<OUString>{}),
                       extracts<Sequence<std::int32_t>>(), false},
        ExtractionCase{"struct as struct", Any(PropertyValue{}), extracts<PropertyValue>(), true},
        ExtractionCase{"struct as string", Any(PropertyValue{}), extracts<OUString>(), false},
        ExtractionCase{"interface as offered interface", alphaGamma(),
                       extracts<Reference<XGamma>>(), true},
        ExtractionCase{"interface as base of offered interface", alphaGamma(),
                       extracts<Reference<XBeta>>(), true},
        ExtractionCase{"interface as missing interface", alphaGamma(),
                       extracts<Reference<XDelta>>(), false},
        ExtractionCase{"interface as string", alphaGamma(), extracts<OUString>(), false},
        ExtractionCase{"string as interface", Any(OUString("x")), extracts<Reference<XAlpha>>(),
                       false},
        ExtractionCase{"empty interface as interface", Any(Reference<XAlpha>()),
                       extracts<Reference<XAlpha>>(), false}));

TEST(Any, holdsTheValueAndItsType) {
    Any any(OUString("nodepath"));
    EXPECT_TRUE(any.hasValue());
    EXPECT_EQ(any.getValueType(), typeOf<OUString>());
    EXPECT_EQ(any.get<OUString>(), OUString("nodepath"));
    // Unlike the extraction operator, which reports a mismatch by returning false, get() throws.
    EXPECT_THROW(any.get<std::int32_t>(), RuntimeException);

    any.clear();
    EXPECT_FALSE(any.hasValue());
    EXPECT_EQ(any.getValueType().getTypeClass(), TypeClass::Void);
}

TEST(Any, interfaceValueKeepsItsObjectAliveAndIsReachedByQuery) {
    Reference<XAlpha> alpha(new AlphaGamma);
    Any any(alpha);
    EXPECT_EQ(any.getValueType(), typeOf<XAlpha>());
    // Drops the test's own reference, leaving the Any as the sole owner while the object is
    // queried below.
    alpha.clear();

    Reference<XGamma> gamma;
    ASSERT_TRUE(any >>= gamma) << "the Any must keep the object alive";
    EXPECT_EQ(gamma->gamma(), 3);
    // The two references have different interface types, so equality here means the same object.
    EXPECT_TRUE(Reference<XAlpha>(any, UNO_QUERY) == gamma);
}

TEST(Any, propertyValueTravelsWithNestedValue) {
    PropertyValue property{"nodepath", 0, Any(OUString("/a/b")), PropertyState::DIRECT_VALUE};
    Any any(property);
    PropertyValue out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out.Name, OUString("nodepath"));
    EXPECT_EQ(out.Value.get<OUString>(), OUString("/a/b"));
}

TEST(Sequence, copiesShareUntilOneChanges) {
    Sequence<OUString> original{OUString("a"), OUString("b")};
    Sequence<OUString> copy = original;
    EXPECT_EQ(copy.getConstArray(), original.getConstArray());

    // Writing through the copy must detach it first. The shared-array check above has to come
    // before this, since the arrays differ from here on.
    copy[0] = OUString("changed");
    EXPECT_EQ(original[0], OUString("a"));
    EXPECT_EQ(copy[0], OUString("changed"));

    copy.realloc(3);
    // Growing from 2 to 3 elements fills the new slot with a default value, an empty string, and
    // leaves the original at 2.
    EXPECT_EQ(copy.getLength(), 3);
    EXPECT_TRUE(copy[2].isEmpty());
    EXPECT_EQ(original.getLength(), 2);
    EXPECT_FALSE(Sequence<std::int32_t>().hasElements());
}

} // namespace
