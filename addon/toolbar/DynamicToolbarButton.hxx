// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModel.hxx>

/// Puts the search toolbar's toggle button on the host's main toolbar of a window, in that
/// window only: the stored toolbar configuration never gets it. The host drops it whenever it
/// rebuilds the toolbar from that configuration, so the callers insert it again at every
/// occasion; a toolbar that carries the button already is left as it is.
class DynamicToolbarButton {
public:
    DynamicToolbarButton() = delete;

    /// After ".kiv:Zoom" on the standard toolbar; in a database window before ".kiv:HelpIndex"
    /// on its main toolbar, with a separator between.
    static void InsertTrevikButton(const vost::Reference<vost::XFrame>& xFrame);
    /// Inserts the button before or after the last item whose command is `rRefButtonCmdName`
    /// (at the end when there is none) and, if asked, a separator right after it. A failure
    /// while inserting or applying the items is dropped; one before that passes on.
    static void InsertTrevikButtonToToolbar(const vost::OUString& rToolbarName,
                                            const vost::OUString& rRefButtonCmdName,
                                            bool bInsertBefore, bool bNeedsSeparator,
                                            const vost::Reference<vost::XFrame>& xFrame);
};

/// Whether the model says it supports the service; false for an empty model.
bool DoesSupportService(const vost::Reference<vost::XModel>& rModel,
                        const vost::OUString& aServiceName);
