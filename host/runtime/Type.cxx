// SPDX-License-Identifier: Apache-2.0
#include "ValueOperations.hxx"

#include <vost/Any.hxx>
#include <vost/Exceptions.hxx>
#include <vost/Sequence.hxx>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace vost {

namespace {
// Gives each pair of type class and name one shared description, so that a Type needs little more
// than a pointer to it. Most types get their size and alignment from the class when first looked
// up; a record starts without a layout until Type::record checks its members and adds one. Lookups
// and record layout run under the registry's mutex.
constexpr std::size_t TYPE_CLASS_COUNT = std::size_t(TypeClass::Interface) + 1;

/// One description per class and name, made on first use and never freed.
class TypeRegistry {
public:
    static TypeRegistry& instance() {
        // Never destroyed: values in other libraries' static storage may still point at
        // descriptions while this library's statics go away at exit.
        static TypeRegistry* const pRegistry = new TypeRegistry;
        return *pRegistry;
    }

    std::mutex& mutex() { return m_aMutex; }

    /// The description of that class and name; the caller holds the mutex.
    TypeDescription& find(TypeClass typeClass, std::string_view name) {
        auto& rByName = m_aByClass[std::size_t(typeClass)];
        // The map's transparent comparison finds a string_view directly; a std::string is made
        // only for a new entry.
        auto it = rByName.find(name);
        if (it == rByName.end())
            it = rByName.emplace(std::string(name), describe(typeClass, name)).first;
        return it->second;
    }

private:
    /// What is known of a type from its class and name alone.
    static TypeDescription describe(TypeClass typeClass, std::string_view name) {
        TypeDescription aType;
        aType.eClass = typeClass;
        aType.aName = std::string(name);
        const auto layOut = [&aType](std::size_t size, std::size_t alignment) {
            aType.nSize = size;
            aType.nAlignment = alignment;
        };
        switch (typeClass) {
        case TypeClass::Boolean:
            layOut(sizeof(bool), alignof(bool));
            break;
        case TypeClass::Byte:
            layOut(1, 1);
            break;
        case TypeClass::Short:
        case TypeClass::UnsignedShort:
        case TypeClass::Char:
            layOut(2, 2);
            break;
        case TypeClass::Long:
        case TypeClass::UnsignedLong:
        case TypeClass::Float:
        case TypeClass::Enum:
            layOut(4, 4);
            break;
        case TypeClass::Hyper:
        case TypeClass::UnsignedHyper:
        case TypeClass::Double:
            // Eight-byte numbers are not aligned to eight bytes on every platform, so the compiler
            // is asked.
            layOut(8, alignof(std::int64_t));
            break;
        case TypeClass::String:
            layOut(sizeof(OUString), alignof(OUString));
            break;
        case TypeClass::Type:
            layOut(sizeof(Type), alignof(Type));
            break;
        case TypeClass::Any:
            layOut(sizeof(Any), alignof(Any));
            break;
        case TypeClass::Sequence:
        case TypeClass::Interface:
            // One pointer, whatever the element type or the interface is.
            layOut(sizeof(void*), alignof(void*));
            break;
        case TypeClass::Exception:
            if ((aType.pException = findExceptionOperations(name)))
                layOut(aType.pException->size, aType.pException->alignment);
            break;
        case TypeClass::Void:
        case TypeClass::Struct: // laid out when described
            break;
        }
        return aType;
    }

    std::mutex m_aMutex;
    // One map per type class, indexed by the enum's value, which needs Interface to stay the last
    // enumerator. A std::map never moves its nodes, and the description pointers held by Type
    // objects depend on that.
    std::array<std::map<std::string, TypeDescription, std::less<>>, TYPE_CLASS_COUNT> m_aByClass;
};

[[noreturn]] void throwBadRecord(std::string_view name, const std::string& what) {
    throw RuntimeException(OUString::fromUtf8("record type '" + std::string(name) + "': " + what));
}

/// Raises RuntimeException unless the members cover the record but for padding, so that a
/// member left out of a description cannot go uncopied or undestroyed.
void checkMembersCover(std::string_view name, std::size_t size, std::size_t alignment,
                       std::vector<RecordMember> members) {
    // In offset order one pass meets each gap once. The vector is a copy, so the order in which
    // the members were described is kept for layOutRecord.
    std::sort(members.begin(), members.end(),
              [](const RecordMember& a, const RecordMember& b) { return a.offset < b.offset; });
    const auto checkGap = [name](std::size_t from, std::size_t to, std::size_t padding) {
        if (to < from)
            throwBadRecord(name, "members overlap at byte " + std::to_string(to));
        // Padding is always shorter than the alignment of what follows. After a 4-byte member at
        // 0, an 8-aligned one at 8 leaves a gap of 4 and passes; at 16 the gap is 12, and bytes 4
        // to 16 are reported.
        if (to - from >= padding)
            throwBadRecord(name, "bytes " + std::to_string(from) + " to " + std::to_string(to) +
                                     " belong to none of its members");
    };
    std::size_t end = 0;
    for (const RecordMember& member : members) {
        const TypeDescription* const pType = member.type.getDescription();
        if (!pType || !pType->isLaidOut())
            throwBadRecord(name, "the member at byte " + std::to_string(member.offset) +
                                     " is of type '" + member.type.getName() +
                                     "', which has no values");
        checkGap(end, member.offset, pType->nAlignment);
        end = member.offset + pType->nSize;
    }
    // The tail is measured against the record's own alignment. A member that reaches past the
    // record's end is caught here too, as an overlap.
    checkGap(end, size, alignment);
}

bool sameLayout(const TypeDescription& type, std::size_t size, std::size_t alignment,
                const std::vector<RecordMember>& members) {
    // Members are compared in the order given, so the same members listed in another order count
    // as a different layout. The four-iterator std::equal also tells lists of different lengths
    // apart.
    return type.nSize == size && type.nAlignment == alignment &&
           std::equal(members.begin(), members.end(), type.aMembers.begin(), type.aMembers.end(),
                      [](const RecordMember& a, const RecordMember& b) {
                          return a.offset == b.offset && a.type == b.type;
                      });
}

/// Gives the record its layout and a default value of its own, copied from `pDefault`.
void layOutRecord(TypeDescription& type, std::size_t size, std::size_t alignment,
                  std::vector<RecordMember> members, const void* pDefault) {
    // Set before the copy, because copyValue has only this description to find the members by.
    type.aMembers = std::move(members);
    void* const pOwnDefault = ::operator new(size);
    try {
        copyValue(type, pOwnDefault, pDefault);
    } catch (...) {
        ::operator delete(pOwnDefault);
        // With the members cleared, and size and alignment not yet set, a failed copy leaves the
        // record undescribed, and a later Type::record can try again.
        type.aMembers.clear();
        throw;
    }
    type.pDefault = pOwnDefault;
    type.nSize = size;
    type.nAlignment = alignment;
}

const std::string& voidName() {
    // Never freed, like the registry, so the reference that getName returns stays good during
    // exit.
    static const std::string* const pName = new std::string("void");
    return *pName;
}
} // namespace

Type::Type(TypeClass typeClass, std::string_view name) : m_eClass(typeClass) {
    // Void gets no description; getName and Any take the null pointer to mean it.
    if (typeClass == TypeClass::Void)
        return;
    TypeRegistry& rRegistry = TypeRegistry::instance();
    std::lock_guard<std::mutex> guard(rRegistry.mutex());
    m_pDescription = &rRegistry.find(typeClass, name);
}

Type Type::sequenceOf(const Type& element) {
    // The name alone carries the element type, so nesting shows in it: an element named "[]T"
    // gives "[][]T".
    return Type(TypeClass::Sequence, "[]" + element.getName());
}

Type Type::record(std::string_view name, std::size_t size, std::size_t alignment,
                  const void* pDefault, const RecordMember* pMembers, std::size_t nMembers) {
    std::vector<RecordMember> members(pMembers, pMembers + nMembers);
    TypeRegistry& rRegistry = TypeRegistry::instance();
    // Held through the whole layout, so two threads cannot both describe the record. The mutex is
    // not recursive: nothing that runs below, the copying of the default included, may look up a
    // type by name.
    std::lock_guard<std::mutex> guard(rRegistry.mutex());
    TypeDescription& rType = rRegistry.find(TypeClass::Struct, name);
    // The first description wins. Later ones must agree in size, alignment and members, but their
    // default value is not compared and is dropped.
    if (!rType.isLaidOut()) {
        checkMembersCover(name, size, alignment, members);
        layOutRecord(rType, size, alignment, std::move(members), pDefault);
    } else if (!sameLayout(rType, size, alignment, members)) {
        throwBadRecord(name, "two libraries describe it differently");
    }
    // Uses the description already in hand, as the constructor that takes a name would lock the
    // mutex a second time.
    return Type(TypeClass::Struct, &rType);
}

const std::string& Type::getName() const {
    return m_pDescription ? m_pDescription->aName : voidName();
}

OUString Type::getTypeName() const { return OUString::fromUtf8(getName()); }

} // namespace vost
