// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SearchEngine.hxx"

#include "../core/HostContext.hxx"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace workbench {

/// Why a choice of engines could not be made; the message says what to do instead.
struct SearchEngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The host's options page for the add-on's search engines. The engines are those the add-on
/// installs ("<add-on data>/engines/engines.xml"; the first is the one its configuration
/// installs) and those the person added, kept in the profile as "search-engines.xml". Choosing
/// one commits its search page and start page to the user layer of the configuration, where the
/// add-on reads them ("SearchWebPage", "StartWebPage" of its Toolbar group); the installed
/// values stay below, for a profile without a choice.
///
/// A profile file that cannot be read is reported when the host starts ("SearchEngines.problem",
/// "file:line: what", and on standard error) and moved aside as
/// "search-engines.unreadable-<n>.xml" ("SearchEngines.keptAside"); the host goes on without
/// added engines. If it cannot be moved, nothing is written over it. Used from the host's one
/// user-interface thread.
class SearchEngines {
public:
    explicit SearchEngines(std::shared_ptr<HostContext> context);

    static std::filesystem::path addedEnginesFile(const HostSetup& setup);

    const std::vector<SearchEngine>& installed() const { return m_aInstalled; }
    const std::vector<SearchEngine>& added() const { return m_aAdded; }
    /// The engine of that name, ignoring the case of ASCII letters; nullptr for none.
    const SearchEngine* find(std::string_view name) const;
    bool isInstalled(std::string_view name) const;
    /// The engine whose search page the configuration holds now; nullptr when it is none of
    /// them (a page the person set up some other way).
    const SearchEngine* current() const;
    /// The search page the add-on reads now; empty when it has none.
    std::string currentSearchPage() const;

    /// Commits the engine's pages; journaled as "SearchEngines.userChooses <name>". Raises what
    /// the configuration's commit raises, SearchEngineError once the host has closed.
    void use(const SearchEngine& engine);
    /// Keeps `engine` in the profile, beside what other processes of the host added meanwhile.
    /// SearchEngineError when its name is taken or the profile cannot be written (nothing
    /// changes then).
    void add(const SearchEngine& engine);
    /// Removes an added engine from the profile; if it was the one in use, the first installed
    /// one is chosen instead, and returned. SearchEngineError for an installed engine or an
    /// unknown name.
    const SearchEngine* remove(std::string_view name);

private:
    void loadInstalled();
    void loadAdded();
    bool addedFileExists() const;
    /// `engines` without those named as an installed one, which the add-on's engines win.
    std::vector<SearchEngine> withoutInstalledNames(std::vector<SearchEngine> engines,
                                                    bool bReport);
    void keepDamagedFileAside(const std::string& problem);
    void report(const std::string& problem);
    /// Changes the profile's file under a lock that other processes of the host take too: read
    /// again first, so that what another one added or removed meanwhile is kept, changed, then
    /// written atomically. What `change` raises leaves everything as it was.
    void update(const std::function<void(std::vector<SearchEngine>&)>& change);
    /// The added engines as the file holds them now; a file damaged since the start is kept
    /// aside, and this host's list is used.
    std::vector<SearchEngine> latestAdded();

    std::shared_ptr<HostContext> m_pContext;
    const std::filesystem::path m_aAddedFile;
    std::vector<SearchEngine> m_aInstalled;
    std::vector<SearchEngine> m_aAdded;
    /// Why nothing can be saved: the damaged file that could not be moved aside.
    std::string m_aBlocked;
};

} // namespace workbench
