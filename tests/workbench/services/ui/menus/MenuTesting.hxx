// SPDX-License-Identifier: Apache-2.0
#pragma once

// Interceptors and a dispatch provider for tests of the host's context menus.

#include <services/ui/menus/MenuServiceNames.hxx>

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/frame/XDispatch.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/ui/XContextMenuInterceptor.hxx>

#include <functional>
#include <string>
#include <vector>

namespace menu_testing {

using Action = vost::ContextMenuInterceptorAction;

/// Answers with what `onMenu` returns, and notes its name in `asked` when it is asked.
class ScriptedInterceptor : public vost::WeakImplHelper1<vost::XContextMenuInterceptor> {
public:
    using Script = std::function<Action(const vost::ContextMenuExecuteEvent&)>;
    ScriptedInterceptor(std::string name, std::vector<std::string>& asked, Script onMenu)
        : m_aName(std::move(name)), m_rAsked(asked), m_aOnMenu(std::move(onMenu)) {}

    Action notifyContextMenuExecute(const vost::ContextMenuExecuteEvent& event) override {
        m_rAsked.push_back(m_aName);
        return m_aOnMenu(event);
    }

private:
    std::string m_aName;
    std::vector<std::string>& m_rAsked;
    Script m_aOnMenu;
};

inline vost::Reference<vost::XMultiServiceFactory>
factoryOf(const vost::Reference<vost::XIndexContainer>& xMenu) {
    return vost::Reference<vost::XMultiServiceFactory>(xMenu, vost::UNO_QUERY_THROW);
}

/// A new command entry made by the menu's factory.
inline vost::Reference<vost::XPropertySet>
newEntry(const vost::Reference<vost::XIndexContainer>& xMenu, const char* pText,
         const char* pCommandUrl) {
    vost::Reference<vost::XPropertySet> xEntry(
        factoryOf(xMenu)->createInstance(workbench::ACTION_TRIGGER_SERVICE), vost::UNO_QUERY_THROW);
    xEntry->setPropertyValue("Text", vost::Any(vost::OUString::createFromAscii(pText)));
    xEntry->setPropertyValue("CommandURL", vost::Any(vost::OUString::createFromAscii(pCommandUrl)));
    return xEntry;
}

/// Puts a command entry at the top of the menu.
inline void insertOnTop(const vost::ContextMenuExecuteEvent& event, const char* pText,
                        const char* pCommandUrl) {
    event.ActionTriggerContainer->insertByIndex(
        0, vost::Any(newEntry(event.ActionTriggerContainer, pText, pCommandUrl)));
}

/// Records the URLs dispatched to it.
class RecordingDispatch : public vost::WeakImplHelper1<vost::XDispatch> {
public:
    void dispatch(const vost::URL& aURL, const vost::Sequence<vost::PropertyValue>&) override {
        dispatched.push_back(aURL.Complete.toUtf8());
        if (bFail)
            throw vost::RuntimeException("the command failed");
    }
    void addStatusListener(const vost::Reference<vost::XStatusListener>&,
                           const vost::URL&) override {}
    void removeStatusListener(const vost::Reference<vost::XStatusListener>&,
                              const vost::URL&) override {}

    std::vector<std::string> dispatched;
    bool bFail = false;
};

/// Serves the path "Run" of its protocol with one RecordingDispatch, and nothing else.
class RunOnlyProvider : public vost::WeakImplHelper1<vost::XDispatchProvider> {
public:
    vost::Reference<vost::XDispatch> queryDispatch(const vost::URL& aURL, const vost::OUString&,
                                                   std::int32_t) override {
        if (aURL.Path.equalsAscii("Run"))
            return xDispatch;
        return {};
    }
    vost::Sequence<vost::Reference<vost::XDispatch>>
    queryDispatches(const vost::Sequence<vost::DispatchDescriptor>&) override {
        return {};
    }

    vost::Reference<RecordingDispatch> xDispatch = new RecordingDispatch;
};

} // namespace menu_testing
