// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/frame/XDispatch.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XStatusListener.hxx>

#include <cstddef>
#include <unordered_map>
#include <vector>

/// Command paths are hashed with the host string's own hash code...
struct hashObjectName_Impl {
    std::size_t operator()(const vost::OUString& rName) const {
        return static_cast<std::size_t>(rName.hashCode());
    }
};

/// ...and compared exactly, code unit by code unit.
struct eqObjectName_Impl {
    bool operator()(const vost::OUString& rLeft, const vost::OUString& rRight) const {
        return rLeft.equals(rRight);
    }
};

/// The status listeners of each command path, in the order they were registered; a listener
/// registered twice appears twice.
using ListenerMap =
    std::unordered_map<vost::OUString, std::vector<vost::Reference<vost::XStatusListener>>,
                       hashObjectName_Impl, eqObjectName_Impl>;

/// The dispatch object that answers each command path; several paths may share one.
using DispatchMap = std::unordered_map<vost::OUString, vost::Reference<vost::XDispatch>,
                                       hashObjectName_Impl, eqObjectName_Impl>;

/// Everything the add-on keeps for one document window.
struct ListenerItem {
    ListenerMap aContainer;
    DispatchMap aDispatchMap;
    vost::Reference<vost::XFrame> xFrame;
    /// The window's own XInterface, queried once when the item is made: comparing it as a
    /// pointer compares the window's identity without a query per item.
    vost::Reference<vost::XInterface> xFrameIdentity;
};
