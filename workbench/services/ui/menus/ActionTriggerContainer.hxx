// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/container/XIndexContainer.hxx>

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
class ActionTriggerContainer
    : public vost::WeakImplHelper2<vost::XIndexContainer, vost::XMultiServiceFactory> {
public:
    explicit ActionTriggerContainer(std::shared_ptr<HostContext> context,
                                    std::vector<vost::Any> entries = {});

    // XIndexContainer
    std::int32_t getCount() override;
    vost::Any getByIndex(std::int32_t nIndex) override;
    void replaceByIndex(std::int32_t nIndex, const vost::Any& aElement) override;
    void insertByIndex(std::int32_t nIndex, const vost::Any& aElement) override;
    void removeByIndex(std::int32_t nIndex) override;

    // XMultiServiceFactory
    vost::Reference<vost::XInterface> createInstance(const vost::OUString& serviceName) override;
    vost::Reference<vost::XInterface>
    createInstanceWithArguments(const vost::OUString& serviceName,
                                const vost::Sequence<vost::Any>& arguments) override;
    vost::Sequence<vost::OUString> getAvailableServiceNames() override;

private:
    vost::Reference<vost::XInterface> self();
    /// `aElement` as the container keeps it; IllegalArgumentException when it holds no entry.
    vost::Any entryFrom(const vost::Any& aElement);

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    std::vector<vost::Any> m_aEntries;
};

} // namespace workbench
