// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <memory>
#include <optional>
#include <string_view>

namespace workbench {

/// "com.qir.vost.util.PathSubstitution": the host's path variables. "$(prog)" is the program
/// folder of the host's setup, where its "versionrc" lives.
class PathSubstitution : public vost::WeakImplHelper1<vost::XStringSubstitution> {
public:
    explicit PathSubstitution(std::shared_ptr<HostContext> context);

    /// Journaled as "PathSubstitution.substituteVariables <text>".
    vost::OUString substituteVariables(const vost::OUString& aText, bool bSubstRequired) override;

private:
    std::optional<vost::OUString> valueOf(std::u16string_view variable) const;

    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
