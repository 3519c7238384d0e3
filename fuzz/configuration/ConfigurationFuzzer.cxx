// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the configuration readers as a file. The first byte picks the
// reader: schema, installed data, or user layer; every problem must be reported, never crash.
#include <services/configuration/ConfigTree.hxx>
#include <services/configuration/DataReader.hxx>
#include <services/configuration/SchemaReader.hxx>
#include <services/configuration/UserLayer.hxx>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-config-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        return std::filesystem::path(folder) / "input.xml";
    }();
    return file;
}

/// A tree with a localized key and keys of every type, for the data reader to fill.
workbench::ConfigNode declaredTree() {
    workbench::ConfigNode root;
    workbench::ConfigNode& values = root.groups["test.Fuzz"].groups["Values"];
    values.properties["Text"] = {workbench::ConfigType::String, false, {}};
    values.properties["Label"] = {workbench::ConfigType::String, true, {}};
    values.properties["Count"] = {workbench::ConfigType::Int, false, {}};
    values.properties["On"] = {workbench::ConfigType::Boolean, false, {}};
    values.properties["Ratio"] = {workbench::ConfigType::Double, false, {}};
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    const workbench::ProblemReport ignore = [](const std::string&) {};
    workbench::ConfigNode tree = declaredTree();
    switch (data[0] % 3) {
    case 0:
        workbench::readSchemaFile(scratchFile(), tree, ignore);
        break;
    case 1:
        workbench::readDataFile(scratchFile(), tree, ignore);
        break;
    default: {
        bool damaged = false;
        workbench::UserLayer layer = workbench::UserLayer::load(scratchFile(), ignore, damaged);
        // What was read must survive a rewrite.
        std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc) << layer.serialize();
        workbench::UserLayer again = workbench::UserLayer::load(scratchFile(), ignore, damaged);
        if (damaged || again.entries.size() != layer.entries.size())
            std::abort();
        break;
    }
    }
    return 0;
}
