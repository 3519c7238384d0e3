// SPDX-License-Identifier: Apache-2.0
// What the host finds in the built library: exactly the four entry points, its binding
// environment, its build identification, and the factories of its two implementations.
#include "TrevikLibrary.hxx"

#include <ExportedSymbols.hxx>
#include <TestHost.hxx>

#include <vost/LiveObjects.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/XSingleServiceFactory.hxx>

#include <algorithm>
#include <string_view>
#include <sstream>
#include <string>
#include <vector>

using namespace vost;
using component_test::TrevikLibrary;

namespace {

// Calls the built library through its entry points as a host would, and checks the names, strings,
// pointers and object counts that come back. The fixture's own test host supplies the service
// manager that the library requires before it hands out a factory. Tests that expect a factory go
// through factoryOf, which releases it when the reference goes; tests that expect none compare the
// raw pointer with null.
class EntryPoints : public TrevikLibrary {
protected:
    /// The factory the library hands out for `pImplementation`, owning the reference it gives.
    Reference<XSingleServiceFactory> factoryOf(const char* pImplementation,
                                               XInterface* pServiceManager) {
        // NO_ACQUIRE takes over the reference the call already gave. Acquiring another would leave
        // the factory alive after the last release here, and the live object count would not
        // return to its start.
        return Reference<XSingleServiceFactory>(static_cast<XSingleServiceFactory*>(getFactory()(
                                                    pImplementation, pServiceManager, nullptr)),
                                                NO_ACQUIRE);
    }
    // The pointer is borrowed: m_xManager keeps the manager alive for the whole test.
    XInterface* serviceManager() { return static_cast<XMultiServiceFactory*>(m_xManager.get()); }

    // Must stay declared before m_xManager, whose initializer calls it; destruction runs in
    // reverse, so the manager's reference goes before the host.
    testing_support::TestHost m_aHost;
    Reference<XMultiServiceFactory> m_xManager = m_aHost.factory();
};

// Sorting makes the comparison independent of symbol order but keeps duplicates, so a name listed
// twice still fails.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(EntryPoints, TheLibraryExportsExactlyTheFourEntryPoints) {
    std::vector<std::string> exported;
    for (const auto& symbol : testing_support::readExportedSymbols(TREVIK_PATH))
        exported.push_back(symbol.readable);
    EXPECT_EQ(sorted(exported),
              sorted({"GetVersionInfo", "component_getFactory",
                      "component_getImplementationEnvironment", "component_writeInfo"}));
    // The build exports what it declares.
    std::vector<std::string> declared;
    // The list is split at commas alone: "a,b" gives "a" and "b", while a space after a comma
    // would become part of the name.
    std::istringstream list(TREVIK_ENTRY_POINTS);
    for (std::string name; std::getline(list, name, ',');)
        declared.push_back(name);
    EXPECT_EQ(sorted(declared), sorted(exported));
}

TEST_F(EntryPoints, TheEnvironmentNameIsTheHostsAndTheEnvironmentIsLeftAlone) {
    const char* pName = nullptr;
    int nUntouched = 0;
    // Pointing at a local gives the out parameter a value the library cannot know, so any write to
    // it shows, even of null.
    void* pEnvironment = &nUntouched;
    entryPoint<component_getImplementationEnvironmentFunc>(GET_IMPLEMENTATION_ENVIRONMENT_SYMBOL)(
        &pName, &pEnvironment);
    ASSERT_NE(pName, nullptr);
    EXPECT_STREQ(pName, BINDING_ENVIRONMENT_NAME);
    EXPECT_EQ(pEnvironment, &nUntouched);
}

/// Whether `value` has the form `form`: '9' stands for a digit, a final '+' for one or more
/// digits, 'M' for an English month's abbreviation; anything else for itself.
bool hasForm(std::string_view value, std::string_view form) {
    static constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (form.empty())
        return value.empty();
    // Tested before the character comparison below, which would take the sign literally. With the
    // form "m+", "m12" first matches its 'm', then "12" is checked here; "m" alone fails, as no
    // digit is left.
    if (form == "+")
        return !value.empty() && std::all_of(value.begin(), value.end(), isDigit);
    // For "Jan 05 2024" and the form "M 99 9999", "Jan" is taken off and " 05 2024" is matched
    // against " 99 9999". A day padded with a space instead of a zero does not fit.
    if (form[0] == 'M')
        return std::any_of(std::begin(MONTHS), std::end(MONTHS), [&](std::string_view month) {
            return value.starts_with(month) &&
                   hasForm(value.substr(month.size()), form.substr(1));
        });
    if (value.empty() || (form[0] == '9' ? !isDigit(value[0]) : form[0] != value[0]))
        return false;
    // Both sides lose one character per step, so surplus text is caught when the form runs out:
    // "1234" against "999" leaves "4", which is not empty.
    return hasForm(value.substr(1), form.substr(1));
}

TEST_F(EntryPoints, EveryVersionStringHasItsForm) {
    const VersionInfo* pInfo = entryPoint<GetVersionInfoFunc>(GET_VERSION_INFO_SYMBOL)();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo, entryPoint<GetVersionInfoFunc>(GET_VERSION_INFO_SYMBOL)()) << "one record";
    const struct {
        const char* field;
        const char* value;
        const char* form;
    } fields[] = {
        {"pTime", pInfo->pTime, "99:99:99"}, {"pDate", pInfo->pDate, "M 99 9999"},
        {"pUpd", pInfo->pUpd, "999"},        {"pMinor", pInfo->pMinor, "m+"},
        {"pBuild", pInfo->pBuild, "+"},
    };
    for (const auto& f : fields) {
        // Must stop the test on null, since the next line makes a string_view of the value.
        ASSERT_NE(f.value, nullptr) << f.field;
        EXPECT_TRUE(hasForm(f.value, f.form)) << f.field << ": " << f.value;
    }
    ASSERT_NE(pInfo->pInpath, nullptr);
    const std::string_view inpath = pInfo->pInpath;
    EXPECT_FALSE(inpath.empty());
    EXPECT_EQ(inpath.find_first_of("/ \\"), std::string_view::npos) << "a folder name: " << inpath;
}

TEST_F(EntryPoints, NoFactoryWithoutAServiceManagerOrForANameNotInTheTable) {
    // The name is one the library knows, so the missing service manager alone accounts for the
    // null.
    EXPECT_EQ(getFactory()("vnd.My.impl.NewDocListener", nullptr, nullptr), nullptr);
    EXPECT_EQ(getFactory()(nullptr, serviceManager(), nullptr), nullptr);
    // These are near misses: other letter case, service names in place of implementation names, an
    // empty name and a trailing space. The lookup must match the whole name exactly.
    for (const char* pName :
         {"vnd.my.impl.NewDocListener", "VND.DEMO.IMPL.PROTOCOLHANDLER", "vnd.demo.NewDocListener",
          "vnd.qir.ProtocolHandler", "", "vnd.My.impl.NewDocListener "})
        EXPECT_EQ(getFactory()(pName, serviceManager(), nullptr), nullptr) << '"' << pName << '"';
}

// The factory and its object report the same implementation name but may differ in service: in the
// first row the factory names the implementation itself, the object "vnd.demo.NewDocListener". The
// further service is accepted by supportsService although the object's list of names leaves it
// out.
TEST_F(EntryPoints, EachFactoryNamesItsServiceAndMakesANewObjectOfItsImplementation) {
    const struct {
        const char* implementation;
        const char* factoryService;
        const char* objectService;
        const char* furtherService;
    } table[] = {
        {"vnd.My.impl.NewDocListener", "vnd.My.impl.NewDocListener", "vnd.demo.NewDocListener",
         "com.qir.vost.task.Job"},
        {"vnd.demo.Impl.ProtocolHandler", "vnd.qir.ProtocolHandler", "vnd.qir.ProtocolHandler",
         "com.qir.vost.frame.ProtocolHandler"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.implementation);
        const Reference<XSingleServiceFactory> xFactory =
            factoryOf(row.implementation, serviceManager());
        ASSERT_TRUE(xFactory.is());
        const Reference<XServiceInfo> xFactoryInfo(xFactory, UNO_QUERY_THROW);
        EXPECT_EQ(xFactoryInfo->getImplementationName(),
                  OUString::createFromAscii(row.implementation));
        EXPECT_EQ(xFactoryInfo->getSupportedServiceNames(),
                  Sequence<OUString>{OUString::createFromAscii(row.factoryService)});

        const Reference<XServiceInfo> xObject(xFactory->createInstance(), UNO_QUERY_THROW);
        EXPECT_EQ(xObject->getImplementationName(), OUString::createFromAscii(row.implementation));
        EXPECT_EQ(xObject->getSupportedServiceNames(),
                  Sequence<OUString>{OUString::createFromAscii(row.objectService)});
        EXPECT_TRUE(xObject->supportsService(OUString::createFromAscii(row.furtherService)));
        // The first object is still held here, so the second cannot be given the same memory.
        EXPECT_NE(xFactory->createInstance().get(), xObject.get()) << "a new object each time";
    }
}

TEST_F(EntryPoints, TheCallerOwnsTheOneReferenceOfAFactory) {
    const std::int64_t nBefore = getLiveObjectCount();
    // The count is read after the fixture is set up, so what the fixture keeps alive is in both
    // readings. Clearing the only reference must destroy the factory at once; one reference too
    // many would leave the count higher.
    factoryOf("vnd.demo.Impl.ProtocolHandler", serviceManager()).clear();
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
