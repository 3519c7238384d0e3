// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/NamedValue.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

// Drives the configuration provider of a host: which arguments name a node, which are refused and
// how, what a read access and an update access offer, and in which types values come back. The
// helpers here build the argument sequence by hand and pass it to createInstanceWithArguments, so
// that malformed arguments can be sent as well as good ones. Tests with a plain path use openNode
// instead. Each test starts a host of its own, so no state passes between them; the last one adds
// a schema and data file before its host starts.
Any nodePathArgument(const char* path) {
    return Any(PropertyValue{OUString("nodepath"), 0, Any(OUString::createFromAscii(path)),
                             PropertyState::DIRECT_VALUE});
}

// Returns the provider's answer unchecked, because an empty reference is a result to test for: an
// unknown service name gives one instead of an exception.
Reference<XInterface> create(TestHost& host, const char* service, const Sequence<Any>& arguments) {
    return configurationProvider(host.factory())
        ->createInstanceWithArguments(OUString::createFromAscii(service), arguments);
}

// UNO_QUERY_THROW turns an empty or unsuitable answer into an exception here, before readString
// would use it.
std::string localeThrough(TestHost& host, const Sequence<Any>& arguments) {
    return readString(Reference<XNameAccess>(create(host, ACCESS, arguments), UNO_QUERY_THROW),
                      "vmLocale");
}

} // namespace

TEST(ConfigurationProvider, NamesOneNodeWithEveryFormOfPath) {
    TestHost host;
    // The slash at either end is optional. Each of the four spellings is tried as a bare string,
    // as a PropertyValue, together with a second argument, and as a NamedValue.
    for (const char* path : {"/org.velmoraine.Setup/L10N/", "/org.velmoraine.Setup/L10N",
                             "org.velmoraine.Setup/L10N", "org.velmoraine.Setup/L10N/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(localeThrough(host, {Any(OUString::createFromAscii(path))}), "en-US");
        EXPECT_EQ(localeThrough(host, {nodePathArgument(path)}), "en-US");
        // lazywrite is an accepted argument beside nodepath, in contrast to the unknown "colour"
        // refused further down.
        EXPECT_EQ(localeThrough(host, {nodePathArgument(path),
                                       Any(PropertyValue{OUString("lazywrite"), 0, Any(true),
                                                         PropertyState::DIRECT_VALUE})}),
                  "en-US");
        EXPECT_EQ(localeThrough(host, {Any(NamedValue{OUString("nodepath"),
                                                      Any(OUString::createFromAscii(path))})}),
                  "en-US");
    }
}

TEST(ConfigurationProvider, HoldsTheHostsOwnProduct) {
    TestHost host;
    Reference<XNameAccess> product =
        openNode(host.factory(), ACCESS, "/org.velmoraine.Setup/Product/");
    EXPECT_EQ(readString(product, "vmName"), "Vost Workbench");
    EXPECT_EQ(readString(product, "vmSetupVersion"), "0.1.0");
}

TEST(ConfigurationProvider, RefusesPathsAndArgumentsItCannotUse) {
    TestHost host;
    struct Case {
        const char* what;
        Sequence<Any> arguments;
    };
    // Arguments that are wrong in themselves raise IllegalArgumentException. The unknown argument
    // comes with a valid nodepath, so that "colour" is the one thing left to refuse.
    const Case illegal[] = {
        {"no path", {}},
        {"empty path", {Any(OUString(""))}},
        {"only a slash", {Any(OUString("/"))}},
        {"empty segment", {Any(OUString("/org.velmoraine.Setup//L10N"))}},
        {"path that is no string", {Any(std::int32_t(3))}},
        {"nodepath that is no string",
         {Any(PropertyValue{OUString("nodepath"), 0, Any(true), PropertyState::DIRECT_VALUE})}},
        {"unknown argument",
         {nodePathArgument(L10N),
          Any(PropertyValue{OUString("colour"), 0, Any(true), PropertyState::DIRECT_VALUE})}},
    };
    for (const Case& c : illegal) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(create(host, ACCESS, c.arguments), IllegalArgumentException);
    }
    // Well-formed paths that lead to no node raise a different exception. The last one ends at
    // vmLocale, which exists but is a value: a node can be opened, a value has to be read through
    // its parent.
    for (const char* missing : {"/org.velmoraine.Setup/Nowhere", "/no.such.Component",
                                "/org.velmoraine.Setup/L10N/vmLocale"}) {
        SCOPED_TRACE(missing);
        EXPECT_THROW(create(host, UPDATE_ACCESS, {nodePathArgument(missing)}),
                     NoSuchElementException);
    }
    // The path is valid here, so the empty reference comes from the service name alone.
    EXPECT_FALSE(
        create(host, "com.qir.vost.configuration.NoSuchAccess", {nodePathArgument(L10N)}).is());
}

TEST(ConfigurationProvider, OnlyTheUpdateAccessOffersChanges) {
    TestHost host;
    Reference<XNameAccess> readOnly = openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR);
    // UNO_QUERY yields an empty reference when the object lacks the interface. The read access
    // therefore does not offer the interfaces for changes at all, rather than offering them and
    // failing on use.
    EXPECT_FALSE(Reference<XNameReplace>(readOnly, UNO_QUERY).is());
    EXPECT_FALSE(Reference<XChangesBatch>(readOnly, UNO_QUERY).is());
    Reference<XNameAccess> update = openNode(host.factory(), UPDATE_ACCESS, OPTIONS_TOOLBAR);
    EXPECT_TRUE(Reference<XNameReplace>(update, UNO_QUERY).is());
    EXPECT_TRUE(Reference<XChangesBatch>(update, UNO_QUERY).is());
}

TEST(ConfigurationProvider, NamesTheElementsOfANode) {
    TestHost host;
    Reference<XNameAccess> toolbar = openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR);
    std::vector<std::string> names;
    for (const OUString& name : toolbar->getElementNames())
        names.push_back(name.toUtf8());
    // Compared by position, so the names have to come in sorted order.
    EXPECT_EQ(names, (std::vector<std::string>{"DefinitionSearchWebPage", "DesktopSearchWebPage",
                                               "Search", "SearchWebPage", "StartWebPage"}));
    EXPECT_TRUE(toolbar->hasByName(OUString("Search")));
    // Names are case-sensitive: "Search" exists and "search" does not. Asking hasByName is a way
    // to find out without the exception that getByName raises.
    EXPECT_FALSE(toolbar->hasByName(OUString("search")));
    EXPECT_THROW(toolbar->getByName(OUString("search")), NoSuchElementException);
    EXPECT_THROW(toolbar->getByName(OUString("")), NoSuchElementException);
}

TEST(ConfigurationProvider, ReachesChildNodesThroughTheirParent) {
    TestHost host;
    Reference<XNameAccess> setup = openNode(host.factory(), UPDATE_ACCESS, "org.velmoraine.Setup");
    // A child has the kind of access its parent was opened with: L10N reached through an update
    // access can be changed, and Product reached through a read access below cannot.
    Reference<XNameReplace> l10n(setup->getByName(OUString("L10N")), UNO_QUERY);
    ASSERT_TRUE(l10n.is());
    EXPECT_EQ(readString(l10n, "vmLocale"), "en-US");
    Reference<XNameAccess> readOnly = openNode(host.factory(), ACCESS, "org.velmoraine.Setup");
    Reference<XNameAccess> product(readOnly->getByName(OUString("Product")), UNO_QUERY);
    ASSERT_TRUE(product.is());
    EXPECT_FALSE(Reference<XNameReplace>(product, UNO_QUERY).is());
}

TEST(ConfigurationProvider, KeepsTheTypesOfValues) {
    HostWithExtraLayer files;
    files.writeLayerFile("Typed.schema.xml", R"(<schema root="test.Typed">
  <group name="Values">
    <prop name="Count" type="int"/> <prop name="Big" type="long"/>
    <prop name="On" type="boolean"/> <prop name="Ratio" type="double"/>
    <prop name="Text" type="string"/> <prop name="Unset" type="string"/>
  </group></schema>)");
    // Count and Text hold the same characters, " 42 ", to show the difference between types: the
    // blanks around a number are dropped, those in a string belong to the value.
    files.writeLayerFile("Typed.data.xml", R"(<data root="test.Typed"><group name="Values">
    <value name="Count"> 42 </value> <value name="Big">-9000000000</value>
    <value name="On">true</value> <value name="Ratio">0.25</value>
    <value name="Text"> 42 </value></group></data>)");
    workbench::StandInHost host = files.start();
    Reference<XNameAccess> values = openNode(host.factory(), ACCESS, "/test.Typed/Values");
    EXPECT_EQ(values->getByName(OUString("Count")).get<std::int32_t>(), 42);
    // This number lies below the 32-bit minimum of -2147483648, so it would not survive a detour
    // through int.
    EXPECT_EQ(values->getByName(OUString("Big")).get<std::int64_t>(), -9000000000);
    EXPECT_TRUE(values->getByName(OUString("On")).get<bool>());
    // 0.25 is exact in binary, which allows comparing with == instead of a tolerance.
    EXPECT_EQ(values->getByName(OUString("Ratio")).get<double>(), 0.25);
    EXPECT_EQ(values->getByName(OUString("Text")).get<OUString>().toUtf8(), " 42 ");
    // A key that is declared but has no value gives an empty Any; the exception is for names that
    // are not declared.
    EXPECT_FALSE(values->getByName(OUString("Unset")).hasValue());
    EXPECT_EQ(host.context->journal.count("Configuration.problem"), 0u);
}
