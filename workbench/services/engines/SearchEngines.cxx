// SPDX-License-Identifier: Apache-2.0
#include "SearchEngines.hxx"

#include "EngineListFile.hxx"
#include "EngineTemplates.hxx"

#include "../configuration/AtomicFile.hxx"
#include "../configuration/ConfigurationStore.hxx"
#include "../configuration/FileLock.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iostream>

namespace workbench {

using namespace vost;

namespace {

constexpr const char* ADDED_ENGINES_FILE = "search-engines.xml";
constexpr const char* ADDED_ENGINES_LOCK = "search-engines.lock";
constexpr const char* INSTALLED_ENGINES = "engines/engines.xml";

/// Where the add-on reads its pages: nothing about how it reads them changes with engines.
const NodePath ADDON_PAGES = {"org.velmoraine.Office.Custom.TrevikOptions", "Toolbar"};
constexpr const char* SEARCH_PAGE_KEY = "SearchWebPage";
constexpr const char* START_PAGE_KEY = "StartWebPage";

// The result points into `engines` itself, so it holds only until that vector is changed or
// replaced. An empty list or an unknown name gives nullptr.
const SearchEngine* lcl_named(const std::vector<SearchEngine>& engines, std::string_view name) {
    const auto it = std::find_if(engines.begin(), engines.end(), [&](const SearchEngine& engine) {
        return sameEngineName(engine.name, name);
    });
    return it == engines.end() ? nullptr : &*it;
}

} // namespace

// The file's path is read through m_pContext because `context` has been moved from by then, so
// m_pContext must stay declared before m_aAddedFile. The installed engines load first: loadAdded
// compares names with them.
SearchEngines::SearchEngines(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)), m_aAddedFile(addedEnginesFile(m_pContext->setup)) {
    loadInstalled();
    loadAdded();
}

// An empty path stands for a host without a profile folder: addedFileExists then finds nothing to
// read, and update refuses to save.
std::filesystem::path SearchEngines::addedEnginesFile(const HostSetup& setup) {
    return setup.profileDir.empty() ? std::filesystem::path()
                                    : setup.profileDir / ADDED_ENGINES_FILE;
}

void SearchEngines::report(const std::string& problem) {
    m_pContext->note("SearchEngines.problem", problem);
    std::cerr << "search engines: " << problem << '\n';
}

// A failure here is only reported: m_aInstalled stays empty and the file is left where it is,
// unlike a damaged profile file. No added engine then clashes with an installed name, and remove
// has no engine to fall back on.
void SearchEngines::loadInstalled() {
    if (m_pContext->setup.addonDataDir.empty())
        return;
    std::string problem;
    if (auto engines = EngineListFile::read(m_pContext->setup.addonDataDir / INSTALLED_ENGINES,
                                            problem, XmlSource::Installed))
        m_aInstalled = std::move(*engines);
    else
        report(problem);
}

void SearchEngines::loadAdded() {
    if (!addedFileExists())
        return;
    std::string problem;
    if (std::optional<std::vector<SearchEngine>> engines =
            EngineListFile::read(m_aAddedFile, problem, XmlSource::Profile))
        m_aAdded = withoutInstalledNames(std::move(*engines), true);
    else
        keepDamagedFileAside(problem);
}

bool SearchEngines::addedFileExists() const {
    // symlink_status does not follow a link, so a dangling one counts as a file that exists. So
    // does a path whose status cannot be determined, since only not_found means absent; such a
    // file goes to the reader instead of being taken for an empty list.
    std::error_code error;
    return !m_aAddedFile.empty() && std::filesystem::symlink_status(m_aAddedFile, error).type() !=
                                        std::filesystem::file_type::not_found;
}

// A clash is reported at the start only; latestAdded passes false, so that each later change does
// not report it again. As update writes back what this returns, a clashing engine also leaves the
// file with the next successful change.
std::vector<SearchEngine> SearchEngines::withoutInstalledNames(std::vector<SearchEngine> engines,
                                                               bool bReport) {
    std::vector<SearchEngine> usable;
    for (SearchEngine& engine : engines)
        if (!lcl_named(m_aInstalled, engine.name))
            usable.push_back(std::move(engine));
        else if (bReport)
            report(problemAt(m_aAddedFile, 0,
                             "the added engine '" + engine.name +
                                 "' has the name of one the add-on installs; it is left out"));
    return usable;
}

// Either the file is moved and m_aBlocked stays empty, or m_aBlocked gets the reason and update
// refuses every change from then on. Nothing resets m_aBlocked, so only a new SearchEngines object
// can save again.
void SearchEngines::keepDamagedFileAside(const std::string& problem) {
    report(problem);
    try {
        const std::filesystem::path aside = keepFileAside(m_aAddedFile);
        m_pContext->note("SearchEngines.keptAside", aside.string());
        std::cerr << "search engines: " << m_aAddedFile.string()
                  << " could not be read; it is kept as " << aside.string()
                  << ", and the host starts without added engines\n";
    } catch (const std::system_error& failure) {
        m_aBlocked = problem + "; it could not be kept aside (" + failure.what() +
                     "), so no engine can be added or removed";
        report(m_aBlocked);
    }
}

// An installed engine wins over an added one. A pointer to an added engine ends with the next
// successful add or remove, which replaces m_aAdded; the installed list does not change after
// construction.
const SearchEngine* SearchEngines::find(std::string_view name) const {
    const SearchEngine* engine = lcl_named(m_aInstalled, name);
    return engine ? engine : lcl_named(m_aAdded, name);
}

bool SearchEngines::isInstalled(std::string_view name) const {
    return lcl_named(m_aInstalled, name) != nullptr;
}

std::string SearchEngines::currentSearchPage() const {
    // The store is held weakly: once it is gone, the page is empty, just as when the add-on's
    // configuration is missing.
    const std::shared_ptr<const ConfigurationStore> store =
        m_pContext->services.configuration.lock();
    OUString searchPage;
    try {
        if (store)
            store->value(ADDON_PAGES, SEARCH_PAGE_KEY).extract(searchPage);
    } catch (const NoSuchElementException&) {
        // The add-on's configuration is not installed: it has no search page.
    }
    return searchPage.toUtf8();
}

// Engines are matched by template, not by name. If two share a template, the first one is
// returned, with installed engines before added ones. An empty page matches none, even an engine
// whose own template is empty.
const SearchEngine* SearchEngines::current() const {
    const std::string page = currentSearchPage();
    for (const auto* engines : {&m_aInstalled, &m_aAdded})
        for (const SearchEngine& engine : *engines)
            if (!page.empty() && engine.searchTemplate == page)
                return &engine;
    return nullptr;
}

// The choice is journaled before it is tried, so a failed one is in the journal too.
void SearchEngines::use(const SearchEngine& engine) {
    m_pContext->note("SearchEngines.userChooses", engine.name);
    const std::shared_ptr<ConfigurationStore> store = m_pContext->services.userSettings.lock();
    if (!store)
        throw SearchEngineError("the host's configuration is closed");
    // Both pages go into one commit call, so that the logo's page and the results page belong to
    // the same engine.
    store->commit(ADDON_PAGES, {{SEARCH_PAGE_KEY, Any(OUString::fromUtf8(engine.searchTemplate))},
                                {START_PAGE_KEY, Any(OUString::fromUtf8(engine.startPage))}});
}

void SearchEngines::add(const SearchEngine& engine) {
    // The names are checked inside the change, against the list just read under the lock, so a
    // name that another process added meanwhile is found as well. Throwing here skips the write.
    update([&](std::vector<SearchEngine>& added) {
        const SearchEngine* taken = lcl_named(m_aInstalled, engine.name);
        if (taken)
            throw SearchEngineError("there is an engine named " + taken->name + " already");
        if ((taken = lcl_named(added, engine.name)))
            throw SearchEngineError("there is an engine named " + taken->name +
                                    " already; `engine remove " + taken->name +
                                    "` removes it first");
        added.push_back(engine);
    });
}

const SearchEngine* SearchEngines::remove(std::string_view name) {
    if (isInstalled(name))
        throw SearchEngineError("the engine " + std::string(name) +
                                " is installed with the add-on and cannot be removed");
    // This must be settled before update, which replaces m_aAdded and would leave `inUse` pointing
    // into the old list.
    const SearchEngine* inUse = current();
    const bool bInUse = inUse && sameEngineName(inUse->name, name);
    update([&](std::vector<SearchEngine>& added) {
        const SearchEngine* engine = lcl_named(added, name);
        if (!engine)
            throw SearchEngineError("there is no added engine named " + std::string(name));
        // `engine` points into `added`, so the difference is its index: for the third engine it is
        // 2, and begin() + 2 is erased.
        added.erase(added.begin() + (engine - added.data()));
    });
    // nullptr means that no other engine was chosen: the removed one was not in use, or there is
    // no installed engine to take its place and the configured pages stay as they are.
    if (!bInUse || m_aInstalled.empty())
        return nullptr;
    use(m_aInstalled.front());
    return &m_aInstalled.front();
}

void SearchEngines::update(const std::function<void(std::vector<SearchEngine>&)>& change) {
    if (m_aAddedFile.empty())
        throw SearchEngineError("the host has no profile folder to keep engines in");
    if (!m_aBlocked.empty())
        throw SearchEngineError(m_aBlocked);
    try {
        // The lock is held until the block ends, so reading, changing and writing are one step for
        // other processes that take it. It is a file of its own, so moving a damaged list aside
        // does not move the lock.
        const FileLock writers(m_aAddedFile.parent_path() / ADDED_ENGINES_LOCK);
        std::vector<SearchEngine> added = latestAdded();
        change(added);
        writeFileAtomically(m_aAddedFile, EngineListFile::serialize(added));
        // The list in memory follows only after the write has succeeded; an exception before this
        // line leaves m_aAdded as it was.
        m_aAdded = std::move(added);
    } catch (const std::system_error& failure) {
        // Only system errors are reworded here; a SearchEngineError raised by `change` or
        // latestAdded is no system_error and passes through unchanged.
        throw SearchEngineError("the engines cannot be kept in " + m_aAddedFile.string() + ": " +
                                failure.what());
    }
}

// A missing file means an empty list, not m_aAdded: if the file was deleted while the host ran,
// the next change starts from nothing. Called from update, with the lock held.
std::vector<SearchEngine> SearchEngines::latestAdded() {
    if (!addedFileExists())
        return {};
    std::string problem;
    if (std::optional<std::vector<SearchEngine>> engines =
            EngineListFile::read(m_aAddedFile, problem, XmlSource::Profile))
        return withoutInstalledNames(std::move(*engines), false);
    // Damaged since the host started (it is kept aside at the start otherwise).
    keepDamagedFileAside(problem);
    // update has already checked that m_aBlocked was empty, so a reason found here means that the
    // move has just failed and the file must not be overwritten.
    if (!m_aBlocked.empty())
        throw SearchEngineError(m_aBlocked);
    return m_aAdded;
}

} // namespace workbench
