#include <vost/Exceptions.hxx>

namespace vost {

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
