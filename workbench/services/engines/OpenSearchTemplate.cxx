// SPDX-License-Identifier: Apache-2.0
#include "OpenSearchTemplate.hxx"

#include "EngineTemplates.hxx"

#include <vector>

namespace workbench {

namespace {

/// A stretch of a template: plain text, or a parameter "{name}" or "{name?}".
struct Piece {
    std::string text;
    bool bParameter = false;
    bool bOptional = false;
};

/// The template cut into pieces; nothing with `problem` set for an unclosed or nested '{'.
std::optional<std::vector<Piece>> lcl_pieces(const std::string& text, std::string& problem) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find_first_of("{}", at);
        if (open == std::string::npos) {
            pieces.push_back({text.substr(at)});
            break;
        }
        if (text[open] == '}') {
            problem = "it holds a '}' that closes no parameter";
            return std::nullopt;
        }
        if (open > at)
            pieces.push_back({text.substr(at, open - at)});
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string::npos || text[close] == '{') {
            problem = "it holds a '{' that is not closed by '}'";
            return std::nullopt;
        }
        std::string name = text.substr(open + 1, close - open - 1);
        const bool bOptional = name.ends_with('?');
        if (bOptional)
            name.pop_back();
        pieces.push_back({name, true, bOptional});
        at = close + 1;
    }
    return pieces;
}

/// The pieces split further wherever a piece of text holds `separator`: each group is what
/// lies between two of them.
std::vector<std::vector<Piece>> lcl_splitAt(const std::vector<Piece>& pieces, char separator) {
    std::vector<std::vector<Piece>> groups(1);
    for (const Piece& piece : pieces) {
        if (piece.bParameter) {
            groups.back().push_back(piece);
            continue;
        }
        std::size_t at = 0;
        for (std::size_t cut = piece.text.find(separator); cut != std::string::npos;
             cut = piece.text.find(separator, at)) {
            groups.back().push_back({piece.text.substr(at, cut - at)});
            groups.emplace_back();
            at = cut + 1;
        }
        groups.back().push_back({piece.text.substr(at)});
    }
    return groups;
}

/// Joins the template together again and counts the term.
class Rebuilt {
public:
    /// Adds `pieces`; `bQuery` tells whether they are in the query, where the add-on may put the
    /// term and the language. False with `m_aProblem` set for a parameter it cannot fill.
    bool add(const std::vector<Piece>& pieces, bool bQuery) {
        for (const Piece& piece : pieces)
            if (!addPiece(piece, bQuery))
                return false;
        return true;
    }
    void addText(std::string_view text) { m_aText += text; }
    const std::string& text() const { return m_aText; }
    int terms() const { return m_nTerms; }
    int languages() const { return m_nLanguages; }
    const std::string& problem() const { return m_aProblem; }

private:
    bool addPiece(const Piece& piece, bool bQuery) {
        if (!piece.bParameter) {
            m_aText += piece.text;
            return true;
        }
        if (piece.bOptional)
            return true;
        const bool bTerm = piece.text == "searchTerms";
        if (!bTerm && piece.text != "language") {
            m_aProblem = "it needs the parameter {" + piece.text +
                         "}, which the add-on cannot fill (only {searchTerms} and {language})";
            return false;
        }
        if (!bQuery) {
            m_aProblem = "{" + piece.text +
                         "} stands outside the query: the add-on puts the "
                         "term and the language only after '?' (and before "
                         "any '#')";
            return false;
        }
        m_aText += bTerm ? "$(2)" : "$(1)";
        ++(bTerm ? m_nTerms : m_nLanguages);
        return true;
    }

    std::string m_aText;
    int m_nTerms = 0;
    int m_nLanguages = 0;
    std::string m_aProblem;
};

bool lcl_holdsOptional(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces)
        if (piece.bParameter && piece.bOptional)
            return true;
    return false;
}

/// The query's "name=value" pairs without those that hold an optional parameter.
bool lcl_addQuery(const std::vector<Piece>& query, Rebuilt& rebuilt) {
    bool bFirst = true;
    for (const std::vector<Piece>& pair : lcl_splitAt(query, '&')) {
        if (lcl_holdsOptional(pair))
            continue;
        rebuilt.addText(bFirst ? "?" : "&");
        bFirst = false;
        if (!rebuilt.add(pair, true))
            return false;
    }
    return true;
}

std::optional<std::string> lcl_converted(const std::vector<Piece>& pieces, std::string& problem) {
    // The fragment first: a '?' after a '#' begins no query.
    std::vector<std::vector<Piece>> beforeFragment = lcl_splitAt(pieces, '#');
    std::vector<Piece> fragment;
    for (std::size_t i = 1; i < beforeFragment.size(); ++i) {
        fragment.push_back({"#"});
        fragment.insert(fragment.end(), beforeFragment[i].begin(), beforeFragment[i].end());
    }
    std::vector<std::vector<Piece>> headAndQuery = lcl_splitAt(beforeFragment.front(), '?');
    std::vector<Piece> query;
    for (std::size_t i = 1; i < headAndQuery.size(); ++i) {
        if (i > 1)
            query.push_back({"?"});
        query.insert(query.end(), headAndQuery[i].begin(), headAndQuery[i].end());
    }
    Rebuilt rebuilt;
    if (!rebuilt.add(headAndQuery.front(), false) ||
        (headAndQuery.size() > 1 && !lcl_addQuery(query, rebuilt)) ||
        !rebuilt.add(fragment, false)) {
        problem = rebuilt.problem();
        return std::nullopt;
    }
    if (rebuilt.terms() != 1) {
        problem = rebuilt.terms() == 0 ? "it has no {searchTerms}, so no search would find the term"
                                       : "it holds {searchTerms} more than once";
        return std::nullopt;
    }
    if (rebuilt.languages() > 1) {
        problem = "it holds {language} more than once";
        return std::nullopt;
    }
    return rebuilt.text();
}

} // namespace

std::optional<std::string> addonTemplateOf(const std::string& openSearchTemplate,
                                           std::string& problem) {
    if (std::optional<std::string> wrong = webAddressProblem(openSearchTemplate)) {
        problem = *wrong;
        return std::nullopt;
    }
    if (openSearchTemplate.find("$(") != std::string::npos) {
        problem = "it holds '$(', which the add-on would take for one of its own placeholders";
        return std::nullopt;
    }
    const std::optional<std::vector<Piece>> pieces = lcl_pieces(openSearchTemplate, problem);
    if (!pieces)
        return std::nullopt;
    std::optional<std::string> converted = lcl_converted(*pieces, problem);
    if (!converted)
        return std::nullopt;
    // What is left must be a search template like any other: a dropped parameter may have
    // taken the host with it ("https://{host?}/?q={searchTerms}").
    if (std::optional<std::string> wrong = searchTemplateProblem(*converted)) {
        problem = "without its optional parameters, " + *wrong;
        return std::nullopt;
    }
    return converted;
}

} // namespace workbench
