// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/container/IndexedContainer.hxx"
#include "ToolbarItems.hxx"

#include <memory>

namespace workbench {

/// A writable copy of a toolbar's item list, as getSettings(true) hands it out: changing it
/// changes no toolbar until it is applied with setSettings. Every element is a ToolbarItem.
/// Operations "IndexAccess.getCount", "IndexAccess.getByIndex" and "IndexContainer.<operation>".
class ToolbarItemContainer : public IndexedContainer<ToolbarItem> {
public:
    ToolbarItemContainer(std::shared_ptr<HostContext> context, ToolbarItems items);

private:
    /// The record `aElement` holds; IllegalArgumentException when it holds none.
    ToolbarItem elementFrom(const vost::Any& aElement) override;
};

} // namespace workbench
