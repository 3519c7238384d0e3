// SPDX-License-Identifier: Apache-2.0
#pragma once

// The modules' user-interface configuration as tests reach it: through the supplier service as a
// component does, and as the host's own object for what a person does to it.

#include <TestHost.hxx>

#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/WeakImplHelper.hxx>
#include <vost/ui/XModuleUIConfigurationManagerSupplier.hxx>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

inline const char MODULE_UI_CONFIGURATION_SUPPLIER[] =
    "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier";

/// The module's manager, asked for as a component asks: through the supplier service.
inline vost::Reference<vost::XUIConfigurationManager>
uiConfigurationOf(const vost::Reference<vost::XMultiServiceFactory>& xFactory,
                  const char* pModule) {
    using namespace vost;
    const Reference<XModuleUIConfigurationManagerSupplier> xSupplier(
        xFactory->createInstance(MODULE_UI_CONFIGURATION_SUPPLIER), UNO_QUERY_THROW);
    return xSupplier->getUIConfigurationManager(OUString::fromUtf8(pModule));
}

/// The same manager as the host's object, for what a person does to it.
inline workbench::UIConfigurationManager& hostManagerOf(TestHost& rHost, const char* pModule) {
    return dynamic_cast<workbench::UIConfigurationManager&>(
        *uiConfigurationOf(rHost.factory(), pModule).get());
}

/// Records what a UI configuration tells it, into a log it may share with other recorders:
/// "<name>: inserted|removed|replaced <url>", "<name>: disposing"; `onEvent` runs inside each
/// change event.
class RecordingConfigurationListener
    : public vost::WeakImplHelper1<vost::XUIConfigurationListener> {
public:
    RecordingConfigurationListener(std::string name, std::vector<std::string>& rLog)
        : m_aName(std::move(name)), m_rLog(rLog) {}

    void elementInserted(const vost::ui::ConfigurationEvent& rEvent) override {
        record("inserted", rEvent);
    }
    void elementRemoved(const vost::ui::ConfigurationEvent& rEvent) override {
        record("removed", rEvent);
    }
    void elementReplaced(const vost::ui::ConfigurationEvent& rEvent) override {
        record("replaced", rEvent);
    }
    void disposing(const vost::EventObject& rSource) override {
        sources.push_back(rSource.Source);
        m_rLog.push_back(m_aName + ": disposing");
    }

    std::function<void()> onEvent;
    std::vector<vost::Reference<vost::XInterface>> sources;

private:
    void record(const char* pWhat, const vost::ui::ConfigurationEvent& rEvent) {
        sources.push_back(rEvent.Source);
        m_rLog.push_back(m_aName + ": " + pWhat + " " + rEvent.ResourceURL.toUtf8());
        if (onEvent)
            onEvent();
    }

    std::string m_aName;
    std::vector<std::string>& m_rLog;
};

} // namespace testing_support
