// SPDX-License-Identifier: Apache-2.0
// The stand-in host's path variables.
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <gtest/gtest.h>

using namespace vost;

namespace {

Reference<XStringSubstitution> substitutionOf(const Reference<XMultiServiceFactory>& factory) {
    return Reference<XStringSubstitution>(
        factory->createInstance("com.qir.vost.util.PathSubstitution"), UNO_QUERY);
}

class PathSubstitutionTest : public testing::Test {
protected:
    std::string prog() { return m_aHost.context().setup.programDir.string(); }
    std::string substitute(const char* text, bool bRequired = true) {
        return m_xSubstitution->substituteVariables(OUString::fromUtf8(text), bRequired).toUtf8();
    }

    testing_support::TestHost m_aHost;
    // Must stay below m_aHost: members are initialised in declaration order, and this one calls
    // the host's factory.
    Reference<XStringSubstitution> m_xSubstitution = substitutionOf(m_aHost.factory());
};

TEST_F(PathSubstitutionTest, ProgIsTheProgramFolderThatHoldsVersionrc) {
    ASSERT_TRUE(m_xSubstitution.is());
    const std::string path = substitute("$(prog)/versionrc");
    EXPECT_EQ(path, prog() + "/versionrc");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(substitute("$(prog):$(prog)"), prog() + ":" + prog());
    EXPECT_EQ(
        m_aHost.context().journal.entries("PathSubstitution.substituteVariables").back().detail,
        "$(prog):$(prog)");
}

TEST_F(PathSubstitutionTest, LeavesTextWithoutVariablesAsItIs) {
    // Only a complete $(name) counts as a variable, so these raise nothing although bRequired is
    // true by default.
    for (const char* text : {"", "plain/path", "$prog", "$(prog", "a $( b", "$"})
        EXPECT_EQ(substitute(text), text);
}

TEST_F(PathSubstitutionTest, AVariableWithoutValueRaisesOnlyWhenSubstitutionIsRequired) {
    EXPECT_THROW(substitute("$(prog)/$(nosuch)/x"), NoSuchElementException);
    EXPECT_THROW(substitute("$()"), NoSuchElementException);
    EXPECT_THROW(substitute("$(PROG)"), NoSuchElementException) << "names are case-sensitive";
    // When not required, the unknown variable stays in the text while the known one beside it is
    // still expanded.
    EXPECT_EQ(substitute("$(prog)/$(nosuch)/x", false), prog() + "/$(nosuch)/x");
}

TEST(PathSubstitutionWithoutProgramFolder, CannotResolveProg) {
    testing_support::TempDir profile;
    workbench::HostSetup setup = testing_support::installedSetup(profile.path());
    setup.programDir.clear();
    const workbench::StandInHost host = workbench::createStandInHost(setup);
    EXPECT_THROW(substitutionOf(host.factory())->substituteVariables("$(prog)/versionrc", true),
                 NoSuchElementException);
}

} // namespace
