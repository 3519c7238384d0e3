// SPDX-License-Identifier: Apache-2.0
// The stand-in host's areas include only what the table in workbench/services/CMakeLists.txt
// lets them include, without a circle, and every source is built by its area. The checks are
// also run on small planted trees, so that they are seen to find what they look for.
#include "AreaIncludes.hxx"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using area_structure::AreaTable;

// Both macros have to be defined on the compiler's command line; they tie the first three tests to
// the real source tree and its table.
const fs::path SERVICES_DIR = WORKBENCH_SERVICES_DIR;
const fs::path AREA_TABLE = WORKBENCH_AREA_TABLE;

// An empty list gives an empty string, so the tests compare with "" and a failure prints each
// offending line.
std::string joined(const std::vector<std::string>& rLines) {
    std::string text;
    for (const std::string& rLine : rLines)
        text += rLine + "\n";
    return text;
}

/// "a <-> b" per circle, one a line.
std::string joined(const std::vector<std::vector<std::string>>& rCircles) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& rCircle : rCircles) {
        std::string line;
        // The separator goes before every name but the first: core and ui give "core <-> ui".
        for (const std::string& rArea : rCircle)
            line += (line.empty() ? "" : " <-> ") + rArea;
        lines.push_back(line);
    }
    return joined(lines);
}

TEST(AreaIncludesTest, EveryIncludeAcrossAreasIsOneTheAreaTableAllows) {
    const AreaTable table = area_structure::readAreaTable(AREA_TABLE);
    const auto includes = area_structure::includesAcrossAreas(SERVICES_DIR);
    // A wrong folder or a scan that recognizes nothing would leave no include to disallow, and the
    // check below would pass without having checked anything.
    ASSERT_FALSE(includes.empty()) << "no include across areas found in " << SERVICES_DIR;
    EXPECT_EQ(joined(area_structure::disallowedIncludes(table, includes)), "");
}

TEST(AreaIncludesTest, NeitherTheAreaTableNorTheIncludesHaveACircle) {
    const AreaTable table = area_structure::readAreaTable(AREA_TABLE);
    // The table is checked by itself as well, since it may allow a circle that no include makes
    // yet.
    EXPECT_EQ(joined(area_structure::circles(table.mayInclude)), "");
    EXPECT_EQ(joined(area_structure::circles(
                  area_structure::graphOf(area_structure::includesAcrossAreas(SERVICES_DIR)))),
              "");
}

TEST(AreaIncludesTest, EverySourceIsInAnAreaThatListsIt) {
    const AreaTable table = area_structure::readAreaTable(AREA_TABLE);
    // An empty table and an empty folder would agree with each other, so the table must at least
    // have an entry for core.
    ASSERT_TRUE(table.sources.count("core") != 0);
    EXPECT_EQ(joined(area_structure::unlistedSources(table, SERVICES_DIR)), "");
}

/// A services folder of a few files in a fresh temporary folder.
class PlantedTree : public testing::Test {
protected:
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    PlantedTree()
        : m_aDir(fs::temp_directory_path() /
                 ("area-includes-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_aDir);
    }
    ~PlantedTree() override { fs::remove_all(m_aDir); }

    // Writes over a file planted before under the same name. The stream is a temporary, closed at
    // the end of its statement, so the text is on disk before the sources are scanned.
    void plant(const std::string& rFile, const std::string& rText) const {
        fs::create_directories((m_aDir / rFile).parent_path());
        std::ofstream(m_aDir / rFile) << rText;
    }
    const fs::path& dir() const { return m_aDir; }

    /// core may include nothing, ui may include core.
    static AreaTable twoAreas() {
        // Each area lists one source, so a test that plants neither Context.cxx nor Bar.cxx and
        // calls unlistedSources() with this table gets a line for each.
        AreaTable table;
        table.mayInclude = {{"core", {}}, {"ui", {"core"}}};
        table.sources = {{"core", {"Context.cxx"}}, {"ui", {"Bar.cxx"}}};
        return table;
    }

private:
    fs::path m_aDir;
};

TEST_F(PlantedTree, AnIncludeTheTableDoesNotAllowIsFoundInEitherSpelling) {
    // `include` is the one line of core/Context.cxx, `found` the whole report expected for it.
    struct Case {
        const char* include;
        const char* found;
    };
    const Case cases[] = {
        {"#include \"../ui/Bar.hxx\"",
         "core/Context.cxx includes ui/Bar.hxx: area \"core\" does not name area \"ui\"\n"},
        {"  #  include <services/ui/Bar.hxx>",
         "core/Context.cxx includes ui/Bar.hxx: area \"core\" does not name area \"ui\"\n"},
        {"#include \"Context.hxx\"", ""},
        {"#include <vost/Reference.hxx>", ""},
        {"// #include \"../ui/Bar.hxx\"", ""},
    };
    // The files around the changing one break no rule: ui may include core, and Bar.cxx includes a
    // header of its own area. Whatever is reported therefore comes from Context.cxx. The headers
    // must exist, because an include that leads to no file is ignored.
    plant("core/Context.hxx", "#pragma once\n");
    plant("ui/Bar.hxx", "#pragma once\n#include \"../core/Context.hxx\"\n");
    plant("ui/Bar.cxx", "#include \"Bar.hxx\"\n");
    for (const Case& c : cases) {
        // Replaces the file of the previous case, so one include is tested at a time.
        plant("core/Context.cxx", std::string(c.include) + "\n");
        EXPECT_EQ(joined(area_structure::disallowedIncludes(
                      twoAreas(), area_structure::includesAcrossAreas(dir()))),
                  c.found)
            << c.include;
    }
}

TEST_F(PlantedTree, AreasThatIncludeEachOtherAreACircle) {
    plant("core/Context.hxx", "#include \"../ui/Bar.hxx\"\n");
    plant("ui/Bar.hxx", "#include <services/core/Context.hxx>\n");
    // system reaches the circle but nothing leads back to it, so it must not appear in the result.
    plant("system/Run.hxx", "#include \"../core/Context.hxx\"\n");
    const auto found = area_structure::circles(
        area_structure::graphOf(area_structure::includesAcrossAreas(dir())));
    EXPECT_EQ(found, (std::vector<std::vector<std::string>>{{"core", "ui"}}));

    AreaTable table = twoAreas();
    // The table already lets ui include core; this edge closes the circle without any file being
    // read.
    table.mayInclude["core"].insert("ui");
    EXPECT_EQ(area_structure::circles(table.mayInclude),
              (std::vector<std::vector<std::string>>{{"core", "ui"}}));
}

TEST_F(PlantedTree, ASourceNoAreaListsAndAListedSourceThatIsGoneAreFound) {
    plant("core/Context.cxx", "");
    plant("core/Forgotten.cxx", "");
    plant("Loose.hxx", "");
    // Sources on disk are reported first, in sorted order, where the capital L comes before the
    // small c; listed sources that are missing follow. Context.cxx is both listed and there, so it
    // gives no line.
    EXPECT_EQ(joined(area_structure::unlistedSources(twoAreas(), dir())),
              "Loose.hxx: belongs to no area\n"
              "core/Forgotten.cxx: not listed in the sources of area \"core\"\n"
              "ui/Bar.cxx: listed, but not there\n");
}

TEST_F(PlantedTree, AMalformedTableLineIsNamedWithItsLine) {
    // `error` is what has to follow the table's path in the message, beginning with the line
    // number.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"area core\narea\n", ":2: expected \"area <name> ...\""},
        {"area core\nsources core A.cxx\nlibrary core\n", ":3: expected"},
        {"area core\narea core ui\n", ":2: area \"core\" is named twice"},
    };
    for (const auto& c : cases) {
        plant("areas.txt", c.text);
        try {
            area_structure::readAreaTable(dir() / "areas.txt");
            // Reached only when the table was read without an exception.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find((dir() / "areas.txt").string() + c.error),
                      std::string::npos)
                << e.what();
        }
    }
    // A table that cannot be opened is an error too, not an empty table.
    EXPECT_THROW(area_structure::readAreaTable(dir() / "missing.txt"), std::runtime_error);
}

} // namespace
