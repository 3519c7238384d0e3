// SPDX-License-Identifier: Apache-2.0
#include "ValueOperations.hxx"

#include <vost/Any.hxx>
#include <vost/Exceptions.hxx>

#include <new>

namespace vost {

namespace {
// Keeps an Any's value either inside the Any's own storage or in a heap block that the Any owns,
// as storedInline decides from the type's size and alignment. construct fills the chosen place,
// valuePointer finds it again and destroy ends the value and frees the block, so all three must
// ask storedInline with the same numbers.
const TypeDescription& valueType(const Type& type) {
    const TypeDescription* const pType = type.getDescription();
    if (!pType->isLaidOut())
        throw RuntimeException(
            OUString::fromUtf8("the runtime cannot make a value of type '" + type.getName() + "'"));
    return *pType;
}
} // namespace

void Any::construct(const Type& type, const void* pValue) {
    if (type.getTypeClass() == TypeClass::Void)
        return;
    const TypeDescription& rType = valueType(type);
    const bool bInline = storedInline(rType.nSize, rType.nAlignment);
    void* const pTarget = bInline ? static_cast<void*>(&m_aStorage)
                                  : (m_aStorage.pBlock = ::operator new(rType.nSize));
    try {
        copyValue(rType, pTarget, pValue);
    } catch (...) {
        if (!bInline)
            ::operator delete(pTarget);
        throw;
    }
    // Set last, so that when the copy throws the Any never names a type whose value was not made.
    m_aType = type;
}

Any::Any(const Any& other) { construct(other.m_aType, other.valuePointer()); }

const void* Any::valuePointer() const {
    const TypeDescription* const pType = m_aType.getDescription();
    if (!pType)
        return nullptr;
    return storedInline(pType->nSize, pType->nAlignment) ? static_cast<const void*>(&m_aStorage)
                                                         : m_aStorage.pBlock;
}

void Any::destroy() noexcept {
    // Only for an Any that holds a value: void has no description to dereference here.
    const TypeDescription& rType = *m_aType.getDescription();
    void* const pValue = const_cast<void*>(valuePointer());
    destroyValue(rType, pValue);
    if (!storedInline(rType.nSize, rType.nAlignment))
        ::operator delete(pValue);
}

void throwRuntimeException(const char* message) {
    throw RuntimeException(OUString::createFromAscii(message));
}

} // namespace vost
