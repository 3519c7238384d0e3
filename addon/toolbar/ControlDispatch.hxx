// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <dispatch/BaseDispatch.hxx>
#include <dispatch/Commands.hxx>

#include <vost/NamedValue.hxx>
#include <vost/frame/XLayoutManager.hxx>
#include <vost/frame/XLayoutManagerListener.hxx>

#include <cstdint>

/// The dispatch object of the search toolbar's four commands in one window: the logo, the search
/// box, the search button with its list of search types, and the toggle button. It keeps the
/// window's search type and the box's text, tells the controls what to show through the
/// registry, and owns the listener that reports the toolbar's visibility to it.
///
/// A host failure that only leaves a feature out is dropped: the toggle's layout calls, opening
/// the start page, the search in the document. Others pass on to the host: creating its
/// services, and telling the controls what to show.
class ControlDispatch : public BaseDispatch {
public:
    /// Search types, as `m_nSearchType` holds them.
    static constexpr std::int32_t SEARCH_DESKTOP = 1;
    static constexpr std::int32_t SEARCH_WEB = 2;
    static constexpr std::int32_t SEARCH_DOCUMENT = 3;

    ControlDispatch(const vost::Reference<vost::XMultiServiceFactory>& rxMSF,
                    const vost::Reference<vost::XFrame>& xFrame);
    /// Stops the visibility listener first, so that no notification reaches a dying object.
    ~ControlDispatch() override;

    /// Runs the command of a toolbar control: a search, the start page or the toggle.
    void dispatch(const vost::URL& aURL, const vost::Sequence<vost::PropertyValue>& lArgs) override;
    /// Registers the control and sends it its first state.
    void addStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                           const vost::URL& aURL) override;
    void removeStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                              const vost::URL& aURL) override;
    /// Keeps the search box's text as the box reports it.
    void controlEvent(const vost::ControlEvent& Event) override;

    /// Sends the control command `rCommand` to the controls of `rCommandURLPath`.
    void sendCommand(const vost::OUString& rCommandURLPath, const vost::OUString& rCommand,
                     bool bEnabled, const vost::Sequence<vost::NamedValue>& aArgs);
    /// Sends a state with a checked flag to the controls of `rCommandURLPath`.
    void setControllerState(const vost::OUString& rCommandURLPath, bool bEnabled, bool bChecked);
    /// Searches for the box's text with `nSearchType`, then moves the text to the top of the
    /// box's list. An empty text searches nothing and leaves the list alone.
    void executeSearch(std::int32_t nSearchType);
    vost::Reference<vost::XLayoutManager> getLayoutManager() const;
    vost::OUString getStringFromSearchType(std::int32_t nSearchType) const;
    std::int32_t getSearchTypeFromString(const vost::OUString& aSearchTypeString) const;
    /// The search toolbar was shown or hidden: the toggle button follows.
    void notifyToolbarVisibleChanged(bool bVisible);

private:
    /// The state a control of `eCommand` is sent as soon as it listens.
    void sendFirstState(Command eCommand);
    void sendState(const vost::OUString& rCommandURLPath, bool bEnabled, const vost::Any& aState);
    void sendSearchTypes();
    void showStartPage();
    void chooseSearchType(const vost::Sequence<vost::PropertyValue>& lArgs);
    void toggleToolbar();
    void searchDocument(const vost::OUString& sSearch);

    const vost::OUString m_aAddonTbResourceURL;
    vost::OUString m_aComboBoxText;
    std::int32_t m_nSearchType = SEARCH_WEB;
    bool m_bSearchExecuteEnabled = true;
    vost::Reference<vost::XLayoutManagerListener> m_xListener;
};
