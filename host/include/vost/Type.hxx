#pragma once

#include "Export.hxx"
#include "OUString.hxx"

#include <cstdint>
#include <string>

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

/// A type of the component model, identified by its class and its name. Names, not addresses,
/// make two types equal, so types compare equal across separately loaded libraries.
class VOST_RT_API Type {
public:
    Type();
    Type(TypeClass typeClass, std::string name);

    TypeClass getTypeClass() const { return m_eClass; }
    const std::string& getName() const { return m_aName; }
    OUString getTypeName() const;

    friend bool operator==(const Type& a, const Type& b) {
        return a.m_eClass == b.m_eClass && a.m_aName == b.m_aName;
    }

private:
    TypeClass m_eClass;
    std::string m_aName;
};

/// Specialised for every type that can travel in an Any or a Sequence.
template <class T, class Enable = void> struct TypeTraits;

template <class T> Type typeOf() { return TypeTraits<T>::get(); }

#define VOST_SIMPLE_TYPE(CppType, Class, Name)                                                     \
    template <> struct TypeTraits<CppType> {                                                       \
        static Type get() { return Type(TypeClass::Class, Name); }                                 \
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

/// Declares a struct, enum or exception type's model name; use at namespace vost scope.
#define VOST_STRUCT_TYPE(CppType, Name) VOST_SIMPLE_TYPE(CppType, Struct, Name)
#define VOST_ENUM_TYPE(CppType, Name) VOST_SIMPLE_TYPE(CppType, Enum, Name)
#define VOST_EXCEPTION_TYPE(CppType, Name) VOST_SIMPLE_TYPE(CppType, Exception, Name)

} // namespace vost
