// SPDX-License-Identifier: Apache-2.0
#pragma once

/// The add-on's search toolbar, as the frame's layout manager names it.
inline constexpr char ADDON_TOOLBAR_URL[] = "private:resource/toolbar/addon_Z7";
/// The host's main toolbar of text, spreadsheet, drawing and presentation windows.
inline constexpr char STANDARD_TOOLBAR_URL[] = "private:resource/toolbar/standardbar";
/// The host's main toolbar of database windows.
inline constexpr char DATABASE_TOOLBAR_URL[] = "private:resource/toolbar/toolbar";

/// The command paths of the search toolbar's four controls, all answered by ControlDispatch.
inline constexpr char SEARCH_LOGO[] = "SearchLogo";
inline constexpr char SEARCH_TEXT[] = "SearchText";
inline constexpr char SEARCH_EXECUTE[] = "SearchExecute";
inline constexpr char TOGGLE_TREVIK_BAR[] = "ToggleTrevikBar";
