// SPDX-License-Identifier: Apache-2.0
#include "TextRange.hxx"

#include "TextBody.hxx"

namespace workbench {

using namespace vost;

// Reads and replaces one tracked stretch of a shared text body, journaling each call first.
TextRange::TextRange(Reference<TextBody> xBody, const TextSpan& rSpan)
    : TrackedSpan(std::move(xBody), rSpan.start, rSpan.end) {}

Reference<XText> TextRange::getText() {
    body().context().enter("TextRange.getText");
    return Reference<XText>(bodyReference());
}

OUString TextRange::getString() {
    body().context().enter("TextRange.getString");
    return body().textOf(span());
}

void TextRange::setString(const OUString& aString) {
    body().context().enter("TextRange.setString", aString);
    // Taken before the edit, which can move the tracked offsets; replacing 3 to 8 with four units
    // leaves the range at 3 to 7.
    const TextSpan old = span();
    body().replace(old, aString);
    place(old.start, old.start + aString.getLength());
}

} // namespace workbench
