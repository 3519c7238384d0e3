// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/XEventListener.hxx>

#include <cstdint>

namespace vost {

struct XLayoutManagerListener : public XEventListener {
    VOST_INTERFACE(XLayoutManagerListener, XEventListener,
                   "com.qir.vost.frame.XLayoutManagerListener")

    /// `eLayoutEvent` is one of LayoutManagerEvents; `aInfo` depends on it.
    virtual void layoutEvent(const EventObject& aSource, std::int16_t eLayoutEvent,
                             const Any& aInfo) = 0;
};

} // namespace vost
