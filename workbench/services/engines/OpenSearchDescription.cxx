// SPDX-License-Identifier: Apache-2.0
#include "OpenSearchDescription.hxx"

#include "EngineTemplates.hxx"
#include "OpenSearchTemplate.hxx"

#include "../configuration/ProblemReport.hxx"
#include "../configuration/XmlErrorCapture.hxx"
#include "../configuration/XmlFile.hxx"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

namespace workbench {

namespace {

// Only compared as a string, never fetched; an element whose namespace differs by a single
// character is not recognised.
constexpr const char* OPENSEARCH_NAMESPACE = "http://a9.com/-/spec/opensearch/1.1/";

struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct DocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

/// Stops the parser at "<!DOCTYPE": a description has no use for declarations, and entities
/// declared there are what makes a small file expand into a huge one or read local files.
void lcl_stopAtDoctype(void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* context = static_cast<xmlParserCtxt*>(parser);
    *static_cast<long*>(context->_private) = context->input ? context->input->line : 1;
    xmlStopParser(context);
}

/// The parsed bytes, or nothing with `problem` set.
Document lcl_parse(std::string_view bytes, const std::string& source, std::string& problem) {
    static std::once_flag s_aInitialized;
    // The library's global setup runs once, even if several threads come here together for the
    // first time.
    std::call_once(s_aInitialized, [] { xmlInitParser(); });
    // libxml2 may give no context for an empty buffer, which would then be reported below as a
    // lack of memory.
    if (bytes.empty()) {
        problem = problemAt(source, 0, "it is empty");
        return nullptr;
    }
    XmlErrorCapture errors;
    // The size fits an int because readOpenSearchDescription, the one caller, has already refused
    // anything above OPENSEARCH_SIZE_LIMIT.
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(
        xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size())));
    if (!context) {
        problem = problemAt(source, 0, "out of memory while reading");
        return nullptr;
    }
    // No XML_PARSE_NOENT and no XML_PARSE_DTDLOAD: nothing is substituted or fetched.
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    long nDoctypeLine = 0;
    context->_private = &nDoctypeLine;
    // The handler table belongs to this context, so the replacement affects this parse and no
    // other. It has to be in place before xmlParseDocument runs.
    context->sax->internalSubset = &lcl_stopAtDoctype;
    errno = 0;
    xmlParseDocument(context.get());
    // Freeing a parser context does not free its document, so the tree is taken over here whatever
    // the outcome; a partial one from a failed parse is then released on the early returns too.
    Document document(context->myDoc);
    context->myDoc = nullptr;
    // Asked before well-formedness, because a parser stopped halfway also leaves a document that
    // is not well-formed, and the message would then hide the real reason.
    if (nDoctypeLine != 0) {
        problem = problemAt(source, nDoctypeLine,
                            "it has a DOCTYPE: a description may not declare entities or a "
                            "DTD of its own");
        return nullptr;
    }
    // A tree alone proves nothing, as libxml2 can leave a partial one behind after an error; the
    // parser's verdict and the captured errors must agree as well.
    if (document && context->wellFormed && !errors.failed())
        return document;
    const std::optional<XmlProblem> found = errors.firstProblem();
    problem = problemAt(source, found ? found->line : 0,
                        "not well-formed XML" + (found ? ": " + found->message : std::string()));
    return nullptr;
}

// An element without a namespace does not match, even if its name does.
bool lcl_isOpenSearch(const xmlNode* element, const char* name) {
    return element->ns && element->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(element->ns->href), OPENSEARCH_NAMESPACE) ==
               0 &&
           xmlName(element) == name;
}

std::string lcl_trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // Both ends are inclusive, hence the 1: in " ab " the first kept index is 1 and the last is 2,
    // which gives a length of 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A missing attribute equals nothing, so callers that accept its absence test for that themselves.
bool lcl_equalsIgnoringCase(const std::optional<std::string>& value, std::string_view expected) {
    return value && sameEngineName(*value, expected);
}

/// The Url a browser would use for a page of results: type text/html, rel results (or none).
const xmlNode* lcl_resultsPage(const xmlNode* root) {
    for (const xmlNode* child : xmlChildElements(root)) {
        if (!lcl_isOpenSearch(child, "Url") ||
            !lcl_equalsIgnoringCase(xmlAttribute(child, "type"), "text/html"))
            continue;
        const std::optional<std::string> rel = xmlAttribute(child, "rel");
        // A Url with another rel, such as "suggestions", is passed over and the search goes on
        // with the next one.
        if (!rel || lcl_equalsIgnoringCase(rel, "results"))
            return child;
    }
    return nullptr;
}

const xmlNode* lcl_firstChild(const xmlNode* root, const char* name) {
    for (const xmlNode* child : xmlChildElements(root))
        if (lcl_isOpenSearch(child, name))
            return child;
    return nullptr;
}

/// The first Image the host could show without running anything: http, https or data:image.
std::string lcl_icon(const xmlNode* root) {
    for (const xmlNode* child : xmlChildElements(root)) {
        if (!lcl_isOpenSearch(child, "Image"))
            continue;
        const std::string url = lcl_trimmed(xmlText(child));
        // Needed for data URLs only: webAddressProblem checks blanks and control characters
        // itself, but refuses every data URL for its scheme.
        const bool bPlain = std::none_of(url.begin(), url.end(), [](char c) {
            return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
        });
        if (!webAddressProblem(url) || (bPlain && url.starts_with("data:image/")))
            return url;
    }
    // No usable Image is not an error: the engine simply has an empty icon.
    return {};
}

/// What the description says, once it is parsed; nothing with `problem` set.
std::optional<SearchEngine> lcl_engineOf(const xmlNode* root, const std::string& source,
                                         std::string& problem) {
    // Sets the problem and returns std::nullopt, so that `return refuse(...)` does both in one
    // statement; `where` only supplies the line number.
    const auto refuse = [&](const xmlNode* where, const std::string& what) {
        problem = problemAt(source, xmlLine(where), what);
        return std::nullopt;
    };
    if (!lcl_isOpenSearch(root, "OpenSearchDescription"))
        return refuse(root, "the root element is <" + xmlName(root) +
                                ">, expected <OpenSearchDescription> of " + OPENSEARCH_NAMESPACE);
    const xmlNode* shortName = lcl_firstChild(root, "ShortName");
    if (!shortName)
        return refuse(root, "it has no <ShortName>, the engine's name");
    SearchEngine engine;
    // Trimmed before the check, because engineNameProblem refuses blanks at the ends and a line
    // break around the name in the XML would otherwise refuse the engine.
    engine.name = lcl_trimmed(xmlText(shortName));
    if (const std::optional<std::string> wrong = engineNameProblem(engine.name))
        return refuse(shortName, "<ShortName>: " + *wrong);
    const xmlNode* url = lcl_resultsPage(root);
    if (!url)
        return refuse(root, "it has no <Url> of type text/html, the page of results");
    const std::optional<std::string> method = xmlAttribute(url, "method");
    // A Url without a method counts as GET.
    if (method && !lcl_equalsIgnoringCase(method, "get"))
        return refuse(url, "the <Url> is sent with the method " + *method +
                               ": a browser opens a search page with GET only");
    const std::optional<std::string> openSearchTemplate = xmlAttribute(url, "template");
    if (!openSearchTemplate)
        return refuse(url, "the <Url> has no template");
    std::string wrong;
    // Turns the parameters into the add-on's placeholders and drops the pairs with optional ones:
    // a query "?q={searchTerms}&l={language?}" becomes "?q=$(2)".
    const std::optional<std::string> searchTemplate = addonTemplateOf(*openSearchTemplate, wrong);
    if (!searchTemplate)
        return refuse(url,
                      "the <Url> template \"" + *openSearchTemplate + "\" is refused: " + wrong);
    engine.searchTemplate = *searchTemplate;
    // originOf needs an address that webAddressProblem accepts, and addonTemplateOf has checked
    // its result for that. Placeholders stand only in the query, so none gets into the start page.
    engine.startPage = originOf(engine.searchTemplate);
    engine.icon = lcl_icon(root);
    return engine;
}

std::optional<std::string> lcl_notRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    // status() follows symbolic links, so a link to a regular file is accepted; the overload with
    // an error code reports a failure without throwing.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error)
        return "cannot be read: " + error.message();
    if (status.type() != std::filesystem::file_type::regular)
        return std::string("cannot be read: it is not a regular file");
    return std::nullopt;
}

} // namespace

std::optional<SearchEngine>
readOpenSearchDescription(std::string_view bytes, const std::string& source, std::string& problem) {
    if (bytes.size() > OPENSEARCH_SIZE_LIMIT) {
        problem = problemAt(source, 0,
                            "it is larger than " + std::to_string(OPENSEARCH_SIZE_LIMIT / 1024) +
                                " KiB, more than any search engine's description needs");
        return std::nullopt;
    }
    // Owns the tree that lcl_engineOf walks, so it must live until that call returns; the engine
    // holds strings of its own and no pointers into the tree.
    const Document document = lcl_parse(bytes, source, problem);
    if (!document)
        return std::nullopt;
    return lcl_engineOf(xmlDocGetRootElement(document.get()), source, problem);
}

std::optional<SearchEngine> readOpenSearchFile(const std::filesystem::path& file,
                                               std::string& problem) {
    // Comes before the file is opened, since opening a named pipe for reading can block until
    // something writes to it.
    if (const std::optional<std::string> wrong = lcl_notRegularFile(file)) {
        problem = problemAt(file, 0, *wrong);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit, so that a file that is too large shows: one of exactly 65536
    // bytes passes, while a longer one fills all 65537 and is refused by the size check in
    // readOpenSearchDescription.
    std::string bytes(OPENSEARCH_SIZE_LIMIT + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read with eofbit and failbit set, which is the
    // normal case here, so only badbit is asked about.
    if (in.bad()) {
        problem = problemAt(file, 0, "cannot be read");
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readOpenSearchDescription(bytes, file.string(), problem);
}

} // namespace workbench
