// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "XWeak.hxx"

#include <atomic>
#include <cstdint>

namespace vost {

class WeakAdapter;

/// Base of every implementation object: an atomic reference count, the canonical XInterface
/// (the XWeak subobject) and, on demand, the adapter that weak references hold.
class VOST_RT_API OWeakObject : public XWeak {
public:
    OWeakObject();
    OWeakObject(const OWeakObject&) = delete;
    OWeakObject& operator=(const OWeakObject&) = delete;
    virtual ~OWeakObject();

    Any queryInterface(const Type& type) override;
    void acquire() noexcept override;
    void release() noexcept override;
    Reference<XAdapter> queryAdapter() override;

    /// Strong count now; for tests and diagnostics only.
    std::int32_t getRefCount() const noexcept { return m_nRefCount.load(); }

private:
    friend class WeakAdapter;
    /// Raises the count unless it already reached zero; what a weak upgrade needs.
    bool tryAcquire() noexcept;

    std::atomic<std::int32_t> m_nRefCount{0};
    std::atomic<WeakAdapter*> m_pAdapter{nullptr};
};

} // namespace vost
