// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace workbench {

/// What kind of layout manager a new window has: the host's own, one without its event
/// broadcaster, or none (its "LayoutManager" property then holds an empty reference).
enum class FrameLayout { WithLayoutManager, LayoutManagerWithoutEvents, NoLayoutManager };

/// Whether the window shows a document made new (events OnCreate, OnNew) or one opened from a
/// file (OnLoadFinished, OnLoad).
enum class DocumentOrigin { New, Loaded };

/// How a new document window is made.
struct FrameOptions {
    FrameLayout layout = FrameLayout::WithLayoutManager;
    DocumentOrigin origin = DocumentOrigin::New;
};

} // namespace workbench
