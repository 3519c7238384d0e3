// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace workbench {

/// The document events the host sends, by the names listeners and job configurations use.
/// A window opens with OnCreate (a new document) or OnLoadFinished (an opened one) before it
/// has a view, OnViewCreated, then OnNew or OnLoad, and OnFocus when it is activated. It closes
/// with OnUnfocus, OnPrepareUnload, OnPrepareViewClosing, OnViewClosed and OnUnload.
namespace document_events {
inline constexpr char CREATE[] = "OnCreate";
inline constexpr char LOAD_FINISHED[] = "OnLoadFinished";
inline constexpr char VIEW_CREATED[] = "OnViewCreated";
inline constexpr char NEW[] = "OnNew";
inline constexpr char LOAD[] = "OnLoad";
inline constexpr char FOCUS[] = "OnFocus";
inline constexpr char UNFOCUS[] = "OnUnfocus";
inline constexpr char SAVE[] = "OnSave";
inline constexpr char SAVE_DONE[] = "OnSaveDone";
inline constexpr char PREPARE_UNLOAD[] = "OnPrepareUnload";
inline constexpr char PREPARE_VIEW_CLOSING[] = "OnPrepareViewClosing";
inline constexpr char VIEW_CLOSED[] = "OnViewClosed";
inline constexpr char UNLOAD[] = "OnUnload";
} // namespace document_events

} // namespace workbench
