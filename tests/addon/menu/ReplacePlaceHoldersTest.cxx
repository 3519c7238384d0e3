// SPDX-License-Identifier: Apache-2.0
// Filling page templates: locale, encoded term, build id and version.
#include "UrlHost.hxx"

#include <menu/MenuExtender.hxx>

#include <vost/Bootstrap.hxx>
#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <gtest/gtest.h>

using namespace vost;
using url_tests::UrlHost;

namespace {

// Runs templates through MenuExtender::ReplacePlaceHolders and compares the whole resulting
// string. In a template "$(1)" takes the locale, "$(2)" the percent-encoded term, "$(3)" the build
// id and "$(4)" the version. A table of cases covers a working host; the tests after it take away
// or replace the configuration provider, the path service or the version file and check the
// fallbacks "en-US" and "0". Values are looked up during the call, so locale, faults and services
// must be set before fill runs.
constexpr char PROVIDER[] = "com.qir.vost.configuration.ConfigurationProvider";
constexpr char PATHS[] = "com.qir.vost.util.PathSubstitution";

std::string fill(const UrlHost& host, std::u16string_view aTemplate, std::u16string_view term) {
    return MenuExtender::ReplacePlaceHolders(OUString(aTemplate), OUString(term), host.factory())
        .toUtf8();
}

// The views do not own their characters, so a case may only point at literals or at arrays that
// live as long as the program.
struct FillCase {
    std::u16string_view aTemplate;
    std::u16string_view term;
    const char* url;
};

class FillTemplate : public testing::TestWithParam<FillCase> {
protected:
    // "de" differs from the fallback "en-US", so a filled "$(1)" shows that the locale was really
    // read.
    void SetUp() override { m_aHost.setLocale("de"); }
    UrlHost m_aHost; // build id "77"
};

TEST_P(FillTemplate, GivesTheUrl) {
    EXPECT_EQ(fill(m_aHost, GetParam().aTemplate, GetParam().term), GetParam().url);
}

// A high surrogate without its partner has no UTF-8 form; the expected URL carries U+FFFD in its
// place, as %EF%BF%BD. The array has no terminating zero, so its length of 3 must be passed along.
const char16_t LONE_SURROGATE[] = {u'a', 0xD800, u'b'};

// A space becomes %20 and a typed plus %2B, so the two stay distinct. In "$(4)$(3)$(2)$(1)" the
// values 1.0, 77, t and de run together as "1.077tde".
INSTANTIATE_TEST_SUITE_P(
    Templates, FillTemplate,
    testing::Values(
        FillCase{u"x?q=$(2)&hl=$(1)&v=$(4)&b=$(3)", u"a b", "x?q=a%20b&hl=de&v=1.0&b=77"},
        FillCase{u"q=$(2)", u"R&D + more", "q=R%26D%20%2B%20more"},
        FillCase{u"q=$(2)", u"100%", "q=100%25"}, FillCase{u"q=$(2)", u"\u00FC", "q=%C3%BC"},
        FillCase{u"q=$(2)", u"\U0001F600", "q=%F0%9F%98%80"},
        FillCase{u"q=$(2)", std::u16string_view(LONE_SURROGATE, 3), "q=a%EF%BF%BDb"},
        // Only the first occurrence of a placeholder is filled.
        FillCase{u"$(2)/$(2)", u"x", "x/$(2)"}, FillCase{u"$(1)$(1)", u"", "de$(1)"},
        FillCase{u"$(4)$(3)$(2)$(1)", u"t", "1.077tde"},
        // A term reaches the page as typed, even when it looks like a placeholder.
        FillCase{u"q=$(2)&b=$(3)&v=$(4)", u"$(3)$(4)", "q=$(3)$(4)&b=77&v=1.0"},
        FillCase{u"q=$(2)", u"$(4)", "q=$(4)"}, FillCase{u"v=$(4)&q=$(2)", u"$(4)", "v=1.0&q=$(4)"},
        FillCase{u"q=$(2)&hl=$(1)", u"$(1)", "q=$(1)&hl=de"},
        // An empty term fills "$(2)" with nothing; what is not a placeholder stays.
        FillCase{u"https://s.example/?q=$(2)&hl=$(1)", u"", "https://s.example/?q=&hl=de"},
        FillCase{u"$(5) $(2 $( 2) $(1", u"x", "$(5) $(2 $( 2) $(1"}, FillCase{u"", u"x", ""},
        FillCase{u"https://example.org/", u"x", "https://example.org/"}));

// The provider fails on every creation and the path service is a null reference. Locale and build
// id fall back, while term and version are filled as usual.
TEST(ReplacePlaceHolders, FallsBackToEnUsAndZeroWithoutLocaleAndPathService) {
    UrlHost host;
    host.context().faults.armForService("ServiceManager.createInstance", PROVIDER,
                                        RuntimeException(OUString("no configuration")),
                                        workbench::FaultInjector::ALWAYS);
    host.serviceManager().registerService(
        "com.qir.vost.util.PathSubstitution",
        [](const Sequence<Any>&) { return Reference<XInterface>(); });
    EXPECT_EQ(fill(host, u"x?q=$(2)&hl=$(1)&v=$(4)&b=$(3)", u"a b"),
              "x?q=a%20b&hl=en-US&v=1.0&b=0");
}

TEST(ReplacePlaceHolders, WithoutAServiceManagerFillsTheFallbacks) {
    EXPECT_EQ(MenuExtender::ReplacePlaceHolders("hl=$(1)&b=$(3)&q=$(2)&v=$(4)", "a b", {}).toUtf8(),
              "hl=en-US&b=0&q=a%20b&v=1.0");
}

TEST(ReplacePlaceHolders, AnEmptyLocaleFallsBackToEnUs) {
    UrlHost host;
    host.setLocale("");
    EXPECT_EQ(fill(host, u"hl=$(1)", u""), "hl=en-US");
}

// The second call must see "fr" and 78, so neither value may be cached between calls.
TEST(ReplacePlaceHolders, ReadsLocaleAndBuildIdAgainOnEveryCall) {
    UrlHost host;
    host.setLocale("de");
    EXPECT_EQ(fill(host, u"$(1) $(3)", u""), "de 77");
    host.setLocale("fr");
    host.writeVersionrc("ProductBuildid=78\n");
    EXPECT_EQ(fill(host, u"$(1) $(3)", u""), "fr 78");
}

// The template names the build id first, yet the configuration provider is created before the path
// service: the order does not follow the template. Clearing the journal drops the entries made
// while the host was set up.
TEST(ReplacePlaceHolders, ReadsTheLocaleBeforeTheBuildId) {
    UrlHost host;
    host.context().journal.clear();
    fill(host, u"$(3)$(1)", u"");
    std::vector<std::string> opened;
    for (const auto& entry : host.context().journal.entries("ServiceManager.createInstance"))
        opened.push_back(entry.detail);
    EXPECT_EQ(opened, (std::vector<std::string>{PROVIDER, PATHS}));
}

class BuildIdFallback : public testing::TestWithParam<const char*> {};

TEST_P(BuildIdFallback, IsZeroWhenTheVersionFileDoesNotGiveOne) {
    UrlHost host(GetParam());
    EXPECT_EQ(fill(host, u"b=$(3)", u""), "b=0");
}

INSTANTIATE_TEST_SUITE_P(VersionFiles, BuildIdFallback,
                         testing::Values("", "[Version]\nProductBuildId=77\n",
                                         "ProductBuildid 77\n", "buildid=77\n"));

/// A path service that resolves every text to the empty string.
class EmptyPaths : public WeakImplHelper1<XStringSubstitution> {
public:
    OUString substituteVariables(const OUString&, bool) override { return OUString(); }
};

// When the path resolves to an empty string, the build id comes from the default settings file,
// here a temporary one with 55.
TEST(ReplacePlaceHolders, AnEmptyVersionFilePathReadsTheHostsDefaultSettings) {
    UrlHost host;
    host.serviceManager().registerService(
        "com.qir.vost.util.PathSubstitution", [](const Sequence<Any>&) {
            return Reference<XInterface>(static_cast<OWeakObject*>(new EmptyPaths));
        });
    testing_support::TempDir folder;
    std::ofstream(folder.path() / "defaultrc") << "ProductBuildid=55\n";
    rtl_bootstrap_setIniFileName(OUString::fromUtf8((folder.path() / "defaultrc").string()));
    EXPECT_EQ(fill(host, u"b=$(3)", u""), "b=55");
    // The file name outlives this test, so it is reset before the temporary folder goes away.
    rtl_bootstrap_setIniFileName(OUString());
}

// NoSuchElementException from the path service costs only the build id; the term is still filled
// in.
TEST(ReplacePlaceHolders, AnUnresolvableProgramFolderLeavesTheBuildIdZero) {
    UrlHost host;
    host.context().faults.arm("PathSubstitution.substituteVariables",
                              NoSuchElementException(OUString("no $(prog)")));
    EXPECT_EQ(fill(host, u"b=$(3)&q=$(2)", u"a"), "b=0&q=a");
}

// In contrast to NoSuchElementException, a RuntimeException from the same call reaches the caller,
// and no URL is returned.
TEST(ReplacePlaceHolders, OtherFailuresOfThePathServicePassOn) {
    UrlHost host;
    host.context().faults.arm("PathSubstitution.substituteVariables",
                              RuntimeException(OUString("broken")));
    EXPECT_THROW(fill(host, u"b=$(3)", u""), RuntimeException);
}

} // namespace
