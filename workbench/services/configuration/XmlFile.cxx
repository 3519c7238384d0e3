#include "XmlFile.hxx"

#include "ProblemReport.hxx"
#include "XmlErrorCapture.hxx"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <cerrno>
#include <cstdint>
#include <mutex>

namespace workbench {

namespace {

void lcl_initLibrary() {
    // The library's global state must be set up once before threads parse at the same time.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

/// libxml2 keeps an element's line in 16 bits, and every line from 65535 on reads as 65535, so
/// the parser's own count is also kept in the element's field for the application.
void lcl_startElementKeepingItsLine(void* parser, const xmlChar* localName, const xmlChar* prefix,
                                    const xmlChar* uri, int namespaceCount,
                                    const xmlChar** namespaces, int attributeCount,
                                    int defaultedCount, const xmlChar** attributes) {
    auto* context = static_cast<xmlParserCtxt*>(parser);
    const xmlNode* parent = context->node;
    xmlSAX2StartElementNs(parser, localName, prefix, uri, namespaceCount, namespaces,
                          attributeCount, defaultedCount, attributes);
    if (context->node && context->node != parent && context->input)
        context->node->_private =
            reinterpret_cast<void*>(static_cast<std::intptr_t>(context->input->line));
}

std::string lcl_notAFileReason(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::regular)
        return {};
    if (error)
        return error.message();
    return type == std::filesystem::file_type::directory ? "it is a folder, not a file"
                                                         : "it is not a regular file";
}

std::string lcl_describe(const std::filesystem::path& file, const XmlProblem& problem) {
    return problemAt(file, problem.line,
                     (problem.unreadable ? "cannot be read: " : "not well-formed XML: ") +
                         problem.message);
}

} // namespace

std::optional<XmlFile> XmlFile::parse(const std::filesystem::path& file, std::string& error) {
    lcl_initLibrary();
    // A folder or a pipe in place of the file would make the library fail late or wait forever.
    if (const std::string reason = lcl_notAFileReason(file); !reason.empty()) {
        error = problemAt(file, 0, "cannot be read: " + reason);
        return std::nullopt;
    }
    XmlErrorCapture errors;
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context) {
        error = problemAt(file, 0, "out of memory while reading");
        return std::nullopt;
    }
    context->sax->startElementNs = &lcl_startElementKeepingItsLine;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // libxml2 turns errno into an I/O error when the bytes end inside a character; what an
    // earlier call left there would make a readable file look missing or forbidden.
    errno = 0;
    xmlDoc* document = xmlCtxtReadFile(context.get(), file.c_str(), "UTF-8", options);
    if (document && context->wellFormed && !errors.failed())
        return XmlFile(file, document);
    xmlFreeDoc(document);
    const std::optional<XmlProblem> problem = errors.firstProblem();
    error = problem ? lcl_describe(file, *problem) : problemAt(file, 0, "cannot be read");
    return std::nullopt;
}

std::string xmlName(const xmlNode* element) { return reinterpret_cast<const char*>(element->name); }

std::optional<std::string> xmlAttribute(const xmlNode* element, const char* name) {
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string xmlText(const xmlNode* element) {
    xmlChar* content = xmlNodeGetContent(element);
    if (!content)
        return {};
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

long xmlLine(const xmlNode* element) {
    if (element->_private)
        return static_cast<long>(reinterpret_cast<std::intptr_t>(element->_private));
    return xmlGetLineNo(element);
}

std::vector<xmlNode*> xmlChildElements(const xmlNode* element) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

std::string xmlDocumentText(xmlDoc* document) {
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document, &buffer, &size, "UTF-8", 1);
    std::string text(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
    xmlFree(buffer);
    xmlFreeDoc(document);
    return text;
}

} // namespace workbench
