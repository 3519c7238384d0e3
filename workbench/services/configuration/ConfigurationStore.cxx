// SPDX-License-Identifier: Apache-2.0
#include "ConfigurationStore.hxx"

#include "AtomicFile.hxx"
#include "ConfigLocale.hxx"
#include "DataReader.hxx"
#include "FileLock.hxx"
#include "ProfileWarning.hxx"
#include "SchemaReader.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iostream>
#include <new>
#include <set>

namespace workbench {

using namespace vost;

namespace {

// Holds the configuration in memory and answers reads from two sources: the installed tree, which
// is filled during construction and only read afterwards, and the user layer, which each commit
// replaces. A read tries both sources for one language after another. A commit checks its values,
// takes the mutex and then the lock file, merges the changes into a fresh reading of the user
// file, writes that, and only then takes it over in memory. The mutex guards the user layer, and
// methods ending in "Locked" need it held by their caller.
const NodePath LOCALE_NODE = {"org.velmoraine.Setup", "L10N"};
constexpr const char* LOCALE_KEY = "vmLocale";
constexpr const char* DEFAULT_LOCALE = "en-US";
constexpr const char* USER_LAYER_FILE = "user-configuration.xml";
constexpr const char* USER_LAYER_LOCK = "user-configuration.lock";

std::vector<std::filesystem::path> lcl_filesEndingWith(const std::filesystem::path& folder,
                                                       const std::string& suffix) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception; loadInstalledLayers reports missing folders itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().ends_with(suffix))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the files load in the same order on every
    // start.
    std::sort(files.begin(), files.end());
    return files;
}

[[noreturn]] void lcl_noSuchKey(const NodePath& node, const std::string& name) {
    throw NoSuchElementException(
        OUString::fromUtf8("no key '" + name + "' in " + nodePathText(node)));
}

} // namespace

ConfigurationStore::ConfigurationStore(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)), m_aReport(journalingProblemReport(*m_pContext)) {
    // The order matters: user values are checked against the installed declarations, and the
    // language is read last because either source may supply it.
    loadInstalledLayers();
    loadUserLayer();
    m_aLanguage = storedLocale();
}

// An empty path means that the host has no profile: loading then skips the user layer, and a
// commit fails.
std::filesystem::path ConfigurationStore::userLayerFile(const HostSetup& setup) {
    return setup.profileDir.empty() ? std::filesystem::path() : setup.profileDir / USER_LAYER_FILE;
}

void ConfigurationStore::loadInstalledLayers() {
    const auto& folders = m_pContext->setup.installedConfigDirs;
    for (const std::filesystem::path& folder : folders) {
        // A missing folder is reported but does not stop the start; the other folders still load.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            m_aReport(problemAt(folder, 0, "the installed configuration folder does not exist"));
    }
    // Every schema first, so that a layer may give values to keys another layer declares.
    for (const std::filesystem::path& folder : folders)
        for (const std::filesystem::path& file : lcl_filesEndingWith(folder, ".schema.xml"))
            readSchemaFile(file, m_aInstalled, m_aReport);
    for (const std::filesystem::path& folder : folders)
        for (const std::filesystem::path& file : lcl_filesEndingWith(folder, ".data.xml"))
            readDataFile(file, m_aInstalled, m_aReport);
}

void ConfigurationStore::loadUserLayer() {
    const std::filesystem::path file = userLayerFile(m_pContext->setup);
    if (file.empty())
        return;
    // The flag is not acted on here, so a damaged file stays in place until a commit has to
    // replace it; latestUserLayerLocked then moves it aside.
    bool damaged = false;
    UserLayer layer = UserLayer::load(file, m_aReport, damaged);
    validateUserLayer(layer, m_aReport);
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aUserLayer = std::move(layer);
}

// Takes the layer by non-const reference because checkUserValue fills in each entry's typed value.
// Entries with a problem stay in the layer without one, so reads pass over them while a later
// commit still carries them along.
void ConfigurationStore::validateUserLayer(UserLayer& layer, const ProblemReport& report) const {
    const std::filesystem::path file = userLayerFile(m_pContext->setup);
    for (auto& [key, entry] : layer.entries)
        if (const std::optional<std::string> problem = checkUserValue(key, entry))
            report(problemAt(file, entry.line, *problem + "; the value is kept but not used"));
}

// Gives the first problem found, or nothing once `entry.value` is set. The tests build on each
// other: the declaration must be found before the language and type can be compared, and the text
// is parsed last.
std::optional<std::string> ConfigurationStore::checkUserValue(const UserLayer::Key& key,
                                                              UserLayer::Entry& entry) const {
    const auto& [nodeText, name, language] = key;
    const std::string where = "key '" + name + "' of " + nodeText;
    const std::optional<NodePath> node = parseNodePath(nodeText);
    const ConfigNode* group = node ? m_aInstalled.find(*node) : nullptr;
    const ConfigProperty* property = group ? group->property(name) : nullptr;
    if (!property)
        return where + " is not declared";
    // Equal flags are the two wrong cases: localized with an empty language (true, true), and not
    // localized with a language given (false, false).
    if (property->localized == language.empty())
        return where + (property->localized ? " is localized but the value has no lang"
                                            : " is not localized but the value has a lang");
    if (entry.type != configTypeName(property->type))
        return "value of " + where + " has type '" + entry.type + "', declared is '" +
               configTypeName(property->type) + "'";
    entry.value = parseConfigValue(property->type, entry.text);
    if (!entry.value)
        return "value '" + entry.text + "' of " + where + " is not a valid " + entry.type;
    return std::nullopt;
}

bool ConfigurationStore::hasNode(const NodePath& path) const {
    return m_aInstalled.find(path) != nullptr;
}

// A name declared both as a group and as a key counts as a group.
ConfigurationStore::ElementKind ConfigurationStore::elementKind(const NodePath& node,
                                                                const std::string& name) const {
    const ConfigNode* group = m_aInstalled.find(node);
    if (!group)
        return ElementKind::None;
    if (group->groups.count(name))
        return ElementKind::Group;
    return group->properties.count(name) ? ElementKind::Property : ElementKind::None;
}

// Lists the groups first and then the keys, each in the sorted order of its map; an unknown node
// gives an empty sequence.
Sequence<OUString> ConfigurationStore::elementNames(const NodePath& node) const {
    std::vector<OUString> names;
    if (const ConfigNode* group = m_aInstalled.find(node)) {
        for (const auto& entry : group->groups)
            names.push_back(OUString::fromUtf8(entry.first));
        for (const auto& entry : group->properties)
            names.push_back(OUString::fromUtf8(entry.first));
    }
    return Sequence<OUString>(names.data(), static_cast<std::int32_t>(names.size()));
}

// The reference stays valid because the installed tree does not change after construction, which
// is also why callers may use this without the mutex.
const ConfigProperty& ConfigurationStore::declaredProperty(const NodePath& node,
                                                           const std::string& name) const {
    const ConfigNode* group = m_aInstalled.find(node);
    const ConfigProperty* property = group ? group->property(name) : nullptr;
    if (!property)
        lcl_noSuchKey(node, name);
    return *property;
}

Any ConfigurationStore::value(const NodePath& node, const std::string& name) const {
    const ConfigProperty& property = declaredProperty(node, name);
    std::lock_guard<std::mutex> guard(m_aMutex);
    return valueLocked(node, name, property);
}

// Takes the mutex for callers that do not hold it. A std::mutex must not be locked twice by one
// thread, hence the separate Locked variant.
std::string ConfigurationStore::storedLocale() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return storedLocaleLocked();
}

namespace {

// Walks the whole tree below `node`. The set drops repeats and sorts the languages; texts given
// without a language are left out.
void lcl_collectLanguages(const ConfigNode& node, std::set<std::string>& languages) {
    for (const auto& [name, property] : node.properties)
        for (const auto& [language, value] : property.valuesByLanguage)
            if (!language.empty())
                languages.insert(language);
    for (const auto& [name, group] : node.groups)
        lcl_collectLanguages(group, languages);
}

} // namespace

std::vector<std::string> ConfigurationStore::installedLanguages() const {
    std::set<std::string> languages;
    lcl_collectLanguages(m_aInstalled, languages);
    return {languages.begin(), languages.end()};
}

std::string ConfigurationStore::storedLocaleLocked() const {
    const ConfigNode* group = m_aInstalled.find(LOCALE_NODE);
    const ConfigProperty* property = group ? group->property(LOCALE_KEY) : nullptr;
    OUString locale;
    // A localized key would be searched by m_aLanguage, which is itself set from this result, so
    // only a plain key is used. An undeclared, unset or empty one leads to the default.
    if (property && !property->localized)
        valueLocked(LOCALE_NODE, LOCALE_KEY, *property).extract(locale);
    return locale.isEmpty() ? DEFAULT_LOCALE : locale.toUtf8();
}

// Language outranks source. With m_aLanguage "de-CH" the order is user "de-CH", installed "de-CH",
// user "de", installed "de" and so on, so an installed "de-CH" text wins over a user's "de" text.
// A plain key is looked up under "" alone, and a key without any value gives an empty Any.
Any ConfigurationStore::valueLocked(const NodePath& node, const std::string& name,
                                    const ConfigProperty& property) const {
    const std::string nodeText = nodePathText(node);
    const std::vector<std::string> languages =
        property.localized ? localeFallbacks(m_aLanguage) : std::vector<std::string>{""};
    for (const std::string& language : languages) {
        auto user = m_aUserLayer.entries.find({nodeText, name, language});
        // An entry that failed validation has no value, so the search goes on to the installed
        // one.
        if (user != m_aUserLayer.entries.end() && user->second.value)
            return *user->second.value;
        auto installed = property.valuesByLanguage.find(language);
        if (installed != property.valuesByLanguage.end())
            return installed->second;
    }
    return Any();
}

// Raises for the first test that fails, NoSuchElementException for an undeclared key and
// IllegalArgumentException for a value that cannot be kept. Nothing is changed, so it can run
// before any lock is taken.
void ConfigurationStore::checkReplacement(const NodePath& node, const std::string& name,
                                          const Any& value) const {
    const ConfigProperty& property = declaredProperty(node, name);
    const std::string where = "key '" + name + "' of " + nodePathText(node);
    if (!fitsConfigType(property.type, value))
        throw IllegalArgumentException(
            OUString::fromUtf8("a value of type '" + value.getValueType().getName() +
                               "' does not fit " + where + ", declared as " +
                               configTypeName(property.type)),
            {}, 1);
    if (!isStorableValue(value))
        throw IllegalArgumentException(
            OUString::fromUtf8("the text for " + where +
                               " holds a character that a configuration file cannot keep"),
            {}, 1);
    if (!fitsTextLength(value))
        throw IllegalArgumentException(
            OUString::fromUtf8("the text for " + where + " is " + tooLongForAValue()), {}, 1);
}

// Stores all changes or none. The mutex is held through the file work, so readers wait until the
// new layer is in place or the commit has failed.
void ConfigurationStore::commit(const NodePath& node, const Changes& changes) {
    // Every change is checked before the file is touched; one bad value refuses the whole commit,
    // and its exception is not reported as a storage failure.
    for (const auto& [name, value] : changes)
        checkReplacement(node, name, value);
    const std::string nodeText = nodePathText(node);
    const std::filesystem::path file = userLayerFile(m_pContext->setup);
    std::lock_guard<std::mutex> guard(m_aMutex);
    try {
        if (file.empty())
            throw std::runtime_error("the host has no profile folder");
        // The lock file lies in this folder, so the folder must exist before the lock can be
        // taken.
        std::filesystem::create_directories(file.parent_path());
        // Held from the reading to the end of the writing; otherwise another process could commit
        // in between and lose its changes to this one.
        FileLock writers(file.parent_path() / USER_LAYER_LOCK);
        // Starting from the file rather than from memory keeps what other processes have stored
        // since this one last read it.
        UserLayer updated = latestUserLayerLocked();
        const std::string& locale = m_aLanguage;
        for (const auto& [name, value] : changes) {
            const ConfigProperty& property = declaredProperty(node, name);
            // A localized change is stored for the language in use only; the user's texts in other
            // languages stay.
            const std::string language = property.localized ? locale : std::string();
            // The line is 0 because the entry does not come from a place in a file. The typed
            // value is stored beside its text, so reads can use it without parsing.
            updated.entries[{nodeText, name, language}] = UserLayer::Entry{
                configTypeName(property.type), formatConfigValue(property.type, value), 0, value};
        }
        writeFileAtomically(file, updated.serialize());
        // Done only after the write has succeeded, so a failed commit leaves readers with the
        // earlier values.
        m_aUserLayer = std::move(updated);
    } catch (const std::bad_alloc&) {
        // This handler must stand before the next one, since bad_alloc is a std::exception too;
        // running out of memory passes on unwrapped and is not reported as a storage failure.
        throw;
    } catch (const std::exception& error) {
        // The person is told and the caller gets the same message, both in the outer exception and
        // in the IOException it wraps.
        const OUString message = OUString::fromUtf8(reportNotStored(describeFileFailure(error)));
        throw WrappedTargetException(message, {}, Any(IOException(message)));
    }
}

std::string ConfigurationStore::reportNotStored(const std::string& reason) const {
    // Components drop a failed commit, as they may; the person learns of it here, whoever
    // committed.
    const std::string message = "cannot store the configuration: " + reason;
    m_pContext->note("Configuration.notStored", reason);
    std::cerr << "configuration: " << message << '\n';
    // Without a profile folder there is no profile to warn about, so the journal and the error
    // stream have to do.
    if (!m_pContext->setup.profileDir.empty())
        ProfileWarning::of(*m_pContext).cannotWrite(*m_pContext, message);
    return message;
}

// Needs the mutex and the lock file held, since it may move the user file away and may copy the
// layer in memory.
UserLayer ConfigurationStore::latestUserLayerLocked() {
    const std::filesystem::path file = userLayerFile(m_pContext->setup);
    // What is wrong with the file was reported when this process started, or is reported now
    // by the move below; reading it again must not repeat it on every commit.
    const ProblemReport quiet = [](const std::string&) {};
    bool damaged = false;
    UserLayer onDisk = UserLayer::load(file, quiet, damaged);
    if (!damaged) {
        // What was just read has texts only; without this step the values would be missing once
        // the result becomes the layer in memory.
        validateUserLayer(onDisk, quiet);
        return onDisk;
    }
    // Moved rather than overwritten, so that the person's settings can still be recovered by hand.
    // If the move fails, the exception ends the commit before anything is written.
    const std::filesystem::path aside = keepFileAside(file);
    m_pContext->note("Configuration.keptAside", aside.string());
    std::cerr << "configuration: " << file.string() << " could not be read; it is kept as "
              << aside.string() << '\n';
    // The values this process already holds become the base of the new file, so the commit does
    // not reduce it to its own changes.
    return m_aUserLayer;
}

} // namespace workbench
