// SPDX-License-Identifier: Apache-2.0
#include "UserSettings.hxx"

#include "ConfigurationStore.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

namespace {

// The host only lends the store through `lock()`; the shared pointer returned here keeps it alive
// until the caller's full expression ends, even if the host lets go of it meanwhile.
std::shared_ptr<ConfigurationStore> lcl_openStore(HostContext& host) {
    std::shared_ptr<ConfigurationStore> store = host.services.userSettings.lock();
    if (!store)
        throw vost::RuntimeException("the host's configuration is closed",
                                     vost::Reference<vost::XInterface>());
    return store;
}

} // namespace

void setUserLocale(HostContext& host, const std::string& locale) {
    // Noted before the store is opened, so a choice made after the host has closed still reaches
    // `note` before the exception.
    host.note("Configuration.userSetsLocale", locale);
    lcl_openStore(host)->commit({"org.velmoraine.Setup", "L10N"},
                                {{"vmLocale", vost::Any(vost::OUString::fromUtf8(locale))}});
}

std::string runningLanguage(HostContext& host) { return lcl_openStore(host)->language(); }

std::string storedLocale(HostContext& host) { return lcl_openStore(host)->storedLocale(); }

std::vector<std::string> installedLanguages(HostContext& host) {
    return lcl_openStore(host)->installedLanguages();
}

} // namespace workbench
