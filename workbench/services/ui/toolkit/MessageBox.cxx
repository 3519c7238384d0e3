// SPDX-License-Identifier: Apache-2.0
#include "MessageBox.hxx"

#include <vost/awt/MessageBoxResults.hxx>

namespace workbench {

using namespace vost;

namespace {

// Answers a yes/no question without drawing a window. The texts set beforehand are kept as UTF-8
// until execute journals them and takes the answer from the setup's askYesNo or, without one, from
// the default button. Each call on the box first passes its owning thread to the context's enter.
const char* buttonName(std::int16_t nButton) {
    return nButton == MessageBoxResults::YES ? "Yes" : "No";
}

} // namespace

// The thread is read through m_pContext because the parameter has already been moved from; this
// relies on m_pContext being declared before m_aOwningThread.
MessageBox::MessageBox(std::shared_ptr<HostContext> context, std::int16_t nDefaultButton)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_nDefaultButton(nDefaultButton) {}

void MessageBox::setCaptionText(const OUString& aText) {
    m_pContext->enter(m_aOwningThread, "MessageBox.setCaptionText", aText);
    m_aCaption = aText.toUtf8();
}

void MessageBox::setMessageText(const OUString& aText) {
    m_pContext->enter(m_aOwningThread, "MessageBox.setMessageText", aText);
    m_aMessage = aText.toUtf8();
}

std::int16_t MessageBox::execute() {
    m_pContext->enter(m_aOwningThread, "MessageBox.execute");
    m_pContext->note("MessageBox.shown", m_aCaption + ": " + m_aMessage);
    const auto& askYesNo = m_pContext->setup.askYesNo;
    if (!askYesNo) {
        m_pContext->note("MessageBox.answered", std::string(buttonName(m_nDefaultButton)) +
                                                    ", the default: nobody to ask");
        return m_nDefaultButton;
    }
    const std::int16_t nButton =
        askYesNo(m_aCaption, m_aMessage) ? MessageBoxResults::YES : MessageBoxResults::NO;
    m_pContext->note("MessageBox.answered", buttonName(nButton));
    return nButton;
}

} // namespace workbench
