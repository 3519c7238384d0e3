// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigPath.hxx"
#include "ConfigTree.hxx"
#include "ProblemReport.hxx"
#include "XmlFile.hxx"

#include <optional>

namespace workbench {

/// A schema or data file, parsed, with the node path that its root element names.
struct LayerFile {
    XmlFile xml;
    NodePath rootPath;
};

/// Parses `file` and checks that its root element is <`rootElement` root="path">; reports what
/// is wrong and gives nothing then.
std::optional<LayerFile> openLayerFile(const std::filesystem::path& file, const char* rootElement,
                                       const ProblemReport& report);

/// Walks the nested <group name="..."> elements of a schema or data file; the reader of each
/// kind of file handles the leaves (declarations or values) and says where a group goes.
class LayerFileReader {
public:
    void readGroup(const xmlNode* element, ConfigNode& node, const NodePath& path);

protected:
    LayerFileReader(const std::filesystem::path& file, const ProblemReport& report,
                    const char* leafElement)
        : m_rFile(file), m_rReport(report), m_pLeafElement(leafElement) {}
    ~LayerFileReader() = default;

    /// Reports `what` about `element`, which is then ignored.
    void problem(const xmlNode* element, const std::string& what) const;
    /// The node that the group `name` of `node` stands for, or null (reported) to ignore it.
    virtual ConfigNode* childGroup(const xmlNode* element, ConfigNode& node,
                                   const std::string& name, const NodePath& childPath) = 0;
    virtual void readLeaf(const xmlNode* element, ConfigNode& node, const NodePath& path) = 0;

private:
    const std::filesystem::path& m_rFile;
    const ProblemReport& m_rReport;
    const char* m_pLeafElement;
};

} // namespace workbench
