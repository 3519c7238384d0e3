// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// What happened to a frame, as its XFrameActionListeners hear it.
enum class FrameAction : std::int32_t {
    COMPONENT_ATTACHED = 0,   ///< a component was set in an empty frame
    COMPONENT_DETACHING = 1,  ///< the component is about to go
    COMPONENT_REATTACHED = 2, ///< the component was replaced by another
    FRAME_ACTIVATED = 3,
    FRAME_DEACTIVATING = 4,
    CONTEXT_CHANGED = 5,
    FRAME_UI_ACTIVATED = 6,
    FRAME_UI_DEACTIVATING = 7,
};

} // namespace vost
