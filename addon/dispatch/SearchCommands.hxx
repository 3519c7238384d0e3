// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Commands.hxx"

#include <vost/Any.hxx>
#include <vost/OUString.hxx>
#include <vost/frame/FeatureStateEvent.hxx>

/// The command whose state follows the text selection: enabled while text is selected.
inline constexpr char SEARCH_VIA_COMPONENT1[] = "SearchViaComponent1";

/// The state event of a selection-bound command: a boolean true state, enabled or not.
inline vost::FeatureStateEvent MakeCommandState(const vost::Reference<vost::XInterface>& xSource,
                                                const vost::URL& aFeatureURL, bool bIsEnabled) {
    vost::FeatureStateEvent aEvent;
    aEvent.Source = xSource;
    aEvent.FeatureURL = aFeatureURL;
    aEvent.IsEnabled = bIsEnabled;
    aEvent.Requery = false;
    aEvent.State = vost::Any(true);
    return aEvent;
}
