// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OWeakObject.hxx>
#include <vost/XAdapter.hxx>

#include <atomic>
#include <mutex>

namespace vost {

/// What weak references hold: a pointer to the object that the object itself clears, under
/// the adapter's lock, in the last step of its destruction. Before that the object's count
/// refuses upgrades: it is zero, or parked while the destructor runs.
class WeakAdapter final : public XAdapter {
public:
    explicit WeakAdapter(OWeakObject* pObject) : m_pObject(pObject) {}

    Any queryInterface(const Type& type) override;
    void acquire() noexcept override;
    void release() noexcept override;
    Reference<XInterface> queryAdapted() override;

    /// Called by the object's destructor.
    void objectDying();

private:
    ~WeakAdapter() = default;

    std::atomic<std::int32_t> m_nRefCount{0};
    std::mutex m_aMutex;
    OWeakObject* m_pObject;
};

} // namespace vost
