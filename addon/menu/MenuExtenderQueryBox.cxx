// SPDX-License-Identifier: Apache-2.0
#include "MenuExtender.hxx"

#include <vost/awt/VclWindowPeerAttribute.hxx>
#include <vost/awt/WindowAttribute.hxx>
#include <vost/awt/WindowDescriptor.hxx>
#include <vost/awt/XMessageBox.hxx>
#include <vost/awt/XToolkit.hxx>
#include <vost/awt/XWindow.hxx>

using namespace vost;

namespace {

/// Yes and No, Yes the default, in a framed window that can be moved and closed.
constexpr std::int32_t QUERY_BOX_ATTRIBUTES =
    VclWindowPeerAttribute::YES_NO | VclWindowPeerAttribute::DEF_YES | WindowAttribute::BORDER |
    WindowAttribute::MOVEABLE | WindowAttribute::CLOSEABLE;
static_assert(QUERY_BOX_ATTRIBUTES == 0x410000D0);

WindowDescriptor lcl_QueryBoxDescriptor(const Reference<XWindow>& rWindow) {
    WindowDescriptor aDescriptor;
    aDescriptor.Type = WindowClass::MODALTOP;
    aDescriptor.WindowServiceName = "querybox";
    aDescriptor.ParentIndex = -1;
    aDescriptor.Parent.set(rWindow, UNO_QUERY);
    aDescriptor.Bounds = Rectangle{0, 0, 500, 300};
    aDescriptor.WindowAttributes = QUERY_BOX_ATTRIBUTES;
    return aDescriptor;
}

/// "<product name> <version>"; a part that cannot be read is left empty. ReadConfigEntry drops
/// the host's failure and keeps what it read before.
OUString lcl_ProductTitle(const Reference<XMultiServiceFactory>& xSMGR) {
    const Sequence<OUString> aParts = MenuExtender::ReadConfigEntry(
        "/org.velmoraine.Setup/Product/", Sequence<OUString>{"vmName", "vmSetupVersion"}, xSMGR);
    return aParts[0] + " " + aParts[1];
}

} // namespace

std::int16_t MenuExtender::ShowQueryBox(const Reference<XWindow>& rWindow, const OUString& aMsgText,
                                        Reference<XMultiServiceFactory> xSMGR) {
    std::int16_t nRet = -1;
    // Without a service manager there is no toolkit to ask.
    if (!xSMGR.is())
        return nRet;
    const Reference<XToolkit> xToolkit(xSMGR->createInstance("com.qir.vost.awt.Toolkit"),
                                       UNO_QUERY);
    if (!rWindow.is() || !xToolkit.is())
        return nRet;
    const Reference<XMessageBox> xMsgBox(xToolkit->createWindow(lcl_QueryBoxDescriptor(rWindow)),
                                         UNO_QUERY);
    if (!xMsgBox.is())
        return nRet;
    xMsgBox->setCaptionText(lcl_ProductTitle(xSMGR));
    xMsgBox->setMessageText(aMsgText);
    nRet = xMsgBox->execute();
    return nRet;
}
