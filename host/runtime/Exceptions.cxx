// SPDX-License-Identifier: Apache-2.0
#include <vost/Exceptions.hxx>

namespace vost {

// Defines the special members of the host's exception classes out of line, and describes the same
// classes to code that knows them only by name. findExceptionOperations turns a type name into a
// size, an alignment and three functions on untyped memory, from which the type registry lays out
// exception types.
Exception::Exception() = default;
Exception::Exception(OUString message, Reference<XInterface> context)
    : Message(std::move(message)), Context(std::move(context)) {}
Exception::Exception(const Exception&) = default;
Exception& Exception::operator=(const Exception&) = default;
Exception::~Exception() = default;

RuntimeException::~RuntimeException() = default;

IllegalArgumentException::IllegalArgumentException() = default;
IllegalArgumentException::IllegalArgumentException(OUString message, Reference<XInterface> context,
                                                   std::int16_t argumentPosition)
    : Exception(std::move(message), std::move(context)), ArgumentPosition(argumentPosition) {}
IllegalArgumentException::~IllegalArgumentException() = default;

WrappedTargetException::WrappedTargetException() = default;
WrappedTargetException::WrappedTargetException(OUString message, Reference<XInterface> context,
                                               Any targetException)
    : Exception(std::move(message), std::move(context)),
      TargetException(std::move(targetException)) {}
WrappedTargetException::~WrappedTargetException() = default;

IOException::~IOException() = default;
NoSuchElementException::~NoSuchElementException() = default;
InvalidRegistryException::~InvalidRegistryException() = default;

} // namespace vost

#include "TypeDescription.hxx"

#include <new>

namespace vost {

namespace {
// The lambdas cast the untyped pointer back to E, so the target must have the size and alignment
// given beside them. A source of a class derived from E would be copied only as its E part.
template <class E> constexpr std::pair<std::string_view, ExceptionOperations> operationsOf() {
    return {TypeTraits<E>::name,
            {sizeof(E), alignof(E), [](void* pTarget) { new (pTarget) E(); },
             [](void* pTarget, const void* pSource) {
                 new (pTarget) E(*static_cast<const E*>(pSource));
             },
             [](void* pValue) noexcept { static_cast<E*>(pValue)->~E(); }}};
}
} // namespace

const ExceptionOperations* findExceptionOperations(std::string_view name) {
    // Compiled here, so that an exception in an Any is copied and destroyed by the runtime's
    // code whichever library put it there.
    static constexpr std::pair<std::string_view, ExceptionOperations> OPERATIONS[] = {
        operationsOf<Exception>(),
        operationsOf<RuntimeException>(),
        operationsOf<IllegalArgumentException>(),
        operationsOf<WrappedTargetException>(),
        operationsOf<IOException>(),
        operationsOf<NoSuchElementException>(),
        operationsOf<InvalidRegistryException>()};
    // Names must match exactly: a derived exception that has no entry is not found under its base.
    for (const auto& [exceptionName, rOperations] : OPERATIONS)
        if (exceptionName == name)
            return &rOperations;
    // Null leaves the registry's description of that exception type without a layout, and an Any
    // then refuses it with RuntimeException.
    return nullptr;
}

} // namespace vost
