// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "XmlSource.hxx"

#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

/// A parsed XML file of the configuration. Parsing never reaches the network and never
/// expands external entities.
class XmlFile {
public:
    /// The parsed file, or nothing with `error` set to "file:line: what was wrong" (the first
    /// error the library found; it prints nothing itself). Only a regular file is read.
    static std::optional<XmlFile> parse(const std::filesystem::path& file, std::string& error,
                                        XmlSource source);

    xmlNode* root() const { return xmlDocGetRootElement(m_pDocument.get()); }
    const std::filesystem::path& file() const { return m_aFile; }

private:
    struct DocumentDeleter {
        void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
    };
    XmlFile(std::filesystem::path file, xmlDoc* document)
        : m_aFile(std::move(file)), m_pDocument(document) {}

    std::filesystem::path m_aFile;
    std::unique_ptr<xmlDoc, DocumentDeleter> m_pDocument;
};

/// Small readers over libxml2's tree, in the terms the configuration files use.
std::string xmlName(const xmlNode* element);
std::optional<std::string> xmlAttribute(const xmlNode* element, const char* name);
std::string xmlText(const xmlNode* element);
/// The element's line, also past 65535, for an element that XmlFile::parse read.
long xmlLine(const xmlNode* element);
std::vector<xmlNode*> xmlChildElements(const xmlNode* element);
/// The text of `document` in UTF-8, indented; frees the document.
std::string xmlDocumentText(xmlDoc* document);

} // namespace workbench
