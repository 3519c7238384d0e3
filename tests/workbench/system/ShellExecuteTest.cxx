// The stand-in host's shell-execute service: URLs only, one argument, never a shell.
#include <LaunchRecorder.hxx>

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <gtest/gtest.h>

using namespace vost;
using testing_support::TestHost;
using url_tests::LaunchRecorder;

namespace {

// Calls the shell-execute service of a test host and compares what a launch recorder received with
// what was asked for. An accepted URL is checked by waiting for its launch to be recorded; a
// refused one must raise and leave no launch entry in the host's journal. The last test does
// without the recorder and sets up a host whose URL handler cannot be started. This helper asks
// for the service with a plain query, so a missing interface gives an empty reference, which the
// first test asserts against.
Reference<XSystemShellExecute> shellExecuteOf(const Reference<XMultiServiceFactory>& factory) {
    return Reference<XSystemShellExecute>(
        factory->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
}

class ShellExecuteTest : public testing::Test {
protected:
    LaunchRecorder m_aRecorder;
    TestHost m_aHost;
    // Members are initialised in the order they are declared, and this one calls
    // m_aHost.factory(), so it has to stay below the host.
    Reference<XSystemShellExecute> m_xShellExecute = shellExecuteOf(m_aHost.factory());
};

TEST_F(ShellExecuteTest, HandsAUrlFullOfShellMetacharactersOverAsOneUnchangedArgument) {
    // This file comes into being only if a shell runs one of the two touch commands in the URL,
    // one written as $(...) and one in backquotes.
    const std::filesystem::path marker = m_aRecorder.folder() / "a-shell-ran";
    // If a shell read this text, the blank in "a b" would split it into two words, and the
    // characters ; & | > < would end a command or redirect it.
    const std::string url = "https://search.example/?q=a b;c&d|e$(touch " + marker.string() +
                            ")`touch " + marker.string() + "`'single'\"double\"\\>out<in*?~#!";
    ASSERT_TRUE(m_xShellExecute.is());
    m_xShellExecute->execute(OUString::fromUtf8(url), OUString(),
                             SystemShellExecuteFlags::DEFAULTS);

    // Waiting comes before the look for the marker, so that look is not made before the handler
    // has been started.
    const auto launches = m_aRecorder.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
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
    ASSERT_EQ(launches[0].size(), 2u);
    // U+00FC becomes C3 BC, U+65E5 becomes E6 97 A5 and U+672C becomes E6 9C AC. The literal is
    // split after \xBC because the c of "cher" would otherwise be read as another hex digit.
    EXPECT_EQ(launches[0][1], "https://b\xC3\xBC"
                              "cher.example/\xE6\x97\xA5\xE6\x9C\xAC");
}

// Takes over the fixture, so each text in the list below runs with a recorder and a host of its
// own.
class ShellExecuteRefusal : public ShellExecuteTest,
                            public testing::WithParamInterface<std::u16string_view> {};

TEST_P(ShellExecuteRefusal, RefusesWhatIsNotAnAbsoluteUrlAndStartsNothing) {
    EXPECT_THROW(m_xShellExecute->execute(OUString(GetParam()), OUString(),
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException);
    EXPECT_EQ(m_aHost.context().journal.count("SystemShellExecute.launch"), 0u);
    EXPECT_TRUE(m_aRecorder.launches().empty());
}

// Paths, command lines, options and near misses of a URL. "1http" fails because a scheme begins
// with a letter, "https:" has nothing after its scheme, and the last two contain a line break and
// a tab.
INSTANTIATE_TEST_SUITE_P(
    NotUrls, ShellExecuteRefusal,
    testing::Values(u"", u"/usr/bin/firefox", u"relative/page.html", u"ls; rm -rf ~",
                    u"xdg-open https://example.org", u"firefox https://example.org", u"-x",
                    u"--help", u"://example.org", u"1http://example.org", u"ht tp://example.org",
                    u"https:", u"https://example.org/\nsecond line", u"https://example.org/\tx"));

TEST_F(ShellExecuteTest, RefusesParametersBesideTheUrl) {
    // The URL alone would be accepted, so the second argument has to be the reason for the
    // refusal.
    EXPECT_THROW(m_xShellExecute->execute("https://example.org", "--new-window",
                                          SystemShellExecuteFlags::DEFAULTS),
                 IllegalArgumentException);
    EXPECT_EQ(m_aHost.context().journal.count("SystemShellExecute.launch"), 0u);
}

TEST(ShellExecuteWithoutHandler, RaisesAndShowsItsMessageUnlessTheCallerAsksNotTo) {
    // Declared before the host so that the folder is removed only after the host set up on it is
    // gone.
    testing_support::TempDir profile;
    workbench::HostSetup setup = testing_support::installedSetup(profile.path());
    // Nothing creates a file of this name in the test's own folder, so starting the handler has to
    // fail.
    setup.urlHandler = (profile.path() / "no-such-handler").string();
    const workbench::StandInHost host = workbench::createStandInHost(setup);
    const Reference<XSystemShellExecute> xShellExecute = shellExecuteOf(host.factory());

    // The quiet call goes first, while the count is still 0; the single message found at the end
    // then comes from the second call.
    EXPECT_THROW(xShellExecute->execute("https://example.org", OUString(),
                                        SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE),
                 RuntimeException);
    EXPECT_EQ(host.context->journal.count("SystemShellExecute.errorMessage"), 0u);

    EXPECT_THROW(xShellExecute->execute("https://example.org", OUString(),
                                        SystemShellExecuteFlags::DEFAULTS),
                 RuntimeException);
    const auto shown = host.context->journal.entries("SystemShellExecute.errorMessage");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].detail.find("no-such-handler"), std::string::npos) << shown[0].detail;
}

} // namespace
