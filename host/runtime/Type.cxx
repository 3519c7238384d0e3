#include <vost/Type.hxx>

namespace vost {

Type::Type() : m_eClass(TypeClass::Void), m_aName("void") {}

Type::Type(TypeClass typeClass, std::string name) : m_eClass(typeClass), m_aName(std::move(name)) {}

OUString Type::getTypeName() const { return OUString::fromUtf8(m_aName); }

} // namespace vost
