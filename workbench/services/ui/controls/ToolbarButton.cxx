// SPDX-License-Identifier: Apache-2.0
#include "ToolbarButton.hxx"

namespace workbench {

// Sets up a button with its operation names and its fixed kind, which also decides whether an
// existing button can stand in for a newly made one.
ToolbarButton::ToolbarButton(std::shared_ptr<HostContext> context, ButtonKind eKind,
                             const vost::OUString& commandUrl, vost::OUString label)
    : ToolbarControl(std::move(context), {"ToolbarButton.statusChanged", "ToolbarButton.disposing"},
                     commandUrl, std::move(label)),
      m_eKind(eKind) {}

bool ToolbarButton::isSameKindAs(const ToolbarControl& rOther) const {
    // Null for any other class of control. The kind is compared as well, since the class alone
    // would not tell a toggle button from an image button.
    const auto* pOther = dynamic_cast<const ToolbarButton*>(&rOther);
    return pOther && pOther->m_eKind == m_eKind;
}

} // namespace workbench
