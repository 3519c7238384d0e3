// SPDX-License-Identifier: Apache-2.0
#include "SchemaReader.hxx"

#include "LayerFile.hxx"

namespace workbench {

namespace {

// Builds the tree of groups and typed keys that the data files later fill with values.
// readSchemaFile creates the nodes along the file's root path and starts the inherited readGroup
// at the last of them; childGroup then adds or reopens groups, and readLeaf declares keys. Within
// a node, groups and keys share one set of names, and the first declaration of a key wins.
class SchemaReader final : public LayerFileReader {
public:
    SchemaReader(const std::filesystem::path& file, const ProblemReport& report)
        : LayerFileReader(file, report, "prop") {}

private:
    bool isValidName(const xmlNode* element, const std::string& name, const NodePath& path) {
        if (!name.empty() && name.find('/') == std::string::npos)
            return true;
        problem(element, joined({"<", xmlName(element), "> in ", nodePathText(path),
                                 " needs a 'name' without '/'"}));
        return false;
    }

    ConfigNode* childGroup(const xmlNode* element, ConfigNode& node, const std::string& name,
                           const NodePath& childPath) override {
        // The message names the parent, so the last segment is cut off again; readGroup has just
        // appended it, so the path is never empty here.
        if (!isValidName(element, name, NodePath(childPath.begin(), childPath.end() - 1)))
            return nullptr;
        if (node.properties.count(name)) {
            problem(element, nodePathText(childPath) + " is declared as a key already");
            return nullptr;
        }
        // Creates the group or returns the one already there, so several elements or files can add
        // keys to the same group.
        return &node.groups[name];
    }

    void readLeaf(const xmlNode* element, ConfigNode& node, const NodePath& path) override {
        const std::string name = xmlAttribute(element, "name").value_or("");
        if (!isValidName(element, name, path))
            return;
        const std::string where = "key '" + name + "' of " + nodePathText(path);
        if (node.properties.count(name) || node.groups.count(name)) {
            problem(element, where + " is declared already");
            return;
        }
        const std::string typeName = xmlAttribute(element, "type").value_or("");
        const std::optional<ConfigType> type = configTypeFromName(typeName);
        if (!type) {
            problem(element, where + " has the unknown type '" + typeName + "'");
            return;
        }
        // A missing attribute means false; other spellings such as "1" or "True" are refused along
        // with the key.
        const std::string localized = xmlAttribute(element, "localized").value_or("false");
        if (localized != "true" && localized != "false") {
            problem(element, where + " has localized='" + localized + "', not true or false");
            return;
        }
        // The key starts without a value in any language.
        node.properties[name] = ConfigProperty{*type, localized == "true", {}};
    }
};

// Follows the path from the root, creating the groups that are missing: for the segments a and b
// it returns group b within group a. An empty path gives the root itself.
ConfigNode& lcl_createPath(ConfigNode& root, const NodePath& path) {
    ConfigNode* node = &root;
    for (const std::string& segment : path)
        node = &node->groups[segment];
    return *node;
}

} // namespace

void readSchemaFile(const std::filesystem::path& file, ConfigNode& root,
                    const ProblemReport& report) {
    std::optional<LayerFile> layer = openLayerFile(file, "schema", report);
    if (!layer)
        return;
    // The path is created before the walk, so the node exists even when the file declares nothing
    // in it.
    SchemaReader(file, report)
        .readGroup(layer->xml.root(), lcl_createPath(root, layer->rootPath), layer->rootPath);
}

} // namespace workbench
