// SPDX-License-Identifier: Apache-2.0
#include "ContextMenuInterceptors.hxx"

#include <algorithm>

namespace workbench {

// Inserting at the front makes the vector itself the asking order: adding A, then B gives B, A,
// and the first match found on removal is the newest.
void ContextMenuInterceptors::add(const Interceptor& xInterceptor) {
    if (xInterceptor.is())
        m_aInterceptors.insert(m_aInterceptors.begin(), xInterceptor);
}

void ContextMenuInterceptors::remove(const Interceptor& xInterceptor) {
    auto it = std::find(m_aInterceptors.begin(), m_aInterceptors.end(), xInterceptor);
    if (it != m_aInterceptors.end())
        m_aInterceptors.erase(it);
}

} // namespace workbench
