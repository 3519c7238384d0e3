// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/NamedValue.hxx>
#include <vost/Sequence.hxx>

#include <string>
#include <string_view>

namespace workbench {

/// Reads the named arguments of a control command, as a control checks them before it obeys:
/// the first argument of a name counts, and it must hold exactly the type asked for. The first
/// argument that is missing or of another type is remembered as the problem, in words.
class CommandArguments {
public:
    explicit CommandArguments(const vost::Sequence<vost::NamedValue>& lArguments)
        : m_lArguments(lArguments) {}

    /// Whether the argument `name` holds a T, which then goes to `out`.
    template <class T> bool read(std::string_view name, T& out) {
        const vost::NamedValue* pArgument = find(name);
        if (!pArgument)
            return fail(name, "is missing");
        if (!pArgument->Value.extract(out))
            return fail(name, "is not a " + vost::typeOf<T>().getName());
        return true;
    }
    /// What was wrong with the first argument that could not be read; empty when none was.
    const std::string& problem() const { return m_aProblem; }

private:
    const vost::NamedValue* find(std::string_view name) const;
    bool fail(std::string_view name, const std::string& what);

    const vost::Sequence<vost::NamedValue>& m_lArguments;
    std::string m_aProblem;
};

} // namespace workbench
