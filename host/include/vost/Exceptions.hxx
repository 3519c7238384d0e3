// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Any.hxx"
#include "Export.hxx"
#include "OUString.hxx"
#include "Reference.hxx"

namespace vost {

// Each class has its destructor defined in the runtime library, so its type info exists once
// in the process and a catch in one library matches a throw in another.

class VOST_RT_API Exception {
public:
    Exception();
    // The context may be left out, which gives an empty reference, so a handler must allow for a
    // null Context.
    explicit Exception(OUString message, Reference<XInterface> context = {});
    Exception(const Exception&);
    Exception& operator=(const Exception&);
    virtual ~Exception();

    OUString Message;
    Reference<XInterface> Context;
};

class VOST_RT_API RuntimeException : public Exception {
public:
    using Exception::Exception;
    // Declared although the class adds no members: as its first virtual function not defined
    // inline, it makes the runtime library the home of the vtable and type info.
    ~RuntimeException() override;
};

class VOST_RT_API IllegalArgumentException : public Exception {
public:
    IllegalArgumentException();
    // The base constructors are not inherited here, so a message cannot be given without also
    // giving a context and a position.
    IllegalArgumentException(OUString message, Reference<XInterface> context,
                             std::int16_t argumentPosition);
    ~IllegalArgumentException() override;

    std::int16_t ArgumentPosition = 0;
};

class VOST_RT_API WrappedTargetException : public Exception {
public:
    WrappedTargetException();
    WrappedTargetException(OUString message, Reference<XInterface> context, Any targetException);
    ~WrappedTargetException() override;

    // Extraction matches the exact type held: with an IOException inside, extracting into an
    // Exception returns false, so a handler must ask for the concrete type.
    Any TargetException;
};

class VOST_RT_API IOException : public Exception {
public:
    using Exception::Exception;
    ~IOException() override;
};

class VOST_RT_API NoSuchElementException : public Exception {
public:
    using Exception::Exception;
    ~NoSuchElementException() override;
};

class VOST_RT_API InvalidRegistryException : public Exception {
public:
    using Exception::Exception;
    ~InvalidRegistryException() override;
};

// Model names follow their own modules, such as lang, io or container, although the C++ classes
// all share namespace vost.
VOST_EXCEPTION_TYPE(Exception, "com.qir.vost.lang.Exception");
VOST_EXCEPTION_TYPE(RuntimeException, "com.qir.vost.lang.RuntimeException");
VOST_EXCEPTION_TYPE(IllegalArgumentException, "com.qir.vost.lang.IllegalArgumentException");
VOST_EXCEPTION_TYPE(WrappedTargetException, "com.qir.vost.lang.WrappedTargetException");
VOST_EXCEPTION_TYPE(IOException, "com.qir.vost.io.IOException");
VOST_EXCEPTION_TYPE(NoSuchElementException, "com.qir.vost.container.NoSuchElementException");
VOST_EXCEPTION_TYPE(InvalidRegistryException, "com.qir.vost.registry.InvalidRegistryException");

} // namespace vost
