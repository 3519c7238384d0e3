// SPDX-License-Identifier: Apache-2.0
// A file of the profile that is a link to a pipe or a folder outside the profile: the host
// reports it and leaves what the link leads to alone, for the user layer as for the registry.
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vost;
using namespace testing_support;

namespace {

enum class LinkedTo { Pipe, Folder };

struct LinkedFileCase {
    const char* name;
    const char* file;
    LinkedTo target;
};

void PrintTo(const LinkedFileCase& c, std::ostream* out) { *out << c.name; }

const LinkedFileCase LINKED_FILE_CASES[] = {
    {"user_layer_to_a_pipe", "user-configuration.xml", LinkedTo::Pipe},
    {"user_layer_to_a_folder", "user-configuration.xml", LinkedTo::Folder},
    {"registry_to_a_pipe", "services.rdb", LinkedTo::Pipe},
    {"registry_to_a_folder", "services.rdb", LinkedTo::Folder},
};

/// What the host does to its profile files: a key added to the registry, a value committed to
/// the user layer; a failed commit is reported, so it is let go here.
void writeBoth(const workbench::StandInHost& host) {
    host.registry->rootKey()->createKey("impl/KIV/SERVICES/service");
    try {
        commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    } catch (const WrappedTargetException&) {
    }
}

class ProfileFileLinkedOutside : public testing::TestWithParam<LinkedFileCase> {};

TEST_P(ProfileFileLinkedOutside, IsReportedAndWhatItLeadsToIsLeftAlone) {
    const LinkedFileCase& c = GetParam();
    const TempDir profile;
    const TempDir elsewhere;
    const std::filesystem::path target = elsewhere.path() / "target";
    if (c.target == LinkedTo::Pipe)
        ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    else
        std::filesystem::create_directory(target);
    const std::filesystem::path link = profile.path() / c.file;
    std::filesystem::create_symlink(target, link);

    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
    writeBoth(host);
    writeBoth(host);

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), target);
    EXPECT_EQ(std::filesystem::status(target).type(), c.target == LinkedTo::Pipe
                                                          ? std::filesystem::file_type::fifo
                                                          : std::filesystem::file_type::directory);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing kept aside or left beside it";
    EXPECT_EQ(host.context->journal.count("Configuration.keptAside"), 0u);
    EXPECT_EQ(host.context->journal.count("Registry.keptAside"), 0u);
    const std::vector<workbench::Journal::Entry> warnings =
        host.context->journal.entries("Profile.notWritable");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].detail.find(link.string() + " leads to " + target.string() +
                                      ", which is not a regular file; it is left as it is"),
              std::string::npos)
        << warnings[0].detail;
    // The session goes on with what it could not store.
    EXPECT_TRUE(host.registry->hasKey({"impl", "KIV", "SERVICES", "service"}));
    host.close();
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileLinkedOutside, testing::ValuesIn(LINKED_FILE_CASES),
                         [](const testing::TestParamInfo<LinkedFileCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
