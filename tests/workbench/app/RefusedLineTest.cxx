// SPDX-License-Identifier: Apache-2.0
// Lines a session refuses before any command reads them, run through a whole session on a host
// without the add-on.
#include "HostWithoutAddon.hxx"

#include <RunSession.hxx>

#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using app_testing::hostWithoutAddon;

// A message that echoed the NUL would end at it: "there is no command "a" and nothing after.
TEST(RefusedLineTest, AControlCharacterIsNamedWithItsColumnAndTheSessionGoesOn) {
    const testing_support::TempDir profile;
    using namespace std::string_literals;
    std::istringstream script("help a\0b\n\x1b[2Jquit\nwindows\n"s);
    std::ostringstream out;
    EXPECT_EQ(workbench_app::runSession(hostWithoutAddon(profile.path()), script, out), 1);
    const std::string shown = out.str();
    EXPECT_NE(shown.find("error: line 1: column 7 holds the control character 0x00, which no "
                         "command takes\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("error: line 2: column 1 holds the control character 0x1B"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("3> windows\n* 1 welcome.txt"), std::string::npos) << shown;
}

} // namespace
