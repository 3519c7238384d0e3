// SPDX-License-Identifier: Apache-2.0
// The URL builders over the options store, and opening a web search in the browser.
#include <ConfigAccess.hxx>
#include <FaultCheck.hxx>
#include <LaunchRecorder.hxx>
#include <OptionsStoreHost.hxx>

#include <menu/MenuExtender.hxx>
#include <services/system/SystemServices.hxx>

#include <vost/Exceptions.hxx>
#include <vost/awt/XWindow.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace vost;
using testing_support::OptionsStoreHost;
using url_tests::LaunchRecorder;

namespace {

// The options store is one per process and keeps the service manager of its first caller, so
// every test here works on the one host it is bound to and sets the templates it needs.
[[maybe_unused]] testing::Environment* const SUITE_HOST =
    testing::AddGlobalTestEnvironment(new OptionsStoreHost());

// Commits one toolbar option under `key` through the host's own factory, so the builders read it
// back as they would a user's setting. The store is shared by the whole process: a template stays
// in force after its test ends, until another commit replaces it.
void setTemplate(const char* key, const char* aTemplate) {
    testing_support::commitValue(OptionsStoreHost::host().factory(),
                                 testing_support::OPTIONS_TOOLBAR, key,
                                 Any(OUString::fromUtf8(aTemplate)));
}

class SearchWebTest : public testing::Test {
protected:
    // The template is committed before the journal is cleared, so that whatever the commit
    // journals is gone when the test body starts. Tests that expect an entirely empty journal
    // depend on this order.
    void SetUp() override {
        setTemplate("SearchWebPage", "https://s.example/?q=$(2)&hl=$(1)&b=$(3)&v=$(4)");
        host().context().journal.clear();
    }
    // The system services are registered again because a test may have replaced one on the shared
    // host; without this the replacement would reach every later test. The fault check then fails
    // a test whose armed fault was never reached.
    void TearDown() override {
        registerSystemServices(serviceManager());
        testing_support::expectEveryArmedFaultFired(host().context().faults);
    }
    static testing_support::TestHost& host() { return OptionsStoreHost::host(); }
    static workbench::ServiceManager& serviceManager() {
        return *host().host().serviceManager.get();
    }
    static std::size_t launchesJournaled() {
        return host().context().journal.count("SystemShellExecute.launch");
    }

    // Belongs to the fixture, which gtest builds anew for each test, so launches are not carried
    // from one test to the next.
    LaunchRecorder m_aRecorder;
};

// One builder call: `key` only labels a mismatch, `build` gets the factory when the loop runs, and
// `url` is the full expected result.
struct BuilderCase {
    const char* key;
    std::function<OUString(const Reference<XMultiServiceFactory>&)> build;
    const char* url;
};

// Each template starts with a different word, so a builder that reads another builder's key gives
// a visibly wrong URL.
TEST_F(SearchWebTest, EachBuilderFillsItsOwnTemplate) {
    setTemplate("SearchWebPage", "web?q=$(2)&hl=$(1)");
    setTemplate("DefinitionSearchWebPage", "definition?q=$(2)&b=$(3)");
    setTemplate("StartWebPage", "start?q=$(2)&hl=$(1)&v=$(4)");
    setTemplate("DesktopSearchWebPage", "download?q=$(2)&b=$(3)");
    // The terms hold characters that must be escaped: the space in "a b" becomes "%20", and the
    // "&" in "R&D" becomes "%26", as it would otherwise start a new query parameter.
    const BuilderCase cases[] = {
        {"SearchWebPage",
         [](const auto& xSMGR) { return MenuExtender::CreateSearchURL("a b", xSMGR); },
         "web?q=a%20b&hl=en-US"},
        {"DefinitionSearchWebPage",
         [](const auto& xSMGR) { return MenuExtender::CreateSearchDefinitionURL("R&D", xSMGR); },
         "definition?q=R%26D&b=7731"},
        // The pages without a term fill "$(2)" with nothing.
        {"StartWebPage", [](const auto& xSMGR) { return MenuExtender::CreateStartPageURL(xSMGR); },
         "start?q=&hl=en-US&v=1.0"},
        {"DesktopSearchWebPage",
         [](const auto& xSMGR) { return MenuExtender::CreateDownloadURL(xSMGR); },
         "download?q=&b=7731"},
    };
    for (const BuilderCase& c : cases)
        EXPECT_EQ(c.build(host().factory()).toUtf8(), c.url) << c.key;
}

// Expects no journal entry at all, which is stricter than counting launches: the search has to
// stop before it asks the host for anything.
TEST_F(SearchWebTest, AnEmptyTermCreatesNoServiceAndOpensNothing) {
    MenuExtender::SearchWeb(OUString(), host().factory());
    EXPECT_TRUE(host().context().journal.entries().empty());
    EXPECT_TRUE(m_aRecorder.launches().empty());
}

TEST_F(SearchWebTest, ATermOpensExactlyItsUrlOnce) {
    // Escaping works on UTF-8 bytes: U+00E9 is C3 A9 and becomes "%C3%A9", U+00E8 is C3 A8 and
    // becomes "%C3%A8".
    MenuExtender::SearchWeb(OUString(std::u16string_view(u"caf\u00E9 & cr\u00E8me")),
                            host().factory());
    const std::string url =
        "https://s.example/?q=caf%C3%A9%20%26%20cr%C3%A8me&hl=en-US&b=7731&v=1.0";
    const auto launches = m_aRecorder.waitForLaunches(1);
    // Both sizes are asserted, not just expected, because the URL is read as the second item of
    // the first launch and indexing a shorter list would be undefined.
    ASSERT_EQ(launches.size(), 1u);
    ASSERT_EQ(launches[0].size(), 2u);
    EXPECT_EQ(launches[0][1], url);
    EXPECT_EQ(launchesJournaled(), 1u);
}

TEST_F(SearchWebTest, AShellExecuteThatRaisesIsDropped) {
    // The fault sits in `execute`, so the service is created first and the exception comes from
    // the call itself. That one is swallowed, and the check in TearDown confirms that `execute`
    // was reached.
    host().context().faults.arm("SystemShellExecute.execute",
                                RuntimeException(OUString("no browser")));
    EXPECT_NO_THROW(MenuExtender::SearchWeb("term", host().factory()));
    EXPECT_EQ(launchesJournaled(), 0u);
}

TEST_F(SearchWebTest, ATemplateThatGivesAnEmptyUrlOpensNothing) {
    // Replaces the template that SetUp has just committed; the SetUp of the next test puts it
    // back.
    setTemplate("SearchWebPage", "");
    EXPECT_NO_THROW(MenuExtender::SearchWeb("term", host().factory()));
    EXPECT_EQ(launchesJournaled(), 0u);
    EXPECT_TRUE(m_aRecorder.launches().empty());
}

TEST_F(SearchWebTest, WithoutAShellExecuteServiceNothingHappens) {
    // The factory yields an empty reference, so creating the service succeeds but gives nothing to
    // call.
    serviceManager().registerService("com.qir.vost.system.SystemShellExecute",
                                     [](const Sequence<Any>&) { return Reference<XInterface>(); });
    EXPECT_NO_THROW(MenuExtender::SearchWeb("term", host().factory()));
    EXPECT_EQ(launchesJournaled(), 0u);
}

TEST_F(SearchWebTest, AFailureToCreateTheServicePassesOn) {
    // Armed for this one service name, so other services created on the way do not use up the
    // fault. Unlike a failing `execute`, a failing creation reaches the caller.
    host().context().faults.armForService("ServiceManager.createInstance",
                                          "com.qir.vost.system.SystemShellExecute",
                                          RuntimeException(OUString("service manager broken")));
    EXPECT_THROW(MenuExtender::SearchWeb("term", host().factory()), RuntimeException);
}

TEST_F(SearchWebTest, TheDesktopSearchHasNoEffect) {
    EXPECT_TRUE(MenuExtender::querySearchKey().isEmpty());
    // An empty window is enough here, as these calls leave no trace in the host's journal.
    EXPECT_NO_THROW(MenuExtender::SearchOnDesktop("term", Reference<XWindow>(), host().factory()));
    EXPECT_NO_THROW(MenuExtender::StartDownload(Reference<XWindow>(), host().factory()));
    EXPECT_FALSE(MenuExtender::HasSearchedForDesktopSearch());
    EXPECT_TRUE(host().context().journal.entries().empty());
}

} // namespace
