// SPDX-License-Identifier: Apache-2.0
#include "TextCursor.hxx"

#include "../frame/DispatchHelper.hxx"
#include "TextBody.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

namespace {
// Keeps an anchor and a position over a shared text body and reads, replaces or links the stretch
// between them. The operations of its interfaces go through enter before they touch the text, so a
// call that then throws has been entered too. Word and character moves ask the body's boundaries
// for a new position and end in moveTo, which decides whether the anchor stays.
constexpr char HYPERLINK_URL[] = "HyperLinkURL";
}

TextCursor::TextCursor(Reference<TextBody> xBody, const TextSpan& rSpan)
    : TrackedSpan(std::move(xBody), rSpan.start, rSpan.end) {}

Any TextCursor::queryInterface(const Type& type) {
    // Checked first because the base class implements XPropertySet and would offer it whatever the
    // options say.
    if (type == typeOf<XPropertySet>() && !body().options().cursorsOfferProperties)
        return Any();
    return WeakImplHelper2<XWordCursor, XPropertySet>::queryInterface(type);
}

void TextCursor::enter(HostOperation operation, JournalDetail detail) const {
    body().context().enter(operation, std::move(detail));
}

Reference<XText> TextCursor::getText() {
    enter("TextCursor.getText");
    return Reference<XText>(bodyReference());
}

OUString TextCursor::getString() {
    enter("TextCursor.getString");
    return body().textOf(span());
}

void TextCursor::setString(const OUString& aString) {
    enter("TextCursor.setString", aString);
    // Copied before the edit, since replacing the text can shift the tracked offsets. With 4 to 7
    // replaced by two code units, the cursor then covers 4 to 6, its position at the end.
    const TextSpan old = span();
    body().replace(old, aString);
    place(old.start, old.start + aString.getLength());
}

void TextCursor::collapseToStart() {
    enter("TextCursor.collapseToStart");
    place(span().start, span().start);
}

void TextCursor::collapseToEnd() {
    enter("TextCursor.collapseToEnd");
    place(span().end, span().end);
}

bool TextCursor::isCollapsed() {
    enter("TextCursor.isCollapsed");
    return span().isCollapsed();
}

bool TextCursor::goLeft(std::int16_t nCount, bool bExpand) {
    enter("TextCursor.goLeft");
    std::int32_t nPosition = position();
    std::int16_t nMoved = 0;
    // The loop stops at the start of the text, so from offset 2 a count of 5 ends at 0 and returns
    // false although the cursor has moved. A count of 0 returns true, yet without bExpand it still
    // collapses the stretch to its position.
    for (; nMoved < nCount && nPosition > 0; ++nMoved)
        nPosition = body().boundaries().previousCharacter(nPosition);
    moveTo(nPosition, bExpand);
    return nMoved == nCount;
}

bool TextCursor::goRight(std::int16_t nCount, bool bExpand) {
    enter("TextCursor.goRight");
    std::int32_t nPosition = position();
    std::int16_t nMoved = 0;
    for (; nMoved < nCount && nPosition < body().length(); ++nMoved)
        nPosition = body().boundaries().nextCharacter(nPosition);
    moveTo(nPosition, bExpand);
    return nMoved == nCount;
}

bool TextCursor::isStartOfWord() {
    enter("TextCursor.isStartOfWord");
    return body().boundaries().isStartOfWord(position());
}

bool TextCursor::isEndOfWord() {
    enter("TextCursor.isEndOfWord");
    return body().boundaries().isEndOfWord(position());
}

bool TextCursor::gotoStartOfWord(bool bExpand) {
    enter("TextCursor.gotoStartOfWord");
    return moveTo(body().boundaries().startOfWord(position()), bExpand);
}

bool TextCursor::gotoEndOfWord(bool bExpand) {
    enter("TextCursor.gotoEndOfWord");
    return moveTo(body().boundaries().endOfWord(position()), bExpand);
}

void TextCursor::setPropertyValue(const OUString& aPropertyName, const Any& aValue) {
    enter("TextCursor.setPropertyValue", {aPropertyName, "=", describeValue(aValue)});
    OUString sUrl;
    // The name is tested before the value; the exception's last argument tells which of the two
    // was wrong, 0 or 1.
    if (!aPropertyName.equalsAscii(HYPERLINK_URL))
        throw IllegalArgumentException("unknown property: " + aPropertyName,
                                       Reference<XInterface>(static_cast<XWordCursor*>(this)), 0);
    if (!(aValue >>= sUrl))
        throw IllegalArgumentException("HyperLinkURL takes a string",
                                       Reference<XInterface>(static_cast<XWordCursor*>(this)), 1);
    body().setHyperlink(span(), sUrl);
}

Any TextCursor::getPropertyValue(const OUString& aPropertyName) {
    enter("TextCursor.getPropertyValue", aPropertyName);
    if (!aPropertyName.equalsAscii(HYPERLINK_URL))
        throw IllegalArgumentException("unknown property: " + aPropertyName,
                                       Reference<XInterface>(static_cast<XWordCursor*>(this)), 0);
    return Any(body().urlOf(span()));
}

void TextCursor::moveTo(std::int32_t nPosition, bool bExpand) {
    // With bExpand the anchor stays and only the position moves, possibly past it; otherwise both
    // meet at nPosition.
    place(bExpand ? anchor() : nPosition, nPosition);
}

bool TextCursor::moveTo(const std::optional<std::int32_t>& nPosition, bool bExpand) {
    // No value means there is no word here; leaving before place keeps the stretch as it was, even
    // without bExpand.
    if (!nPosition)
        return false;
    moveTo(*nPosition, bExpand);
    return true;
}

} // namespace workbench
