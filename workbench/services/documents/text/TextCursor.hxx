// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostOperations.hxx"
#include "../../core/JournalDetail.hxx"
#include "TrackedSpan.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/text/XWordCursor.hxx>

#include <optional>
#include <string>

namespace workbench {

/// A cursor in a text document's text, independent of the visible selection. It moves by
/// characters (grapheme clusters) and words as ICU finds them for the text's language. Its
/// property "HyperLinkURL" (a string) is the link on exactly the stretch it covers; setting an
/// empty URL removes links there.
///
/// Texts whose options say so hand out cursors without a property set: queryInterface then
/// denies XPropertySet. Operations "TextCursor.<operation>", such as
/// "TextCursor.setPropertyValue HyperLinkURL=\"<url>\"".
class TextCursor : public vost::WeakImplHelper2<vost::XWordCursor, vost::XPropertySet>,
                   public TrackedSpan {
public:
    TextCursor(vost::Reference<TextBody> xBody, const TextSpan& rSpan);

    vost::Any queryInterface(const vost::Type& type) override;

    // XTextRange
    vost::Reference<vost::XText> getText() override;
    vost::OUString getString() override;
    void setString(const vost::OUString& aString) override;

    // XTextCursor
    void collapseToStart() override;
    void collapseToEnd() override;
    bool isCollapsed() override;
    /// Moves by up to `nCount` characters; false when fewer were left.
    bool goLeft(std::int16_t nCount, bool bExpand) override;
    bool goRight(std::int16_t nCount, bool bExpand) override;

    // XWordCursor: all about the cursor's position (the end that moves).
    bool isStartOfWord() override;
    bool isEndOfWord() override;
    /// False, without moving, outside a word.
    bool gotoStartOfWord(bool bExpand) override;
    bool gotoEndOfWord(bool bExpand) override;

    // XPropertySet: "HyperLinkURL" only; IllegalArgumentException for other names and for a
    // value that is not a string.
    void setPropertyValue(const vost::OUString& aPropertyName, const vost::Any& aValue) override;
    vost::Any getPropertyValue(const vost::OUString& aPropertyName) override;

private:
    void enter(HostOperation operation, JournalDetail detail = {}) const;
    void moveTo(std::int32_t nPosition, bool bExpand);
    bool moveTo(const std::optional<std::int32_t>& nPosition, bool bExpand);
};

} // namespace workbench
