// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/frame/XFrame.hxx>
#include <vost/frame/XLayoutManager.hxx>

/// The frame's layout manager, from its property "LayoutManager"; empty when the frame has no
/// properties or the property holds no layout manager. A failing read passes on.
vost::Reference<vost::XLayoutManager>
ReadLayoutManager(const vost::Reference<vost::XFrame>& xFrame);

/// The frame's layout manager as ReadLayoutManager gives it, and empty when the read fails: a
/// window without one only loses the toolbar features.
vost::Reference<vost::XLayoutManager>
GetLayoutManagerFromFrame(const vost::Reference<vost::XFrame>& rFrame);
