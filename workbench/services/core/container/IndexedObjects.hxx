// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/container/XIndexAccess.hxx>

#include <memory>
#include <vector>

namespace workbench {

/// A fixed collection of values by position, as views hand out a selection of several parts
/// (text ranges, shapes). Operations "IndexAccess.getCount" and "IndexAccess.getByIndex".
class IndexedObjects : public vost::WeakImplHelper1<vost::XIndexAccess> {
public:
    IndexedObjects(std::shared_ptr<HostContext> context, std::vector<vost::Any> elements);

    std::int32_t getCount() override;
    /// Raises IllegalArgumentException outside 0 to getCount() - 1.
    vost::Any getByIndex(std::int32_t nIndex) override;

private:
    std::shared_ptr<HostContext> m_pContext;
    std::vector<vost::Any> m_aElements;
};

} // namespace workbench
