// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

namespace workbench {

/// How a button is drawn; all of them show their enabled and checked state alike.
enum class ButtonKind {
    Plain,  // an item without "ControlType"
    Image,  // "ImageButton", such as a logo
    Toggle, // "ToggleButton"
};

/// A button of a toolbar: it shows the boolean State of its status events as checked, and
/// dispatches its command without arguments when clicked. Operations
/// "ToolbarButton.<operation> <url>".
class ToolbarButton final : public ToolbarControl {
public:
    ToolbarButton(std::shared_ptr<HostContext> context, ButtonKind eKind,
                  const vost::OUString& commandUrl, vost::OUString label);

    ButtonKind kind() const { return m_eKind; }
    /// What a person does; refused (false) while the button is disabled.
    bool click() { return dispatchCommand(); }

private:
    /// A button drawn another way is another kind of control.
    bool isSameKindAs(const ToolbarControl& rOther) const override;

    const ButtonKind m_eKind;
};

} // namespace workbench
