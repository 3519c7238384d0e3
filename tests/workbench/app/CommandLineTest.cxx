// SPDX-License-Identifier: Apache-2.0
// What the program's arguments ask for, and what it refuses before a host starts.
#include <CommandLine.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using workbench_app::ProgramRequest;

/// The defaults the program starts from, with no profile: the command line or the
/// environment gives one.
workbench_session::SessionOptions programDefaults() {
    workbench_session::SessionOptions defaults;
    defaults.addonLibrary = "/usr/lib/trevik.so";
    return defaults;
}

// Takes the words by value because the parser gets a writable argv, whose pointers lead into these
// strings; they live until the parser has returned.
ProgramRequest parse(std::vector<std::string> words) {
    // The program name goes in before any pointer is taken, since inserting moves the strings and
    // would leave earlier pointers dangling.
    words.insert(words.begin(), "trevik-workbench");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // Ends the array with a null pointer, as main's argv does; the count passed on comes from
    // words and so leaves it out.
    argv.push_back(nullptr);
    return workbench_app::parseCommandLine(static_cast<int>(words.size()), argv.data(),
                                           programDefaults());
}

/// Sets an environment variable (or unsets it, for none) for the life of the object.
class EnvironmentVariable {
public:
    // The old value is copied into a string before set runs, because setenv may invalidate the
    // pointer that getenv returned.
    EnvironmentVariable(const char* pName, std::optional<std::string> value) : m_pName(pName) {
        if (const char* pOld = std::getenv(pName))
            m_aOld = pOld;
        set(value);
    }
    // A variable that was not set before is unset again, not left empty: m_aOld is then none.
    ~EnvironmentVariable() { set(m_aOld); }
    // A copy would restore the old value a second time, at the end of its own life.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(m_pName, value->c_str(), 1);
        else
            unsetenv(m_pName);
    }
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_pName;
    std::optional<std::string> m_aOld;
};

struct RefusalCase {
    std::vector<std::string> words;
    const char* problem;
};

TEST(CommandLineTest, EachBadArgumentIsRefusedSayingWhatWasWrong) {
    // With a home folder given, a default profile can be found, so a refusal comes from the
    // argument under test.
    const EnvironmentVariable home("HOME", "/home/someone");
    // An option with nothing after it and an option followed by an empty word are separate cases
    // with separate messages.
    const RefusalCase CASES[] = {
        {{"--frobnicate"}, "unknown option: --frobnicate"},
        {{"-x"}, "unknown option: -x"},
        {{"--profile"}, "missing value: --profile needs one"},
        {{"--script"}, "missing value: --script needs one"},
        {{"--addon", ""}, "--addon needs a library"},
        {{"--url-handler", ""}, "--url-handler needs a program"},
        {{"--script", ""}, "--script needs a file"},
        {{"--profile", ""}, "--profile needs a folder"},
    };
    for (const RefusalCase& c : CASES) {
        SCOPED_TRACE(c.words.front());
        const ProgramRequest request = parse(c.words);
        EXPECT_EQ(request.action, ProgramRequest::Action::Refuse);
        EXPECT_EQ(request.problem, c.problem);
    }
}

TEST(CommandLineTest, DashHIsHelpAndVerboseTellsMore) {
    EXPECT_EQ(parse({"-h"}).action, ProgramRequest::Action::Help);
    EXPECT_EQ(parse({"--help"}).action, ProgramRequest::Action::Help);
    const EnvironmentVariable home("HOME", "/home/someone");
    EXPECT_FALSE(parse({}).options.verbose);
    EXPECT_TRUE(parse({"--verbose"}).options.verbose);
}

struct ProfileCase {
    const char* what;
    std::optional<std::string> home;
    std::optional<std::string> configHome;
    /// None: refused.
    std::optional<std::string> profile;
};

TEST(CommandLineTest, TheDefaultProfileIsAnAbsoluteFolderOrTheProgramRefusesToGuess) {
    // An empty or relative folder counts as none: "conf" gives way to the home folder, and with
    // "here" as home too nothing is left, so the program refuses.
    const ProfileCase CASES[] = {
        {"config home", "/home/a", "/etc/xdg-a", "/etc/xdg-a/trevik-workbench"},
        {"home alone", "/home/a", std::nullopt, "/home/a/.config/trevik-workbench"},
        {"a relative config home is ignored", "/home/a", "conf",
         "/home/a/.config/trevik-workbench"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt},
        {"empty home", "", std::nullopt, std::nullopt},
        {"relative home, relative config home", "here", "conf", std::nullopt},
    };
    for (const ProfileCase& c : CASES) {
        SCOPED_TRACE(c.what);
        // Both variables are set or unset for every case, so the environment the tests run in
        // cannot change the outcome; both are restored at the end of each turn.
        const EnvironmentVariable home("HOME", c.home);
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ProgramRequest request = parse({});
        if (c.profile) {
            EXPECT_EQ(request.action, ProgramRequest::Action::Run) << request.problem;
            EXPECT_EQ(request.options.profileDir, *c.profile);
        } else {
            EXPECT_EQ(request.action, ProgramRequest::Action::Refuse);
            EXPECT_NE(request.problem.find("cannot tell where your settings live"),
                      std::string::npos)
                << request.problem;
        }
        // Checked in each case, including those where the default was just refused.
        EXPECT_EQ(parse({"--profile", "/tmp/p"}).options.profileDir, "/tmp/p")
            << "a profile given needs no environment";
    }
}

} // namespace
