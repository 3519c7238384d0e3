// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "OUString.hxx"

#include <cstddef>

namespace vost {

/// The settings of one bootstrap file, as opened by rtl_bootstrap_args_open.
struct BootstrapSettings;
using rtlBootstrapHandle = BootstrapSettings*;

/// The largest settings file that is read (1 MiB); a larger one reads as empty. Settings files
/// hold a few lines, so anything near this size is a mistake or a trap.
inline constexpr std::size_t BOOTSTRAP_FILE_LIMIT = std::size_t(1) << 20;

/// Reads the file at the path `rIniName`: lines of the form key=value (spaces around key and
/// value are dropped; the first line for a key wins). Other lines, such as "[Version]", are
/// skipped, and so is a UTF-8 byte-order mark at the start. Only a regular file of at most
/// BOOTSTRAP_FILE_LIMIT bytes is read: a missing or unreadable file, a folder, a FIFO or a
/// device gives empty settings, at once. Never null; free the handle with
/// rtl_bootstrap_args_close.
VOST_RT_API rtlBootstrapHandle rtl_bootstrap_args_open(const OUString& rIniName);

/// Looks `rName` up in `handle`, or in the process's default settings when `handle` is null.
/// Found: `rValue` becomes its value and the result is true. Not found: `rValue` becomes
/// `*pDefault`, or stays as it is when `pDefault` is null, and the result is false.
VOST_RT_API bool rtl_bootstrap_get_from_handle(rtlBootstrapHandle handle, const OUString& rName,
                                               OUString& rValue, const OUString* pDefault);

/// Frees what rtl_bootstrap_args_open gave; a null handle is ignored.
VOST_RT_API void rtl_bootstrap_args_close(rtlBootstrapHandle handle);

/// Names the file that holds the process's default settings, read whenever a lookup gets a
/// null handle. The host calls it at start-up; until then the defaults are empty.
VOST_RT_API void rtl_bootstrap_setIniFileName(const OUString& rIniName);

} // namespace vost
