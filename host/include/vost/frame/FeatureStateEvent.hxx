// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/EventObject.hxx>
#include <vost/RecordType.hxx>
#include <vost/util/URL.hxx>

namespace vost {

/// The state of a command, sent to the status listeners bound to it.
struct FeatureStateEvent : public EventObject {
    URL FeatureURL;
    OUString FeatureDescriptor;
    bool IsEnabled = false;
    bool Requery = false;
    Any State;
};
VOST_STRUCT_TYPE(FeatureStateEvent, "com.qir.vost.frame.FeatureStateEvent",
                 &FeatureStateEvent::Source, &FeatureStateEvent::FeatureURL,
                 &FeatureStateEvent::FeatureDescriptor, &FeatureStateEvent::IsEnabled,
                 &FeatureStateEvent::Requery, &FeatureStateEvent::State);

} // namespace vost
