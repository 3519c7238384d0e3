// SPDX-License-Identifier: Apache-2.0
#pragma once

/// The job's implementation name and the service it is registered under.
inline constexpr char JOB_IMPLEMENTATION_NAME[] = "vnd.My.impl.NewDocListener";
inline constexpr char JOB_SERVICE_NAME[] = "vnd.demo.NewDocListener";
/// The host's general job service, which the job also answers to without listing it.
inline constexpr char HOST_JOB_SERVICE_NAME[] = "com.qir.vost.task.Job";
