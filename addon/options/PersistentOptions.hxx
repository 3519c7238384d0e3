// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Mutex.hxx>
#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/XMultiServiceFactory.hxx>

namespace vost {
struct XNameAccess;
}

/// The add-on's persistent options: its own node of the host's configuration. Opened on first
/// use; every failure reads as an empty string or a write that does nothing. Its own mutex is
/// held while it calls the host's configuration, so threads that share the store take turns.
class PersistentOptions : public vost::BaseMutex {
public:
    explicit PersistentOptions(const vost::Reference<vost::XMultiServiceFactory>& rServMgr);
    ~PersistentOptions();
    PersistentOptions(const PersistentOptions&) = delete;
    PersistentOptions& operator=(const PersistentOptions&) = delete;

    vost::OUString getSearchButtonState() const;
    vost::OUString getSearchWebPage() const;
    vost::OUString getDefinitionSearchWebPage() const;
    vost::OUString getDesktopSearchWebPage() const;
    vost::OUString getStartWebPage() const;
    void setSearchButtonState(const vost::OUString& aSearchButtonState);
    /// A label of the Strings group, by its ASCII key.
    vost::OUString getString(const char* pIdentifier) const;

private:
    vost::OUString getNodeValue(const vost::OUString& aNodeName) const;
    void setNodeValue(const vost::OUString& aNodeName, const vost::OUString& aValue);
    bool initializeConfigurationAccess() const;

    vost::Reference<vost::XMultiServiceFactory> m_xServMgr;
    mutable vost::Reference<vost::XNameAccess> m_xUpdateAccess;
    mutable vost::Reference<vost::XNameAccess> m_xStringAccess;
};

/// The process-wide store, made by the first caller with that caller's service manager.
PersistentOptions* GetOrCreateOptions(const vost::Reference<vost::XMultiServiceFactory>& rServMgr);
