// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the boundary component makes for the host to keep after the component is unloaded.
#include <vost/Any.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/RecordType.hxx>
#include <vost/Sequence.hxx>

namespace modeltest {

/// A record that only the component describes, so its description is made from the
/// component's code and data.
struct Sample {
    vost::OUString Label = vost::OUString("unnamed");
    std::int32_t Count = 0;
    vost::Sequence<vost::OUString> Tags;
};

struct BoundaryValues {
    vost::Any aNumber;
    vost::Any aString;
    vost::Any aSequence;
    vost::Any aInterface;
    vost::Any aRecord;
    vost::Any aException;
    vost::Sequence<vost::PropertyValue> lProperties;
    vost::Sequence<Sample> lSamples;
};

} // namespace modeltest

namespace vost {
VOST_STRUCT_TYPE(modeltest::Sample, "com.qir.vost.test.Sample", &modeltest::Sample::Label,
                 &modeltest::Sample::Count, &modeltest::Sample::Tags);
} // namespace vost
