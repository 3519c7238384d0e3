// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/frame/FrameAction.hxx>

namespace vost {

struct XFrame;

struct FrameActionEvent {
    Reference<XInterface> Source;
    Reference<XFrame> Frame;
    FrameAction Action = FrameAction::COMPONENT_ATTACHED;
};

} // namespace vost
