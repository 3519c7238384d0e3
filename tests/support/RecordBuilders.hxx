// SPDX-License-Identifier: Apache-2.0
#pragma once

// The records tests hand to the host and the add-on, built in one call: a command's arguments,
// a job's environment, a control's information. Names are ASCII, as every name the host and
// the add-on exchange is.

#include <vost/Any.hxx>
#include <vost/NamedValue.hxx>
#include <vost/OUString.hxx>
#include <vost/PropertyValue.hxx>

namespace testing_support {

/// A property value with `pName` and `aValue`, its handle 0 and its state direct.
inline vost::PropertyValue property(const char* pName, vost::Any aValue) {
    vost::PropertyValue aProperty;
    aProperty.Name = vost::OUString::createFromAscii(pName);
    aProperty.Value = std::move(aValue);
    return aProperty;
}

/// A named value with `pName` and `aValue`.
inline vost::NamedValue namedValue(const char* pName, vost::Any aValue) {
    return vost::NamedValue{vost::OUString::createFromAscii(pName), std::move(aValue)};
}

} // namespace testing_support
