// SPDX-License-Identifier: Apache-2.0
#include "VersionInfo.hxx"

#include "BuildVersion.hxx"

// Gathers the BUILD_ constants into the one record whose address GetVersionInfo returns to the
// host.
const vost::VersionInfo g_aVersionInfo = {BUILD_TIME,      BUILD_DATE,   BUILD_CODE_LINE,
                                          BUILD_MILESTONE, BUILD_NUMBER, BUILD_OUTPUT_FOLDER};
