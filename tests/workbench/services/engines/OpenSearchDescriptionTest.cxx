// SPDX-License-Identifier: Apache-2.0
// What an OpenSearch description gives: the engine, or what was wrong with it and where.
#include <services/engines/OpenSearchDescription.hxx>

#include "CaseName.hxx"

#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using workbench::SearchEngine;

constexpr char SOURCE[] = "description.xml";

/// A description whose Url (on line 4) has `urlAttributes`, with `more` before its end.
std::string description(const std::string& urlAttributes, const std::string& more = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n"
           "  <ShortName>Example</ShortName>\n"
           "  <Url " +
           urlAttributes + "/>\n" + more + "</OpenSearchDescription>\n";
}

// The template lands in a quoted attribute without escaping: callers write & as &amp; and leave
// out double quotes. Messages show it unescaped, with a plain &.
std::string htmlUrl(const std::string& openSearchTemplate) {
    return "type=\"text/html\" template=\"" + openSearchTemplate + "\"";
}

// A row expects either an engine or a refusal: an empty `problem` means the description must be
// accepted, and only then are the template and icon compared.
struct DescriptionCase {
    // Also becomes the test's name, with an underscore for each character that is no letter or
    // digit, so two rows must still differ after that.
    const char* what;
    std::string text;
    /// The engine's search template and icon, when it is accepted.
    std::string searchTemplate;
    // Empty when the description offers no image that can be used; that alone does not refuse the
    // engine.
    std::string icon;
    /// What the refusal says, from the start ("description.xml:4: ..."), when it is refused.
    std::string problem;
};

// Shows a failing row by its description alone; otherwise the output could hold the whole text,
// which for the oversized row is more than the size limit.
void PrintTo(const DescriptionCase& c, std::ostream* out) { *out << c.what; }

class OpenSearchDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(OpenSearchDescriptionTest, GivesTheEngineOrSaysWhatIsWrongAndWhere) {
    const DescriptionCase& c = GetParam();
    std::string problem;
    // Only `c.text` is read here; SOURCE just supplies the name that messages begin with.
    const std::optional<SearchEngine> engine =
        workbench::readOpenSearchDescription(c.text, SOURCE, problem);
    if (c.problem.empty()) {
        // An ASSERT, because the checks below dereference the engine; on failure it shows why the
        // description was refused.
        ASSERT_TRUE(engine) << problem;
        EXPECT_EQ(engine->name, "Example");
        // {searchTerms} becomes $(2) and {language} becomes $(1). An optional parameter goes
        // together with the query parameter that holds it:
        // "s?n={count?}&q={searchTerms}&p={startPage?}&x=1" gives "s?q=$(2)&x=1". In the path only
        // the braces and their content go, so "s{format?}" gives "s".
        EXPECT_EQ(engine->searchTemplate, c.searchTemplate);
        // The first image that can be used counts: after a javascript: one, the data: image behind
        // it is taken. One with a line break inside, written as &#10;, is passed over, which
        // leaves the icon empty.
        EXPECT_EQ(engine->icon, c.icon);
        return;
    }
    // The streamed part is evaluated only when the expectation fails, that is when there is an
    // engine to dereference.
    EXPECT_FALSE(engine) << engine->searchTemplate;
    // Comparing the start lets a row stop where the rest of the message does not matter, as after
    // "the <Url> template".
    EXPECT_TRUE(problem.starts_with(c.problem)) << problem;
}

// Given as `more`, so it follows the Url on a line of its own and leaves the Url's line number
// alone.
const std::string ICON = "<Image height=\"16\" width=\"16\" type=\"image/png\">"
                         "https://example.org/favicon.png</Image>\n";

std::string withDoctype(const std::string& declarations, const std::string& term) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE OpenSearchDescription [\n" + declarations +
           "]>\n<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n"
           "<ShortName>" +
           term + "</ShortName>\n<Url " + htmlUrl("https://example.org/?q={searchTerms}") +
           "/>\n</OpenSearchDescription>\n";
}

std::string oversized() {
    // The comment's filling alone is as long as the limit, so the whole is larger whatever the
    // limit is. Apart from its size the description is valid, which leaves size as the only ground
    // for refusal.
    return description(htmlUrl("https://example.org/?q={searchTerms}"),
                       "<!-- " + std::string(workbench::OPENSEARCH_SIZE_LIMIT, 'x') + " -->\n");
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, OpenSearchDescriptionTest,
    testing::Values(
        DescriptionCase{"valid",
                        description(htmlUrl("https://example.org/search?q={searchTerms}&amp;"
                                            "ia=web"),
                                    ICON),
                        "https://example.org/search?q=$(2)&ia=web",
                        "https://example.org/favicon.png", ""},
        DescriptionCase{"optional parameters, with their query parameter",
                        description(htmlUrl("https://example.org/s?n={count?}&amp;q={searchTerms}"
                                            "&amp;p={startPage?}&amp;x=1")),
                        "https://example.org/s?q=$(2)&x=1", "", ""},
        DescriptionCase{"an optional parameter in the path",
                        description(htmlUrl("https://example.org/s{format?}?q={searchTerms}")),
                        "https://example.org/s?q=$(2)", "", ""},
        DescriptionCase{"language",
                        description(htmlUrl("https://example.org/?q={searchTerms}&amp;hl={"
                                            "language}")),
                        "https://example.org/?q=$(2)&hl=$(1)", "", ""},
        DescriptionCase{"an upper-case scheme",
                        description(htmlUrl("HTTPS://Example.org/?q={searchTerms}")),
                        "HTTPS://Example.org/?q=$(2)", "", ""},
        DescriptionCase{"an Image that is a script is left out",
                        description(htmlUrl("https://example.org/?q={searchTerms}"),
                                    "<Image>javascript:alert(1)</Image>\n<Image>data:image/png;"
                                    "base64,iVBORw0KGgo=</Image>\n"),
                        "https://example.org/?q=$(2)", "data:image/png;base64,iVBORw0KGgo=", ""},
        DescriptionCase{"an Image broken over lines is left out",
                        description(htmlUrl("https://example.org/?q={searchTerms}"),
                                    "<Image>data:image/png;base64,iVBO&#10;Rw0KGgo=</Image>\n"),
                        "https://example.org/?q=$(2)", "", ""},
        DescriptionCase{"a Url for other results first",
                        description("type=\"application/rss+xml\" template=\"https://example.org/"
                                    "rss?q={searchTerms}\"/>\n  <Url " +
                                    htmlUrl("https://example.org/?q={searchTerms}")),
                        "https://example.org/?q=$(2)", "", ""},
        DescriptionCase{"without searchTerms", description(htmlUrl("https://example.org/?q=fixed")),
                        "", "",
                        "description.xml:4: the <Url> template \"https://example.org/?q=fixed\" "
                        "is refused: it has no {searchTerms}"},
        DescriptionCase{"searchTerms twice",
                        description(htmlUrl("https://example.org/?q={searchTerms}&amp;r={"
                                            "searchTerms}")),
                        "", "", "description.xml:4: the <Url> template"},
        DescriptionCase{"a javascript: template",
                        description(htmlUrl("javascript:alert({searchTerms})")), "", "",
                        "description.xml:4: the <Url> template \"javascript:alert({searchTerms})\" "
                        "is refused: its scheme is 'javascript': only http and https"},
        DescriptionCase{
            "a file: template", description(htmlUrl("file:///etc/passwd?{searchTerms}")), "", "",
            "description.xml:4: the <Url> template \"file:///etc/passwd?{searchTerms}\" "
            "is refused: its scheme is 'file'"},
        DescriptionCase{"an unknown required parameter",
                        description(htmlUrl("https://example.org/?q={searchTerms}&amp;n={count}")),
                        "", "",
                        "description.xml:4: the <Url> template \"https://example.org/?q={"
                        "searchTerms}&n={count}\" is refused: it needs the parameter {count}"},
        DescriptionCase{"the term in the path",
                        description(htmlUrl("https://example.org/search/{searchTerms}")), "", "",
                        "description.xml:4: the <Url> template \"https://example.org/search/{"
                        "searchTerms}\" is refused: {searchTerms} stands outside the query"},
        DescriptionCase{"the term in the host",
                        description(htmlUrl("https://{searchTerms}.example.org/?a=1")), "", "",
                        "description.xml:4: the <Url> template"},
        DescriptionCase{"a placeholder of the add-on's own",
                        description(htmlUrl("https://example.org/?q={searchTerms}&amp;b=$(3)")), "",
                        "", "description.xml:4: the <Url> template"},
        DescriptionCase{
            "an optional host", description(htmlUrl("https://{host?}/?q={searchTerms}")), "", "",
            "description.xml:4: the <Url> template \"https://{host?}/?q={searchTerms}\" "
            "is refused: without its optional parameters, it has no host"},
        DescriptionCase{"an unclosed parameter",
                        description(htmlUrl("https://example.org/?q={searchTerms")), "", "",
                        "description.xml:4: the <Url> template"},
        DescriptionCase{"a stray closing brace",
                        description(htmlUrl("https://example.org/?q={searchTerms}}")), "", "",
                        "description.xml:4: the <Url> template \"https://example.org/?q={"
                        "searchTerms}}\" is refused: it holds a '}' that closes no parameter"},
        DescriptionCase{
            "sent with POST",
            description("method=\"post\" " + htmlUrl("https://example.org/?q={searchTerms}")), "",
            "", "description.xml:4: the <Url> is sent with the method post"},
        DescriptionCase{"no page of results",
                        description("type=\"application/rss+xml\" template=\"https://example.org/"
                                    "?q={searchTerms}\""),
                        "", "", "description.xml:2: it has no <Url> of type text/html"},
        DescriptionCase{"no ShortName",
                        "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n"
                        "<Url type=\"text/html\" template=\"https://example.org/?q={searchTerms}\""
                        "/>\n</OpenSearchDescription>\n",
                        "", "", "description.xml:1: it has no <ShortName>"},
        DescriptionCase{"an OpenSearch 1.0 description",
                        "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/"
                        "opensearchdescription/1.0/\"/>\n",
                        "", "", "description.xml:1: the root element is <OpenSearchDescription>"},
        DescriptionCase{"oversized", oversized(), "", "",
                        "description.xml:0: it is larger than 64 KiB"},
        DescriptionCase{"entities", withDoctype("<!ENTITY a \"aaaaaaaaaa\">\n", "&a;"), "", "",
                        "description.xml:2: it has a DOCTYPE"},
        DescriptionCase{"an external entity",
                        withDoctype("<!ENTITY x SYSTEM \"file:///etc/passwd\">\n", "&x;"), "", "",
                        "description.xml:2: it has a DOCTYPE"},
        DescriptionCase{"an entity without a DOCTYPE",
                        description(htmlUrl("https://example.org/?q={searchTerms}&amp;n=&x;")), "",
                        "", "description.xml:4: not well-formed XML"},
        DescriptionCase{"not XML", "{\"name\": \"Example\"}", "", "",
                        "description.xml:1: not well-formed XML"},
        DescriptionCase{"empty", "", "", "", "description.xml:0: it is empty"}),
    engine_tests::CaseName());

TEST(OpenSearchFileTest, TakesTheStartPageFromTheTemplatesHost) {
    const testing_support::TempDir folder;
    const std::filesystem::path file = folder.path() / "example.xml";
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before it is read below.
    std::ofstream(file) << description(
        htmlUrl("https://Search.Example.org:8443/find?q={searchTerms}"));
    std::string problem;
    const std::optional<SearchEngine> engine = workbench::readOpenSearchFile(file, problem);
    ASSERT_TRUE(engine) << problem;
    // The start page keeps the scheme, the host as written with its capitals, and the port; the
    // path "find" and the query are dropped.
    EXPECT_EQ(engine->startPage, "https://Search.Example.org:8443/");
}

TEST(OpenSearchFileTest, RefusesWhatIsNoRegularFileAndWhatIsTooLargeUnread) {
    const testing_support::TempDir folder;
    const std::filesystem::path large = folder.path() / "large.xml";
    // The same text as in the table's oversized row, now reached through a file, so the limit is
    // checked on this way in as well.
    std::ofstream(large) << oversized();
    std::string problem;
    EXPECT_FALSE(workbench::readOpenSearchFile(large, problem));
    EXPECT_EQ(problem, large.string() + ":0: it is larger than 64 KiB, more than any search "
                                        "engine's description needs");
    // The folder itself is passed as the file: it exists but is no regular file, and the message
    // must say so.
    EXPECT_FALSE(workbench::readOpenSearchFile(folder.path(), problem));
    EXPECT_EQ(problem, folder.path().string() + ":0: cannot be read: it is not a regular file");
    EXPECT_FALSE(workbench::readOpenSearchFile(folder.path() / "missing.xml", problem));
    // Only the start is fixed here; the reason given after "cannot be read" is left open and shown
    // when the check fails.
    EXPECT_TRUE(
        problem.starts_with((folder.path() / "missing.xml").string() + ":0: cannot be read"))
        << problem;
}

} // namespace
