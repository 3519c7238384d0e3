// SPDX-License-Identifier: Apache-2.0
// Whatever engine a person chooses, installed or added from a description, a term fills its
// one place in the query and cannot change where the page is: every character that could end
// the value, start another or leave the query reaches the page escaped.
#include <menu/MenuExtender.hxx>

#include <services/engines/OpenSearchDescription.hxx>
#include <services/engines/SearchEngines.hxx>

#include <TestHost.hxx>

#include <gtest/gtest.h>

namespace {

using workbench::SearchEngine;

/// The host's language in the installed configuration.
constexpr char LANGUAGE[] = "en-US";

const std::u16string_view TERMS[] = {
    u"R&D",       u"a#b",           u"../../etc/passwd?x=1", u"what?",    u"100%",     u"%2F%26",
    u"two words", u"q=1&hl=de#top", u"Straßenbahn",          u"日本語 😀", u"$(1)$(2)", u"a+b=c;d"};

/// Engines added from descriptions whose pages look unlike the installed ones.
std::vector<SearchEngine> addedEngines() {
    std::vector<SearchEngine> engines;
    for (const char* openSearchTemplate :
         {"https://example.org/find?q={searchTerms}&amp;p={startPage?}",
          "http://example.org:8080/a/b?lang={language}&amp;q=pre{searchTerms}post#results",
          "https://example.org/?{searchTerms}"}) {
        const std::string description =
            std::string("<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">"
                        "<ShortName>Added</ShortName><Url type=\"text/html\" template=\"") +
            openSearchTemplate + "\"/></OpenSearchDescription>";
        std::string problem;
        const std::optional<SearchEngine> engine =
            workbench::readOpenSearchDescription(description, "added.xml", problem);
        if (!engine)
            ADD_FAILURE() << problem;
        else
            engines.push_back(*engine);
    }
    return engines;
}

/// "%XX" escapes back to their bytes; "" when `text` holds a '%' that begins no escape.
std::optional<std::string> percentDecoded(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return bytes;
}

std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    return at == std::string::npos ? text : text.replace(at, placeholder.size(), value);
}

void expectTheTermFillsItsPlaceOnly(const SearchEngine& engine, const std::string& url,
                                    std::u16string_view term) {
    const std::string page = replaced(engine.searchTemplate, "$(1)", LANGUAGE);
    const std::size_t place = page.find("$(2)");
    const std::string before = page.substr(0, place);
    const std::string after = page.substr(place + 4);
    ASSERT_TRUE(url.starts_with(before) && url.ends_with(after) &&
                url.size() >= before.size() + after.size())
        << url;
    const std::string value = url.substr(before.size(), url.size() - before.size() - after.size());
    EXPECT_EQ(value.find_first_of("&#?=+ "), std::string::npos) << value;
    EXPECT_EQ(percentDecoded(value), vost::OUString(term).toUtf8()) << value;
}

TEST(EngineUrlTest, ATermNeverChangesTheStructureOfAnyEnginesPage) {
    testing_support::TestHost host;
    std::vector<SearchEngine> engines = workbench::SearchEngines(host.host().context).installed();
    ASSERT_EQ(engines.size(), 4u);
    for (const SearchEngine& added : addedEngines())
        engines.push_back(added);
    for (const SearchEngine& engine : engines)
        for (const std::u16string_view term : TERMS) {
            SCOPED_TRACE(engine.searchTemplate);
            const std::string url =
                MenuExtender::ReplacePlaceHolders(vost::OUString::fromUtf8(engine.searchTemplate),
                                                  vost::OUString(term), host.factory())
                    .toUtf8();
            expectTheTermFillsItsPlaceOnly(engine, url, term);
        }
}

} // namespace
