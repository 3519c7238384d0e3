// SPDX-License-Identifier: Apache-2.0
#include "ActionTriggerContainer.hxx"

#include "MenuEntry.hxx"
#include "MenuServiceNames.hxx"

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>

#include <string>

namespace workbench {

using namespace vost;

namespace {
// Holds menu entries for an interceptor and makes new ones by service name. The indexed operations
// come from IndexedContainer, which reports them under the names listed here; this class adds the
// factory and, through elementFrom, the check that an element is a property set. What the factory
// makes is not inserted: the caller fills it and puts it into a container itself.
constexpr IndexedContainerOperations ACTION_TRIGGER_OPERATIONS{
    "ActionTriggerContainer.getCount", "ActionTriggerContainer.getByIndex",
    "ActionTriggerContainer.replaceByIndex", "ActionTriggerContainer.insertByIndex",
    "ActionTriggerContainer.removeByIndex"};
} // namespace

// The context is copied into the base, not moved, because the last argument still reads it and the
// order in which arguments are evaluated is not fixed.
ActionTriggerContainer::ActionTriggerContainer(std::shared_ptr<HostContext> context,
                                               std::vector<Any> entries)
    : IndexedContainer(context, ACTION_TRIGGER_OPERATIONS, std::move(entries),
                       context->userInterface.affinity()) {}

Reference<XInterface> ActionTriggerContainer::createInstance(const OUString& serviceName) {
    return createInstanceWithArguments(serviceName, Sequence<Any>());
}

// The arguments are ignored, so both ways of creating give the same empty object. A new container
// shares this one's context and starts without entries, ready to become a submenu.
Reference<XInterface>
ActionTriggerContainer::createInstanceWithArguments(const OUString& serviceName,
                                                    const Sequence<Any>&) {
    const std::string aName = serviceName.toUtf8();
    enter("ActionTriggerContainer.createInstance", aName, aName);
    if (serviceName.equalsAscii(ACTION_TRIGGER_SERVICE))
        return Reference<XPropertySet>(new MenuEntry(context(), MenuEntry::Kind::Trigger));
    if (serviceName.equalsAscii(ACTION_TRIGGER_SEPARATOR_SERVICE))
        return Reference<XPropertySet>(new MenuEntry(context(), MenuEntry::Kind::Separator));
    if (serviceName.equalsAscii(ACTION_TRIGGER_CONTAINER_SERVICE))
        return Reference<XIndexContainer>(new ActionTriggerContainer(context()));
    return Reference<XInterface>();
}

Sequence<OUString> ActionTriggerContainer::getAvailableServiceNames() {
    enter("ActionTriggerContainer.getAvailableServiceNames");
    return {ACTION_TRIGGER_SERVICE, ACTION_TRIGGER_CONTAINER_SERVICE,
            ACTION_TRIGGER_SEPARATOR_SERVICE};
}

// Wraps the extracted reference in a new Any, so what is kept has the type XPropertySet. An
// element that does not yield one is refused with an exception that names its actual type.
Any ActionTriggerContainer::elementFrom(const Any& aElement) {
    Reference<XPropertySet> xEntry;
    if (!aElement.extract(xEntry))
        throw IllegalArgumentException(OUString::fromUtf8("a menu entry is an XPropertySet, not " +
                                                          aElement.getValueType().getName()),
                                       self(), 1);
    return Any(xEntry);
}

} // namespace workbench
