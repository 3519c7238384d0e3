// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/frame/XFrame.hxx>

/// Runs one of the host's own commands (".kiv:...") in the window, through the host's dispatch
/// helper; without that service nothing happens. Failures pass on.
void RunHostCommand(const vost::Reference<vost::XMultiServiceFactory>& xSMGR,
                    const vost::Reference<vost::XFrame>& xFrame, const vost::OUString& sCommandURL,
                    const vost::Sequence<vost::PropertyValue>& lArgs);
