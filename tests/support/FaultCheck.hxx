// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/FaultInjector.hxx>

namespace testing_support {

/// Fails the running test, naming each one, when a fault armed on `faults` never fired: the
/// test then did not cause the failure it set out to. Disarms everything afterwards, so that a
/// host shared by several tests starts the next one clean.
void expectEveryArmedFaultFired(workbench::FaultInjector& faults);

} // namespace testing_support
