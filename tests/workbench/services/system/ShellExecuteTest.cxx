// SPDX-License-Identifier: Apache-2.0
// The stand-in host's shell-execute service: URLs only, one argument, never a shell.
#include <ConfigAccess.hxx>
#include <LaunchRecorder.hxx>

#include <services/system/HandlerRuns.hxx>

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace vost;
using testing_support::TestHost;
using url_tests::LaunchRecorder;

namespace {

// Checks which URLs the shell-execute service accepts and what exactly reaches the handler program
// it starts. A call to execute either raises an exception or starts the handler; LaunchRecorder
// then tells the arguments of each start, and the host's journal tells what the service was asked
// and what it attempted. Most tests share the fixture's recorder and host, while those that need
// another setup build a StandInHost of their own and get the service from its factory in the same
// way.
Reference<XSystemShellExecute> shellExecuteOf(const Reference<XMultiServiceFactory>& factory) {
    return Reference<XSystemShellExecute>(
        factory->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
}

class ShellExecuteTest : public testing::Test {
protected:
    LaunchRecorder m_aRecorder;
    TestHost m_aHost;
    // Members are initialised in the order they are declared, so m_aHost has to stand above this
    // one, whose initialiser uses its factory. They are destroyed in reverse, so the service is
    // released before the host goes away.
    Reference<XSystemShellExecute> m_xShellExecute = shellExecuteOf(m_aHost.factory());
};

TEST_F(ShellExecuteTest, HandsAUrlFullOfShellMetacharactersOverAsOneUnchangedArgument) {
    const std::filesystem::path marker = m_aRecorder.folder() / "a-shell-ran";
    // Both forms of command substitution would create the marker file if a shell ever expanded
    // this text. The space, semicolon, ampersand, quotes and redirections would split or cut the
    // argument instead.
    const std::string url = "https://search.example/?q=a b;c&d|e$(touch " + marker.string() +
                            ")`touch " + marker.string() + "`'single'\"double\"\\>out<in*?~#!";
    ASSERT_TRUE(m_xShellExecute.is());
    m_xShellExecute->execute(OUString::fromUtf8(url), OUString(),
                             SystemShellExecuteFlags::DEFAULTS);

    const auto launches = m_aRecorder.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    // The comparison covers the whole list: the handler's path, then the URL, and nothing else. A
    // split at the space in "a b" would show as a third element.
    EXPECT_EQ(launches[0], (LaunchRecorder::Arguments{m_aHost.context().setup.urlHandler, url}));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the URL went through a shell";
    const auto journaled = m_aHost.context().journal.entries("SystemShellExecute.execute");
    ASSERT_EQ(journaled.size(), 1u);
    EXPECT_EQ(journaled[0].detail, url);
}

TEST_F(ShellExecuteTest, PassesNonAsciiUrlsAsUtf8) {
    m_xShellExecute->execute(
        OUString(std::u16string_view(u"https://b\u00FCcher.example/\u65E5\u672C")), OUString(),
        SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE);
    const auto launches = m_aRecorder.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    // The next line reads the second element, so a shorter list has to end the test here.
    ASSERT_EQ(launches[0].size(), 2u);
    // The literal is broken after \xBC because a hexadecimal escape takes in every hex digit that
    // follows, and the c of cher is one. U+00FC becomes the bytes C3 BC, and U+65E5 becomes E6 97
    // A5.
    EXPECT_EQ(launches[0][1], "https://b\xC3\xBC"
                              "cher.example/\xE6\x97\xA5\xE6\x9C\xAC");
}

// googletest builds the fixture anew for each parameter, so the zero counts below speak for a
// single URL.
class ShellExecuteRefusal : public ShellExecuteTest,
                            public testing::WithParamInterface<std::u16string_view> {};

TEST_P(ShellExecuteRefusal, RefusesWhatIsNotAnAbsoluteUrlAndStartsNothing) {
    EXPECT_THROW(m_xShellExecute->execute(OUString(GetParam()), OUString(),
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException);
    // The journal is asked as well as the recorder because the handler is a process of its own,
    // whose record might come later than this check.
    EXPECT_EQ(m_aHost.context().journal.count("SystemShellExecute.launch"), 0u);
    EXPECT_TRUE(m_aRecorder.launches().empty());
}

// Besides paths and command lines, the list holds near misses: no scheme before the colon, a
// scheme that starts with a digit or contains a space, a scheme with nothing after it, and
// otherwise good URLs with a line break or a tab.
INSTANTIATE_TEST_SUITE_P(
    NotUrls, ShellExecuteRefusal,
    testing::Values(u"", u"/usr/bin/firefox", u"relative/page.html", u"ls; rm -rf ~",
                    u"xdg-open https://example.org", u"firefox https://example.org", u"-x",
                    u"--help", u"://example.org", u"1http://example.org", u"ht tp://example.org",
                    u"https:", u"https://example.org/\nsecond line", u"https://example.org/\tx"));

struct RefusedUrl {
    std::u16string_view url;
    const char* messageNames; // what the refusal's message must name
};

// Schemes other than the configured ones would let a document open local files or run code
// through the desktop; the characters make a URL look like another when it is shown.
constexpr RefusedUrl REFUSED_URLS[] = {
    {u"file:///etc/passwd", "\"file:\""},
    {u"FILE:///etc/passwd", "\"FILE:\""},
    {u"javascript:alert(1)", "\"javascript:\""},
    {u"data:text/html,<script>alert(1)</script>", "\"data:\""},
    {u"ftp://example.org/", "\"ftp:\""},
    {u"https-evil://example.org/", "\"https-evil:\""},
    {u"https://example.org/\u0080", "U+0080 at position 20"},
    {u"https://example.org/\u009B31m", "U+009B at position 20"},
    {u"https://example.org/\u202Egnp.exe", "U+202E at position 20"},
    {u"https://ex\u202Aample.org/", "U+202A at position 10"},
    {u"https://example.org/\u2066x\u2069", "U+2066 at position 20"},
    {u"https://example.org/a\u2069", "U+2069 at position 21"},
    {u"https://example.org/\u200E", "U+200E at position 20"},
    {u"https://example.org/\u200F", "U+200F at position 20"},
    {u"https://example.org/\u061C", "U+061C at position 20"},
    {u"javascript:alert(1)\u202E", "U+202E at position 19"},
};

TEST_F(ShellExecuteTest, RefusesSchemesTheHostDoesNotAllowAndCharactersThatDisguiseAUrl) {
    for (const RefusedUrl& c : REFUSED_URLS) {
        const std::string url = OUString(c.url).toUtf8();
        try {
            m_xShellExecute->execute(OUString(c.url), OUString(),
                                     SystemShellExecuteFlags::DEFAULTS);
            ADD_FAILURE() << "accepted " << url;
        } catch (const IllegalArgumentException& e) {
            // The last row of the table breaks both rules, a forbidden scheme and a forbidden
            // character. Its message must name the character, at position 19.
            EXPECT_NE(e.Message.toUtf8().find(c.messageNames), std::string::npos)
                << url << ": " << e.Message.toUtf8();
            // Position 0 is the URL, the first argument of execute.
            EXPECT_EQ(e.ArgumentPosition, 0) << url;
        }
    }
    // One host serves the whole table, so this zero covers all its rows.
    EXPECT_EQ(m_aHost.context().journal.count("SystemShellExecute.launch"), 0u);
    EXPECT_TRUE(m_aRecorder.launches().empty());
}

TEST_F(ShellExecuteTest, OpensTheAllowedSchemesInAnyCase) {
    // The mailto URL shows that no slashes are needed after the colon. In the last URL, U+200D and
    // U+2010 enclose the refused U+200E and U+200F, and U+061B comes just before the refused
    // U+061C.
    const std::u16string_view accepted[] = {
        u"http://example.org/", u"HTTPS://example.org/", u"Https://example.org/",
        u"mailto:someone@example.org",
        // Neighbours of the refused ranges are ordinary characters.
        u"https://example.org/\u007E\u00A0\u200D\u2010\u2070\u061B"};
    for (const std::u16string_view url : accepted)
        m_xShellExecute->execute(OUString(url), OUString(),
                                 SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE);
    EXPECT_EQ(m_aRecorder.waitForLaunches(std::size(accepted)).size(), std::size(accepted));
}

TEST_F(ShellExecuteTest, TheHostsConfigurationSaysWhichSchemesAreOpened) {
    // The value is split at spaces and tabs, and blanks at its ends do not count. Case is ignored
    // on both sides: Gopher in the list admits gopher, and mailto admits MAILTO.
    testing_support::commitValue(m_aHost.factory(), "/org.velmoraine.Setup/ShellExecute",
                                 "vmAllowedSchemes", Any(OUString("  Gopher\tmailto ")));
    m_xShellExecute->execute("gopher://example.org/", OUString(),
                             SystemShellExecuteFlags::DEFAULTS);
    m_xShellExecute->execute("MAILTO:someone@example.org", OUString(),
                             SystemShellExecuteFlags::DEFAULTS);
    // The configured list replaces the default one and does not add to it, so https is no longer
    // opened.
    EXPECT_THROW(m_xShellExecute->execute("https://example.org/", OUString(),
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException);
    EXPECT_EQ(m_aRecorder.waitForLaunches(2).size(), 2u);

    testing_support::commitValue(m_aHost.factory(), "/org.velmoraine.Setup/ShellExecute",
                                 "vmAllowedSchemes", Any(OUString()));
    // The same service object opened this URL a moment ago. The refusal shows that the list is
    // read again for each call and not kept from the first.
    EXPECT_THROW(m_xShellExecute->execute("gopher://example.org/", OUString(),
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException)
        << "an empty list opens nothing";
}

// The list is the host's own setting: reading it is no call of a component, so a fault armed on
// the configuration calls a component makes cannot stop it, and the journal shows none of them.
TEST_F(ShellExecuteTest, ReadsItsSchemesPastTheFaultsAndTheJournalOfComponentCalls) {
    // Committed before the faults are armed and the journal is cleared, so this preparation can
    // neither run into a fault nor leave entries that the counts below would find.
    testing_support::commitValue(m_aHost.factory(), "/org.velmoraine.Setup/ShellExecute",
                                 "vmAllowedSchemes", Any(OUString("gopher")));
    workbench::HostContext& rContext = m_aHost.context();
    const char* const configurationCalls[] = {
        "ConfigurationProvider.createInstanceWithArguments", "ConfigurationAccess.getByName",
        "ConfigurationAccess.hasByName", "ConfigurationAccess.getElementNames"};
    for (const char* pOperation : configurationCalls)
        rContext.faults.arm(pOperation, RuntimeException("a component's fault"), 10);
    // Creating the configuration provider is the other way a component reaches the settings, so
    // that call is armed too, for this one service name.
    rContext.faults.armForService("ServiceManager.createInstance",
                                  "com.qir.vost.configuration.ConfigurationProvider",
                                  RuntimeException("a component's fault"), 10);
    rContext.journal.clear();

    m_xShellExecute->execute("gopher://example.org/", OUString(),
                             SystemShellExecuteFlags::DEFAULTS);
    EXPECT_THROW(m_xShellExecute->execute("https://example.org/", OUString(),
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException)
        << "the configured list, not the defaults, was read";

    EXPECT_EQ(m_aRecorder.waitForLaunches(1).size(), 1u);
    for (const char* pOperation : configurationCalls)
        EXPECT_EQ(rContext.journal.count(pOperation), 0u) << pOperation;
    EXPECT_EQ(rContext.journal.count("ServiceManager.createInstance"), 0u);
    // The refused call is journaled as well: two calls were made, though only one handler was
    // started.
    EXPECT_EQ(rContext.journal.count("SystemShellExecute.execute"), 2u);
    // None of them fired; forgotten so that the check for unfired faults lets them be.
    EXPECT_EQ(rContext.faults.unfired().size(), std::size(configurationCalls) + 1);
    // Four operations and one service were armed, which makes the five faults counted above; that
    // all five are still listed proves that none was used up.
    rContext.faults.reset();
}

TEST(ShellExecuteWithoutConfiguration, OpensOnlyTheDefaultSchemes) {
    LaunchRecorder recorder;
    // Declared before the host so that it is destroyed after it, and the folder exists for as long
    // as the host does.
    testing_support::TempDir profile;
    workbench::HostSetup setup = testing_support::installedSetup(profile.path());
    // With no installed configuration to read, the service has to fall back on the schemes it
    // knows by itself.
    setup.installedConfigDirs.clear();
    const workbench::StandInHost host = workbench::createStandInHost(setup);
    const Reference<XSystemShellExecute> xShellExecute = shellExecuteOf(host.factory());

    EXPECT_THROW(
        xShellExecute->execute("file:///etc/passwd", OUString(), SystemShellExecuteFlags::DEFAULTS),
        IllegalArgumentException);
    xShellExecute->execute("https://example.org/", OUString(), SystemShellExecuteFlags::DEFAULTS);
    EXPECT_EQ(recorder.waitForLaunches(1).size(), 1u);
}

TEST_F(ShellExecuteTest, RefusesParametersBesideTheUrl) {
    // The URL alone would be accepted, so the refusal can only come from the second argument.
    EXPECT_THROW(m_xShellExecute->execute("https://example.org", "--new-window",
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException);
    EXPECT_EQ(m_aHost.context().journal.count("SystemShellExecute.launch"), 0u);
}

TEST(ShellExecuteWithoutHandler, RaisesAndShowsItsMessageUnlessTheCallerAsksNotTo) {
    testing_support::TempDir profile;
    workbench::HostSetup setup = testing_support::installedSetup(profile.path());
    // The folder is new and empty, so starting this path must fail because the file does not
    // exist.
    setup.urlHandler = (profile.path() / "no-such-handler").string();
    const workbench::StandInHost host = workbench::createStandInHost(setup);
    const Reference<XSystemShellExecute> xShellExecute = shellExecuteOf(host.factory());

    // The silent call comes first: the journal keeps its entries, so after the other call a count
    // of zero could no longer be checked.
    EXPECT_THROW(xShellExecute->execute("https://example.org", OUString(),
                                        SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE),
                 RuntimeException);
    EXPECT_EQ(host.context->journal.count("SystemShellExecute.errorMessage"), 0u);

    EXPECT_THROW(xShellExecute->execute("https://example.org", OUString(),
                                        SystemShellExecuteFlags::DEFAULTS),
                 RuntimeException);
    const auto shown = host.context->journal.entries("SystemShellExecute.errorMessage");
    ASSERT_EQ(shown.size(), 1u);
    // The message has to name the handler that could not be started.
    EXPECT_NE(shown[0].detail.find("no-such-handler"), std::string::npos) << shown[0].detail;
    // Both runs that never started are in the host's record, failed.
    const auto runs = workbench::HandlerRuns::of(*host.context)->takeEnded();
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& run : runs) {
        // A failed start is kept apart from a handler that ran and ended badly, whose ending would
        // read "exited with status" and a number.
        EXPECT_EQ(run.ending, "could not be started: No such file or directory");
        EXPECT_TRUE(run.bFailed);
    }
}

} // namespace
