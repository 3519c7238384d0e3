// SPDX-License-Identifier: Apache-2.0
// How the workbench draws a document: its text can neither steer the terminal nor pass for the
// marks, offsets count characters, and only the lines around the cursor are drawn, as wide as
// the terminal.
#include "HostWithoutAddon.hxx"

#include <ColumnWidth.hxx>
#include <CommandLine.hxx>

#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app_testing::hostWithoutAddon;
using app_testing::outputOf;

// Runs whole scripted sessions and checks the text they print. A test sets up the options, often
// with a file written into the temporary profile, passes commands to outputOf, and searches the
// output or takes the document's lines from it with lastDocumentDrawn. That helper depends on the
// layout of a drawing: the "  Document:" heading, the six-space indent and the "(more" notes. The
// marks expected in the text are ^ for the cursor and [ ] for the selection.
std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// The document's lines in the last drawing of `shown`, without their indent.
std::vector<std::string> lastDocumentDrawn(const std::string& shown) {
    const std::vector<std::string> lines = linesOf(shown);
    std::vector<std::string> document;
    bool bInDocument = false;
    for (const std::string& line : lines) {
        // Each new heading drops the lines gathered so far, so after several commands only the
        // last drawing remains.
        if (line == "  Document:") {
            document.clear();
            bInDocument = true;
        } else if (bInDocument && line.starts_with("      ")) {
            document.push_back(line.substr(6));
        } else if (bInDocument && !line.starts_with("  (more")) {
            // A "(more" note is passed over without ending the document, since one may stand above
            // the first line; any other line without the indent ends it.
            bInDocument = false;
        }
    }
    return document;
}

std::string paragraphs(int nCount) {
    std::string text;
    for (int i = 1; i <= nCount; ++i)
        text += "paragraph " + std::to_string(i) + "\n";
    return text;
}

class DocumentDrawingTest : public ::testing::Test {
protected:
    testing_support::TempDir profile;
    // Initialised from the profile's path, so it has to stay declared after profile.
    workbench_app::SessionOptions options = hostWithoutAddon(profile.path());
};

TEST_F(DocumentDrawingTest, ControlCharactersOfTheTextAndOfFileNamesAreDrawnAsEscapes) {
    // The literal is cut after \x9b because a hex escape takes in every hex digit that follows,
    // and "31" would become part of it. The second file is never written, so its name can only
    // appear in what the session says about it.
    options.files = {writeFile(profile.path() / "evil\x1b[31m.txt", "\x1b[2Jcleared\n"
                                                                    "retitled \x1b]2;owned\x07\n"
                                                                    "tab\there back\rover\n"
                                                                    "c1 \xc2\x9b"
                                                                    "31m red\n"),
                     profile.path() / "gone\x07.txt"};
    const std::string shown = outputOf(options, "view\nwindows\n");
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7f)) << "raw byte " << int(byte);
    }
    // U+009B is a control character encoded as two bytes, both above 0x7f, so the loop over single
    // bytes lets it through and it needs its own check.
    EXPECT_EQ(shown.find("\xc2\x9b"), std::string::npos);
    // In the second string the bare ^ is the cursor mark, while the bracket from the text carries
    // a backslash. The file name in the window's heading has its control character escaped but its
    // bracket left plain.
    for (const char* pDrawn :
         {"Window 1: evil\\x1b[31m.txt", "^\\x1b\\[2Jcleared", "retitled \\x1b\\]2;owned\\x07",
          "tab\\there back\\rover", "c1 \\u009b31m red", "\\t or \\x1b"})
        EXPECT_NE(shown.find(pDrawn), std::string::npos) << pDrawn << " in\n" << shown;
}

TEST_F(DocumentDrawingTest, TheTextsOwnMarkupCharactersAreToldFromTheMarks) {
    // The text holds a single "e", so the selection is certain: only its brackets are drawn bare,
    // and the text's own have backslashes.
    const std::string shown = outputOf(options, "open text a [b] <c|d> ^ \\ e\nselect e\n");
    EXPECT_EQ(lastDocumentDrawn(shown),
              std::vector<std::string>{"a \\[b\\] \\<c\\|d\\> \\^ \\\\ [e]"})
        << shown;
}

struct OffsetCase {
    const char* name;
    std::string commands;
    std::string drawnOrSaid;
};

// GoogleTest prints a parameter through this function, so a failure shows the case's name.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class CharacterOffsetTest : public DocumentDrawingTest,
                            public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(CharacterOffsetTest, OffsetsCountCharactersNotTheHostsUnits) {
    // The emoji is one character but two UTF-16 units and four UTF-8 bytes. The text therefore has
    // 3 characters, and offset 4, which would be its end in UTF-16 units, must be refused.
    const std::string shown = outputOf(options, "open text a\xf0\x9f\x98\x80"
                                                "b\n" +
                                                    GetParam().commands);
    EXPECT_NE(shown.find(GetParam().drawnOrSaid), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterOffsetTest,
    ::testing::Values(OffsetCase{"ASelectionOfTheEmojiHoldsItWhole", "select 1 2\n",
                                 "      a[\xf0\x9f\x98\x80]b\n"},
                      OffsetCase{"TheCursorAfterTheEmoji", "cursor 2\n",
                                 "      a\xf0\x9f\x98\x80^b\n"},
                      OffsetCase{"TheEndOfTheText", "select 0 3\n",
                                 "      [a\xf0\x9f\x98\x80"
                                 "b]\n"},
                      OffsetCase{"PastTheEndTheCharactersAreCounted", "select 0 4\n",
                                 "\"4\" is no offset in the text, which has 3 characters"}),
    [](const ::testing::TestParamInfo<OffsetCase>& paramInfo) {
        // GoogleTest builds the test's name from this, so case names must be unique and made of
        // letters and digits.
        return std::string(paramInfo.param.name);
    });

TEST_F(DocumentDrawingTest, AfterACommandOnlyTheLinesAroundTheCursorAreDrawn) {
    options.files = {writeFile(profile.path() / "long.txt", paragraphs(100))};
    const std::vector<std::string> drawn =
        lastDocumentDrawn(outputOf(options, "cursor paragraph 50\n"));
    // Fifteen lines put the cursor's line at index 7, with seven on each side: 50 - 7 = 43 and 50
    // + 7 = 57. The cursor lands in the middle of the words searched for, 6 characters into the 12
    // of "paragraph 50".
    ASSERT_EQ(drawn.size(), 15u);
    EXPECT_EQ(drawn.front(), "paragraph 43");
    EXPECT_EQ(drawn[7], "paragr^aph 50");
    EXPECT_EQ(drawn.back(), "paragraph 57");
}

TEST_F(DocumentDrawingTest, ADocumentThatFitsIsDrawnWholeWhereverTheCursorIs) {
    options.files = {writeFile(profile.path() / "short.txt", paragraphs(12))};
    const std::string shown = outputOf(options, "cursor paragraph 12\n");
    EXPECT_EQ(lastDocumentDrawn(shown).size(), 12u) << shown;
    EXPECT_EQ(shown.find("(more"), std::string::npos) << shown;
}

TEST_F(DocumentDrawingTest, TheLinesLeftOutAreSaidAndViewDrawsThemAll) {
    options.files = {writeFile(profile.path() / "long.txt", paragraphs(100))};
    // Five lines around paragraph 50 are paragraphs 48 to 52.
    options.viewLines = 5;
    const std::string shown = outputOf(options, "cursor paragraph 50\nview\n");
    // Cuts the output where the view command is echoed, so the notes are looked for only in the
    // drawing made after the cursor command.
    const std::string window = shown.substr(0, shown.find("> view"));
    EXPECT_NE(window.find("  (more above; `view` draws the whole document)\n      paragraph 48"),
              std::string::npos)
        << window;
    EXPECT_NE(window.find("      paragraph 52\n  (more below"), std::string::npos) << window;
    const std::vector<std::string> whole = lastDocumentDrawn(shown);
    ASSERT_EQ(whole.size(), 100u);
    EXPECT_EQ(whole.back(), "paragraph 100");
    EXPECT_EQ(shown.find("(more", shown.find("> view")), std::string::npos);
}

TEST_F(DocumentDrawingTest, InOneLongParagraphOnlyTheLinesAroundTheCursorAreRead) {
    // The paragraph comes to 188890 bytes, so output below 8000 shows that the rest of it was not
    // drawn.
    std::string words;
    for (int i = 0; i < 20000; ++i)
        words += "word" + std::to_string(i) + " ";
    options.files = {writeFile(profile.path() / "one.txt", words + "\n")};
    const std::string shown = outputOf(options, "cursor word12345\n");
    const std::vector<std::string> drawn = lastDocumentDrawn(shown);
    ASSERT_EQ(drawn.size(), 15u) << shown;
    EXPECT_NE(drawn[7].find("word^12345"), std::string::npos) << shown;
    EXPECT_LT(shown.size(), 8000u);
}

TEST_F(DocumentDrawingTest, LinesFitTheWidthAndBreakBetweenWords) {
    options.columns = 40;
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Stra\xc3\x9f"
                "enbahn \xe6\x9d\xb1\xe4\xba\xac\xe9\xa7\x85 ";
    options.viewLines = 4;
    const std::string shown = outputOf(options, "open text " + text + "\n");
    // Starts at the new window's heading, because the echoed command before it holds the whole
    // text and is far wider than 40 columns.
    const std::string drawing = shown.substr(shown.find("+-- Window 2"));
    // Width is measured in terminal columns, not bytes: the sharp s takes two bytes and each
    // ideograph three.
    for (const std::string& line : linesOf(drawing.substr(0, drawing.find("\n+--\n"))))
        EXPECT_LE(workbench_app::columnsOf(line), 40u) << line;
    // A line breaks after a word or between two ideographs, never inside a word.
    const std::vector<std::string> drawn = lastDocumentDrawn(shown);
    ASSERT_EQ(drawn.size(), 4u) << shown;
    for (std::string line : drawn) {
        // The cursor mark sits directly before the first word and would make it differ from the
        // expected one. A run of ideographs may be split, so its beginnings and its last two
        // characters are accepted as well.
        std::istringstream words(line.starts_with("^") ? line.substr(1) : line);
        for (std::string word; words >> word;)
            EXPECT_TRUE(word == "Stra\xc3\x9f"
                                "enbahn" ||
                        std::string("\xe6\x9d\xb1\xe4\xba\xac\xe9\xa7\x85").find(word) == 0 ||
                        word == "\xe4\xba\xac\xe9\xa7\x85")
                << word << " in " << line;
    }
}

TEST_F(DocumentDrawingTest, QuietDrawsNoWindowButSaysWhatWentWrong) {
    options.quiet = true;
    const std::string shown = outputOf(options, "open text quiet\nselect nothing\nview\n");
    // Everything before the echoed view command must be free of window frames, yet must hold the
    // error; view itself still draws.
    const std::string beforeView = shown.substr(0, shown.find("> view"));
    EXPECT_EQ(beforeView.find("+--"), std::string::npos) << shown;
    EXPECT_NE(beforeView.find("error: line 2: select: \"nothing\" is not in the document"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("      ^quiet"), std::string::npos) << shown;
}

TEST_F(DocumentDrawingTest, HelpFitsEightyColumnsOnAWideTerminal) {
    options.columns = 200;
    options.quiet = true;
    const std::string shown = outputOf(options, "help\nhelp view\nhelp open\n") +
                              workbench_app::usageText("trevik-workbench");
    // Skips what the session prints before the first command; the usage text appended to the
    // output is held to the same limit.
    for (const std::string& line : linesOf(shown.substr(shown.find("1> help"))))
        EXPECT_LE(workbench_app::columnsOf(line), 80u) << line;
}

} // namespace
