// SPDX-License-Identifier: Apache-2.0
#include "TestInterfaces.hxx"

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/RecordType.hxx>
#include <vost/Sequence.hxx>
#include <vost/WeakImplHelper.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vost;
using namespace modeltest;

namespace {

// Checks which types a filled Any can be read back as, how Sequence shares its elements until one
// copy changes, and how a struct description with wrong members is refused. Two tables drive the
// parameterized tests: each row carries its own callable, so one test body serves rows of
// unrelated types. The struct tests build on Triple, which is described under a test name of its
// own in the refusal table and under its permanent name for use in a Sequence.
class AlphaGamma : public WeakImplHelper2<XAlpha, XGamma> {
public:
    int alpha() override { return 1; }
    int beta() override { return 2; }
    int gamma() override { return 3; }
};

// Fixes the target type in a callable, so that rows for different T fit into one table. Each call
// extracts into a fresh T and drops it; only the success of >>= is reported.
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

// The stored type decides, not the value: an int32 of 7 would fit an int16 or an int64, yet both
// are refused. Interfaces are the exception, since they are reached by query.
TEST_P(AnyExtraction, succeedsOnlyOnTheHeldType) {
    const ExtractionCase& c = GetParam();
    EXPECT_EQ(c.extract(c.value), c.expected) << c.name;
}

// The Any is typed by the static type XAlpha although the object offers XGamma too, so the rows
// that ask for XGamma or XBeta succeed only if extraction queries the object.
Any alphaGamma() { return Any(Reference<XAlpha>(new AlphaGamma)); }

// Some rows mark borders that are easy to move by accident. An exception is not extracted as its
// base, while an interface is; an empty Sequence<OUString> still counts as a sequence of strings;
// and a null XAlpha reference is refused even for XAlpha itself.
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
        ExtractionCase{"type as type", Any(typeOf<XAlpha>()), extracts<Type>(), true},
        ExtractionCase{"exception as exception", Any(IOException(OUString("disk"))),
                       extracts<IOException>(), true},
        ExtractionCase{"exception as its base", Any(IOException(OUString("disk"))),
                       extracts<Exception>(), false},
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
    // A mismatch makes get throw, where >>= would just return false.
    EXPECT_THROW(any.get<std::int32_t>(), RuntimeException);

    any.clear();
    EXPECT_FALSE(any.hasValue());
    EXPECT_EQ(any.getValueType().getTypeClass(), TypeClass::Void);
}

TEST(Any, interfaceValueKeepsItsObjectAliveAndIsReachedByQuery) {
    Reference<XAlpha> alpha(new AlphaGamma);
    Any any(alpha);
    EXPECT_EQ(any.getValueType(), typeOf<XAlpha>());
    // From here on the Any holds the only reference to the object.
    alpha.clear();

    Reference<XGamma> gamma;
    ASSERT_TRUE(any >>= gamma) << "the Any must keep the object alive";
    EXPECT_EQ(gamma->gamma(), 3);
    // The two references have different interface types, so they are equal by object identity.
    EXPECT_TRUE(Reference<XAlpha>(any, UNO_QUERY) == gamma);
}

// The property holds an Any itself, so the value must survive being wrapped twice and copied out
// again.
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
    // Equal buffer addresses prove that copying the sequence did not copy its elements.
    EXPECT_EQ(copy.getConstArray(), original.getConstArray());

    copy[0] = OUString("changed");
    EXPECT_EQ(original[0], OUString("a"));
    EXPECT_EQ(copy[0], OUString("changed"));

    // Growing from 2 to 3 keeps the elements and appends an empty string; the original stays at 2.
    copy.realloc(3);
    EXPECT_EQ(copy.getLength(), 3);
    EXPECT_TRUE(copy[2].isEmpty());
    EXPECT_EQ(original.getLength(), 2);
    EXPECT_FALSE(Sequence<std::int32_t>().hasElements());
}

// Reading the payload back from the copies shows that the value came along, not just its type.
TEST(Any, copiesValuesKeptOutsideIt) {
    const Any type(typeOf<XGamma>());
    const Any exception(IOException(OUString("disk full")));
    const Any typeCopy = type;
    const Any exceptionCopy = exception;
    EXPECT_EQ(typeCopy.get<Type>(), typeOf<XGamma>());
    EXPECT_EQ(exceptionCopy.get<IOException>().Message, OUString("disk full"));
}

// The defaults differ from zero, so a record made from its default value can be told from zeroed
// memory. First starts at byte 0, Second at 8 and Third at 16; the size is 24, with bytes 20 to 24
// as padding.
struct Triple {
    OUString First;
    OUString Second = OUString("second");
    std::int32_t Third = 7;
};

// The name is a parameter because a name stays bound to its first description; tests can describe
// the same struct under separate names.
Type describeTriple(std::string_view name) {
    return describeRecord<Triple>(name, &Triple::First, &Triple::Second, &Triple::Third);
}

struct BadRecordCase {
    std::string name;
    // Deferred, so that the exception is raised inside the test's try block and not while the
    // table is built.
    std::function<Type()> describe;
    std::string problem;
};

class BadRecord : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecord, isRefusedWithWhatIsWrong) {
    const BadRecordCase& c = GetParam();
    try {
        c.describe();
        // FAIL returns from the test, so an accepted description ends here.
        FAIL() << c.name << ": the description was accepted";
    } catch (const RuntimeException& e) {
        EXPECT_NE(e.Message.toUtf8().find(c.problem), std::string::npos)
            << c.name << ": " << e.Message.toUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadRecord,
    ::testing::Values(
        BadRecordCase{"member left out between two",
                      [] {
                          // First ends at byte 8 and Third starts at 16, which leaves the gap of 8
                          // to 16.
                          return describeRecord<Triple>("test.MiddleLeftOut", &Triple::First,
                                                        &Triple::Third);
                      },
                      "'test.MiddleLeftOut': bytes 8 to 16 belong to none of its members"},
        BadRecordCase{"member left out at the end",
                      [] {
                          // Third takes only bytes 16 to 20, but the reported gap runs to the end
                          // of the struct at 24.
                          return describeRecord<Triple>("test.LastLeftOut", &Triple::First,
                                                        &Triple::Second);
                      },
                      "'test.LastLeftOut': bytes 16 to 24 belong to none of its members"},
        BadRecordCase{"members overlap",
                      [] {
                          // Distinct members of a real struct cannot overlap, so the offsets are
                          // given by hand: the number at byte 4 lies inside the 8-byte string at
                          // 0.
                          const RecordMember aMembers[] = {{0, typeOf<OUString>()},
                                                           {4, typeOf<std::int32_t>()}};
                          const OUString aDefault[1];
                          return Type::record("test.Overlapping", 8, 8, aDefault, aMembers, 2);
                      },
                      "'test.Overlapping': members overlap at byte 4"},
        BadRecordCase{"described differently a second time",
                      [] {
                          // The first description is accepted and claims the name; the second,
                          // with other members, then conflicts with it.
                          describeTriple("test.Redescribed");
                          return describeRecord<PropertyValue>(
                              "test.Redescribed", &PropertyValue::Name, &PropertyValue::Handle,
                              &PropertyValue::Value, &PropertyValue::State);
                      },
                      "'test.Redescribed': two libraries describe it differently"}));

} // namespace

namespace vost {
// A specialization must stand in its template's namespace and before the first use that needs it,
// hence the break between the two unnamed namespaces.
template <> struct TypeTraits<Triple> {
    static Type get() { return describeTriple("com.qir.vost.test.Triple"); }
};
} // namespace vost

namespace {

TEST(Sequence, makesRecordsFromTheirDefaultValue) {
    Sequence<Triple> triples(1);
    EXPECT_EQ(triples[0].Second, OUString("second"));
    EXPECT_EQ(triples[0].Third, 7);

    triples[0].First = OUString("kept");
    // A second owner of the buffer: realloc must give triples its own elements and leave this one
    // at length 1.
    const Sequence<Triple> shared = triples;
    triples.realloc(2);
    EXPECT_EQ(triples[0].First, OUString("kept"));
    EXPECT_EQ(triples[1].Third, 7);
    EXPECT_EQ(shared.getLength(), 1);
}

} // namespace
