// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/ui/XContextMenuInterceptor.hxx>

#include <cstddef>
#include <vector>

namespace workbench {

/// The context menu interceptors registered with one view, kept in the order they are asked:
/// the one registered last first. An interceptor registered twice is asked twice.
class ContextMenuInterceptors {
public:
    using Interceptor = vost::Reference<vost::XContextMenuInterceptor>;

    /// An empty reference is ignored.
    void add(const Interceptor& xInterceptor);
    /// Takes back the latest registration of `xInterceptor`; nothing if it has none.
    void remove(const Interceptor& xInterceptor);
    /// A copy, so that an interceptor may register or release interceptors while it is asked.
    std::vector<Interceptor> inAskingOrder() const { return m_aInterceptors; }
    void clear() { m_aInterceptors.clear(); }
    std::size_t size() const { return m_aInterceptors.size(); }

private:
    std::vector<Interceptor> m_aInterceptors;
};

} // namespace workbench
