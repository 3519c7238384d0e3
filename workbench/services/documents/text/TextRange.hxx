// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TrackedSpan.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/text/XTextRange.hxx>

namespace workbench {

/// A fixed stretch of a text document's text, as its selection hands them out. It keeps its
/// place while the text is edited. Operations "TextRange.<operation>".
class TextRange : public vost::WeakImplHelper1<vost::XTextRange>, public TrackedSpan {
public:
    TextRange(vost::Reference<TextBody> xBody, const TextSpan& rSpan);

    vost::Reference<vost::XText> getText() override;
    vost::OUString getString() override;
    /// Replaces the stretch's text; the range then covers the new text.
    void setString(const vost::OUString& aString) override;
};

} // namespace workbench
