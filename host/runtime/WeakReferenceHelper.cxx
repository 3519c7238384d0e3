// SPDX-License-Identifier: Apache-2.0
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XWeak.hxx>

namespace vost {

// Keeps only the object's adapter, never the object, so get() must ask the adapter for a strong
// reference each time; an object without XWeak leaves the helper empty.
WeakReferenceHelper::WeakReferenceHelper(const Reference<XInterface>& object) { *this = object; }

WeakReferenceHelper& WeakReferenceHelper::operator=(const Reference<XInterface>& object) {
    Reference<XWeak> xWeak(object, UNO_QUERY);
    m_xAdapter = xWeak.is() ? xWeak->queryAdapter() : Reference<XAdapter>();
    return *this;
}

Reference<XInterface> WeakReferenceHelper::get() const {
    return m_xAdapter.is() ? m_xAdapter->queryAdapted() : Reference<XInterface>();
}

} // namespace vost
