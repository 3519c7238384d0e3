// SPDX-License-Identifier: Apache-2.0
#include "PlainTextTransferable.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

using namespace vost;

// Offers one optional text, fixed at construction, for transfer. Both public calls enter the
// requested MIME type in the context and then rely on offers, so the answer about support and the
// data handed out follow the same rule.
PlainTextTransferable::PlainTextTransferable(std::shared_ptr<HostContext> context,
                                             std::optional<OUString> text)
    : m_pContext(std::move(context)), m_aText(std::move(text)) {}

Any PlainTextTransferable::getTransferData(const DataFlavor& aFlavor) {
    m_pContext->enter("Transferable.getTransferData", aFlavor.MimeType);
    if (!offers(aFlavor))
        throw IllegalArgumentException("flavor not offered: " + aFlavor.MimeType,
                                       Reference<XInterface>(static_cast<XTransferable*>(this)), 0);
    // offers has established that m_aText holds a value, which the dereference needs.
    return Any(*m_aText);
}

bool PlainTextTransferable::isDataFlavorSupported(const DataFlavor& aFlavor) {
    m_pContext->enter("Transferable.isDataFlavorSupported", aFlavor.MimeType);
    return offers(aFlavor);
}

bool PlainTextTransferable::offers(const DataFlavor& aFlavor) const {
    // An empty string still counts as text and is offered; only an absent one is not.
    return m_aText.has_value() && aFlavor.MimeType.equalsAscii(PLAIN_TEXT_MIME_TYPE);
}

} // namespace workbench
