#include "UserSettings.hxx"

#include "ConfigurationStore.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

void setUserLocale(HostContext& host, const std::string& locale) {
    host.note("Configuration.userSetsLocale", locale);
    const std::shared_ptr<ConfigurationStore> store = host.services.userSettings.lock();
    if (!store)
        throw vost::RuntimeException("the host's configuration is closed",
                                     vost::Reference<vost::XInterface>());
    store->commit({"org.velmoraine.Setup", "L10N"},
                  {{"vmLocale", vost::Any(vost::OUString::fromUtf8(locale))}});
}

} // namespace workbench
