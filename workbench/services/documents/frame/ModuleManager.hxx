// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XModuleManager.hxx>

#include <memory>

namespace workbench {

/// The host's service "com.qir.vost.frame.ModuleManager": tells the module of a frame, a
/// controller or a model of this host. A frame is asked for its controller and a controller
/// for its model, through their interfaces, as any caller would; the model's module is what
/// the host made it with. Operation "ModuleManager.identify <kind of argument>".
class ModuleManager : public vost::WeakImplHelper1<vost::XModuleManager> {
public:
    static constexpr char SERVICE_NAME[] = "com.qir.vost.frame.ModuleManager";

    explicit ModuleManager(std::shared_ptr<HostContext> context);

    /// Raises IllegalArgumentException, saying why, for an empty argument, for a frame or
    /// controller that shows no document (never given one, or disposed), and for anything
    /// that is no frame, controller or model of this host.
    vost::OUString identify(const vost::Reference<vost::XInterface>& xModule) override;

private:
    [[noreturn]] void refuse(const char* pWhy, const char* pKind);

    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
