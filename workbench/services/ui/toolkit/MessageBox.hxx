// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/awt/XMessageBox.hxx>
#include <vost/awt/XWindowPeer.hxx>

#include <memory>

namespace workbench {

/// A modal query box of the stand-in toolkit: Yes and No. The person at the host answers it
/// through the setup's askYesNo; without one it answers its default button. Like every window,
/// it belongs to the host's user-interface thread (ThreadAffinity).
class MessageBox : public vost::WeakImplHelper2<vost::XWindowPeer, vost::XMessageBox> {
public:
    /// `nDefaultButton`: the MessageBoxResults value that Enter, or nobody, chooses.
    MessageBox(std::shared_ptr<HostContext> context, std::int16_t nDefaultButton);

    void setCaptionText(const vost::OUString& aText) override;
    void setMessageText(const vost::OUString& aText) override;
    /// Journaled as "MessageBox.execute"; notes "MessageBox.shown <caption>: <message>", asks,
    /// and notes "MessageBox.answered" with the button and who chose it. Returns
    /// MessageBoxResults::YES or NO.
    std::int16_t execute() override;

private:
    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    const std::int16_t m_nDefaultButton;
    std::string m_aCaption;
    std::string m_aMessage;
};

} // namespace workbench
