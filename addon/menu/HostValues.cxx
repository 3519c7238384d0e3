// SPDX-License-Identifier: Apache-2.0
#include "HostValues.hxx"

#include "MenuExtender.hxx"

#include <vost/Bootstrap.hxx>
#include <vost/Exceptions.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <memory>

using namespace vost;

OUString ReadHostLocale(const Reference<XMultiServiceFactory>& xSMGR) {
    const Sequence<OUString> aValues = MenuExtender::ReadConfigEntry(
        "/org.velmoraine.Setup/L10N/", Sequence<OUString>{"vmLocale"}, xSMGR);
    if (aValues.getLength() > 0 && !aValues[0].isEmpty())
        return aValues[0];
    return "en-US";
}

OUString ReadHostBuildId(const Reference<XMultiServiceFactory>& xSMGR) {
    OUString aBuildId("0");
    // Like the locale reader: without a service manager there is nothing to ask.
    if (!xSMGR.is())
        return aBuildId;
    const Reference<XStringSubstitution> xSubstitution(
        xSMGR->createInstance("com.qir.vost.util.PathSubstitution"), UNO_QUERY);
    if (!xSubstitution.is())
        return aBuildId;
    try {
        const OUString aVersionIniPath =
            xSubstitution->substituteVariables("$(prog)/versionrc", true);
        // An empty path means the host's own default settings (the null handle).
        const std::unique_ptr<BootstrapSettings, void (*)(rtlBootstrapHandle)> xSettings(
            aVersionIniPath.isEmpty() ? nullptr : rtl_bootstrap_args_open(aVersionIniPath),
            &rtl_bootstrap_args_close);
        rtl_bootstrap_get_from_handle(xSettings.get(), "ProductBuildid", aBuildId, nullptr);
    } catch (const NoSuchElementException&) {
        // "$(prog)" is unknown to this host: the URL goes out with the build id "0".
    }
    return aBuildId;
}
