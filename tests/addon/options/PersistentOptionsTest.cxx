// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <new>

using namespace vost;
using namespace testing_support;

namespace {

// The number of reads must match the six empty strings of NOTHING, which whole results are
// compared with.
std::vector<std::string> allReads(const PersistentOptions& options) {
    return {options.getSearchButtonState().toUtf8(),
            options.getSearchWebPage().toUtf8(),
            options.getDefinitionSearchWebPage().toUtf8(),
            options.getDesktopSearchWebPage().toUtf8(),
            options.getStartWebPage().toUtf8(),
            options.getString("SearchWeb").toUtf8()};
}

const std::vector<std::string> NOTHING(6, "");

/// The host's own data only: the add-on's node is not installed.
workbench::StandInHost hostWithoutTheAddOnsNode(const TempDir& profile) {
    workbench::HostSetup setup = installedSetup(profile.path());
    // Relies on the order of the directories: the first is the host's own, and cutting the list
    // after it drops the add-on's.
    setup.installedConfigDirs.resize(1);
    return workbench::createStandInHost(setup);
}

} // namespace

TEST(PersistentOptions, ReadsTheInstalledDefaults) {
    TestHost host;
    PersistentOptions options(host.factory());
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "SearchWeb");
    for (const OUString& page : {options.getSearchWebPage(), options.getDefinitionSearchWebPage()})
        EXPECT_TRUE(page.startsWith(OUString("https://")) && page.indexOf(OUString("$(2)")) > 0)
            << page.toUtf8();
    // The default web search takes no language in the host's form; the definition search does.
    EXPECT_GT(options.getDefinitionSearchWebPage().indexOf(OUString("$(1)")), 0);
    EXPECT_TRUE(options.getStartWebPage().startsWith(OUString("https://")));
    EXPECT_TRUE(options.getDesktopSearchWebPage().startsWith(OUString("https://")));
    EXPECT_EQ(options.getString("SearchWeb").toUtf8(), "Search the Web");
    EXPECT_EQ(options.getString("vnd.qir.search:SubMenu").toUtf8(), "Search");
    // An unknown label reads as an empty string and does not throw.
    EXPECT_EQ(options.getString("NoSuchLabel").toUtf8(), "");
}

// Making the store must not touch the host. The three uses after it then share one provider and
// two opened nodes, one for the toolbar values and one for the labels, however many calls follow.
TEST(PersistentOptions, OpensTheConfigurationOnlyOnFirstUse) {
    TestHost host;
    PersistentOptions options(host.factory());
    EXPECT_EQ(host.context().journal.count("ServiceManager.createInstance"), 0u);
    options.getStartWebPage();
    options.getString("SearchWeb");
    options.setSearchButtonState(OUString("SearchWeb"));
    EXPECT_EQ(host.context().journal.count("ServiceManager.createInstance"), 1u);
    EXPECT_EQ(host.context().journal.count("ConfigurationProvider.createInstanceWithArguments"),
              2u);
}

TEST(PersistentOptions, StoresTheSearchTypeForTheNextProcess) {
    TestHost host;
    PersistentOptions options(host.factory());
    options.setSearchButtonState(OUString("SearchDocument"));
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "SearchDocument");
    // The reopened host works on the same profile, and a new store reads from it, so the value can
    // only have come from what was written there.
    workbench::StandInHost next = host.reopen();
    EXPECT_EQ(PersistentOptions(next.factory()).getSearchButtonState().toUtf8(), "SearchDocument");
}

TEST(PersistentOptions, WithoutItsNodeReadsNothingAndWritesNothing) {
    TempDir profile;
    workbench::StandInHost host = hostWithoutTheAddOnsNode(profile);
    PersistentOptions options(host.factory());
    EXPECT_EQ(allReads(options), NOTHING);
    EXPECT_NO_THROW(options.setSearchButtonState(OUString("SearchDocument")));
    // Reading again shows that the dropped write did not stay behind in the store as a value of
    // its own.
    EXPECT_EQ(allReads(options), NOTHING);
    // Neither the failed opening nor the dropped write may leave a file in the profile.
    EXPECT_TRUE(std::filesystem::is_empty(profile.path()));
}

TEST(PersistentOptions, WithoutAConfigurationProviderReadsNothing) {
    TempDir profile;
    auto context = std::make_shared<workbench::HostContext>(installedSetup(profile.path()));
    // Built directly instead of through createStandInHost, so the host's services are not
    // registered and the request for a provider finds none.
    Reference<XMultiServiceFactory> bare(new workbench::ServiceManager(context));
    PersistentOptions options(bare);
    EXPECT_EQ(allReads(options), NOTHING);
    EXPECT_NO_THROW(options.setSearchButtonState(OUString("SearchDocument")));
    // A store with no service manager at all must read the same nothing, without throwing.
    EXPECT_EQ(allReads(PersistentOptions(Reference<XMultiServiceFactory>())), NOTHING);
}

TEST(PersistentOptions, AKeyThatIsMissingOrNoStringReadsEmpty) {
    HostWithExtraLayer files;
    // A later schema cannot change a key's type, so this node is declared by the test alone.
    files.writeLayerFile("Odd.schema.xml",
                         R"(<schema root="org.velmoraine.Office.Custom.TrevikOptions">
  <group name="Toolbar"><prop name="Search" type="int"/></group>
  <group name="Strings"><prop name="SearchWeb" type="boolean"/></group></schema>)");
    files.writeLayerFile("Odd.data.xml", R"(<data root="org.velmoraine.Office.Custom.TrevikOptions">
  <group name="Toolbar"><value name="Search">2</value></group>
  <group name="Strings"><value name="SearchWeb">true</value></group></data>)");
    workbench::HostSetup setup = installedSetup(files.profileDir());
    // Keeps the host's own directory and puts the test's layer where the add-on's would be. The
    // node then exists, but holds an int for the search type, a boolean for one label and none of
    // the other keys.
    setup.installedConfigDirs = {setup.installedConfigDirs.front(), files.layerDir()};
    workbench::StandInHost host = workbench::createStandInHost(setup);
    PersistentOptions options(host.factory());
    // Covers both ways to read empty: the search type and the label have values of the wrong type,
    // and the four pages are missing.
    EXPECT_EQ(allReads(options), NOTHING);
    options.setSearchButtonState(OUString("SearchDocument"));
    // The write of a string to the int key was dropped; had it gone through, this would read
    // "SearchDocument".
    EXPECT_EQ(readString(openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR), "Search"), "<none>");
}

TEST(PersistentOptions, RetriesWhenTheProviderCouldNotBeOpened) {
    TestHost host;
    // The fault strikes once. The first read finds no provider and gives an empty string; the
    // second tries again and succeeds, so a failed opening must not be remembered as final.
    host.context().faults.armForService("ServiceManager.createInstance", PROVIDER,
                                        RuntimeException(OUString("busy")));
    PersistentOptions options(host.factory());
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "");
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "SearchWeb");
    EXPECT_EQ(options.getString("SearchDesktop").toUtf8(), "Search the Desktop");
}

TEST(PersistentOptions, ToolbarOnlyWhenTheStringsCannotBeOpened) {
    TestHost host;
    // Hits only the read access, which the labels are opened with. The toolbar values use the
    // update access and still open.
    host.context().faults.armForService("ConfigurationProvider.createInstanceWithArguments", ACCESS,
                                        NoSuchElementException(OUString("gone")));
    PersistentOptions options(host.factory());
    // The read that opened the store reports the failed opening.
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "");
    // The toolbar node is kept from the first call, so from here on reading and storing the search
    // type work as usual.
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "SearchWeb");
    options.setSearchButtonState(OUString("SearchDocument"));
    EXPECT_EQ(options.getSearchButtonState().toUtf8(), "SearchDocument");
    EXPECT_EQ(options.getString("SearchWeb").toUtf8(), "");
    EXPECT_EQ(options.getString("vnd.qir.search:SubMenu").toUtf8(), "");
    // One opening for the toolbar and one failed one for the labels. Unlike a missing provider,
    // missing labels are not tried again: the two label reads above add no third call.
    EXPECT_EQ(host.context().journal.count("ConfigurationProvider.createInstanceWithArguments"),
              2u);
}

TEST(PersistentOptions, DropsFailingReadsAndWrites) {
    TestHost host;
    PersistentOptions options(host.factory());
    // Strikes a single read: the next line gets an empty string, and the read after that finds the
    // page again.
    host.context().faults.arm("ConfigurationAccess.getByName", RuntimeException(OUString("x")));
    EXPECT_EQ(options.getStartWebPage().toUtf8(), "");
    EXPECT_TRUE(options.getStartWebPage().startsWith(OUString("https://")));
    for (const char* operation :
         {"ConfigurationUpdateAccess.replaceByName", "ConfigurationUpdateAccess.commitChanges"}) {
        SCOPED_TRACE(operation);
        host.context().faults.arm(operation, WrappedTargetException());
        EXPECT_NO_THROW(options.setSearchButtonState(OUString("SearchDocument")));
        // A new host is asked because when commitChanges fails, replaceByName has already gone
        // through. What counts is that the profile still gives the default, in both rounds.
        EXPECT_EQ(PersistentOptions(host.reopen().factory()).getSearchButtonState().toUtf8(),
                  "SearchWeb");
    }
}

TEST(PersistentOptions, LetsOutOfMemoryPass) {
    TestHost host;
    PersistentOptions options(host.factory());
    host.context().faults.arm("ConfigurationAccess.getByName", std::bad_alloc());
    // The store swallows the host's exceptions, but std::bad_alloc is none of them and has to
    // reach the caller.
    EXPECT_THROW(options.getSearchButtonState(), std::bad_alloc);
}

TEST(PersistentOptions, LabelsFollowTheHostsLocale) {
    TestHost host;
    // Committed before the host is reopened, so the store under test meets the locale from its
    // start. A regional locale gets the German labels, the same "Suchlink erstellen" that plain
    // "de" gives in the context menu.
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de-CH")));
    PersistentOptions options(host.reopen().factory());
    EXPECT_EQ(options.getString("SearchWeb").toUtf8(), "Im Web suchen");
    EXPECT_EQ(options.getString("vnd.qir.search:CreateSearchLink").toUtf8(), "Suchlink erstellen");
}
