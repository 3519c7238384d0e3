// SPDX-License-Identifier: Apache-2.0
#include "ValueOperations.hxx"

#include <vost/Any.hxx>
#include <vost/Sequence.hxx>

#include <cstring>
#include <new>

namespace vost {

namespace {
// Makes, copies and destroys values in memory the caller provides, switching on the class of the
// type's description. Records recurse: copyMembers and destroyMembers go back through copyValue
// and destroyValue for each member at its offset, so a record within a record needs no case of its
// own. Making and copying use placement new or write raw bytes without ending what was there, so
// the target must hold no live value. Destroying leaves the memory itself to the caller. A
// sequence or an interface is one counted pointer, so its copy shares what it points to, and null
// needs no counting.
const TypeDescription& memberType(const RecordMember& member) {
    return *member.type.getDescription();
}

/// Destroys the first `count` members of a record.
void destroyMembers(const TypeDescription& record, void* pRecord, std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        const RecordMember& member = record.aMembers[i];
        destroyValue(memberType(member), static_cast<unsigned char*>(pRecord) + member.offset);
    }
}

// All or nothing: nCopied rises only after a member's copy succeeds. If the third member throws,
// nCopied is 2, the first two are destroyed, and the caller has nothing to destroy in the target.
void copyMembers(const TypeDescription& record, void* pTarget, const void* pSource) {
    std::size_t nCopied = 0;
    try {
        for (const RecordMember& member : record.aMembers) {
            copyValue(memberType(member), static_cast<unsigned char*>(pTarget) + member.offset,
                      static_cast<const unsigned char*>(pSource) + member.offset);
            ++nCopied;
        }
    } catch (...) {
        destroyMembers(record, pTarget, nCopied);
        throw;
    }
}
} // namespace

void constructValue(const TypeDescription& type, void* pTarget) {
    switch (type.eClass) {
    case TypeClass::String:
        new (pTarget) OUString();
        break;
    case TypeClass::Any:
        new (pTarget) Any();
        break;
    case TypeClass::Struct:
        // A record's default is a copy of its description's default value, so pDefault must be set
        // before a record with members is made.
        copyMembers(type, pTarget, type.pDefault);
        break;
    case TypeClass::Exception:
        type.pException->construct(pTarget);
        break;
    case TypeClass::Sequence:
        new (pTarget) SequenceData*(nullptr);
        break;
    case TypeClass::Interface:
        new (pTarget) XInterface*(nullptr);
        break;
    default: // all bits zero: false, 0, the first enumerator, the void type
        std::memset(pTarget, 0, type.nSize);
    }
}

void copyValue(const TypeDescription& type, void* pTarget, const void* pSource) {
    switch (type.eClass) {
    case TypeClass::String:
        new (pTarget) OUString(*static_cast<const OUString*>(pSource));
        break;
    case TypeClass::Any:
        new (pTarget) Any(*static_cast<const Any*>(pSource));
        break;
    case TypeClass::Struct:
        copyMembers(type, pTarget, pSource);
        break;
    case TypeClass::Exception:
        type.pException->copy(pTarget, pSource);
        break;
    case TypeClass::Sequence: {
        SequenceData* const pData = *static_cast<SequenceData* const*>(pSource);
        // The source value holds a reference throughout the copy, so the count cannot reach zero
        // meanwhile and a relaxed increment is enough. The new pointer owns the added reference,
        // which destroyValue gives back.
        if (pData)
            pData->refCount.fetch_add(1, std::memory_order_relaxed);
        new (pTarget) SequenceData*(pData);
        break;
    }
    case TypeClass::Interface: {
        XInterface* const pInterface = *static_cast<XInterface* const*>(pSource);
        if (pInterface)
            pInterface->acquire();
        new (pTarget) XInterface*(pInterface);
        break;
    }
    default:
        // Copying the bits is enough here because destroyValue releases nothing for these classes.
        std::memcpy(pTarget, pSource, type.nSize);
    }
}

void destroyValue(const TypeDescription& type, void* pValue) noexcept {
    switch (type.eClass) {
    case TypeClass::String:
        static_cast<OUString*>(pValue)->~OUString();
        break;
    case TypeClass::Any:
        static_cast<Any*>(pValue)->~Any();
        break;
    case TypeClass::Struct:
        destroyMembers(type, pValue, type.aMembers.size());
        break;
    case TypeClass::Exception:
        type.pException->destroy(pValue);
        break;
    case TypeClass::Sequence:
        if (SequenceData* const pData = *static_cast<SequenceData**>(pValue))
            detail::releaseSequence(pData);
        break;
    case TypeClass::Interface:
        if (XInterface* const pInterface = *static_cast<XInterface**>(pValue))
            pInterface->release();
        break;
    default: // numbers, booleans, characters, enums and types own nothing
        break;
    }
}

} // namespace vost
