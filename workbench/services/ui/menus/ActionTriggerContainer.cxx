// SPDX-License-Identifier: Apache-2.0
#include "ActionTriggerContainer.hxx"

#include "../../core/container/IndexBounds.hxx"
#include "MenuEntry.hxx"
#include "MenuServiceNames.hxx"

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>

#include <string>

namespace workbench {

using namespace vost;

ActionTriggerContainer::ActionTriggerContainer(std::shared_ptr<HostContext> context,
                                               std::vector<Any> entries)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_aEntries(std::move(entries)) {}

std::int32_t ActionTriggerContainer::getCount() {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.getCount");
    return static_cast<std::int32_t>(m_aEntries.size());
}

Any ActionTriggerContainer::getByIndex(std::int32_t nIndex) {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.getByIndex", nIndex);
    return m_aEntries[checkedIndex(nIndex, m_aEntries.size(), self())];
}

void ActionTriggerContainer::replaceByIndex(std::int32_t nIndex, const Any& aElement) {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.replaceByIndex", nIndex);
    m_aEntries[checkedIndex(nIndex, m_aEntries.size(), self())] = entryFrom(aElement);
}

void ActionTriggerContainer::insertByIndex(std::int32_t nIndex, const Any& aElement) {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.insertByIndex", nIndex);
    insertAtIndex(m_aEntries, nIndex, entryFrom(aElement), self());
}

void ActionTriggerContainer::removeByIndex(std::int32_t nIndex) {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.removeByIndex", nIndex);
    removeAtIndex(m_aEntries, nIndex, self());
}

Reference<XInterface> ActionTriggerContainer::createInstance(const OUString& serviceName) {
    return createInstanceWithArguments(serviceName, Sequence<Any>());
}

Reference<XInterface>
ActionTriggerContainer::createInstanceWithArguments(const OUString& serviceName,
                                                    const Sequence<Any>&) {
    const std::string aName = serviceName.toUtf8();
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.createInstance", aName, aName);
    if (serviceName.equalsAscii(ACTION_TRIGGER_SERVICE))
        return Reference<XPropertySet>(new MenuEntry(m_pContext, MenuEntry::Kind::Trigger));
    if (serviceName.equalsAscii(ACTION_TRIGGER_SEPARATOR_SERVICE))
        return Reference<XPropertySet>(new MenuEntry(m_pContext, MenuEntry::Kind::Separator));
    if (serviceName.equalsAscii(ACTION_TRIGGER_CONTAINER_SERVICE))
        return Reference<XIndexContainer>(new ActionTriggerContainer(m_pContext));
    return Reference<XInterface>();
}

Sequence<OUString> ActionTriggerContainer::getAvailableServiceNames() {
    m_pContext->enter(m_aOwningThread, "ActionTriggerContainer.getAvailableServiceNames");
    return {ACTION_TRIGGER_SERVICE, ACTION_TRIGGER_CONTAINER_SERVICE,
            ACTION_TRIGGER_SEPARATOR_SERVICE};
}

Reference<XInterface> ActionTriggerContainer::self() {
    return Reference<XInterface>(static_cast<XIndexContainer*>(this));
}

Any ActionTriggerContainer::entryFrom(const Any& aElement) {
    Reference<XPropertySet> xEntry;
    if (!aElement.extract(xEntry))
        throw IllegalArgumentException(OUString::fromUtf8("a menu entry is an XPropertySet, not " +
                                                          aElement.getValueType().getName()),
                                       self(), 1);
    return Any(xEntry);
}

} // namespace workbench
