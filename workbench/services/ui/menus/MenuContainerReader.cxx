// SPDX-License-Identifier: Apache-2.0
#include "MenuContainerReader.hxx"

#include "MenuServiceNames.hxx"

#include <vost/Exceptions.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/beans/XPropertySet.hxx>

#include <algorithm>
#include <optional>
#include <string>

namespace workbench {

using namespace vost;

namespace {

/// Why an entry is left out.
struct BadEntry {
    // Follows the entry's position in the journal, as in "2.0: its submenu holds itself".
    std::string why;
};

// A property without a value reads as an empty string; only a value of another type makes the
// entry bad. What getPropertyValue raises passes on to the caller.
OUString stringProperty(const Reference<XPropertySet>& xEntry, const char* pName) {
    const Any aValue = xEntry->getPropertyValue(OUString::createFromAscii(pName));
    OUString aText;
    if (aValue.hasValue() && !aValue.extract(aText))
        throw BadEntry{std::string("its ") + pName + " is a " + aValue.getValueType().getName() +
                       ", not a string"};
    return aText;
}

/// "HelpURL" is optional: an entry an interceptor made itself may not have it.
OUString helpUrlOf(const Reference<XPropertySet>& xEntry) {
    // Only a failing lookup is forgiven. A HelpURL of the wrong type raises BadEntry, which is not
    // caught here, so the entry is left out.
    try {
        return stringProperty(xEntry, HELP_URL_PROPERTY);
    } catch (const IllegalArgumentException&) {
        return OUString();
    }
}

// An entry that offers no XServiceInfo is read as an ordinary one.
bool isSeparator(const Reference<XPropertySet>& xEntry) {
    const Reference<XServiceInfo> xInfo(xEntry, UNO_QUERY);
    return xInfo.is() && xInfo->supportsService(ACTION_TRIGGER_SEPARATOR_SERVICE);
}

// Reads a menu depth first: read calls readEntry for each index, that calls entry, and entry calls
// read again for a submenu. The list of open containers is the path down to the current one.
class MenuReader {
public:
    explicit MenuReader(HostContext& rContext) : m_rContext(rContext) {}

    MenuItems read(const Reference<XIndexAccess>& xContainer, const std::string& rPrefix) {
        m_aOpenContainers.emplace_back(xContainer);
        MenuItems items;
        const std::int32_t nCount = xContainer->getCount();
        for (std::int32_t i = 0; i < nCount; ++i) {
            // Positions count the container's own indexes, so an entry that was left out still
            // uses its number. The first entry in the submenu of entry 1 has the prefix "1." and
            // becomes "1.0".
            const std::string aPosition = rPrefix + std::to_string(i);
            if (std::optional<MenuItem> item = readEntry(xContainer, i, aPosition))
                items.push_back(std::move(*item));
        }
        m_aOpenContainers.pop_back();
        return items;
    }

private:
    std::optional<MenuItem> readEntry(const Reference<XIndexAccess>& xContainer,
                                      std::int32_t nIndex, const std::string& rPosition) {
        const std::size_t nOpen = m_aOpenContainers.size();
        // Failures stop here, so a bad entry costs only itself and its siblings are still read. If
        // a submenu as a whole cannot be read, the entry that opens it is left out.
        try {
            return entry(xContainer->getByIndex(nIndex), rPosition);
        } catch (const BadEntry& bad) {
            m_rContext.note("ContextMenu.badEntry", rPosition + ": " + bad.why);
        } catch (const Exception& e) {
            m_rContext.note("ContextMenu.badEntry", rPosition + ": " + e.Message.toUtf8());
        }
        // A submenu that failed half-read is no longer open.
        m_aOpenContainers.resize(nOpen);
        return std::nullopt;
    }

    MenuItem entry(const Any& aElement, const std::string& rPosition) {
        Reference<XPropertySet> xEntry;
        if (!aElement.extract(xEntry))
            throw BadEntry{std::string("a ") + aElement.getValueType().getName() +
                           ", not a property set"};
        MenuItem item;
        // Tested before the other properties are read, so a separator need not have a label or a
        // command.
        if (isSeparator(xEntry)) {
            item.kind = MenuItem::Kind::Separator;
            return item;
        }
        item.label = stringProperty(xEntry, TEXT_PROPERTY);
        item.commandUrl = stringProperty(xEntry, COMMAND_URL_PROPERTY);
        item.helpUrl = helpUrlOf(xEntry);
        const Any aSubmenu = xEntry->getPropertyValue(SUB_CONTAINER_PROPERTY);
        if (aSubmenu.hasValue()) {
            item.kind = MenuItem::Kind::Submenu;
            item.submenu = read(submenuOf(aSubmenu), rPosition + ".");
        }
        return item;
    }

    Reference<XIndexAccess> submenuOf(const Any& aSubmenu) const {
        Reference<XIndexAccess> xSubmenu;
        if (!aSubmenu.extract(xSubmenu))
            throw BadEntry{std::string("its SubContainer is a ") +
                           aSubmenu.getValueType().getName() + ", not a container"};
        // Compares against the path only, so the same container may appear under two sibling
        // entries but not inside itself.
        if (std::find(m_aOpenContainers.begin(), m_aOpenContainers.end(),
                      Reference<XInterface>(xSubmenu)) != m_aOpenContainers.end())
            throw BadEntry{"its submenu holds itself"};
        // The size includes the top menu, so a first-level submenu is tested with 1. If the limit
        // were 2, levels one and two would pass and level three, tested with 3, would be refused.
        // This also ends the recursion for containers that hand out a new object each time, which
        // the comparison above cannot recognise.
        if (m_aOpenContainers.size() > MAX_SUBMENU_DEPTH)
            throw BadEntry{"its submenu nests deeper than " + std::to_string(MAX_SUBMENU_DEPTH) +
                           " levels"};
        return xSubmenu;
    }

    HostContext& m_rContext;
    /// The containers being read, from the menu down to the submenu read now.
    std::vector<Reference<XInterface>> m_aOpenContainers;
};

} // namespace

// Each call uses a new reader, so the path of open containers starts empty, and the empty prefix
// numbers the top entries "0", "1" and so on.
MenuItems readMenuContainer(HostContext& rContext, const Reference<XIndexAccess>& xContainer) {
    return MenuReader(rContext).read(xContainer, "");
}

} // namespace workbench
