#pragma once

namespace workbench {

/// What kind of layout manager a new window has: the host's own, one without its event
/// broadcaster, or none (its "LayoutManager" property then holds an empty reference).
enum class FrameLayout { WithLayoutManager, LayoutManagerWithoutEvents, NoLayoutManager };

/// How a new document window is made.
struct FrameOptions {
    FrameLayout layout = FrameLayout::WithLayoutManager;
};

} // namespace workbench
