// SPDX-License-Identifier: Apache-2.0
#include "EngineTemplates.hxx"

#include <algorithm>

namespace workbench {

namespace {

// The parameter is unsigned so that the bytes of non-ASCII UTF-8 characters, 0x80 and above,
// compare as large values; as a signed char they would be negative and pass for control
// characters.
bool lcl_isControlOrBlank(unsigned char c) { return c <= 0x20 || c == 0x7F; }

// Changes only the ASCII letters, whatever the locale, and so leaves the bytes of multi-byte UTF-8
// characters alone.
char lcl_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lcl_lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lcl_lower);
    return lowered;
}

/// Where the authority ends: at the first '/', '?' or '#' after "scheme://".
std::size_t lcl_authorityEnd(std::string_view url, std::size_t authorityStart) {
    const std::size_t end = url.find_first_of("/?#", authorityStart);
    return end == std::string_view::npos ? url.size() : end;
}

// Needs a URL that holds "://", which webAddressProblem makes sure of: without it, find() gives
// npos and the sum wraps round to 2.
std::size_t lcl_authorityStart(std::string_view url) { return url.find("://") + 3; }

/// How often the add-on's placeholders occur, and whether any "$(" is not one of them or lies
/// outside [from, to).
struct PlaceholderUse {
    int nTerm = 0;
    int nLanguage = 0;
    bool bOutside = false;
    bool bUnknown = false;
};

PlaceholderUse lcl_placeholders(std::string_view url, std::size_t from, std::size_t to) {
    PlaceholderUse use;
    // The search goes on just after the "$(", not after a whole placeholder, so overlapping ones
    // are seen: "$($(2)" counts as one unknown and one term.
    for (std::size_t at = url.find("$("); at != std::string_view::npos;
         at = url.find("$(", at + 2)) {
        // substr stops at the end of the URL, so an unfinished "$(2" there matches neither
        // placeholder and counts as unknown.
        const std::string_view here = url.substr(at, 4);
        if (here == "$(2)")
            ++use.nTerm;
        else if (here == "$(1)")
            ++use.nLanguage;
        else
            use.bUnknown = true;
        if (at < from || at >= to)
            use.bOutside = true;
    }
    return use;
}

} // namespace

std::optional<std::string> webAddressProblem(std::string_view url) {
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return lcl_isControlOrBlank(static_cast<unsigned char>(c)); }))
        return "it holds a blank or a control character";
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return "it is not an absolute URL (scheme:...)";
    const std::string scheme = lcl_lowered(url.substr(0, colon));
    // The scheme is checked before the "//", so an address such as "mailto:someone" is refused for
    // its scheme and not for a missing host.
    if (scheme != "http" && scheme != "https")
        return "its scheme is '" + scheme + "': only http and https pages are opened";
    if (url.substr(colon, 3) != "://")
        return "it has no host: an http or https URL goes on with '//' and the host";
    const std::size_t start = colon + 3;
    if (lcl_authorityEnd(url, start) == start)
        return "it has no host after '//'";
    return std::nullopt;
}

std::optional<std::string> searchTemplateProblem(std::string_view searchTemplate) {
    if (std::optional<std::string> problem = webAddressProblem(searchTemplate))
        return problem;
    const std::size_t query = searchTemplate.find('?');
    const std::size_t fragment = searchTemplate.find('#');
    const std::size_t queryEnd =
        fragment == std::string_view::npos ? searchTemplate.size() : fragment;
    // Without a '?' the range begins at the end of the text, so every placeholder lies outside it.
    // The same happens when the first '?' comes after the '#': the range then ends before it
    // begins.
    const PlaceholderUse use = lcl_placeholders(
        searchTemplate, query == std::string_view::npos ? searchTemplate.size() : query + 1,
        queryEnd);
    if (use.bUnknown)
        return std::string("it holds a '$(' other than $(1) (the language) and $(2) (the term)");
    if (use.nTerm != 1)
        return use.nTerm == 0 ? "it has no place for the term ($(2))"
                              : "it has more than one place for the term ($(2))";
    if (use.nLanguage > 1)
        return std::string("it has more than one place for the language ($(1))");
    if (use.bOutside)
        return std::string("the term and the language belong in the query, after '?' and "
                           "before any '#'");
    return std::nullopt;
}

std::optional<std::string> startPageProblem(std::string_view startPage) {
    if (std::optional<std::string> problem = webAddressProblem(startPage))
        return problem;
    const std::size_t authorityEnd = lcl_authorityEnd(startPage, lcl_authorityStart(startPage));
    // The range begins where the host ends, so "$(1)" is accepted in a path such as "/$(1)/" but
    // not as part of the host name.
    const PlaceholderUse use = lcl_placeholders(startPage, authorityEnd, startPage.size());
    if (use.bUnknown || use.nTerm > 0 || use.nLanguage > 1 || use.bOutside)
        return std::string("a start page may hold only one $(1) (the language), after the host");
    return std::nullopt;
}

std::optional<std::string> engineNameProblem(std::string_view name) {
    if (name.empty())
        return std::string("the name is empty");
    if (std::any_of(name.begin(), name.end(), [](char c) {
            // Unlike in a web address, a blank (0x20) is allowed here; the next check refuses it
            // only at the two ends.
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7F;
        }))
        return std::string("the name holds a control character");
    if (name.front() == ' ' || name.back() == ' ')
        return std::string("the name begins or ends with a blank");
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): "é" is
    // stored as C3 A9 and counts once.
    const auto nCharacters = std::count_if(name.begin(), name.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(nCharacters) > ENGINE_NAME_LIMIT)
        return "the name is longer than " + std::to_string(ENGINE_NAME_LIMIT) + " characters";
    return std::nullopt;
}

std::string originOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    const std::size_t authorityEnd = lcl_authorityEnd(url, lcl_authorityStart(url));
    return lcl_lowered(url.substr(0, colon)) +
           std::string(url.substr(colon, authorityEnd - colon)) + "/";
}

bool sameEngineName(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal takes its length from `a` alone and would read
    // past the end of a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lcl_lower(x) == lcl_lower(y);
           });
}

} // namespace workbench
