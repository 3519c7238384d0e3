// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/container/IndexedContainer.hxx"

#include <vost/XMultiServiceFactory.hxx>

#include <memory>
#include <vector>

namespace workbench {

/// The entries of a context menu or of one of its submenus, as an interceptor is handed them
/// ("com.qir.vost.ui.ActionTriggerContainer"): an indexed container of Anys that each hold an
/// entry's XPropertySet, and the factory of new entries, separators and empty submenus
/// (an empty reference for any other service name). An element that holds no property set
/// raises IllegalArgumentException. Operations "ActionTriggerContainer.<operation>"; both
/// forms of createInstance are "ActionTriggerContainer.createInstance". Like the menu, it
/// belongs to the host's user-interface thread (ThreadAffinity).
class ActionTriggerContainer : public IndexedContainer<vost::Any, vost::XMultiServiceFactory> {
public:
    explicit ActionTriggerContainer(std::shared_ptr<HostContext> context,
                                    std::vector<vost::Any> entries = {});

    // XMultiServiceFactory
    vost::Reference<vost::XInterface> createInstance(const vost::OUString& serviceName) override;
    vost::Reference<vost::XInterface>
    createInstanceWithArguments(const vost::OUString& serviceName,
                                const vost::Sequence<vost::Any>& arguments) override;
    vost::Sequence<vost::OUString> getAvailableServiceNames() override;

private:
    /// `aElement` as the container keeps it; IllegalArgumentException when it holds no entry.
    vost::Any elementFrom(const vost::Any& aElement) override;
};

} // namespace workbench
