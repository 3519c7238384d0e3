// SPDX-License-Identifier: Apache-2.0
// --handler-timeout: how long a command waits for the URL handler, in seconds, a fraction
// allowed; anything else is refused with the value given.
#include <CommandLine.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

workbench_app::ProgramRequest parse(std::vector<std::string> words) {
    words.insert(words.begin(), "trevik-workbench");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    // What the program starts from: its add-on and a profile, so only the option is in question.
    workbench_session::SessionOptions defaults;
    defaults.addonLibrary = "/usr/lib/trevik/trevik.so";
    defaults.profileDir = "/home/someone/.config/trevik-workbench";
    return workbench_app::parseCommandLine(argc, argv.data(), defaults);
}

TEST(HandlerTimeoutOption, TakesSecondsWithAFraction) {
    const struct {
        const char* value;
        std::chrono::milliseconds timeout;
    } taken[] = {{"10", std::chrono::seconds(10)},
                 {"0.5", std::chrono::milliseconds(500)},
                 {"0", std::chrono::milliseconds(0)},
                 {"86400", std::chrono::hours(24)}};
    for (const auto& t : taken) {
        const workbench_app::ProgramRequest request = parse({"--handler-timeout", t.value});
        EXPECT_EQ(request.action, workbench_app::ProgramRequest::Action::Run) << t.value;
        EXPECT_EQ(request.options.handlerTimeout, t.timeout) << t.value;
    }
    EXPECT_EQ(parse({}).options.handlerTimeout, std::chrono::seconds(10)) << "the default";
}

TEST(HandlerTimeoutOption, RefusesWhatIsNotSecondsWithinADayNamingIt) {
    for (const char* value : {"", "ten", "-1", "10s", "86401", "1e9", "nan", "inf", "0x10"}) {
        const workbench_app::ProgramRequest request = parse({"--handler-timeout", value});
        EXPECT_EQ(request.action, workbench_app::ProgramRequest::Action::Refuse) << value;
        EXPECT_EQ(request.problem, std::string("--handler-timeout needs a number of seconds from "
                                               "0 to 86400, such as 10 or 0.5; got '") +
                                       value + "'");
    }
}

} // namespace
