// SPDX-License-Identifier: Apache-2.0
#include "ValueOperations.hxx"

#include <vost/Exceptions.hxx>
#include <vost/Sequence.hxx>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace vost {

namespace {
// Keeps the elements of a sequence behind a counted header in one block, with null for the empty
// sequence. Blocks are shared between holders: detachSequence gives a writer one of its own,
// reallocSequence swaps in one of another length, and releaseSequence destroys the elements with
// the last reference. The memory is untyped, so making and destroying elements goes through the
// TypeDescription recorded in the header.
const TypeDescription& elementType(const Type& element) {
    const TypeDescription* const pType = element.getDescription();
    if (!pType || !pType->isLaidOut())
        throw RuntimeException(OUString::fromUtf8("the runtime cannot make elements of type '" +
                                                  element.getName() + "'"));
    return *pType;
}

void checkLength(std::int32_t length) {
    if (length < 0)
        throw std::length_error("Sequence: a negative length");
}

void destroyElements(SequenceData* pData, std::int32_t count) noexcept {
    for (std::int32_t i = 0; i < count; ++i)
        destroyValue(*pData->pElementType,
                     valueAt(*pData->pElementType, pData->elements(), std::size_t(i)));
}

// Does not touch the elements, which must be destroyed before.
void freeBlock(SequenceData* pData) noexcept {
    pData->~SequenceData();
    ::operator delete(pData);
}

/// A block of `length` elements: copies of the first `nCopied` of `pSource`, then defaults.
SequenceData* makeBlock(const TypeDescription& element, std::int32_t length, const void* pSource,
                        std::int32_t nCopied) {
    void* const pMemory =
        ::operator new(sizeof(SequenceData) + std::size_t(length) * element.nSize);
    SequenceData* const pData = new (pMemory) SequenceData{{1}, length, &element};
    std::int32_t nMade = 0;
    try {
        for (; nMade < length; ++nMade) {
            void* const pTarget = valueAt(element, pData->elements(), std::size_t(nMade));
            if (nMade < nCopied)
                copyValue(element, pTarget, valueAt(element, pSource, std::size_t(nMade)));
            else
                constructValue(element, pTarget);
        }
    } catch (...) {
        // nMade counts finished elements only: if the fifth one throws it is 4, so elements 0 to 3
        // are destroyed and the failed one is left alone.
        destroyElements(pData, nMade);
        freeBlock(pData);
        throw;
    }
    return pData;
}
} // namespace

namespace detail {

SequenceData* createSequence(const Type& element, std::int32_t length, const void* pSource) {
    checkLength(length);
    if (length == 0)
        return nullptr;
    return makeBlock(elementType(element), length, pSource, pSource ? length : 0);
}

void releaseSequence(SequenceData* pData) noexcept {
    // The acquire half lets the last holder see what other threads did to the elements before they
    // let go.
    if (pData->refCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    destroyElements(pData, pData->length);
    freeBlock(pData);
}

void detachSequence(SequenceData*& rpData) {
    // With a count of 1 the caller's reference is the only one, so the block can be written in
    // place.
    if (!rpData || rpData->refCount.load(std::memory_order_acquire) == 1)
        return;
    SequenceData* const pCopy =
        makeBlock(*rpData->pElementType, rpData->length, rpData->elements(), rpData->length);
    // The old block is let go only once the copy exists, so a copy that throws leaves rpData as it
    // was.
    releaseSequence(std::exchange(rpData, pCopy));
}

void reallocSequence(SequenceData*& rpData, const Type& element, std::int32_t length) {
    checkLength(length);
    // Elements are copied, not moved, as other holders may share the old block. From 3 to 5
    // elements, three are copied and two are defaults; from 5 to 2, the first two are copied.
    SequenceData* const pResized =
        length == 0 ? nullptr
                    : makeBlock(elementType(element), length, rpData ? rpData->elements() : nullptr,
                                rpData ? std::min(rpData->length, length) : 0);
    if (SequenceData* const pOld = std::exchange(rpData, pResized))
        releaseSequence(pOld);
}

} // namespace detail

} // namespace vost
