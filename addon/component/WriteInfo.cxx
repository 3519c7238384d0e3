// SPDX-License-Identifier: Apache-2.0
#include "WriteInfo.hxx"

#include <vost/OUStringBuffer.hxx>

using namespace vost;

// Joins an implementation name and a service name into one key path and has the registry create
// it; component_writeInfo calls this per table row and catches an InvalidRegistryException.
void writeInfo(const Reference<XRegistryKey>& xRegistryKey, const char* pImplementationName,
               const char* pServiceName) {
    OUStringBuffer aKeyName(256);
    aKeyName.appendAscii(pImplementationName);
    aKeyName.appendAscii("/KIV/SERVICES/");
    aKeyName.appendAscii(pServiceName);
    xRegistryKey->createKey(aKeyName.makeStringAndClear());
}
