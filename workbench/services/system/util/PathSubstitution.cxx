// SPDX-License-Identifier: Apache-2.0
#include "PathSubstitution.hxx"

#include <vost/Exceptions.hxx>
#include <vost/OUStringBuffer.hxx>

namespace workbench {

using namespace vost;

PathSubstitution::PathSubstitution(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

// The name must match exactly, including case. An empty program folder counts as no value, so
// "prog" is then treated just like an unknown variable.
std::optional<OUString> PathSubstitution::valueOf(std::u16string_view variable) const {
    if (variable == u"prog" && !m_pContext->setup.programDir.empty())
        return OUString::fromUtf8(m_pContext->setup.programDir.string());
    return std::nullopt;
}

// Works in one pass from left to right. Inserted values are not searched again, so a "$(" inside a
// value stays as it is.
OUString PathSubstitution::substituteVariables(const OUString& aText, bool bSubstRequired) {
    m_pContext->enter("PathSubstitution.substituteVariables", aText);
    const std::u16string_view text = aText.view();
    OUStringBuffer result(aText.getLength());
    // Everything before this offset has already been dealt with and is in the result.
    std::size_t done = 0;
    for (auto start = text.find(u"$("); start != std::u16string_view::npos;
         start = text.find(u"$(", done)) {
        // In "a$(prog)/x", start is 1 and close is 7, so the name is the four units from 3, and
        // done becomes 8.
        const auto close = text.find(u')', start + 2);
        if (close == std::u16string_view::npos)
            break; // no variable, only a "$(" in the text
        const std::u16string_view variable = text.substr(start + 2, close - start - 2);
        const std::optional<OUString> value = valueOf(variable);
        if (!value && bSubstRequired)
            throw NoSuchElementException("PathSubstitution: no value for the variable $(" +
                                             OUString(variable) + ") in \"" + aText + "\"",
                                         Reference<XInterface>(static_cast<OWeakObject*>(this)));
        result.append(text.substr(done, start - done));
        // An unknown variable that is not required keeps its "$(" and ")" and so passes through
        // unchanged.
        result.append(value ? value->view() : text.substr(start, close + 1 - start));
        done = close + 1;
    }
    // Copies what follows the last variable, including an unclosed "$(".
    result.append(text.substr(done));
    return result.makeStringAndClear();
}

} // namespace workbench
