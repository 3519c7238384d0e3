// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/container/XIndexAccess.hxx>

namespace vost {

/// The item list of a user-interface element: each item a Sequence<PropertyValue> record
/// ("CommandURL", "Type", ...).
struct XUIElementSettings : public XInterface {
    VOST_INTERFACE(XUIElementSettings, XInterface, "com.qir.vost.ui.XUIElementSettings")

    /// Reads the element's settings again from where they are stored.
    virtual void updateSettings() = 0;
    /// The item list; with `bWriteable` a copy of it that also offers XIndexContainer, which
    /// changes nothing until it is applied with setSettings.
    virtual Reference<XIndexAccess> getSettings(bool bWriteable) = 0;
    /// Applies an item list. Raises IllegalArgumentException for a list that is not one.
    virtual void setSettings(const Reference<XIndexAccess>& xSettings) = 0;
};

} // namespace vost
