// SPDX-License-Identifier: Apache-2.0
// The host's options for the add-on's search engines: the installed ones, choosing one, and
// the engines a person added, kept in the profile.
#include <services/configuration/ConfigurationStore.hxx>
#include <services/engines/EngineListFile.hxx>
#include <services/engines/SearchEngines.hxx>

#include "CaseName.hxx"

#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using workbench::SearchEngine;
using workbench::SearchEngines;

// Path of the configuration node whose values the tests read back through `configured`, such as
// "SearchWebPage" and "StartWebPage".
const workbench::NodePath ADDON_PAGES = {"org.velmoraine.Office.Custom.TrevikOptions", "Toolbar"};

// A complete engine that differs in name from the four installed ones, so adding it to a fresh
// profile succeeds. Tests copy it and change the name to provoke clashes.
const SearchEngine EXAMPLE{"Example", "https://example.org/?q=$(2)", "https://example.org/",
                           "https://example.org/favicon.png"};

// Reads the value through the host's configuration store rather than through SearchEngines, so a
// test sees what was committed and not what the engine object remembers. The store is reached
// through `lock()`, so ask before the host is closed. The result of `extract` is not checked; the
// comparison in the caller has to notice a wrong value.
std::string configured(const workbench::StandInHost& host, const char* key) {
    vost::OUString value;
    host.context->services.configuration.lock()->value(ADDON_PAGES, key).extract(value);
    return value.toUtf8();
}

// A file that cannot be opened gives an empty string, which then fails the caller's comparison
// with the expected bytes.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps journal order and repeats, so comparing the result with a one-element vector also proves
// that the operation was journaled exactly once.
std::vector<std::string> journaled(const workbench::HostContext& context,
                                   const std::string& operation) {
    std::vector<std::string> details;
    for (const auto& entry : context.journal.entries())
        if (entry.operation == operation)
            details.push_back(entry.detail);
    return details;
}

std::vector<std::string> namesOf(const std::vector<SearchEngine>& engines) {
    std::vector<std::string> names;
    for (const SearchEngine& engine : engines)
        names.push_back(engine.name);
    return names;
}

// In a fresh profile the engine in use is recognised without anyone having chosen one: the
// configured start page is that of the first installed engine, and `current()` returns that
// engine. The lookup of "wiktionary" in small letters also relies on `find` ignoring case.
TEST(InstalledEnginesTest, AreFourWithTheOneTheAddonsConfigurationInstallsFirst) {
    testing_support::TestHost host;
    const SearchEngines engines(host.host().context);
    EXPECT_EQ(namesOf(engines.installed()),
              (std::vector<std::string>{"DuckDuckGo", "Wikipedia", "Wiktionary", "Bing"}));
    ASSERT_NE(engines.current(), nullptr);
    EXPECT_EQ(engines.current()->name, "DuckDuckGo");
    EXPECT_EQ(configured(host.host(), "StartWebPage"), engines.installed().front().startPage);
    // Today's definition search is Wiktionary's search.
    EXPECT_EQ(configured(host.host(), "DefinitionSearchWebPage"),
              engines.find("wiktionary")->searchTemplate);
    EXPECT_TRUE(journaled(host.context(), "SearchEngines.problem").empty());
}

// The prefix "$(addon)/" is nine characters long, so `substr(9)` leaves a path relative to the
// add-on's data folder. The eight bytes compared are the PNG signature; a missing icon reads as
// empty and fails here too.
TEST(InstalledEnginesTest, EachHasAnIconInstalledWithTheAddon) {
    testing_support::TestHost host;
    const std::filesystem::path addonData = host.context().setup.addonDataDir;
    const SearchEngines engines(host.host().context);
    for (const SearchEngine& engine : engines.installed()) {
        ASSERT_TRUE(engine.icon.starts_with("$(addon)/")) << engine.name;
        EXPECT_EQ(contentOf(addonData / engine.icon.substr(9)).substr(0, 8), "\x89PNG\r\n\x1a\n")
            << engine.name;
    }
}

// Choosing an engine has to change the search page and the start page together, since a later run
// works out the current engine from what was stored.
TEST(ChooseEngineTest, CommitsBothPagesForTheAddonAndHoldsInTheNextRun) {
    testing_support::TestHost host;
    SearchEngines engines(host.host().context);
    // A copy, so the expected pages stay fixed whatever `use` does to the engine list.
    const SearchEngine wikipedia = *engines.find("Wikipedia");
    engines.use(wikipedia);
    EXPECT_EQ(engines.current()->name, "Wikipedia");
    EXPECT_EQ(configured(host.host(), "SearchWebPage"), wikipedia.searchTemplate);
    EXPECT_EQ(configured(host.host(), "StartWebPage"), wikipedia.startPage);
    EXPECT_EQ(journaled(host.context(), "SearchEngines.userChooses"),
              std::vector<std::string>{"Wikipedia"});

    // The first host is still open here, so the second one can find the choice only if `use` has
    // already written it to the profile, not if writing waits for closing.
    const workbench::StandInHost next = host.reopen();
    EXPECT_EQ(configured(next, "SearchWebPage"), wikipedia.searchTemplate);
    EXPECT_EQ(SearchEngines(next.context).current()->name, "Wikipedia");
    next.close();
}

// Two restarts are needed: the first shows that an addition outlives its host, the second that a
// removal does.
TEST(AddedEnginesTest, AreKeptInTheProfileUntilRemoved) {
    testing_support::TestHost host;
    // The temporary object is gone at the end of this statement, so `add` itself must have written
    // the engine to the profile.
    SearchEngines(host.host().context).add(EXAMPLE);
    workbench::StandInHost next = host.reopen();
    SearchEngines engines(next.context);
    EXPECT_EQ(engines.added(), std::vector<SearchEngine>{EXAMPLE});
    ASSERT_NE(engines.find("EXAMPLE"), nullptr);
    // Null means that no replacement was needed, because the removed engine was not the one in
    // use. The name is given in another case than it was added with.
    EXPECT_EQ(engines.remove("example"), nullptr);
    EXPECT_TRUE(engines.added().empty());
    next.close();
    next = host.reopen();
    EXPECT_TRUE(SearchEngines(next.context).added().empty());
    next.close();
}

// Both hosts start with an empty list of added engines, so a host that wrote back just what it
// remembered would lose the other's addition. Traced through: `here` stores Example, `there` adds
// Second and must end with both, then `here` removes Second, which it did not add itself, and
// Example is left.
TEST(AddedEnginesTest, WhatAnotherHostOnTheProfileAddedMeanwhileIsKept) {
    testing_support::TestHost host;
    workbench::StandInHost other = host.reopen();
    SearchEngines here(host.host().context);
    SearchEngines there(other.context);
    here.add(EXAMPLE);
    SearchEngine second = EXAMPLE;
    second.name = "Second";
    there.add(second);
    EXPECT_EQ(there.added(), (std::vector<SearchEngine>{EXAMPLE, second}));
    // Nor can the other host take a name this one took meanwhile.
    SearchEngine again = second;
    again.name = "example";
    // "example" was added through `here`, and differs from "Example" in case alone, so this needs
    // both the other host's entry and a comparison that ignores case.
    EXPECT_THROW(there.add(again), workbench::SearchEngineError);
    here.remove("Second");
    const workbench::StandInHost next = host.reopen();
    EXPECT_EQ(SearchEngines(next.context).added(), std::vector<SearchEngine>{EXAMPLE});
    next.close();
    other.close();
}

// A name is taken whether an installed engine or an added one has it, and case makes no
// difference. The final check shows that a refused addition leaves the list as it was.
TEST(AddedEnginesTest, TakeNoNameTakenAlready) {
    testing_support::TestHost host;
    SearchEngines engines(host.host().context);
    SearchEngine named = EXAMPLE;
    named.name = "duckduckgo";
    EXPECT_THROW(engines.add(named), workbench::SearchEngineError);
    engines.add(EXAMPLE);
    named.name = "EXAMPLE";
    EXPECT_THROW(engines.add(named), workbench::SearchEngineError);
    EXPECT_EQ(engines.added(), std::vector<SearchEngine>{EXAMPLE});
}

// An installed engine and an unknown name are both refused with the same exception type. Removing
// the engine in use has to commit a replacement, or the configuration would go on pointing to an
// engine that is no longer listed.
TEST(AddedEnginesTest, OnlyAddedOnesAreRemovedAndTheOneInUseGivesWayToTheDefault) {
    testing_support::TestHost host;
    SearchEngines engines(host.host().context);
    EXPECT_THROW(engines.remove("Bing"), workbench::SearchEngineError);
    EXPECT_THROW(engines.remove("Nowhere"), workbench::SearchEngineError);
    engines.add(EXAMPLE);
    engines.use(*engines.find("Example"));
    const SearchEngine* instead = engines.remove("Example");
    ASSERT_NE(instead, nullptr);
    EXPECT_EQ(instead->name, "DuckDuckGo");
    // This compares pointers, not names: `remove` returns the very entry that `current()` finds
    // afterwards.
    EXPECT_EQ(engines.current(), instead);
    EXPECT_EQ(configured(host.host(), "SearchWebPage"), instead->searchTemplate);
}

// `problem` starts with the line number in the damaged file; the test puts the file's path and a
// colon before it to get the full journal entry.
struct DamagedCase {
    const char* what;
    std::string content;
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description in
// failures, where it would otherwise dump the bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }

class DamagedEngineFileTest : public testing::TestWithParam<DamagedCase> {};

// One bad entry rejects the whole list: no engine is taken over, the problem is journaled once,
// and the content survives unchanged under another name.
TEST_P(DamagedEngineFileTest, IsReportedAndKeptAsideAndTheHostGoesOnWithout) {
    testing_support::TestHost host;
    const std::filesystem::path file = SearchEngines::addedEnginesFile(host.context().setup);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the next host starts.
    std::ofstream(file) << GetParam().content;
    workbench::StandInHost next = host.reopen();
    SearchEngines engines(next.context);
    EXPECT_TRUE(engines.added().empty());
    EXPECT_EQ(journaled(*next.context, "SearchEngines.problem"),
              std::vector<std::string>{file.string() + ":" + GetParam().problem});
    const std::filesystem::path aside = host.profileDir() / "search-engines.unreadable-1.xml";
    EXPECT_EQ(journaled(*next.context, "SearchEngines.keptAside"),
              std::vector<std::string>{aside.string()});
    EXPECT_EQ(contentOf(aside), GetParam().content);
    // The host goes on: an engine added now is kept in a new file.
    engines.add(EXAMPLE);
    // The lambda gives `read` the string it needs for its problem text and keeps that out of the
    // test. An optional without a value is not equal to the vector, so a new file that cannot be
    // read fails the comparison below.
    const std::optional<std::vector<SearchEngine>> kept = [&] {
        std::string problem;
        return workbench::EngineListFile::read(file, problem, workbench::XmlSource::Profile);
    }();
    EXPECT_EQ(kept, std::vector<SearchEngine>{EXAMPLE});
    next.close();
}

const std::string HEADER = "<?xml version=\"1.0\"?>\n<search-engines>\n";

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedEngineFileTest,
    testing::Values(
        DamagedCase{"cut short", HEADER + "<engine name=\"A\"",
                    "3: not well-formed XML: attributes construct error"},
        DamagedCase{"a script for a search page",
                    HEADER + "<engine name=\"A\" search=\"javascript:alert('$(2)')\" "
                             "start=\"https://a.example/\"/>\n</search-engines>\n",
                    "3: the search page of the engine 'A' is refused: its scheme is "
                    "'javascript': only http and https pages are opened"},
        DamagedCase{"the term in the host",
                    HEADER + "<engine name=\"A\" search=\"https://$(2).example/\" "
                             "start=\"https://a.example/\"/>\n</search-engines>\n",
                    "3: the search page of the engine 'A' is refused: the term and the "
                    "language belong in the query, after '?' and before any '#'"},
        DamagedCase{"a name twice",
                    HEADER + "<engine name=\"A\" search=\"https://a.example/?q=$(2)\" "
                             "start=\"https://a.example/\"/>\n<engine name=\"a\" "
                             "search=\"https://a.example/?q=$(2)\" start=\"https://a.example/\"/>"
                             "\n</search-engines>\n",
                    "4: the name 'a' is there twice"},
        DamagedCase{"another file", "<user-layer/>\n",
                    "1: the root element is <user-layer>, expected <search-engines>"}),
    engine_tests::CaseName());

// The parameterised suite is registered with the prefix "Damages/", so a plain TEST may use the
// same suite name.
TEST(DamagedEngineFileTest, ASecondDamagedFileIsKeptBesideTheFirst) {
    testing_support::TestHost host;
    const std::filesystem::path file = SearchEngines::addedEnginesFile(host.context().setup);
    // Neither text is XML. The second round writes the file anew at the same path, and its copy
    // must take the next free number instead of overwriting the first.
    for (const char* content : {"first", "second"}) {
        std::ofstream(file) << content;
        const workbench::StandInHost next = host.reopen();
        SearchEngines engines(next.context);
        next.close();
    }
    EXPECT_EQ(contentOf(host.profileDir() / "search-engines.unreadable-1.xml"), "first");
    EXPECT_EQ(contentOf(host.profileDir() / "search-engines.unreadable-2.xml"), "second");
    // The damaged file is moved and not copied, and no new list is written while nothing is added.
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
