// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XRegistryKey.hxx>

/// Creates the key "<implementation>/KIV/SERVICES/<service>" below `xRegistryKey`, which tells
/// the host that the implementation offers the service; the key gets no value. Raises what
/// createKey raises.
void writeInfo(const vost::Reference<vost::XRegistryKey>& xRegistryKey,
               const char* pImplementationName, const char* pServiceName);
