// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "Hyperlinks.hxx"
#include "TextBoundaries.hxx"
#include "TextSpan.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/text/XText.hxx>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

class TrackedSpan;

/// How a text document's text behaves, beyond its content.
struct TextOptions {
    /// ICU locale of the text's language; decides its word boundaries.
    std::string locale = "en_US";
    /// Whether cursors offer a property set (for links). Some text objects offer none; the
    /// add-on then falls back to the host's hyperlink command.
    bool cursorsOfferProperties = true;
};

/// The running text of a text document: paragraphs, separated by '\n' in the offsets, with
/// their links. It is itself the range over the whole text. Every range, cursor and selection
/// part over it is a TrackedSpan that it moves along with each edit.
/// Operations "Text.<operation>".
class TextBody : public vost::WeakImplHelper1<vost::XText> {
public:
    TextBody(std::shared_ptr<HostContext> context, const std::vector<vost::OUString>& rParagraphs,
             TextOptions options);

    // Reading back.
    vost::OUString content() const { return vost::OUString(m_aText); }
    /// The text where it lies, valid until the next edit: read without a copy.
    std::u16string_view text() const { return m_aText; }
    std::vector<vost::OUString> paragraphs() const;
    std::int32_t length() const { return static_cast<std::int32_t>(m_aText.size()); }
    vost::OUString textOf(const TextSpan& rSpan) const;
    const std::vector<Hyperlink>& hyperlinks() const { return m_aLinks.all(); }
    vost::OUString urlOf(const TextSpan& rSpan) const { return m_aLinks.urlOf(rSpan); }
    const TextBoundaries& boundaries() const { return m_aBoundaries; }
    const TextOptions& options() const { return m_aOptions; }
    HostContext& context() const { return *m_pContext; }
    const std::shared_ptr<HostContext>& sharedContext() const { return m_pContext; }

    // Editing: every range over the text follows.
    void replace(const TextSpan& rSpan, const vost::OUString& rNewText);
    void setHyperlink(const TextSpan& rSpan, const vost::OUString& rUrl);

    /// The stretch `xRange` covers when it is a range over this text; none otherwise.
    std::optional<TextSpan> spanOf(const vost::Reference<vost::XTextRange>& xRange);
    void track(TrackedSpan* pSpan);
    void untrack(TrackedSpan* pSpan);

    // XTextRange: the whole text.
    vost::Reference<vost::XText> getText() override;
    vost::OUString getString() override;
    void setString(const vost::OUString& aString) override;

    // XSimpleText: raises IllegalArgumentException for a range of another text.
    vost::Reference<vost::XTextCursor>
    createTextCursorByRange(const vost::Reference<vost::XTextRange>& aTextPosition) override;

private:
    std::shared_ptr<HostContext> m_pContext;
    TextOptions m_aOptions;
    std::u16string m_aText;
    Hyperlinks m_aLinks;
    std::vector<TrackedSpan*> m_aTracked;
    TextBoundaries m_aBoundaries;
};

} // namespace workbench
