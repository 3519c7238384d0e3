// SPDX-License-Identifier: Apache-2.0
#include "DynamicToolbarButton.hxx"

#include "GetLayoutManagerFromFrame.hxx"
#include "ToolbarNames.hxx"

#include <dispatch/Commands.hxx>

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/container/XIndexContainer.hxx>
#include <vost/frame/XController.hxx>
#include <vost/ui/XUIElementSettings.hxx>

#include <cstdint>
#include <optional>

using namespace vost;

namespace {

// The host's item types of a toolbar.
constexpr std::int16_t ITEM_TYPE_BUTTON = 0;
constexpr std::int16_t ITEM_TYPE_SEPARATOR = 1;

// A separator goes through here too, with an empty command URL, so its record has the same two
// properties as a button's.
Sequence<PropertyValue> lcl_ItemRecord(const OUString& rCommandURL, std::int16_t nType) {
    Sequence<PropertyValue> aItem(2);
    aItem[0].Name = "CommandURL";
    aItem[0].Value = Any(rCommandURL);
    aItem[1].Name = "Type";
    aItem[1].Value = Any(nType);
    return aItem;
}

// Where the button goes: beside the last item of the reference command, at the end when there
// is none. Nothing when the toolbar carries the button already.
std::optional<std::int32_t> lcl_ButtonIndex(const Reference<XIndexAccess>& xItems,
                                            const OUString& rRefButtonCmdName, bool bInsertBefore) {
    // The scan runs to the end even after a match, because the toggle button may come later and
    // must still stop the insertion. A later match also overwrites an earlier one. With the
    // reference command at positions 2 and 5, the result is 5 for before and 6 for after.
    const std::int32_t nCount = xItems->getCount();
    std::int32_t nIndex = nCount;
    for (std::int32_t j = 0; j < nCount; ++j) {
        Sequence<PropertyValue> aItem;
        // An entry that holds no property sequence is skipped but still takes up its position, so
        // `j` stays a valid insertion index.
        if (!(xItems->getByIndex(j) >>= aItem))
            continue;
        for (const PropertyValue& rProperty : aItem) {
            OUString aCommandURL;
            if (!rProperty.Name.equalsAscii("CommandURL") || !(rProperty.Value >>= aCommandURL))
                continue;
            if (aCommandURL.equals(rRefButtonCmdName))
                nIndex = bInsertBefore ? j : j + 1;
            else if (aCommandURL.equals(commandUrl(Command::ToggleTrevikBar)))
                return std::nullopt;
        }
    }
    return nIndex;
}

// "Persistent" off while the items are applied keeps them out of the stored configuration.
void lcl_InsertIntoWindowOnly(const Reference<XUIElementSettings>& xSettings,
                              const Reference<XPropertySet>& xElementProps,
                              const Reference<XIndexContainer>& xItems, std::int32_t nIndex,
                              bool bNeedsSeparator) {
    // The button goes in first and the separator one place further. With the reference item at 4
    // and insertion before it, the button lands at 4, the separator at 5 and the reference item
    // moves to 6.
    xItems->insertByIndex(
        nIndex, Any(lcl_ItemRecord(commandUrl(Command::ToggleTrevikBar), ITEM_TYPE_BUTTON)));
    if (bNeedsSeparator)
        xItems->insertByIndex(nIndex + 1, Any(lcl_ItemRecord(OUString(), ITEM_TYPE_SEPARATOR)));
    xElementProps->setPropertyValue("Persistent", Any(false));
    // The container was only edited up to here; this call hands it to the toolbar, so it has to
    // run between the two "Persistent" writes.
    xSettings->setSettings(Reference<XIndexAccess>(xItems));
    xElementProps->setPropertyValue("Persistent", Any(true));
}

} // namespace

bool DoesSupportService(const Reference<XModel>& rModel, const OUString& aServiceName) {
    // The query yields an empty reference both for an empty model and for one without service
    // information, so a single check covers both.
    const Reference<XServiceInfo> xServiceInfo(rModel, UNO_QUERY);
    return xServiceInfo.is() && xServiceInfo->supportsService(aServiceName);
}

void DynamicToolbarButton::InsertTrevikButton(const Reference<XFrame>& xFrame) {
    if (!xFrame.is())
        return;
    // A window without a controller or model counts as no database window and gets the standard
    // toolbar's button.
    bool bIsDatabaseView = false;
    if (const Reference<XController> xController = xFrame->getController(); xController.is())
        bIsDatabaseView =
            DoesSupportService(xController->getModel(), "com.qir.vost.sdb.OfficeDatabaseDocument");
    if (bIsDatabaseView)
        InsertTrevikButtonToToolbar(DATABASE_TOOLBAR_URL, ".kiv:HelpIndex", true, true, xFrame);
    else
        InsertTrevikButtonToToolbar(STANDARD_TOOLBAR_URL, ".kiv:Zoom", false, false, xFrame);
}

void DynamicToolbarButton::InsertTrevikButtonToToolbar(const OUString& rToolbarName,
                                                       const OUString& rRefButtonCmdName,
                                                       bool bInsertBefore, bool bNeedsSeparator,
                                                       const Reference<XFrame>& xFrame) {
    // A failing read of the layout manager is not caught here and reaches the caller, unlike a
    // failure in the insertion below.
    const Reference<XLayoutManager> xLayoutManager = ReadLayoutManager(xFrame);
    if (!xLayoutManager.is())
        return;
    // When the layout manager gives no such toolbar, both queries come out empty and nothing is
    // inserted.
    const Reference<XUIElement> xToolbar = xLayoutManager->getElement(rToolbarName);
    const Reference<XUIElementSettings> xSettings(xToolbar, UNO_QUERY);
    const Reference<XPropertySet> xElementProps(xToolbar, UNO_QUERY);
    if (!xSettings.is() || !xElementProps.is())
        return;
    // The argument asks for settings that can be changed; without an XIndexContainer there is no
    // way to insert.
    const Reference<XIndexContainer> xItems(xSettings->getSettings(true), UNO_QUERY);
    if (!xItems.is())
        return;
    const std::optional<std::int32_t> nIndex =
        lcl_ButtonIndex(xItems, rRefButtonCmdName, bInsertBefore);
    // This tests whether there is an index, not its value: 0 is a valid place at the front.
    if (!nIndex)
        return;
    try {
        lcl_InsertIntoWindowOnly(xSettings, xElementProps, xItems, *nIndex, bNeedsSeparator);
    } catch (const Exception&) {
        // The window only lacks the button until the next occasion inserts it.
    }
}
