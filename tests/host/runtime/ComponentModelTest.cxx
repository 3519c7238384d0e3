// SPDX-License-Identifier: Apache-2.0
#include "TestInterfaces.hxx"

#include <vost/Exceptions.hxx>
#include <vost/Factory.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/Mutex.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/lang/XComponent.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vost;
using namespace modeltest;

namespace {

// Checks the component model from the outside: which interfaces an object answers for, when
// references are equal, when objects die, and how weak references, factories, exceptions and
// mutexes behave. The small classes here get their query and counting behaviour from the
// WeakImplHelper templates and add just the interface methods. Query and identity tests take their
// objects from makeObject as plain XInterface references and query onward from there. Lifetime
// tests watch a flag set by a destructor, or compare the live object count with the value read at
// their start.
class AlphaOnly : public WeakImplHelper1<XAlpha> {
public:
    // The flag is optional and not owned; when given, it must outlive the object, because the
    // destructor writes to it.
    explicit AlphaOnly(bool* pDestroyed = nullptr) : m_pDestroyed(pDestroyed) {}
    ~AlphaOnly() override {
        if (m_pDestroyed)
            *m_pDestroyed = true;
    }
    int alpha() override { return 1; }

private:
    bool* m_pDestroyed;
};

// The template names just XAlpha and XGamma; beta() comes in through XGamma's base, so XBeta is
// never listed itself.
class AlphaGamma : public WeakImplHelper2<XAlpha, XGamma> {
public:
    int alpha() override { return 1; }
    int beta() override { return 2; }
    int gamma() override { return 3; }
};

class AlphaGammaDelta : public WeakImplHelper3<XAlpha, XGamma, XDelta> {
public:
    int alpha() override { return 1; }
    int beta() override { return 2; }
    int gamma() override { return 3; }
    int delta() override { return 4; }
};

// The cast names one interface to start from, and the query then yields the object's XInterface. A
// kind that matches neither string, a misspelt one included, gets the three-interface object.
Reference<XInterface> makeObject(const std::string& kind) {
    if (kind == "Helper1<Alpha>")
        return Reference<XInterface>(static_cast<XAlpha*>(new AlphaOnly), UNO_QUERY);
    if (kind == "Helper2<Alpha,Gamma>")
        return Reference<XInterface>(static_cast<XAlpha*>(new AlphaGamma), UNO_QUERY);
    return Reference<XInterface>(static_cast<XAlpha*>(new AlphaGammaDelta), UNO_QUERY);
}

// An Any can carry an interface type with a null pointer, so the type alone proves nothing. An
// answer counts only if it is non-null and typed exactly as asked. The object must not be empty.
bool answers(const Reference<XInterface>& object, const Type& type) {
    Any any = object->queryInterface(type);
    return any.isInterface() && any.interfacePointer() != nullptr && any.getValueType() == type;
}

// A row names the kind of object and does not hold one, so each test makes its own and the table
// keeps none alive.
struct QueryCase {
    std::string kind;
    Type type;
    bool expected;
};

class QueryTable : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryTable, helperAnswersExactlyItsInterfaces) {
    const QueryCase& c = GetParam();
    Reference<XInterface> object = makeObject(c.kind);
    EXPECT_EQ(answers(object, c.type), c.expected) << c.kind << " asked for " << c.type.getName();
}

const Type tAlpha = typeOf<XAlpha>();
const Type tBeta = typeOf<XBeta>();
const Type tGamma = typeOf<XGamma>();
const Type tDelta = typeOf<XDelta>();
const Type tProvider = typeOf<XTypeProvider>();
const Type tWeak = typeOf<XWeak>();
const Type tRoot = typeOf<XInterface>();
const Type tServiceInfo = typeOf<XServiceInfo>();

// Besides the listed interfaces, the rows expect XTypeProvider, XWeak and XInterface from the
// helper itself. XServiceInfo stands for a real interface that the class does not list and that
// must be refused.
INSTANTIATE_TEST_SUITE_P(
    Helpers, QueryTable,
    ::testing::Values(
        QueryCase{"Helper1<Alpha>", tAlpha, true}, QueryCase{"Helper1<Alpha>", tBeta, false},
        QueryCase{"Helper1<Alpha>", tGamma, false}, QueryCase{"Helper1<Alpha>", tProvider, true},
        QueryCase{"Helper1<Alpha>", tWeak, true}, QueryCase{"Helper1<Alpha>", tRoot, true},
        QueryCase{"Helper1<Alpha>", tServiceInfo, false},
        QueryCase{"Helper2<Alpha,Gamma>", tAlpha, true},
        QueryCase{"Helper2<Alpha,Gamma>", tGamma, true},
        // A base interface of a listed one is answered too.
        QueryCase{"Helper2<Alpha,Gamma>", tBeta, true},
        QueryCase{"Helper2<Alpha,Gamma>", tDelta, false},
        QueryCase{"Helper3<Alpha,Gamma,Delta>", tDelta, true},
        QueryCase{"Helper3<Alpha,Gamma,Delta>", tBeta, true},
        QueryCase{"Helper3<Alpha,Gamma,Delta>", tServiceInfo, false},
        // Same name, other type class: not the interface.
        QueryCase{"Helper1<Alpha>", Type(TypeClass::Struct, "com.qir.vost.test.XAlpha"), false}));

TEST(Query, typeProviderListsTheHelpersInterfaces) {
    Reference<XTypeProvider> provider(makeObject("Helper2<Alpha,Gamma>"), UNO_QUERY);
    ASSERT_TRUE(provider.is());
    const Sequence<Type> types = provider->getTypes();
    std::vector<std::string> names;
    for (const Type& t : types)
        names.push_back(t.getName());
    // Order counts here: the listed interfaces come first, then the two the helper adds. XBeta and
    // XInterface are missing from the list although queries for them succeed.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "com.qir.vost.test.XAlpha", "com.qir.vost.test.XGamma",
                         "com.qir.vost.lang.XTypeProvider", "com.qir.vost.lang.XWeak"}));
}

// The runtime's own interfaces and exceptions, those every component meets whatever it does,
// are named in one module; a component that reports a type by name finds them all there.
TEST(Query, runtimeTypesShareOneModule) {
    const std::vector<Type> runtimeTypes = {typeOf<XInterface>(),
                                            typeOf<XWeak>(),
                                            typeOf<XAdapter>(),
                                            typeOf<XTypeProvider>(),
                                            typeOf<XComponent>(),
                                            typeOf<Exception>(),
                                            typeOf<RuntimeException>(),
                                            typeOf<IllegalArgumentException>(),
                                            typeOf<WrappedTargetException>()};
    // The final dot in the prefix matters: without it, a module whose name merely begins with
    // "lang" would pass.
    for (const Type& type : runtimeTypes)
        EXPECT_TRUE(type.getName().starts_with("com.qir.vost.lang.")) << type.getName();
}

TEST(Query, emptyAndThrowingForms) {
    Reference<XInterface> object = makeObject("Helper1<Alpha>");

    Reference<XBeta> missing(object, UNO_QUERY);
    // A plain query reports a missing interface by an empty reference; the throwing form raises
    // instead, so its result needs no check.
    EXPECT_FALSE(missing.is());
    EXPECT_THROW((Reference<XBeta>(object, UNO_QUERY_THROW)), RuntimeException);

    Reference<XAlpha> found(object, UNO_QUERY_THROW);
    ASSERT_TRUE(found.is());
    EXPECT_EQ(found->alpha(), 1);

    // Querying nothing gives nothing, and the throwing form says so.
    EXPECT_FALSE((Reference<XAlpha>(Reference<XInterface>(), UNO_QUERY).is()));
    EXPECT_THROW((Reference<XAlpha>(Reference<XInterface>(), UNO_QUERY_THROW)), RuntimeException);
}

// The references compared have different interface types and may point at different parts of the
// object, so equality has to go by the object.
TEST(Identity, referencesThroughDifferentInterfacesOfOneObjectAreEqual) {
    Reference<XInterface> object = makeObject("Helper3<Alpha,Gamma,Delta>");
    Reference<XAlpha> alpha(object, UNO_QUERY);
    Reference<XBeta> beta(object, UNO_QUERY);
    Reference<XDelta> delta(object, UNO_QUERY);
    Reference<XWeak> weak(object, UNO_QUERY);

    EXPECT_TRUE(alpha == beta);
    EXPECT_TRUE(beta == delta);
    EXPECT_TRUE(delta == weak);
    EXPECT_TRUE(weak == object);
    // The subobjects really are distinct: only the canonical interface makes them equal.
    EXPECT_NE(static_cast<void*>(alpha.get()), static_cast<void*>(delta.get()));

    // Same class, other object: equality must not be satisfied by the type.
    Reference<XAlpha> other(makeObject("Helper3<Alpha,Gamma,Delta>"), UNO_QUERY);
    EXPECT_FALSE(alpha == other);
    EXPECT_FALSE(alpha == Reference<XAlpha>());
    // Two empty references are equal even when their interface types differ.
    EXPECT_TRUE(Reference<XAlpha>() == Reference<XBeta>());
}

TEST(Lifetime, objectDiesWhenTheLastReferenceGoes) {
    // Objects that are alive already are part of this number, so the test looks at the difference
    // only.
    const auto before = getLiveObjectCount();
    bool destroyed = false;
    {
        Reference<XAlpha> first(new AlphaOnly(&destroyed));
        Reference<XInterface> second(first, UNO_QUERY);
        // Two references, but one object: the count is of objects.
        EXPECT_EQ(getLiveObjectCount(), before + 1);
        // The references held go 1, 2, 1, then 2 with third, 1 after second is cleared, and 0 at
        // the closing brace, where the object must die. Each owner in turn is thus the only one
        // keeping it alive.
        first.clear();
        EXPECT_FALSE(destroyed);
        Reference<XInterface> third = second;
        second.clear();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(getLiveObjectCount(), before);
}

TEST(Lifetime, weakReferenceIsEmptyOnceTheObjectIsGone) {
    bool destroyed = false;
    Reference<XAlpha> strong(new AlphaOnly(&destroyed));
    WeakReference<XAlpha> weak(strong);
    WeakReferenceHelper untyped(Reference<XInterface>(strong, UNO_QUERY));

    // Each get() makes a strong reference that ends with its statement. If one were kept in a
    // variable, clearing strong below would not destroy the object.
    ASSERT_TRUE(weak.get().is());
    EXPECT_TRUE(weak.get() == strong);
    EXPECT_TRUE(untyped.get() == strong);

    strong.clear();
    EXPECT_TRUE(destroyed) << "a weak reference must not keep its object alive";
    EXPECT_FALSE(weak.get().is());
    EXPECT_FALSE(untyped.get().is());
}

TEST(Lifetime, referenceTakenInsideTheDestructorDoesNotDestroyTwice) {
    // A destructor that hands `this` to a reference once more (as a listener that unregisters
    // itself might) must not start a second destruction when that reference is dropped.
    struct SelfReferencing : public WeakImplHelper1<XAlpha> {
        // The count has already dropped to zero here. The local reference raises it and drops it
        // to zero again, which must not trigger another delete.
        ~SelfReferencing() override { Reference<XAlpha> again(this); }
        int alpha() override { return 1; }
    };
    const auto before = getLiveObjectCount();
    { Reference<XAlpha> object(new SelfReferencing); }
    // A higher count would mean the object was not counted off, a lower one that it was counted
    // off twice.
    EXPECT_EQ(getLiveObjectCount(), before);
}

/// Takes a weak reference to itself while it is being destroyed, as a listener that registers
/// itself somewhere from its destructor would.
class WeakensItselfWhileDying : public WeakImplHelper1<XAlpha> {
public:
    // With null the destructor does nothing special, which gives an ordinary object of the same
    // class and size.
    explicit WeakensItselfWhileDying(WeakReference<XAlpha>* pTaken) : m_pTaken(pTaken) {}
    ~WeakensItselfWhileDying() override {
        if (!m_pTaken)
            return;
        *m_pTaken = WeakReference<XAlpha>(Reference<XAlpha>(this));
        // The upgrade is tried while the destructor still runs; success would hand out a reference
        // to a dying object.
        s_bUpgradedWhileDying = m_pTaken->get().is();
    }
    int alpha() override { return 1; }

    // Static because the object is gone when the test reads it. An object made with null leaves it
    // unchanged.
    static inline bool s_bUpgradedWhileDying = false;

private:
    // Not owned; it must outlive the object, as the destructor assigns to it.
    WeakReference<XAlpha>* m_pTaken;
};

/// The parameter: whether a weak reference was handed out while the object lived.
class WeakReferenceTakenWhileDying : public ::testing::TestWithParam<bool> {};

TEST_P(WeakReferenceTakenWhileDying, upgradesToNothing) {
    // Declared outside the block so that it survives the object, whose destructor fills it.
    WeakReference<XAlpha> taken;
    {
        Reference<XAlpha> object(new WeakensItselfWhileDying(&taken));
        // Destroyed before object, being declared after it. The two runs differ in whether the
        // destructor's weak reference is the first one ever made for the object.
        WeakReference<XAlpha> whileAlive;
        if (GetParam())
            whileAlive = WeakReference<XAlpha>(object);
    }
    EXPECT_FALSE(WeakensItselfWhileDying::s_bUpgradedWhileDying);
    // A new object may be given the dead one's storage; a weak reference that still points
    // there would hand out this stranger instead of nothing.
    Reference<XAlpha> stranger(new WeakensItselfWhileDying(nullptr));
    // It was empty at the object's death and must stay so with a new object in place.
    EXPECT_FALSE(taken.get().is());
}

INSTANTIATE_TEST_SUITE_P(Lifetime, WeakReferenceTakenWhileDying, ::testing::Bool(),
                         [](const auto& paramInfo) {
                             // Gives the false and true runs readable names; gtest wants them
                             // unique and without blanks.
                             return paramInfo.param ? "afterOneTakenWhileAlive" : "asTheFirst";
                         });

// Its own names, "test.Counter" and "test.Service", differ from those given to the factory, so the
// factory test can tell which of the two answered.
class Counter : public WeakImplHelper1<XServiceInfo> {
public:
    static Reference<XInterface> create(const Reference<XMultiServiceFactory>&) {
        return Reference<XInterface>(static_cast<XServiceInfo*>(new Counter), UNO_QUERY);
    }
    OUString getImplementationName() override { return "test.Counter"; }
    bool supportsService(const OUString& name) override { return name == OUString("test.Service"); }
    Sequence<OUString> getSupportedServiceNames() override { return {OUString("test.Service")}; }
};

TEST(Factory, singleFactoryMakesANewObjectPerCallAndReportsItsNames) {
    // An empty service manager is enough, because create ignores its argument.
    Reference<XSingleServiceFactory> factory =
        createSingleFactory(Reference<XMultiServiceFactory>(), "test.CounterImpl", &Counter::create,
                            {OUString("test.Factory")});
    ASSERT_TRUE(factory.is());
    Reference<XInterface> first = factory->createInstance();
    Reference<XInterface> second = factory->createInstance();
    ASSERT_TRUE(first.is());
    // A factory that handed out one shared instance would fail here.
    EXPECT_FALSE(first == second);

    // The factory is asked about itself, and must report the names it was created with, not those
    // of the objects it makes.
    Reference<XServiceInfo> factoryInfo(factory, UNO_QUERY);
    ASSERT_TRUE(factoryInfo.is());
    EXPECT_EQ(factoryInfo->getImplementationName(), OUString("test.CounterImpl"));
    EXPECT_EQ(factoryInfo->getSupportedServiceNames(),
              (Sequence<OUString>{OUString("test.Factory")}));
    EXPECT_EQ(Reference<XServiceInfo>(first, UNO_QUERY)->getImplementationName(),
              OUString("test.Counter"));
}

TEST(Exceptions, hostHierarchyCatchesByBase) {
    // Every message is one character long, so a length of 1 shows that the text is still there
    // when the exception is caught by its base.
    const std::vector<std::function<void()>> throwers = {
        [] { throw RuntimeException("r"); },
        [] { throw IllegalArgumentException("i", {}, 2); },
        [] { throw WrappedTargetException("w", {}, Any(OUString("inner"))); },
        [] { throw IOException("o"); },
        [] { throw NoSuchElementException("n"); },
        [] { throw InvalidRegistryException("g"); },
    };
    for (const auto& raise : throwers) {
        try {
            raise();
            // Not fatal, so the remaining throwers still run.
            ADD_FAILURE() << "nothing was raised";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message.getLength(), 1);
        }
    }
    // Only RuntimeException is a RuntimeException.
    EXPECT_THROW(
        {
            try {
                // Were IOException a RuntimeException, the inner catch would swallow it and
                // nothing would reach EXPECT_THROW.
                throw IOException("o");
            } catch (const RuntimeException&) {
            }
        },
        IOException);
}

TEST(Mutex, globalAndBaseMutexesAreRecursive) {
    MutexGuard outer(getGlobalMutex());
    EXPECT_TRUE(getGlobalMutex().try_lock()) << "the same thread must be able to lock again";
    // Balances the try_lock above, leaving the guard's own lock to be released at the end of the
    // test.
    getGlobalMutex().unlock();

    BaseMutex base;
    // Declared after base, so the lock is released before the mutex is destroyed.
    MutexGuard first(base.m_aMutex);
    EXPECT_TRUE(base.m_aMutex.try_lock());
    base.m_aMutex.unlock();
}

} // namespace
