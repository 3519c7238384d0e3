// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/ui/XContextMenuInterceptor.hxx>

/// Puts the search submenu into a window's context menu whenever there is text to search for.
/// The window's view holds it; it keeps nothing but the host's service manager.
class MyContextMenuInterceptor : public vost::WeakImplHelper1<vost::XContextMenuInterceptor> {
public:
    explicit MyContextMenuInterceptor(vost::Reference<vost::XMultiServiceFactory> xSMGR);
    ~MyContextMenuInterceptor() override;

    /// EXECUTE_MODIFIED when the submenu went in, IGNORED when there is no text under the
    /// selection or the cursor, or the host failed before anything could be inserted.
    vost::ContextMenuInterceptorAction
    notifyContextMenuExecute(const vost::ContextMenuExecuteEvent& aEvent) override;

private:
    vost::Reference<vost::XMultiServiceFactory> m_xSMGR;
};
