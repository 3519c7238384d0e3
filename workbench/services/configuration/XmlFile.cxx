#include "XmlFile.hxx"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <mutex>

namespace workbench {

namespace {

void lcl_initLibrary() {
    // The library's global state must be set up once before threads parse at the same time.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

std::string lcl_withoutTrailingNewline(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

} // namespace

std::optional<XmlFile> XmlFile::parse(const std::filesystem::path& file, std::string& error) {
    lcl_initLibrary();
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context) {
        error = file.string() + ":0: out of memory while reading";
        return std::nullopt;
    }
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* document = xmlCtxtReadFile(context.get(), file.c_str(), "UTF-8", options);
    const xmlError* parseError = xmlCtxtGetLastError(context.get());
    const bool failed = parseError && parseError->level >= XML_ERR_ERROR;
    if (document && context->wellFormed && !failed)
        return XmlFile(file, document);
    xmlFreeDoc(document);
    if (failed && parseError->message)
        error = file.string() + ":" + std::to_string(parseError->line) +
                ": not well-formed XML: " + lcl_withoutTrailingNewline(parseError->message);
    else
        error = file.string() + ":0: cannot be read";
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

long xmlLine(const xmlNode* element) { return xmlGetLineNo(element); }

std::vector<xmlNode*> xmlChildElements(const xmlNode* element) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

} // namespace workbench
