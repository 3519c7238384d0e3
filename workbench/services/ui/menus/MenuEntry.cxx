// SPDX-License-Identifier: Apache-2.0
#include "MenuEntry.hxx"

#include "MenuServiceNames.hxx"

#include <vost/Exceptions.hxx>
#include <vost/container/XIndexContainer.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

namespace {

/// What a property stores for a value, or why it cannot hold it.
struct Checked {
    // What assign stores when `problem` is empty. It is void beside a problem, and also when a
    // submenu is being cleared.
    Any value;
    // Empty when the value is accepted; otherwise the phrase assign puts between the property's
    // name and the type of the value it was given.
    std::string problem;
};

Checked checkString(const Any& aValue) {
    if (!aValue.has<OUString>())
        return {Any(), "takes a string"};
    return {aValue, {}};
}

// A void value is no error here: it takes the submenu away. Otherwise the extracted
// XIndexContainer reference is stored, not the Any that came in.
Checked checkSubContainer(const Any& aValue) {
    if (!aValue.hasValue())
        return {Any(), {}};
    Reference<XIndexContainer> xContainer;
    if (!aValue.extract(xContainer))
        return {Any(), "takes an XIndexContainer of menu entries, or nothing"};
    return {Any(xContainer), {}};
}

// Both bounds are included: 0, 1 and 2 pass, while -1 and 3 are refused. The range is tested only
// after extract has succeeded.
Checked checkSeparatorType(const Any& aValue) {
    std::int16_t nType = 0;
    if (!aValue.extract(nType) || nType < SEPARATOR_LINE || nType > SEPARATOR_LINEBREAK)
        return {Any(), "takes a short from 0 to 2"};
    return {aValue, {}};
}

// Chooses by name alone, and a name it does not single out is taken as a string property. It does
// not reject unknown names, so the caller must have looked the name up first, as assign does.
Checked check(const OUString& rName, const Any& aValue) {
    if (rName.equalsAscii(SUB_CONTAINER_PROPERTY))
        return checkSubContainer(aValue);
    if (rName.equalsAscii(SEPARATOR_TYPE_PROPERTY))
        return checkSeparatorType(aValue);
    return checkString(aValue);
}

} // namespace

// The properties made here are all the entry will have: assign changes values but adds no names,
// so "Text" is unknown to a separator and "SeparatorType" to a trigger. m_pContext must be
// initialized before m_aOwningThread, which reads it after the parameter has been moved from.
MenuEntry::MenuEntry(std::shared_ptr<HostContext> context, Kind kind)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_eKind(kind) {
    if (m_eKind == Kind::Separator) {
        m_aProperties.emplace_back(OUString(SEPARATOR_TYPE_PROPERTY), Any(SEPARATOR_LINE));
        return;
    }
    for (const char* pName : {TEXT_PROPERTY, COMMAND_URL_PROPERTY, HELP_URL_PROPERTY})
        m_aProperties.emplace_back(OUString::createFromAscii(pName), Any(OUString()));
    // Void rather than an empty string, since checkSubContainer would refuse a string.
    m_aProperties.emplace_back(OUString(SUB_CONTAINER_PROPERTY), Any());
}

// The name is looked up before the value is checked, so an unknown name is reported as argument 0
// even when the value is wrong too; a bad value is argument 1. Nothing is stored until the check
// has passed, which is what keeps the old value when this raises.
void MenuEntry::assign(const OUString& rName, const Any& aValue) {
    Property& rProperty = property(rName);
    Checked checked = check(rName, aValue);
    if (!checked.problem.empty())
        throw IllegalArgumentException(
            OUString::fromUtf8("the menu entry's property \"" + rName.toUtf8() + "\" " +
                               checked.problem + ", not " + aValue.getValueType().getName()),
            self(), 1);
    rProperty.second = std::move(checked.value);
}

// Passes through the context with the owning thread before the entry is touched. The host's own
// filling of a menu uses assign and skips that step.
void MenuEntry::setPropertyValue(const OUString& aPropertyName, const Any& aValue) {
    m_pContext->enter(m_aOwningThread, "MenuEntry.setPropertyValue", detail(aPropertyName));
    assign(aPropertyName, aValue);
}

Any MenuEntry::getPropertyValue(const OUString& aPropertyName) {
    m_pContext->enter(m_aOwningThread, "MenuEntry.getPropertyValue", detail(aPropertyName));
    return property(aPropertyName).second;
}

OUString MenuEntry::getImplementationName() {
    m_pContext->enter(m_aOwningThread, "MenuEntry.getImplementationName", detail(OUString()));
    return "com.qir.vost.workbench." + serviceName();
}

bool MenuEntry::supportsService(const OUString& serviceName) {
    m_pContext->enter(m_aOwningThread, "MenuEntry.supportsService", detail(serviceName));
    return serviceName == this->serviceName();
}

Sequence<OUString> MenuEntry::getSupportedServiceNames() {
    m_pContext->enter(m_aOwningThread, "MenuEntry.getSupportedServiceNames", detail(OUString()));
    return {serviceName()};
}

// The reference points into m_aProperties and stays valid because the vector grows only in the
// constructor.
MenuEntry::Property& MenuEntry::property(const OUString& rName) {
    auto it = std::find_if(m_aProperties.begin(), m_aProperties.end(),
                           [&](const Property& rProperty) { return rProperty.first == rName; });
    if (it == m_aProperties.end())
        throw IllegalArgumentException(OUString::fromUtf8("a " + serviceName().toUtf8() +
                                                          " has no property \"" + rName.toUtf8() +
                                                          "\""),
                                       self(), 0);
    return *it;
}

OUString MenuEntry::serviceName() const {
    return OUString::createFromAscii(m_eKind == Kind::Separator ? ACTION_TRIGGER_SEPARATOR_SERVICE
                                                                : ACTION_TRIGGER_SERVICE);
}

// For the property "Text" of a trigger this gives "com.qir.vost.ui.ActionTrigger Text"; with an
// empty name, the service name alone.
std::string MenuEntry::detail(const OUString& rName) const {
    std::string aDetail = serviceName().toUtf8();
    if (!rName.isEmpty())
        aDetail.append(" ").append(rName.toUtf8());
    return aDetail;
}

Reference<XInterface> MenuEntry::self() {
    return Reference<XInterface>(static_cast<XPropertySet*>(this));
}

} // namespace workbench
