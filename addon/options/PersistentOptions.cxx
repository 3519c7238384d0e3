// SPDX-License-Identifier: Apache-2.0
#include "PersistentOptions.hxx"

#include "ConfigurationServiceNames.hxx"

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/container/XNameReplace.hxx>
#include <vost/util/XChangesBatch.hxx>

using namespace vost;

namespace {
// Keys below the Toolbar node, which the getters and the setter hand to getNodeValue and
// setNodeValue. They have to match the names in the configuration exactly, because a mismatch
// shows up only as an empty value.
constexpr char SEARCH[] = "Search";
constexpr char SEARCHWEBPAGE[] = "SearchWebPage";
constexpr char DEFINITIONSEARCHWEBPAGE[] = "DefinitionSearchWebPage";
constexpr char DESKTOPSEARCHWEBPAGE[] = "DesktopSearchWebPage";
constexpr char STARTWEBPAGE[] = "StartWebPage";

// Packs one named argument the way createInstanceWithArguments takes it: a PropertyValue wrapped
// in an Any.
Any lcl_argument(const char* pName, const Any& rValue) {
    return Any(
        PropertyValue{OUString::createFromAscii(pName), 0, rValue, PropertyState::DIRECT_VALUE});
}

/// The string in `rxAccess` under `aName`; empty when the key is missing or holds no string.
OUString lcl_readString(const Reference<XNameAccess>& rxAccess, const OUString& aName) {
    // Stays empty unless the extraction succeeds, so callers cannot tell a missing key from a
    // stored empty string.
    OUString aValue;
    try {
        rxAccess->getByName(aName) >>= aValue;
    } catch (const Exception&) {
    }
    return aValue;
}
} // namespace

// Only keeps the service manager; the configuration is not touched until the first read or write
// calls initializeConfigurationAccess.
PersistentOptions::PersistentOptions(const Reference<XMultiServiceFactory>& rServMgr)
    : m_xServMgr(rServMgr) {}

// Members go in reverse order of declaration: the string access, the update access, the
// service manager; the mutex of the base last.
PersistentOptions::~PersistentOptions() = default;

OUString PersistentOptions::getSearchButtonState() const { return getNodeValue(SEARCH); }

OUString PersistentOptions::getSearchWebPage() const { return getNodeValue(SEARCHWEBPAGE); }

OUString PersistentOptions::getDefinitionSearchWebPage() const {
    return getNodeValue(DEFINITIONSEARCHWEBPAGE);
}

OUString PersistentOptions::getDesktopSearchWebPage() const {
    return getNodeValue(DESKTOPSEARCHWEBPAGE);
}

OUString PersistentOptions::getStartWebPage() const { return getNodeValue(STARTWEBPAGE); }

void PersistentOptions::setSearchButtonState(const OUString& aSearchButtonState) {
    setNodeValue(SEARCH, aSearchButtonState);
}

OUString PersistentOptions::getString(const char* pIdentifier) const {
    // Called before the guard below, since it takes and releases m_aMutex itself.
    if (!initializeConfigurationAccess())
        return OUString();
    MutexGuard aGuard(m_aMutex);
    // A true result above vouches for the update access only, so the string access needs its own
    // check before it is used.
    if (!m_xStringAccess.is())
        return OUString();
    return lcl_readString(m_xStringAccess, OUString::createFromAscii(pIdentifier));
}

OUString PersistentOptions::getNodeValue(const OUString& aNodeName) const {
    if (!initializeConfigurationAccess())
        return OUString();
    MutexGuard aGuard(m_aMutex);
    // Reads go through the same access object that setNodeValue writes to. It is set here, because
    // initializeConfigurationAccess returns true only once m_xUpdateAccess holds a reference.
    return lcl_readString(m_xUpdateAccess, aNodeName);
}

void PersistentOptions::setNodeValue(const OUString& aNodeName, const OUString& aValue) {
    if (!initializeConfigurationAccess())
        return;
    MutexGuard aGuard(m_aMutex);
    try {
        // UNO_QUERY_THROW turns a missing interface into an exception, so it ends in the same
        // silent catch as a failed write.
        Reference<XNameReplace> xReplace(m_xUpdateAccess, UNO_QUERY_THROW);
        xReplace->replaceByName(aNodeName, Any(aValue));
        Reference<XChangesBatch> xBatch(xReplace, UNO_QUERY_THROW);
        // The replacement is only pending in the access object until this commit hands it to the
        // configuration.
        xBatch->commitChanges();
    } catch (const Exception&) {
    }
}

// Opens both configuration nodes on first use and reports whether the update access is available.
// It is const because the getters call it, which is why the two access members are mutable.
bool PersistentOptions::initializeConfigurationAccess() const {
    static constexpr char CONFIGURATION_TOOLBAR_ACCESS[] =
        "/org.velmoraine.Office.Custom.TrevikOptions/Toolbar";
    static constexpr char CONFIGURATION_STRING_ACCESS[] =
        "/org.velmoraine.Office.Custom.TrevikOptions/Strings";
    {
        // The quick way out once the node is open; the inner block releases the mutex again before
        // the arguments are built.
        MutexGuard aGuard(m_aMutex);
        if (m_xUpdateAccess.is())
            return true;
    }
    const Sequence<Any> aToolbarArgs{
        lcl_argument("nodepath", Any(OUString(CONFIGURATION_TOOLBAR_ACCESS))),
        lcl_argument("lazywrite", Any(true))};
    try {
        MutexGuard aGuard(m_aMutex);
        // Without a service manager there is no configuration to open either.
        if (!m_xServMgr.is())
            return false;
        // Two steps are needed: the service manager creates the provider, and the provider creates
        // an access object for each node path.
        Reference<XMultiServiceFactory> xProvider(
            m_xServMgr->createInstance(configuration_services::PROVIDER), UNO_QUERY_THROW);
        m_xUpdateAccess =
            Reference<XNameAccess>(xProvider->createInstanceWithArguments(
                                       configuration_services::UPDATE_ACCESS, aToolbarArgs),
                                   UNO_QUERY_THROW);
        // The labels are only read, so this node is opened with the plain access service and not
        // the update one.
        const Sequence<Any> aStringArgs{
            lcl_argument("nodepath", Any(OUString(CONFIGURATION_STRING_ACCESS)))};
        m_xStringAccess = Reference<XNameAccess>(
            xProvider->createInstanceWithArguments(configuration_services::ACCESS, aStringArgs),
            UNO_QUERY_THROW);
        return true;
    } catch (const Exception&) {
        // When the provider or the update access could not be created, m_xUpdateAccess is still
        // null and the next call tries again.
        return false;
    }
}
