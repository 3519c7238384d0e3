#pragma once

#include "../HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <memory>

namespace workbench {

/// "com.qir.vost.system.SystemShellExecute": starts the setup's URL handler (xdg-open unless
/// set otherwise) with the URL as its one argument, without a shell in between, and does not
/// wait for it: a browser may run for hours.
class SystemShellExecute : public vost::WeakImplHelper1<vost::XSystemShellExecute> {
public:
    explicit SystemShellExecute(std::shared_ptr<HostContext> context);

    /// Refuses anything but an absolute URL, and any parameters, with IllegalArgumentException.
    /// Each call is journaled as "SystemShellExecute.execute <url>", each start of the handler
    /// as "SystemShellExecute.launch <url>". A handler that cannot be
    /// started raises RuntimeException; unless NO_SYSTEM_ERROR_MESSAGE is set, the host also
    /// shows that message ("SystemShellExecute.errorMessage" in the journal).
    void execute(const vost::OUString& aCommand, const vost::OUString& aParameter,
                 std::int32_t nFlags) override;

private:
    [[noreturn]] void failLaunch(const std::string& message, std::int32_t nFlags);

    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
