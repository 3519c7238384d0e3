// SPDX-License-Identifier: Apache-2.0
#include "OptionsStoreHost.hxx"

#include "ConfigAccess.hxx"

#include <options/PersistentOptions.hxx>

namespace testing_support {

namespace {

std::size_t providersCreated(TestHost& rHost) {
    std::size_t nCount = 0;
    for (const auto& rEntry : rHost.context().journal.entries("ServiceManager.createInstance"))
        nCount += rEntry.detail == PROVIDER;
    return nCount;
}

} // namespace

std::unique_ptr<TestHost> OptionsStoreHost::s_pHost;

TestHost& OptionsStoreHost::host() {
    if (!s_pHost)
        throw std::logic_error("OptionsStoreHost is not set up: register it as an environment");
    return *s_pHost;
}

void OptionsStoreHost::SetUp() {
    s_pHost = std::make_unique<TestHost>();
    PersistentOptions* pStore = GetOrCreateOptions(s_pHost->factory());
    // The store opens its configuration on first use: through this host only if it was made
    // here, not by some earlier caller with another service manager.
    const std::size_t nBefore = providersCreated(*s_pHost);
    pStore->getSearchButtonState();
    ASSERT_EQ(providersCreated(*s_pHost), nBefore + 1)
        << "the options store was bound to another host before this suite's host";
    s_pHost->context().journal.clear();
    s_pHost->becomeTheOnlyHost();
}

void OptionsStoreHost::TearDown() {
    // The store keeps the host's service manager; only the profile folder goes.
    s_pHost.reset();
}

} // namespace testing_support
