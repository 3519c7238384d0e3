// SPDX-License-Identifier: Apache-2.0
#pragma once

// The toolbars the tests name, written out once. The tests keep their own copy of these names
// rather than the add-on's, so that a renamed toolbar on either side fails a test.

namespace testing_support {

/// The add-on's search toolbar: its name, the file that defines it, and its resource URL.
inline constexpr char SEARCH_TOOLBAR_NAME[] = "addon_Z7";
inline constexpr char SEARCH_TOOLBAR_FILE[] = "addon_Z7.xml";
inline constexpr char SEARCH_TOOLBAR_URL[] = "private:resource/toolbar/addon_Z7";

/// The host's main toolbar of text, spreadsheet, drawing and presentation windows.
inline constexpr char STANDARD_TOOLBAR_NAME[] = "standardbar";
inline constexpr char STANDARD_TOOLBAR_URL[] = "private:resource/toolbar/standardbar";

/// The host's main toolbar of database windows.
inline constexpr char DATABASE_TOOLBAR_URL[] = "private:resource/toolbar/toolbar";

} // namespace testing_support
