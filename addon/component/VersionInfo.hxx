// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/ComponentEntryPoints.hxx>

/// The library's build identification, filled in when it was built.
extern const vost::VersionInfo g_aVersionInfo;
