// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the runtime keeps of each type. Descriptions are made once per class and name and are
// never freed, so that no value, wherever it was made, outlives its type's description.
#include <vost/Type.hxx>

#include <string>
#include <vector>

namespace vost {

/// Copying and destroying the values of one of the runtime's exception classes.
struct ExceptionOperations {
    std::size_t size;
    std::size_t alignment;
    void (*construct)(void* pTarget);
    void (*copy)(void* pTarget, const void* pSource);
    void (*destroy)(void* pValue) noexcept;
};

/// Null for a name that is not one of the runtime's exception classes.
const ExceptionOperations* findExceptionOperations(std::string_view name);

struct TypeDescription {
    TypeClass eClass = TypeClass::Void;
    std::string aName;
    /// Zero until the type is laid out: a record or a sequence named before it was described.
    std::size_t nSize = 0;
    std::size_t nAlignment = 1;
    /// Sequences: the element type.
    const TypeDescription* pElement = nullptr;
    /// Records: every member, and the default value, copied when a record is made from nothing.
    std::vector<RecordMember> aMembers;
    void* pDefault = nullptr;
    /// Exceptions.
    const ExceptionOperations* pException = nullptr;

    bool isLaidOut() const { return nSize != 0; }
};

} // namespace vost
