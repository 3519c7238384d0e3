// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/NamedValue.hxx>
#include <vost/Reference.hxx>
#include <vost/Sequence.hxx>

namespace vost {

/// A job the host runs on the events its job configuration names.
struct XJob : public XInterface {
    VOST_INTERFACE(XJob, XInterface, "com.qir.vost.task.XJob")

    /// `lArguments` holds "Environment" (a Sequence<NamedValue> with "EnvType", "EventName",
    /// "Model", "Frame", ...) and, if the configuration gives any, "Config" and "JobConfig".
    /// The result is the job's answer to the host; void for none.
    virtual Any execute(const Sequence<NamedValue>& lArguments) = 0;
};

} // namespace vost
