// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "OUString.hxx"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vost {

enum class TypeClass {
    Void,
    Boolean,
    Byte,
    Short,
    UnsignedShort,
    Long,
    UnsignedLong,
    Hyper,
    UnsignedHyper,
    Float,
    Double,
    Char,
    String,
    Type,
    Any,
    Enum,
    Struct,
    Exception,
    Sequence,
    Interface
};

/// What the runtime knows of a type: its name and, for values, how they are laid out, copied
/// and destroyed. Only the runtime makes, reads and frees descriptions; they live as long as
/// the process, so a value keeps its type after the library that made it is gone.
struct TypeDescription;

struct RecordMember;

/// A type of the component model, identified by its class and its name. The runtime keeps one
/// description per class and name, so two types are equal exactly when they share it, across
/// separately loaded libraries too, and a Type is copied and compared without allocating.
class VOST_RT_API Type {
public:
    /// The void type.
    Type() noexcept = default;
    /// The type of that class and name, made known to the runtime on first use.
    Type(TypeClass typeClass, std::string_view name);

    /// The type of sequences of `element`.
    static Type sequenceOf(const Type& element);
    /// The record type `name`, of `size` bytes aligned to `alignment`, whose value is exactly
    /// its members; `pDefault` points at its default value. A record must name every member:
    /// bytes that belong to no member and are not padding make this raise RuntimeException,
    /// as does a second description of the name that differs from the first.
    static Type record(std::string_view name, std::size_t size, std::size_t alignment,
                       const void* pDefault, const RecordMember* pMembers, std::size_t nMembers);

    TypeClass getTypeClass() const noexcept { return m_eClass; }
    const std::string& getName() const;
    OUString getTypeName() const;
    /// Null for the void type.
    const TypeDescription* getDescription() const noexcept { return m_pDescription; }

    friend bool operator==(const Type& a, const Type& b) noexcept {
        return a.m_pDescription == b.m_pDescription;
    }

private:
    Type(TypeClass typeClass, const TypeDescription* pDescription) noexcept
        : m_eClass(typeClass), m_pDescription(pDescription) {}

    TypeClass m_eClass = TypeClass::Void;
    const TypeDescription* m_pDescription = nullptr;
};

/// A member of a record: where it lies in the record and what it is.
struct RecordMember {
    std::size_t offset;
    Type type;
};

/// Specialised for every type that can travel in an Any or a Sequence.
template <class T, class Enable = void> struct TypeTraits;

/// The type of T; made once per library and T, then only copied.
template <class T> Type typeOf() {
    static const Type type = TypeTraits<T>::get();
    return type;
}

#define VOST_SIMPLE_TYPE(CppType, Class, Name)                                                     \
    template <> struct TypeTraits<CppType> {                                                       \
        static constexpr std::string_view name = Name;                                             \
        static Type get() { return Type(TypeClass::Class, name); }                                 \
    }

VOST_SIMPLE_TYPE(bool, Boolean, "boolean");
VOST_SIMPLE_TYPE(std::int8_t, Byte, "byte");
VOST_SIMPLE_TYPE(std::int16_t, Short, "short");
VOST_SIMPLE_TYPE(std::uint16_t, UnsignedShort, "unsigned short");
VOST_SIMPLE_TYPE(std::int32_t, Long, "long");
VOST_SIMPLE_TYPE(std::uint32_t, UnsignedLong, "unsigned long");
VOST_SIMPLE_TYPE(std::int64_t, Hyper, "hyper");
VOST_SIMPLE_TYPE(std::uint64_t, UnsignedHyper, "unsigned hyper");
VOST_SIMPLE_TYPE(float, Float, "float");
VOST_SIMPLE_TYPE(double, Double, "double");
VOST_SIMPLE_TYPE(char16_t, Char, "char");
VOST_SIMPLE_TYPE(OUString, String, "string");
VOST_SIMPLE_TYPE(Type, Type, "type");

/// Declares an enum type's model name; use at namespace vost scope. Enum values are 32 bits.
#define VOST_ENUM_TYPE(CppType, Name)                                                              \
    static_assert(sizeof(CppType) == sizeof(std::int32_t), "an enum value is 32 bits");            \
    VOST_SIMPLE_TYPE(CppType, Enum, Name)
/// Declares the model name of one of the runtime's exception classes, whose values the runtime
/// alone copies and destroys.
#define VOST_EXCEPTION_TYPE(CppType, Name) VOST_SIMPLE_TYPE(CppType, Exception, Name)

} // namespace vost
