// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/awt/Rectangle.hxx>
#include <vost/awt/WindowClass.hxx>
#include <vost/awt/XWindowPeer.hxx>

#include <cstdint>

namespace vost {

/// What XToolkit::createWindow makes. Passed by reference for the call only; the toolkit copies
/// what it keeps.
struct WindowDescriptor {
    WindowClass Type = WindowClass::TOP;
    /// The kind of window within its class, such as "querybox".
    OUString WindowServiceName;
    /// The window's place among its parent's children; -1: no particular place.
    std::int16_t ParentIndex = -1;
    /// The window the new one belongs to; empty for none.
    Reference<XWindowPeer> Parent;
    Rectangle Bounds;
    /// WindowAttribute and VclWindowPeerAttribute flags, combined.
    std::int32_t WindowAttributes = 0;
};

} // namespace vost
