// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "ToolbarItems.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/container/XIndexContainer.hxx>

#include <memory>

namespace workbench {

/// A writable copy of a toolbar's item list, as getSettings(true) hands it out: changing it
/// changes no toolbar until it is applied with setSettings. Every element is a ToolbarItem.
/// Operations "IndexAccess.getCount", "IndexAccess.getByIndex" and "IndexContainer.<operation>".
class ToolbarItemContainer : public vost::WeakImplHelper1<vost::XIndexContainer> {
public:
    ToolbarItemContainer(std::shared_ptr<HostContext> context, ToolbarItems items);

    std::int32_t getCount() override;
    vost::Any getByIndex(std::int32_t nIndex) override;
    void replaceByIndex(std::int32_t nIndex, const vost::Any& aElement) override;
    void insertByIndex(std::int32_t nIndex, const vost::Any& aElement) override;
    void removeByIndex(std::int32_t nIndex) override;

private:
    vost::Reference<vost::XInterface> self();
    /// The record `aElement` holds; IllegalArgumentException when it holds none.
    ToolbarItem itemFrom(const vost::Any& aElement);

    std::shared_ptr<HostContext> m_pContext;
    ToolbarItems m_aItems;
};

} // namespace workbench
