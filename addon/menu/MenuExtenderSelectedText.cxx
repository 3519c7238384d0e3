// SPDX-License-Identifier: Apache-2.0
// The text a search from a document starts with: the selection, the word under an empty
// cursor, or whatever the view hands out as plain text.
#include "MenuExtender.hxx"

#include <vost/Exceptions.hxx>
#include <vost/container/XIndexAccess.hxx>
#include <vost/datatransfer/XTransferableSupplier.hxx>
#include <vost/frame/XController.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/text/XText.hxx>
#include <vost/text/XWordCursor.hxx>
#include <vost/view/XSelectionSupplier.hxx>

using namespace vost;

namespace {

/// Whether a one-character text is part of a word: everything but line and paragraph breaks,
/// tabs and spaces counts, punctuation included.
bool lcl_IsChar(const OUString& rTemp) {
    if (rTemp.isEmpty())
        return false;
    switch (rTemp[0]) {
    case 13:
    case 10:
    case 9:
    case 32:
        return false;
    default:
        return true;
    }
}

/// The selection supplier of the frame's view, or an empty reference when there is none.
Reference<XSelectionSupplier> lcl_GetSelectionSupplier(const Reference<XFrame>& xFrame) {
    try {
        Reference<XController> xController = xFrame->getController();
        return Reference<XSelectionSupplier>(xController, UNO_QUERY_THROW);
    } catch (const Exception&) {
        return Reference<XSelectionSupplier>();
    }
}

/// The word around the empty cursor `xSelRange`, which then becomes the word's range; empty
/// when the cursor stands behind a word or between non-word characters.
OUString lcl_GetWordAtCursor(Reference<XTextRange>& xSelRange) {
    Reference<XText> xText = xSelRange->getText();
    if (!xText.is())
        return OUString();
    Reference<XWordCursor> xWordCursor(xText->createTextCursorByRange(xSelRange), UNO_QUERY);
    if (!xWordCursor.is())
        return OUString();

    const bool bEndOfWord = xWordCursor->isEndOfWord();
    xWordCursor->goLeft(1, true);
    const bool bIsChar = lcl_IsChar(xWordCursor->getString());
    if (bEndOfWord && bIsChar)
        return OUString();
    xWordCursor->collapseToEnd();
    if (!bIsChar) {
        xWordCursor->goRight(1, true);
        const OUString sTemp = xWordCursor->getString();
        xWordCursor->collapseToStart();
        if (!lcl_IsChar(sTemp))
            return OUString();
    }
    if (!xWordCursor->isStartOfWord())
        xWordCursor->gotoStartOfWord(false);
    xWordCursor->gotoEndOfWord(true);
    OUString sWord = xWordCursor->getString();
    xSelRange = Reference<XTextRange>(xWordCursor);
    return sWord;
}

/// The text of a selection that is a collection of text ranges: the one range's string, or
/// the word under it when it is an empty cursor. Empty for none or several ranges.
OUString lcl_GetTextOfRanges(const Reference<XIndexAccess>& xTextRanges,
                             Reference<XTextRange>& xSelRange) {
    if (xTextRanges->getCount() != 1)
        return OUString();
    Reference<XTextRange> xElement;
    if (!(xTextRanges->getByIndex(0) >>= xElement))
        return OUString();
    xSelRange = xElement;
    OUString sRet = xSelRange->getString();
    if (!sRet.isEmpty())
        return sRet;
    return lcl_GetWordAtCursor(xSelRange);
}

/// The selection as the view copies it as plain text; empty when the view copies nothing.
OUString lcl_GetSelectionAsPlainText(const Reference<XSelectionSupplier>& xSelectionSupplier) {
    Reference<XTransferableSupplier> xSup(xSelectionSupplier, UNO_QUERY_THROW);
    if (!xSup->getTransferable().is())
        return OUString();
    // Asked once more for the data: the selection may have changed meanwhile, and then the
    // view may have nothing to copy any more.
    Reference<XTransferable> xTrans = xSup->getTransferable();
    if (!xTrans.is())
        return OUString();
    DataFlavor aFlavor;
    aFlavor.MimeType = "text/plain;charset=utf-16";
    OUString sText;
    xTrans->getTransferData(aFlavor) >>= sText;
    return sText;
}

} // namespace

OUString MenuExtender::GetSelectedText(Reference<XFrame> xFrame,
                                       Reference<XSelectionSupplier> xSelectionSupplier,
                                       Reference<XTextRange>& xSelRange) {
    OUString sRet;
    if (!xSelectionSupplier.is() && xFrame.is())
        xSelectionSupplier = lcl_GetSelectionSupplier(xFrame);
    if (!xSelectionSupplier.is())
        return sRet;

    try {
        const Reference<XInterface> xSelection(xSelectionSupplier->getSelection(), UNO_QUERY);
        const Reference<XIndexAccess> xTextRanges(xSelection, UNO_QUERY);
        if (xTextRanges.is()) {
            sRet = lcl_GetTextOfRanges(xTextRanges, xSelRange);
        } else {
            const Reference<XTextRange> xTextRange(xSelection, UNO_QUERY);
            if (xTextRange.is())
                sRet = xTextRange->getString();
        }
        if (sRet.isEmpty())
            sRet = lcl_GetSelectionAsPlainText(xSelectionSupplier);
    } catch (const Exception&) {
        // A failing host leaves the search with what was found so far.
    }
    return sRet;
}
