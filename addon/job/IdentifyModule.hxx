// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModuleManager.hxx>

/// The module of the document `xFrame` shows, as `xModuleMgr` names it; empty when there is no
/// module manager or it cannot tell (a host exception is dropped: such a window counts as one
/// of a module that is not supported).
vost::OUString IdentifyModule(const vost::Reference<vost::XModuleManager>& xModuleMgr,
                              const vost::Reference<vost::XFrame>& xFrame);
