// SPDX-License-Identifier: Apache-2.0
#include "LayerFile.hxx"

namespace workbench {

// Holds what schema and data files have in common: openLayerFile parses a file and checks its root
// element and path, and readGroup then walks the elements below. The walk itself knows only groups
// and one leaf element name; what a group or leaf means is left to the virtual childGroup and
// readLeaf. A failure in openLayerFile drops the whole file, while one met during the walk drops
// just that element.
std::optional<LayerFile> openLayerFile(const std::filesystem::path& file, const char* rootElement,
                                       const ProblemReport& report) {
    std::string error;
    std::optional<XmlFile> xml = XmlFile::parse(file, error, XmlSource::Installed);
    if (!xml) {
        report(error + "; the whole file is ignored");
        return std::nullopt;
    }
    const xmlNode* root = xml->root();
    if (xmlName(root) != rootElement) {
        report(problemAt(file, xmlLine(root),
                         joined({"the root element is <", xmlName(root), ">, expected <",
                                 rootElement, ">; the whole file is ignored"})));
        return std::nullopt;
    }
    const std::optional<std::string> rootText = xmlAttribute(root, "root");
    std::optional<NodePath> rootPath = parseNodePath(rootText.value_or(""));
    if (!rootPath) {
        report(problemAt(file, xmlLine(root),
                         joined({"<", rootElement,
                                 "> needs a node path in its attribute 'root'; the whole file "
                                 "is ignored"})));
        return std::nullopt;
    }
    return LayerFile{std::move(*xml), std::move(*rootPath)};
}

} // namespace workbench

namespace workbench {

void LayerFileReader::readGroup(const xmlNode* element, ConfigNode& node, const NodePath& path) {
    for (const xmlNode* child : xmlChildElements(element)) {
        const std::string kind = xmlName(child);
        if (kind == m_pLeafElement) {
            readLeaf(child, node, path);
        } else if (kind == "group") {
            const std::string name = xmlAttribute(child, "name").value_or("");
            // Each group extends its own copy, so siblings still start from the parent's path.
            NodePath childPath = path;
            childPath.push_back(name);
            // Null skips the group with everything below it, so one undeclared group gives one
            // report and not one for each of its values.
            if (ConfigNode* group = childGroup(child, node, name, childPath))
                readGroup(child, *group, childPath);
        } else {
            problem(child, "unknown element <" + kind + "> in " + nodePathText(path));
        }
    }
}

void LayerFileReader::problem(const xmlNode* element, const std::string& what) const {
    m_rReport(problemAt(m_rFile, xmlLine(element), what + "; it is ignored"));
}

} // namespace workbench
