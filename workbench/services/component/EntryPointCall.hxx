// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Exceptions.hxx>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace workbench {

/// An entry point let a C++ exception out that is none of the host's. An `extern "C"` entry
/// point must not: the host refuses the library instead of ending with it.
struct EntryPointThrew : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Calls the entry point `pName` through `call`. A host exception passes on, as the host's
/// calls of a component allow; any other exception becomes EntryPointThrew, naming the entry
/// point and what the exception said. The exception is destroyed here, before the caller may
/// unload the library that its type and destructor belong to.
template <class Call> decltype(auto) callEntryPoint(const char* pName, Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const vost::Exception&) {
        throw;
    } catch (const std::exception& error) {
        throw EntryPointThrew(std::string(pName) + " threw a C++ exception: " + error.what());
    } catch (...) {
        throw EntryPointThrew(std::string(pName) +
                              " threw something that is not a C++ standard exception");
    }
}

} // namespace workbench
