// SPDX-License-Identifier: Apache-2.0
#include "DataReader.hxx"

#include "ConfigValue.hxx"
#include "LayerFile.hxx"

namespace workbench {

namespace {

// Fills in the values of keys that are already declared; it creates no group or key, so the
// schemas have to be read into the tree first. readDataFile opens the file, finds the node its
// root path names and starts the inherited readGroup there. That walk calls back childGroup to
// step into a nested group and readLeaf to check and store a value.
class DataReader final : public LayerFileReader {
public:
    DataReader(const std::filesystem::path& file, const ProblemReport& report)
        : LayerFileReader(file, report, "value") {}

private:
    ConfigNode* childGroup(const xmlNode* element, ConfigNode& node, const std::string& name,
                           const NodePath& childPath) override {
        auto it = node.groups.find(name);
        if (it != node.groups.end())
            return &it->second;
        problem(element, "no node " + nodePathText(childPath) + " is declared");
        return nullptr;
    }

    void readLeaf(const xmlNode* element, ConfigNode& node, const NodePath& path) override {
        const std::string name = xmlAttribute(element, "name").value_or("");
        const std::string where = "key '" + name + "' of " + nodePathText(path);
        ConfigProperty* property = node.property(name);
        if (!property) {
            problem(element, where + " is not declared");
            return;
        }
        // A value without a language passes for both kinds of key; only a language on a key that
        // is not localized is refused.
        const std::optional<std::string> language = xmlAttribute(element, "lang");
        if (language && !property->localized) {
            problem(element,
                    where + " is not localized but the value has lang='" + *language + "'");
            return;
        }
        const std::string text = xmlText(element);
        if (!utf8FitsTextLength(text)) {
            problem(element, "the value of " + where + " is " + tooLongForAValue());
            return;
        }
        std::optional<vost::Any> value = parseConfigValue(property->type, text);
        if (!value) {
            problem(element, "value '" + text + "' of " + where + " is not a valid " +
                                 configTypeName(property->type));
            return;
        }
        // A value with lang='de' is stored under "de", one without a language under the empty
        // string. Assigning replaces what an earlier file or element gave for the same language
        // and leaves the other languages alone.
        property->valuesByLanguage[language.value_or("")] = std::move(*value);
    }
};

} // namespace

void readDataFile(const std::filesystem::path& file, ConfigNode& root,
                  const ProblemReport& report) {
    std::optional<LayerFile> layer = openLayerFile(file, "data", report);
    if (!layer)
        return;
    ConfigNode* node = root.find(layer->rootPath);
    if (!node) {
        report(problemAt(file, xmlLine(layer->xml.root()),
                         "no node " + nodePathText(layer->rootPath) +
                             " is declared; the whole file is ignored"));
        return;
    }
    // The reader keeps references to the file and the report, so it is made and used within this
    // one statement.
    DataReader(file, report).readGroup(layer->xml.root(), *node, layer->rootPath);
}

} // namespace workbench
