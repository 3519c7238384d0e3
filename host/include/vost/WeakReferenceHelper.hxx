// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "XAdapter.hxx"

namespace vost {

/// Weak reference: does not keep its object alive, and is empty once the object is gone.
class VOST_RT_API WeakReferenceHelper {
public:
    WeakReferenceHelper() = default;
    WeakReferenceHelper(const Reference<XInterface>& object);
    WeakReferenceHelper& operator=(const Reference<XInterface>& object);

    /// A strong reference to the object, or an empty one when it is gone or dying.
    Reference<XInterface> get() const;
    void clear() { m_xAdapter.clear(); }

private:
    Reference<XAdapter> m_xAdapter;
};

/// Typed weak reference.
template <class X> class WeakReference : public WeakReferenceHelper {
public:
    WeakReference() = default;
    WeakReference(const Reference<X>& object)
        : WeakReferenceHelper(Reference<XInterface>(object.get(), UNO_QUERY)) {}
    Reference<X> get() const { return Reference<X>(WeakReferenceHelper::get(), UNO_QUERY); }
};

} // namespace vost
