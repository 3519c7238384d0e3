// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TestHost.hxx"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

/// The one stand-in host of a suite whose code reads the add-on's options. The options store is
/// made once per process, with the service manager of its first caller, as the add-on needs it;
/// a suite with a host per test would read, from its second test on, the options of the first
/// test's host, and faults armed on the current host would never reach an option read.
///
/// A suite registers it as a GoogleTest environment. Before the first test it binds the store
/// to this host and checks that the store reads through it; from then on it is the process's
/// only TestHost, so a test cannot read options through a host of its own.
class OptionsStoreHost : public ::testing::Environment {
public:
    /// The host the options store is bound to; there from the environment's SetUp on.
    static TestHost& host();

    void SetUp() override;
    void TearDown() override;

private:
    static std::unique_ptr<TestHost> s_pHost;
};

} // namespace testing_support
