// SPDX-License-Identifier: Apache-2.0
#include "TextBody.hxx"

#include "TextCursor.hxx"
#include "TrackedSpan.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

// Keeps a document's text as one UTF-16 string with a break between paragraphs, and keeps whatever
// holds offsets into it in step. A setString call ends in replace, which changes the string first
// and then gives the boundaries, the links and each registered span the same old range and new
// length. Range objects from callers are turned into offsets by spanOf, and
// createTextCursorByRange raises an exception when that yields none.
TextBody::TextBody(std::shared_ptr<HostContext> context, const std::vector<OUString>& rParagraphs,
                   TextOptions options)
    : m_pContext(std::move(context)), m_aOptions(std::move(options)),
      m_aBoundaries(m_aText, m_aOptions.locale) {
    for (const OUString& rParagraph : rParagraphs) {
        // Compares addresses, not contents, so only the first element goes without a break, even
        // when a later paragraph has the same text.
        if (&rParagraph != &rParagraphs.front())
            m_aText += PARAGRAPH_BREAK;
        // No followEdit is needed here, since no query has made any paragraph known yet.
        m_aText += rParagraph.view();
    }
}

std::vector<OUString> TextBody::paragraphs() const {
    std::vector<OUString> result;
    std::size_t nStart = 0;
    for (std::size_t nBreak; (nBreak = m_aText.find(PARAGRAPH_BREAK, nStart)) != m_aText.npos;
         nStart = nBreak + 1)
        result.emplace_back(std::u16string_view(m_aText).substr(nStart, nBreak - nStart));
    // What follows the last break is added even when empty: an empty text gives one empty
    // paragraph, and "a\n" gives "a" and "".
    result.emplace_back(std::u16string_view(m_aText).substr(nStart));
    return result;
}

OUString TextBody::textOf(const TextSpan& rSpan) const {
    return OUString(std::u16string_view(m_aText).substr(static_cast<std::size_t>(rSpan.start),
                                                        static_cast<std::size_t>(rSpan.length())));
}

void TextBody::replace(const TextSpan& rSpan, const OUString& rNewText) {
    m_pContext->note("Text.replace", rNewText.toUtf8());
    m_aText.replace(static_cast<std::size_t>(rSpan.start), static_cast<std::size_t>(rSpan.length()),
                    rNewText.view());
    // Has to come after the string has changed, because the boundaries read the edited text to
    // decide which paragraphs to keep.
    m_aBoundaries.followEdit(rSpan.start, rSpan.end, rNewText.getLength());
    m_aLinks.followEdit(rSpan.start, rSpan.end, rNewText.getLength());
    for (TrackedSpan* pTracked : m_aTracked)
        pTracked->followEdit(rSpan.start, rSpan.end, rNewText.getLength());
}

void TextBody::setHyperlink(const TextSpan& rSpan, const OUString& rUrl) {
    m_pContext->note("Text.setHyperlink", textOf(rSpan).toUtf8() + " " + rUrl.toUtf8());
    m_aLinks.set(rSpan, rUrl);
}

std::optional<TextSpan> TextBody::spanOf(const Reference<XTextRange>& xRange) {
    if (xRange == Reference<XTextRange>(static_cast<XText*>(this)))
        return TextSpan{0, length()};
    // Ranges over this text are all TrackedSpans of this host; the cast stays inside it.
    const auto* pTracked = dynamic_cast<const TrackedSpan*>(xRange.get());
    // A span over another body is refused as well, since its offsets mean nothing in this text.
    if (!pTracked || &pTracked->body() != this)
        return std::nullopt;
    return pTracked->span();
}

// The pointer is not owned, so a span must be untracked before it is destroyed; otherwise the next
// replace would call into a dead object.
void TextBody::track(TrackedSpan* pSpan) { m_aTracked.push_back(pSpan); }

void TextBody::untrack(TrackedSpan* pSpan) { std::erase(m_aTracked, pSpan); }

Reference<XText> TextBody::getText() {
    m_pContext->enter("Text.getText");
    return Reference<XText>(this);
}

OUString TextBody::getString() {
    m_pContext->enter("Text.getString");
    return content();
}

void TextBody::setString(const OUString& aString) {
    m_pContext->enter("Text.setString", aString);
    replace({0, length()}, aString);
}

Reference<XTextCursor>
TextBody::createTextCursorByRange(const Reference<XTextRange>& aTextPosition) {
    m_pContext->enter("Text.createTextCursorByRange");
    const std::optional<TextSpan> span = spanOf(aTextPosition);
    if (!span)
        throw IllegalArgumentException("the range is not part of this text",
                                       Reference<XInterface>(static_cast<XText*>(this)), 0);
    return Reference<XTextCursor>(new TextCursor(Reference<TextBody>(this), *span));
}

} // namespace workbench
