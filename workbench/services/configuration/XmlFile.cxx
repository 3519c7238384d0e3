// SPDX-License-Identifier: Apache-2.0
#include "XmlFile.hxx"

#include "ProblemReport.hxx"
#include "XmlErrorCapture.hxx"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <cerrno>
#include <cstdint>
#include <map>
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

/// What the parser of this thread reads, for the entity declarations it meets on the way.
struct EntityGuard {
    XmlSource source;
    std::optional<XmlProblem> refused;
};
thread_local EntityGuard* t_pEntityGuard = nullptr;

/// Stops the parser at a declaration that a file of the profile may not hold.
bool lcl_refusedDeclaration(void* parser, const xmlChar* name) {
    if (!t_pEntityGuard || t_pEntityGuard->source != XmlSource::Profile)
        return false;
    auto* context = static_cast<xmlParserCtxt*>(parser);
    if (!t_pEntityGuard->refused)
        t_pEntityGuard->refused =
            XmlProblem{context->input ? context->input->line : 0, false,
                       joined({"it declares the entity '", reinterpret_cast<const char*>(name),
                               "', and the profile's files declare none"})};
    xmlStopParser(context);
    return true;
}

void lcl_entityDecl(void* parser, const xmlChar* name, int type, const xmlChar* publicId,
                    const xmlChar* systemId, xmlChar* content) {
    if (!lcl_refusedDeclaration(parser, name))
        xmlSAX2EntityDecl(parser, name, type, publicId, systemId, content);
}

void lcl_unparsedEntityDecl(void* parser, const xmlChar* name, const xmlChar* publicId,
                            const xmlChar* systemId, const xmlChar* notationName) {
    if (!lcl_refusedDeclaration(parser, name))
        xmlSAX2UnparsedEntityDecl(parser, name, publicId, systemId, notationName);
}

/// Adds up the text that the entity references of a document stand for, each entity's once.
/// The reader expands a reference wherever it takes an element's text or an attribute, so
/// this bounds what reading the file can cost.
class EntityText {
public:
    /// The first reference that goes over the bound, with why; nothing when the document is
    /// within it.
    std::optional<XmlProblem> check(const xmlNode* nodes) {
        for (const xmlNode* node = nodes; node && !m_aProblem; node = node->next)
            visit(node);
        return m_aProblem;
    }

private:
    void visit(const xmlNode* node) {
        if (node->type == XML_ENTITY_REF_NODE) {
            takeReference(node);
            return;
        }
        if (node->type != XML_ELEMENT_NODE)
            return; // the DOCTYPE's own declarations are counted where they are referred to
        for (const xmlAttr* attribute = node->properties; attribute && !m_aProblem;
             attribute = attribute->next)
            check(attribute->children);
        check(node->children);
    }

    void takeReference(const xmlNode* reference) {
        const std::string name = reinterpret_cast<const char*>(reference->name);
        const xmlNode* where = reference->parent ? reference->parent : reference;
        const long line = where->type == XML_ELEMENT_NODE ? xmlLine(where) : 0;
        m_nTotal += textOf(xmlGetDocEntity(reference->doc, reference->name));
        if (m_nTotal > MAX_ENTITY_TEXT)
            m_aProblem =
                XmlProblem{line, false,
                           "its entities stand for more than " + std::to_string(MAX_ENTITY_TEXT) +
                               " bytes of text (at the reference to '" + name + "')"};
    }

    /// The bytes of text `entity` stands for, fully expanded; more than the bound for a loop.
    std::size_t textOf(const xmlEntity* entity) {
        if (!entity)
            return 0;
        const auto known = m_aTextOf.find(entity);
        if (known != m_aTextOf.end())
            return known->second;
        m_aTextOf[entity] = MAX_ENTITY_TEXT + 1;
        const std::size_t size = entity->children ? textOfNodes(entity->children)
                                 : entity->content
                                     ? static_cast<std::size_t>(xmlStrlen(entity->content))
                                     : 0;
        return m_aTextOf[entity] = size;
    }

    std::size_t textOfNodes(const xmlNode* nodes) {
        std::size_t size = 0;
        for (const xmlNode* node = nodes; node && size <= MAX_ENTITY_TEXT; node = node->next) {
            if (node->type == XML_ENTITY_REF_NODE)
                size += textOf(xmlGetDocEntity(node->doc, node->name));
            else if (node->type == XML_ELEMENT_NODE)
                size += textOfNodes(node->children);
            else if (node->content)
                size += static_cast<std::size_t>(xmlStrlen(node->content));
        }
        return size;
    }

    std::map<const xmlEntity*, std::size_t> m_aTextOf;
    std::size_t m_nTotal = 0;
    std::optional<XmlProblem> m_aProblem;
};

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

std::string lcl_refusal(const std::filesystem::path& file, const XmlProblem& problem) {
    return problemAt(file, problem.line, "refused: " + problem.message);
}

/// Sets the guard of this thread's parser for as long as it lives.
class EntityGuardScope {
public:
    explicit EntityGuardScope(EntityGuard& guard) : m_pPrevious(t_pEntityGuard) {
        t_pEntityGuard = &guard;
    }
    ~EntityGuardScope() { t_pEntityGuard = m_pPrevious; }
    EntityGuardScope(const EntityGuardScope&) = delete;
    EntityGuardScope& operator=(const EntityGuardScope&) = delete;

private:
    EntityGuard* m_pPrevious;
};

} // namespace

std::optional<XmlFile> XmlFile::parse(const std::filesystem::path& file, std::string& error,
                                      XmlSource source) {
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
    context->sax->entityDecl = &lcl_entityDecl;
    context->sax->unparsedEntityDecl = &lcl_unparsedEntityDecl;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    EntityGuard guard{source, std::nullopt};
    const EntityGuardScope guardScope(guard);
    // libxml2 turns errno into an I/O error when the bytes end inside a character; what an
    // earlier call left there would make a readable file look missing or forbidden.
    errno = 0;
    xmlDoc* document = xmlCtxtReadFile(context.get(), file.c_str(), "UTF-8", options);
    // A file of the profile holds no reference: an entity it does not declare is an error.
    if (source == XmlSource::Installed && !guard.refused && document && context->wellFormed &&
        !errors.failed())
        guard.refused = EntityText().check(document->children);
    if (guard.refused) {
        xmlFreeDoc(document);
        error = lcl_refusal(file, *guard.refused);
        return std::nullopt;
    }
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
