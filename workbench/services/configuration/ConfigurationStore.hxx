// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigTree.hxx"
#include "ProblemReport.hxx"
#include "UserLayer.hxx"

#include "../core/HostContext.hxx"

#include <vost/Any.hxx>
#include <vost/OUString.hxx>
#include <vost/Sequence.hxx>

#include <map>
#include <memory>
#include <mutex>

namespace workbench {

/// The configuration of one stand-in host: the installed layers, read once at start-up, and the
/// user layer in the profile folder, which holds the user's changes and is rewritten on every
/// commit. The installed tree never changes after start-up; the user layer is guarded by a
/// mutex, so the store may be used from several threads at once.
class ConfigurationStore {
public:
    enum class ElementKind { None, Group, Property };
    using Changes = std::map<std::string, vost::Any>;

    explicit ConfigurationStore(std::shared_ptr<HostContext> context);

    static std::filesystem::path userLayerFile(const HostSetup& setup);

    bool hasNode(const NodePath& path) const;
    ElementKind elementKind(const NodePath& node, const std::string& name) const;
    vost::Sequence<vost::OUString> elementNames(const NodePath& node) const;
    /// The value of a key, in the host's locale where it is localized; a void Any when no
    /// layer gives it one. Raises NoSuchElementException for a key the node lacks.
    vost::Any value(const NodePath& node, const std::string& name) const;
    /// Raises NoSuchElementException or IllegalArgumentException when `value` cannot become
    /// the value of the key.
    void checkReplacement(const NodePath& node, const std::string& name,
                          const vost::Any& value) const;
    /// Makes `changes` part of the user layer and writes it to disk before returning. The
    /// layer is read again first, under a lock that other processes of the host take too, so
    /// that their changes to other keys are kept. Raises WrappedTargetException, and changes
    /// nothing, when the layer cannot be written; that is reported to the person too
    /// ("Configuration.notStored" and standard error), since a component may drop the failure.
    void commit(const NodePath& node, const Changes& changes);

    /// The language localized texts are read and written in: the host's locale as it was when
    /// the host started. As in a suite's own language setting, a locale committed later holds
    /// from the next start; switching the texts under open windows would leave their labels
    /// and what the add-on compares them with in two languages.
    const std::string& language() const { return m_aLanguage; }
    /// The locale stored for the next start ("vmLocale").
    std::string storedLocale() const;
    /// Every language the installed layers give a text in, sorted.
    std::vector<std::string> installedLanguages() const;

private:
    void loadInstalledLayers();
    void loadUserLayer();
    /// Checks each user value against its declaration; reports and leaves out those that fail.
    void validateUserLayer(UserLayer& layer, const ProblemReport& report) const;
    /// Sets the entry's value when it fits its key's declaration; otherwise says why not.
    std::optional<std::string> checkUserValue(const UserLayer::Key& key,
                                              UserLayer::Entry& entry) const;
    /// The user layer as the file holds it now; a file that cannot be read in full is moved
    /// aside, and what this process read of it at start-up is used.
    UserLayer latestUserLayerLocked();
    /// Tells the person that a commit failed and why; gives the message.
    std::string reportNotStored(const std::string& reason) const;
    const ConfigProperty& declaredProperty(const NodePath& node, const std::string& name) const;
    std::string storedLocaleLocked() const;
    vost::Any valueLocked(const NodePath& node, const std::string& name,
                          const ConfigProperty& property) const;

    std::shared_ptr<HostContext> m_pContext;
    ProblemReport m_aReport;
    ConfigNode m_aInstalled;
    /// Guards the user layer and the language: the configuration is read and written on any thread.
    mutable std::mutex m_aMutex;
    UserLayer m_aUserLayer;
    std::string m_aLanguage;
};

} // namespace workbench
