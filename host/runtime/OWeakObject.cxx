// SPDX-License-Identifier: Apache-2.0
#include "WeakAdapter.hxx"

#include <vost/LiveObjects.hxx>
#include <vost/OWeakObject.hxx>

namespace vost {

namespace {
std::atomic<std::int64_t> g_nLiveObjects{0};

// Set while the destructor runs, so that references taken and dropped there (a listener that
// hands out `this` once more) cannot start a second destruction.
constexpr std::int32_t DYING_COUNT = 1 << 28;
} // namespace

std::int64_t getLiveObjectCount() { return g_nLiveObjects.load(); }

OWeakObject::OWeakObject() { g_nLiveObjects.fetch_add(1); }

// The adapter is told here rather than when the count reaches zero: a destructor may hand out
// weak references too (queryAdapter then attaches a new adapter), and every way of dying,
// release or not, passes through here. Until then an upgrade fails on the parked count.
OWeakObject::~OWeakObject() {
    if (WeakAdapter* pAdapter = m_pAdapter.load()) {
        pAdapter->objectDying();
        pAdapter->release();
    }
    g_nLiveObjects.fetch_sub(1);
}

Any OWeakObject::queryInterface(const Type& type) {
    if (type == typeOf<XWeak>())
        return Any(Reference<XWeak>(static_cast<XWeak*>(this)));
    if (type == typeOf<XInterface>())
        return Any(Reference<XInterface>(static_cast<XInterface*>(static_cast<XWeak*>(this))));
    return Any();
}

void OWeakObject::acquire() noexcept { m_nRefCount.fetch_add(1, std::memory_order_relaxed); }

void OWeakObject::release() noexcept {
    if (m_nRefCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    m_nRefCount.store(DYING_COUNT);
    delete this;
}

bool OWeakObject::tryAcquire() noexcept {
    std::int32_t count = m_nRefCount.load(std::memory_order_relaxed);
    while (count > 0 && count < DYING_COUNT) {
        if (m_nRefCount.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
            return true;
    }
    return false;
}

Reference<XAdapter> OWeakObject::queryAdapter() {
    WeakAdapter* pAdapter = m_pAdapter.load(std::memory_order_acquire);
    if (!pAdapter) {
        auto* pNew = new WeakAdapter(this);
        pNew->acquire(); // the object's own reference
        if (m_pAdapter.compare_exchange_strong(pAdapter, pNew, std::memory_order_acq_rel))
            pAdapter = pNew;
        else
            pNew->release();
    }
    return Reference<XAdapter>(pAdapter);
}

Any WeakAdapter::queryInterface(const Type& type) {
    if (type == typeOf<XAdapter>())
        return Any(Reference<XAdapter>(this));
    if (type == typeOf<XInterface>())
        return Any(Reference<XInterface>(static_cast<XInterface*>(this)));
    return Any();
}

void WeakAdapter::acquire() noexcept { m_nRefCount.fetch_add(1, std::memory_order_relaxed); }

void WeakAdapter::release() noexcept {
    if (m_nRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

Reference<XInterface> WeakAdapter::queryAdapted() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    if (!m_pObject || !m_pObject->tryAcquire())
        return Reference<XInterface>();
    return Reference<XInterface>(static_cast<XInterface*>(static_cast<XWeak*>(m_pObject)),
                                 NO_ACQUIRE);
}

void WeakAdapter::objectDying() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_pObject = nullptr;
}

} // namespace vost
