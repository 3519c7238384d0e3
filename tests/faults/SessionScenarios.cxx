// SPDX-License-Identifier: Apache-2.0
// The workbench's scripted sessions as sweep scenarios, found in the sessions folder as the
// end-to-end tests find them.
#include "SessionScenario.hxx"

#include <algorithm>
#include <array>
#include <fstream>

namespace fault_sweep {

namespace {

/// Sessions about a start without the add-on: the sweep has nothing of the add-on to fail; and
/// one about a URL handler that never ends, which each run would wait for.
constexpr std::array<std::string_view, 2> WITHOUT_THE_ADDON{"startup_problems",
                                                            "url_handler_timeout"};

std::vector<std::string> argumentsOf(const std::filesystem::path& rOptionsFile) {
    std::vector<std::string> aArguments;
    std::ifstream aIn(rOptionsFile);
    for (std::string aLine; std::getline(aIn, aLine);)
        if (!aLine.empty())
            aArguments.push_back(aLine);
    return aArguments;
}

std::vector<SessionScenario> scenariosIn(const std::filesystem::path& rFolder) {
    std::vector<SessionScenario> aScenarios;
    for (const std::filesystem::directory_entry& rEntry :
         std::filesystem::directory_iterator(rFolder)) {
        const std::filesystem::path aScript = rEntry.path();
        const std::string aName = aScript.stem().string();
        if (aScript.extension() != ".commands" || aName.ends_with(".2") ||
            std::find(WITHOUT_THE_ADDON.begin(), WITHOUT_THE_ADDON.end(), aName) !=
                WITHOUT_THE_ADDON.end())
            continue;
        SessionScenario aScenario{aName, {aScript}, argumentsOf(rFolder / (aName + ".options"))};
        if (const auto aSecond = rFolder / (aName + ".2.commands"); exists(aSecond))
            aScenario.scripts.push_back(aSecond);
        aScenarios.push_back(std::move(aScenario));
    }
    std::sort(aScenarios.begin(), aScenarios.end(),
              [](const auto& rA, const auto& rB) { return rA.name < rB.name; });
    return aScenarios;
}

} // namespace

const std::vector<SessionScenario>& sessionScenarios() {
    static const std::vector<SessionScenario> aScenarios = scenariosIn(E2E_SESSIONS_DIR);
    return aScenarios;
}

const SessionScenario* findSessionScenario(std::string_view name) {
    const auto& rAll = sessionScenarios();
    const auto it =
        std::find_if(rAll.begin(), rAll.end(),
                     [name](const SessionScenario& rScenario) { return rScenario.name == name; });
    return it == rAll.end() ? nullptr : &*it;
}

} // namespace fault_sweep
