// SPDX-License-Identifier: Apache-2.0
#include "TextController.hxx"

#include "../../core/container/IndexedObjects.hxx"
#include "../frame/StringArgument.hxx"
#include "../kinds/PlainTextTransferable.hxx"
#include "TextRange.hxx"
#include "TextSearch.hxx"

#include <vost/Exceptions.hxx>
#include <vost/OUStringBuffer.hxx>
#include <vost/container/XIndexAccess.hxx>

#include <algorithm>
#include <string>

namespace workbench {

using namespace vost;

namespace {
// Holds what is selected in a text document and carries out commands on it. The selection is a
// list of tracked spans or the index of one picture: setSpans drops the picture, and selectGraphic
// empties the spans before it stores its index. Commands are told apart by name in executeCommand;
// link requests then change the body, while searches read it and select what they find. Selection
// objects from callers pass through spansOf, which turns them into offsets or refuses them.
constexpr char SET_HYPERLINK[] = "SetHyperlink";
constexpr char CUT_COMMAND[] = "Cut";
constexpr char COPY_COMMAND[] = "Copy";
constexpr char PASTE_COMMAND[] = "Paste";

bool isClipboardCommand(const OUString& rPath) {
    return rPath.equalsAscii(CUT_COMMAND) || rPath.equalsAscii(COPY_COMMAND) ||
           rPath.equalsAscii(PASTE_COMMAND);
}
} // namespace

TextController::TextController(const Reference<TextDocument>& xDocument)
    : DocumentController(xDocument->sharedContext(), Reference<XModel>(xDocument)),
      m_xDocument(xDocument) {
    // Starts with a bare cursor at the beginning, set without calling selectionChanged.
    setSpans({TextSpan{0, 0}});
}

void TextController::selectRange(std::int32_t nStart, std::int32_t nEnd) {
    // The ends may come in either order: 7 and 3 select 3 to 7.
    selectRanges({TextSpan{std::min(nStart, nEnd), std::max(nStart, nEnd)}});
}

void TextController::selectRanges(const std::vector<TextSpan>& rSpans) {
    if (isDisposed())
        return;
    setSpans(rSpans);
    selectionChanged();
}

void TextController::selectGraphic(std::size_t nIndex) {
    // Checked before disposal, so a bad index raises even on a disposed controller.
    if (nIndex >= m_xDocument->graphics().size())
        throw IllegalArgumentException("the document has no picture at that index",
                                       Reference<XInterface>(static_cast<XController*>(this)), 0);
    if (isDisposed())
        return;
    // Must come before the index is stored, because setSpans resets it.
    setSpans({});
    m_nSelectedGraphic = nIndex;
    selectionChanged();
}

std::vector<TextSpan> TextController::selectedSpans() const {
    std::vector<TextSpan> spans;
    for (const auto& pSpan : m_aSpans)
        spans.push_back(pSpan->span());
    return spans;
}

void TextController::setSpans(const std::vector<TextSpan>& rSpans) {
    // An empty list leaves not even a cursor, so code that reads the first span has to check for
    // one.
    m_nSelectedGraphic.reset();
    m_aSpans.clear();
    for (const TextSpan& rSpan : rSpans) {
        m_aSpans.push_back(std::make_unique<TrackedSpan>(m_xDocument->bodyReference(), 0, 0));
        m_aSpans.back()->place(rSpan.start, rSpan.end);
    }
}

bool TextController::supportsCommand(const OUString& rPath) const {
    return rPath.equalsAscii(SET_HYPERLINK) || isClipboardCommand(rPath) ||
           DocumentController::supportsCommand(rPath);
}

bool TextController::isCommandEnabled(const OUString& rPath) const {
    const std::vector<TextSpan> spans = selectedSpans();
    const bool bTextSelected =
        std::any_of(spans.begin(), spans.end(), [](const TextSpan& s) { return s.length() > 0; });
    if (rPath.equalsAscii(CUT_COMMAND))
        return bTextSelected;
    // A selected picture enables Copy but not Cut, which needs a span that is not collapsed.
    if (rPath.equalsAscii(COPY_COMMAND))
        return bTextSelected || m_nSelectedGraphic.has_value();
    return supportsCommand(rPath);
}

void TextController::executeCommand(const OUString& rPath, const Sequence<PropertyValue>& lArgs) {
    if (isClipboardCommand(rPath))
        context().note("TextView.Clipboard", rPath.toUtf8());
    else if (rPath.equalsAscii(SET_HYPERLINK))
        executeSetHyperlink(lArgs);
    else if (rPath.equalsAscii(EXECUTE_SEARCH_COMMAND))
        executeSearch(lArgs);
}

void TextController::executeSetHyperlink(const Sequence<PropertyValue>& lArgs) {
    // A missing text is treated like an empty one, which setHyperlink takes as a wish to keep the
    // target's own text.
    const OUString sText = stringArgument(lArgs, "Hyperlink.Text").value_or(OUString());
    const std::optional<OUString> sUrl = stringArgument(lArgs, "Hyperlink.URL");
    context().note("TextView.SetHyperlink",
                   sText.toUtf8() + " " + sUrl.value_or(OUString()).toUtf8());
    // hyperlinkTarget reads the first span unchecked, so an empty list, as with a selected
    // picture, has to stop here.
    if (sUrl && !sUrl->isEmpty() && !m_aSpans.empty())
        setHyperlink(sText, *sUrl);
}

void TextController::setHyperlink(const OUString& rText, const OUString& rUrl) {
    TextBody& rBody = m_xDocument->body();
    // Held by value, so the replacement below does not shift it.
    const TextSpan target = hyperlinkTarget();
    // The link text is the given text, else what the target already holds, else the address
    // itself, so a bare cursor outside any word still gets something to link.
    OUString sLinkText = rText.isEmpty() ? rBody.textOf(target) : rText;
    if (sLinkText.isEmpty())
        sLinkText = rUrl;
    // Text that stays the same is not replaced, which spares the tracked spans and known
    // boundaries a needless edit.
    if (!(sLinkText == rBody.textOf(target)))
        rBody.replace(target, sLinkText);
    // The old end no longer fits after a replacement: a target of 4 to 7 with five units of new
    // text becomes a link over 4 to 9.
    const TextSpan link{target.start, target.start + sLinkText.getLength()};
    rBody.setHyperlink(link, rUrl);
    placeCursor(link.end);
}

void TextController::executeSearch(const Sequence<PropertyValue>& lArgs) {
    const std::optional<OUString> sTerm = stringArgument(lArgs, SEARCH_STRING_ARGUMENT);
    if (!sTerm || sTerm->isEmpty()) {
        context().note("TextView.ExecuteSearch", sTerm ? "empty search string: nothing searched"
                                                       : "no search string: nothing searched");
        return;
    }
    const std::optional<TextSpan> found =
        findOccurrenceWrapping(m_xDocument->body().text(), sTerm->view(), searchStart());
    std::string aDetail = sTerm->toUtf8();
    context().note("TextView.ExecuteSearch",
                   found ? aDetail.append(": found at ").append(std::to_string(found->start))
                         : aDetail.append(": not found"));
    // A miss leaves the selection as it was.
    if (found)
        selectRange(found->start, found->end);
}

std::int32_t TextController::searchStart() const {
    // Starting behind the first span lets a repeated search move on from the occurrence it
    // selected last.
    return m_aSpans.empty() ? 0 : m_aSpans.front()->span().end;
}

TextSpan TextController::hyperlinkTarget() const {
    // Needs at least one span; further spans are ignored.
    const TextSpan selected = m_aSpans.front()->span();
    if (!selected.isCollapsed())
        return selected;
    // Like the host's other word commands, a bare cursor in a word works on that word.
    const TextBoundaries& rBoundaries = m_xDocument->body().boundaries();
    // In "foo bar", a cursor at 3 targets "foo", 0 to 3. With no word there, the collapsed span is
    // returned and the link text is inserted at the cursor.
    const std::optional<std::int32_t> nStart = rBoundaries.startOfWord(selected.start);
    const std::optional<std::int32_t> nEnd = rBoundaries.endOfWord(selected.start);
    return nStart && nEnd ? TextSpan{*nStart, *nEnd} : selected;
}

Any TextController::currentSelection() {
    if (m_nSelectedGraphic)
        return Any(Reference<XServiceInfo>(m_xDocument->graphics()[*m_nSelectedGraphic]));
    std::vector<Any> ranges;
    // Callers get new range objects, not the controller's own spans, and even a single span comes
    // inside a collection.
    for (const auto& pSpan : m_aSpans)
        ranges.emplace_back(
            Reference<XTextRange>(new TextRange(m_xDocument->bodyReference(), pSpan->span())));
    return Any(Reference<XIndexAccess>(new IndexedObjects(sharedContext(), std::move(ranges))));
}

bool TextController::selectObject(const Any& aSelection) {
    if (std::optional<std::size_t> nGraphic = indexOfObject(m_xDocument->graphics(), aSelection)) {
        selectGraphic(*nGraphic);
        return true;
    }
    // The whole selection is resolved before anything changes, so a refused one leaves the current
    // selection alone.
    std::optional<std::vector<TextSpan>> spans = spansOf(aSelection);
    if (!spans)
        return false;
    selectRanges(*spans);
    return true;
}

std::optional<std::vector<TextSpan>> TextController::spansOf(const Any& aSelection) const {
    TextBody& rBody = m_xDocument->body();
    Reference<XTextRange> xRange;
    if (aSelection >>= xRange) {
        std::optional<TextSpan> span = rBody.spanOf(xRange);
        return span ? std::optional<std::vector<TextSpan>>({*span}) : std::nullopt;
    }
    Reference<XIndexAccess> xRanges;
    if (!(aSelection >>= xRanges))
        return std::nullopt;
    std::vector<TextSpan> spans;
    for (std::int32_t i = 0; i < xRanges->getCount(); ++i) {
        // Declared afresh for each element, so one that holds no range cannot pass with the
        // previous element's span.
        std::optional<TextSpan> span;
        if (xRanges->getByIndex(i) >>= xRange)
            span = rBody.spanOf(xRange);
        // One element that is not a range over this text refuses the whole collection, while an
        // empty collection yields an empty list.
        if (!span)
            return std::nullopt;
        spans.push_back(*span);
    }
    return spans;
}

Reference<XTransferable> TextController::transferSelection() {
    if (m_nSelectedGraphic) {
        const OUString& rTitle = m_xDocument->graphics()[*m_nSelectedGraphic]->text();
        // An untitled picture passes no text at all, rather than an empty string.
        return new PlainTextTransferable(
            sharedContext(), rTitle.isEmpty() ? std::nullopt : std::optional<OUString>(rTitle));
    }
    OUStringBuffer aText;
    bool bAny = false;
    for (const auto& pSpan : m_aSpans) {
        // Bare cursors add neither text nor a separator: "ab", a cursor and "cd" give "ab\ncd".
        if (pSpan->span().isCollapsed())
            continue;
        if (bAny)
            aText.append(u'\n');
        aText.append(m_xDocument->body().textOf(pSpan->span()));
        bAny = true;
    }
    // A null reference tells the caller there is nothing to transfer.
    if (!bAny)
        return Reference<XTransferable>();
    return new PlainTextTransferable(sharedContext(), aText.makeStringAndClear());
}

void TextController::releaseDocument() {
    // With both kinds of selection emptied, selectedSpans returns an empty list from here on.
    m_aSpans.clear();
    m_nSelectedGraphic.reset();
}

} // namespace workbench
