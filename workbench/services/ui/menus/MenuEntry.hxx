// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/beans/XPropertySet.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace workbench {

/// A context menu entry as the menu's container makes it for an interceptor: a command entry
/// ("com.qir.vost.ui.ActionTrigger": "Text", "CommandURL", "HelpURL" strings and
/// "SubContainer", an XIndexContainer of the entries of its submenu, or void) or a separator
/// ("com.qir.vost.ui.ActionTriggerSeparator": "SeparatorType", a short from 0 to 2). Every
/// property starts empty (a line for the separator).
///
/// An unknown name, or a value of the wrong type or out of range, raises
/// IllegalArgumentException naming the property; the entry keeps its value then. Operations
/// "MenuEntry.<operation>", detailed by the entry's service. Like the menu, it belongs to the
/// host's user-interface thread (ThreadAffinity).
class MenuEntry : public vost::WeakImplHelper2<vost::XPropertySet, vost::XServiceInfo> {
public:
    enum class Kind { Trigger, Separator };

    MenuEntry(std::shared_ptr<HostContext> context, Kind kind);

    /// Sets a property as the host does when it fills a menu itself, not through the seam;
    /// raises as setPropertyValue does.
    void assign(const vost::OUString& rName, const vost::Any& aValue);

    // XPropertySet
    void setPropertyValue(const vost::OUString& aPropertyName, const vost::Any& aValue) override;
    vost::Any getPropertyValue(const vost::OUString& aPropertyName) override;

    // XServiceInfo
    vost::OUString getImplementationName() override;
    bool supportsService(const vost::OUString& serviceName) override;
    vost::Sequence<vost::OUString> getSupportedServiceNames() override;

private:
    using Property = std::pair<vost::OUString, vost::Any>;
    /// The stored property named `rName`; IllegalArgumentException when the kind has none.
    Property& property(const vost::OUString& rName);
    vost::OUString serviceName() const;
    std::string detail(const vost::OUString& rName) const;
    vost::Reference<vost::XInterface> self();

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    const Kind m_eKind;
    std::vector<Property> m_aProperties;
};

} // namespace workbench
