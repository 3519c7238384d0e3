// SPDX-License-Identifier: Apache-2.0
#pragma once

// Symbols of the runtime library stay visible even when a client (the add-on) is built with
// hidden visibility: exception type info and the global mutex must be one object per process.
#define VOST_RT_API __attribute__((visibility("default")))
