// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XDispatchHelper.hxx>

#include <memory>

namespace workbench {

/// The host's service "com.qir.vost.frame.DispatchHelper": runs a command given as a string
/// through a dispatch provider. Journal: "DispatchHelper.executeDispatch" with the URL and the
/// arguments, e.g. `.kiv:SetHyperlink [Hyperlink.Text="hello", Hyperlink.URL="https://x"]`.
class DispatchHelper : public vost::WeakImplHelper1<vost::XDispatchHelper> {
public:
    static constexpr char SERVICE_NAME[] = "com.qir.vost.frame.DispatchHelper";

    explicit DispatchHelper(std::shared_ptr<HostContext> context);

    /// Asks the provider for the command's dispatch object and dispatches the arguments to it;
    /// nothing happens when there is no provider or nobody executes the command. The result is
    /// always void: no command of this host reports one.
    vost::Any executeDispatch(const vost::Reference<vost::XDispatchProvider>& xDispatchProvider,
                              const vost::OUString& sURL, const vost::OUString& sTargetFrameName,
                              std::int32_t nSearchFlags,
                              const vost::Sequence<vost::PropertyValue>& lArguments) override;

private:
    std::shared_ptr<HostContext> m_pContext;
};

/// `lArguments` as the journal shows them: [Name="text", Name=<type>, ...].
std::string describeArguments(const vost::Sequence<vost::PropertyValue>& lArguments);
/// One value as the journal shows it: a string in quotes, anything else as <type>.
std::string describeValue(const vost::Any& aValue);

} // namespace workbench
