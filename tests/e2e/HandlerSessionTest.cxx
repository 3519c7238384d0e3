// SPDX-License-Identifier: Apache-2.0
// A session at a terminal, run inside the test's process: what a URL handler wrote shows with
// the command that started it, before the next line is asked for (where a terminal shows its
// prompt), and one that does not end in time is reported and left running.
#include <RunSession.hxx>

#include <InstalledSession.hxx>
#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <sstream>

namespace {

/// Typed lines, one at a time; keeps what the session had shown each time it asked for one.
class TypedLines final : public workbench_app::LineSource {
public:
    TypedLines(std::vector<std::string> lines, const std::ostringstream& shown)
        : m_aLines(std::move(lines)), m_rShown(shown) {}
    std::optional<std::string> nextLine() override {
        shownAtPrompts.push_back(m_rShown.str());
        return m_nNext < m_aLines.size() ? std::optional(m_aLines[m_nNext++]) : std::nullopt;
    }
    bool isInteractive() const override { return true; }

    /// What the session had shown when it asked for line n (0: the first).
    std::vector<std::string> shownAtPrompts;

private:
    std::vector<std::string> m_aLines;
    const std::ostringstream& m_rShown;
    std::size_t m_nNext = 0;
};

TEST(HandlerSessionTest, AHandlersOutputComesBeforeThePromptAndOneThatDoesNotEndIsLeftRunning) {
    // Kept mapped for the rest of the process, as InProcessSessionTest explains.
    ASSERT_NE(dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
    const testing_support::TempDir profile;
    workbench_session::SessionOptions options =
        testing_support::installedSessionOptions(profile.path());
    options.urlHandler = PROBE_HANDLER;
    options.handlerTimeout = std::chrono::seconds(1);
    std::ostringstream out;
    TypedLines typed({"type chatty", "enter", "clear", "type endless", "enter", "windows"}, out);

    // At a terminal what went wrong is told at once; the status is a script's business.
    EXPECT_EQ(workbench_app::runSession(options, typed, out), 0);
    ASSERT_EQ(typed.shownAtPrompts.size(), 7u);
    const std::string& atThirdPrompt = typed.shownAtPrompts[2];
    EXPECT_NE(atThirdPrompt.find("URL handler probe-handler.sh exited with status 0: "
                                 "https://duckduckgo.com/?q=chatty\n"
                                 "  | opening https://duckduckgo.com/?q=chatty\n"
                                 "  | warning: no display, so no browser\n"),
              std::string::npos)
        << atThirdPrompt;
    const std::string& atSixthPrompt = typed.shownAtPrompts[5];
    EXPECT_NE(atSixthPrompt.find("URL handler probe-handler.sh has not ended after 1 s; it is "
                                 "left running, and shows here once it ends: "
                                 "https://duckduckgo.com/?q=endless\n"),
              std::string::npos)
        << atSixthPrompt;
    // The session went on.
    EXPECT_NE(typed.shownAtPrompts[6].find("* 1 welcome.txt", atSixthPrompt.size()),
              std::string::npos);
}

} // namespace
