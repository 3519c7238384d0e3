// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <memory>

namespace workbench {

/// "com.qir.vost.system.SystemShellExecute": starts the setup's URL handler (xdg-open unless
/// set otherwise) with the URL as its one argument, without a shell in between and cut off
/// from the host's descriptors (see spawnHandler), and does not wait for it: a browser may run
/// for hours. How each run ends, and what it wrote, goes to the host's HandlerRuns.
class SystemShellExecute : public vost::WeakImplHelper1<vost::XSystemShellExecute> {
public:
    /// The context's host services give the host's configuration, which says what schemes are
    /// opened.
    explicit SystemShellExecute(std::shared_ptr<HostContext> context);

    /// Refuses, with IllegalArgumentException, anything but an absolute URL; a URL holding a
    /// character that disguises it (see findDisguisingCharacter); a scheme that the host's
    /// configuration does not allow (see AllowedSchemes); and any parameters.
    /// Each call is journaled as "SystemShellExecute.execute <url>", each start of the handler
    /// as "SystemShellExecute.launch <url>". A handler that cannot be
    /// started raises RuntimeException; unless NO_SYSTEM_ERROR_MESSAGE is set, the host also
    /// shows that message ("SystemShellExecute.errorMessage" in the journal).
    void execute(const vost::OUString& aCommand, const vost::OUString& aParameter,
                 std::int32_t nFlags) override;

private:
    void checkUrl(const vost::OUString& aCommand);
    [[noreturn]] void failLaunch(const std::string& message, std::int32_t nFlags);

    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
