// SPDX-License-Identifier: Apache-2.0
#pragma once

/// The module identifiers of the windows the add-on sets up, ended by a null entry.
extern const char* const SUPPORTED_MODULES[];
