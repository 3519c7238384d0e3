// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <TestHost.hxx>

#include <fstream>
#include <string>

namespace testing_support {

/// Writes `content` to `file`, replacing what was there.
inline void writeTextFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A stand-in host with the installed layers plus one more folder that a test fills, on a
/// profile of its own. start() (again) starts a host on the files as they are then.
class HostWithExtraLayer {
public:
    const std::filesystem::path& layerDir() const { return m_aLayer.path(); }
    const std::filesystem::path& profileDir() const { return m_aProfile.path(); }
    void writeLayerFile(const std::string& name, const std::string& content) const {
        writeTextFile(m_aLayer.path() / name, content);
    }
    workbench::StandInHost start() const {
        workbench::HostSetup setup = installedSetup(m_aProfile.path());
        setup.installedConfigDirs.push_back(m_aLayer.path());
        return workbench::createStandInHost(setup);
    }

private:
    TempDir m_aLayer;
    TempDir m_aProfile;
};

} // namespace testing_support
