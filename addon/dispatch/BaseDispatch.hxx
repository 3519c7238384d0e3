// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/frame/XControlNotificationListener.hxx>
#include <vost/frame/XDispatch.hxx>
#include <vost/frame/XFrame.hxx>

namespace vost {
struct XTextRange;
}

/// The dispatch object of the search commands that act on a window's selection: a link to a
/// web search on the selected word, a definition or web search for it, a desktop search, and
/// two searches whose word comes with the command's arguments. Base of every dispatch class of
/// the add-on.
class BaseDispatch
    : public vost::WeakImplHelper2<vost::XDispatch, vost::XControlNotificationListener> {
public:
    BaseDispatch(const vost::Reference<vost::XMultiServiceFactory>& rxMSF,
                 const vost::Reference<vost::XFrame>& xFrame);
    ~BaseDispatch() override;

    /// Runs the command `aURL.Path` of the add-on's scheme; other schemes are ignored.
    void dispatch(const vost::URL& aURL, const vost::Sequence<vost::PropertyValue>& lArgs) override;
    /// Registers `xControl` for `aURL.Path`; "SearchViaComponent1" first tells it "enabled".
    void addStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                           const vost::URL& aURL) override;
    void removeStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                              const vost::URL& aURL) override;
    /// Toolbar controls have nothing to tell these commands.
    void controlEvent(const vost::ControlEvent& Event) override;

protected:
    vost::Reference<vost::XFrame> mxFrame;
    vost::Reference<vost::XMultiServiceFactory> mxMSF;

private:
    vost::OUString SelectedText(vost::Reference<vost::XTextRange>& xSelRange) const;
    void CreateSearchLink();
    bool SetLinkOnRange(const vost::Reference<vost::XTextRange>& xRange,
                        const vost::OUString& sSearchLink);
    void InsertLinkByCommand(const vost::OUString& sSearchWord, const vost::OUString& sSearchLink);
    void SearchDefinition();
    void SearchOnWeb();
    void SearchOnDesktop();
    void SearchViaComponent1(const vost::Sequence<vost::PropertyValue>& lArgs);
    void SearchViaComponent2(const vost::Sequence<vost::PropertyValue>& lArgs);
};
