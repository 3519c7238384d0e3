// SPDX-License-Identifier: Apache-2.0
#include "FaultCheck.hxx"

#include <gtest/gtest.h>

namespace testing_support {

// Adds one non-fatal test failure per unfired fault, then resets the injector, which has to come
// last.
void expectEveryArmedFaultFired(workbench::FaultInjector& faults) {
    for (const std::string& fault : faults.unfired())
        ADD_FAILURE() << "the fault armed on \"" << fault << "\" never fired";
    faults.reset();
}

} // namespace testing_support
