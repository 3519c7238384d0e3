// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentController.hxx"
#include "TextDocument.hxx"
#include "TrackedSpan.hxx"

#include <memory>
#include <optional>
#include <vector>

namespace workbench {

/// The view of a text document. Its selection is one or more stretches of the text (a single
/// collapsed one is the cursor), or one picture. getSelection hands out the stretches as an
/// XIndexAccess of XTextRange, a picture as the picture object itself. Copied as text, several
/// stretches are joined with '\n'; a bare cursor copies nothing (empty transferable); a picture
/// copies its title, and one without a title has no text form.
///
/// Host command ".kiv:SetHyperlink" ("Hyperlink.Text", "Hyperlink.URL"): puts the text in place
/// of the first selected stretch and makes it a link; the cursor then stands behind the link.
/// A bare cursor in, before or behind a word works on that word; elsewhere the text is inserted
/// at the cursor. Without a text the selected text itself becomes the link, and where that is
/// empty too the URL is the link's text. Without a URL, or with a picture selected, nothing
/// happens. Journal: "TextView.SetHyperlink".
///
/// Host command ".kiv:ExecuteSearch" ("SearchItem.SearchString"): selects the next occurrence
/// of the term (see TextSearch.hxx for how it matches) that starts at or after the end of the
/// first selected stretch, or from the start of the text while a picture is selected; past the
/// last one it wraps to the start once. Where the term does not occur the selection stays.
/// Without a term, or with an empty one, nothing is searched. Journal: "TextView.ExecuteSearch
/// <term>: found at <offset>" or ": not found", or why nothing was searched.
///
/// Host commands ".kiv:Cut", ".kiv:Copy", ".kiv:Paste": journaled as "TextView.Clipboard
/// <command>"; the stand-in host keeps no clipboard, so the text stays as it is.
class TextController : public DocumentController {
public:
    explicit TextController(const vost::Reference<TextDocument>& xDocument);

    // The selection, for tests and the workbench; each change is announced to the listeners.
    // Once the view is closed they change nothing.
    /// Selects the stretch between the two offsets (in either order; clamped to the text).
    void selectRange(std::int32_t nStart, std::int32_t nEnd);
    void placeCursor(std::int32_t nPosition) { selectRange(nPosition, nPosition); }
    void selectRanges(const std::vector<TextSpan>& rSpans);
    /// Raises IllegalArgumentException for an index the document has no picture at.
    void selectGraphic(std::size_t nIndex);
    std::vector<TextSpan> selectedSpans() const;
    std::optional<std::size_t> selectedGraphic() const { return m_nSelectedGraphic; }

    bool supportsCommand(const vost::OUString& rPath) const override;
    /// Copy while something is selected, Cut while selected text is, Paste always: the text
    /// takes what is pasted, and the stand-in host has no clipboard to look into.
    bool isCommandEnabled(const vost::OUString& rPath) const override;
    void executeCommand(const vost::OUString& rPath,
                        const vost::Sequence<vost::PropertyValue>& lArgs) override;

protected:
    vost::Any currentSelection() override;
    bool selectObject(const vost::Any& aSelection) override;
    vost::Reference<vost::XTransferable> transferSelection() override;
    void releaseDocument() override;

private:
    /// Replaces the selection without announcing it.
    void setSpans(const std::vector<TextSpan>& rSpans);
    std::optional<std::vector<TextSpan>> spansOf(const vost::Any& aSelection) const;
    void executeSetHyperlink(const vost::Sequence<vost::PropertyValue>& lArgs);
    void setHyperlink(const vost::OUString& rText, const vost::OUString& rUrl);
    void executeSearch(const vost::Sequence<vost::PropertyValue>& lArgs);
    /// Where the find command starts looking.
    std::int32_t searchStart() const;
    /// The stretch the hyperlink command works on.
    TextSpan hyperlinkTarget() const;

    vost::Reference<TextDocument> m_xDocument;
    std::vector<std::unique_ptr<TrackedSpan>> m_aSpans;
    std::optional<std::size_t> m_nSelectedGraphic;
};

} // namespace workbench
