// SPDX-License-Identifier: Apache-2.0
// The entries, separators and submenus a context menu's container makes for interceptors.
#include "MenuTesting.hxx"

#include <TestHost.hxx>

#include <services/ui/menus/ActionTriggerContainer.hxx>

#include <vost/XServiceInfo.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace menu_testing;
using testing_support::TestHost;

namespace {

// Exercises the container that interceptors are handed, on its own, with no view or menu behind
// it. A fresh, empty container supplies a factory; the tests have it make entries, separators and
// submenus, then set properties on them and move them about by position. Beside what works, they
// check that a refused name, value or index raises IllegalArgumentException and leaves the object
// as it was. The host is declared before the container because it provides the context the
// container is built with.
struct MenuEntryTest : ::testing::Test {
    TestHost host;
    Reference<XIndexContainer> xMenu = new ActionTriggerContainer(host.host().context);

    // Queries without throwing, so an object that is no property set gives an empty reference for
    // the test to check.
    Reference<XPropertySet> make(const char* pService) {
        return Reference<XPropertySet>(
            factoryOf(xMenu)->createInstance(OUString::createFromAscii(pService)), UNO_QUERY);
    }
};

TEST_F(MenuEntryTest, TheFactoryMakesEachKindWithItsServiceAndNothingElse) {
    for (const char* pService : {ACTION_TRIGGER_SERVICE, ACTION_TRIGGER_SEPARATOR_SERVICE}) {
        SCOPED_TRACE(pService);
        const Reference<XServiceInfo> xInfo(make(pService), UNO_QUERY);
        ASSERT_TRUE(xInfo.is());
        EXPECT_TRUE(xInfo->supportsService(OUString::createFromAscii(pService)));
        // Exactly one service, so an entry does not also pass for a separator, nor a separator for
        // an entry.
        EXPECT_EQ(xInfo->getSupportedServiceNames().getLength(), 1);
    }
    const Reference<XIndexContainer> xSubmenu(
        factoryOf(xMenu)->createInstance(ACTION_TRIGGER_CONTAINER_SERVICE), UNO_QUERY);
    ASSERT_TRUE(xSubmenu.is());
    EXPECT_EQ(xSubmenu->getCount(), 0);
    EXPECT_TRUE(factoryOf(xSubmenu)->createInstance(ACTION_TRIGGER_SERVICE).is())
        << "a submenu makes entries too";
    // One letter more than a known name: the factory answers with an empty reference and does not
    // raise.
    EXPECT_FALSE(factoryOf(xMenu)->createInstance("com.qir.vost.ui.ActionTriggerX").is());
    EXPECT_EQ(factoryOf(xMenu)->getAvailableServiceNames().getLength(), 3);
}

TEST_F(MenuEntryTest, PropertiesReadBackWhatWasSet) {
    const Reference<XPropertySet> xEntry = make(ACTION_TRIGGER_SERVICE);
    // A new entry's texts can be read at once as strings, while an unset SubContainer is an Any
    // with no value in it.
    EXPECT_EQ(xEntry->getPropertyValue("Text").get<OUString>(), OUString());
    EXPECT_FALSE(xEntry->getPropertyValue("SubContainer").hasValue());
    for (const char* pName : {"Text", "CommandURL", "HelpURL"}) {
        // The value contains the property's name, as in "value of Text", so a mix-up between two
        // properties would show.
        const OUString aValue = OUString::fromUtf8(std::string("value of ") + pName);
        xEntry->setPropertyValue(OUString::createFromAscii(pName), Any(aValue));
        EXPECT_EQ(xEntry->getPropertyValue(OUString::createFromAscii(pName)).get<OUString>(),
                  aValue);
    }
    const Reference<XIndexContainer> xSubmenu(
        factoryOf(xMenu)->createInstance(ACTION_TRIGGER_CONTAINER_SERVICE), UNO_QUERY_THROW);
    xEntry->setPropertyValue("SubContainer", Any(xSubmenu));
    EXPECT_TRUE(xEntry->getPropertyValue("SubContainer").get<Reference<XIndexContainer>>() ==
                xSubmenu);
    // An Any without a value clears the submenu. The text properties differ here: CommandURL
    // refuses one.
    xEntry->setPropertyValue("SubContainer", Any());
    EXPECT_FALSE(xEntry->getPropertyValue("SubContainer").hasValue());

    const Reference<XPropertySet> xSeparator = make(ACTION_TRIGGER_SEPARATOR_SERVICE);
    EXPECT_EQ(xSeparator->getPropertyValue("SeparatorType").get<std::int16_t>(), 0);
    xSeparator->setPropertyValue("SeparatorType", Any(std::int16_t(2)));
    EXPECT_EQ(xSeparator->getPropertyValue("SeparatorType").get<std::int16_t>(), 2);
}

// One call to setPropertyValue that has to be refused: the service that makes the object, the
// property name and the value.
struct BadProperty {
    const char* service;
    const char* name;
    Any value;
};

TEST_F(MenuEntryTest, BadNamesAndValuesRaiseAndChangeNothing) {
    // An object, but not a container. It shows that SubContainer checks for the interface it needs
    // and does not accept just any reference.
    const Reference<XInterface> xNoContainer(make(ACTION_TRIGGER_SERVICE));
    // The rows cover unknown names, names in the wrong case, properties of the other kind of
    // entry, wrong types and a number out of range. An Any holding a 32-bit 1 is refused for
    // SeparatorType although 1 fits, because the type has to be 16-bit.
    const BadProperty cases[] = {
        {ACTION_TRIGGER_SERVICE, "Label", Any(OUString("x"))},
        {ACTION_TRIGGER_SERVICE, "text", Any(OUString("x"))},
        {ACTION_TRIGGER_SERVICE, "SeparatorType", Any(std::int16_t(0))},
        {ACTION_TRIGGER_SERVICE, "Text", Any(std::int32_t(7))},
        {ACTION_TRIGGER_SERVICE, "CommandURL", Any()},
        {ACTION_TRIGGER_SERVICE, "SubContainer", Any(OUString("x"))},
        {ACTION_TRIGGER_SERVICE, "SubContainer", Any(xNoContainer)},
        {ACTION_TRIGGER_SEPARATOR_SERVICE, "Text", Any(OUString("x"))},
        {ACTION_TRIGGER_SEPARATOR_SERVICE, "SeparatorType", Any(std::int16_t(3))},
        {ACTION_TRIGGER_SEPARATOR_SERVICE, "SeparatorType", Any(std::int32_t(1))},
    };
    for (const BadProperty& c : cases) {
        SCOPED_TRACE(std::string(c.service) + " " + c.name);
        const Reference<XPropertySet> xEntry = make(c.service);
        const OUString aName = OUString::createFromAscii(c.name);
        EXPECT_THROW(xEntry->setPropertyValue(aName, c.value), IllegalArgumentException);
    }
    const Reference<XPropertySet> xEntry = make(ACTION_TRIGGER_SERVICE);
    // Set first, so that a refused value which wiped or replaced the old one would be noticed.
    xEntry->setPropertyValue("Text", Any(OUString("kept")));
    EXPECT_THROW(xEntry->setPropertyValue("Text", Any(true)), IllegalArgumentException);
    EXPECT_EQ(xEntry->getPropertyValue("Text").get<OUString>(), OUString("kept"));
    const Reference<XPropertySet> xSeparator = make(ACTION_TRIGGER_SEPARATOR_SERVICE);
    // With 3 refused above and 2 accepted in the test before, this gives the bounds of
    // SeparatorType as 0 to 2.
    EXPECT_THROW(xSeparator->setPropertyValue("SeparatorType", Any(std::int16_t(-1))),
                 IllegalArgumentException);
    EXPECT_EQ(xSeparator->getPropertyValue("SeparatorType").get<std::int16_t>(), 0);
    EXPECT_THROW(make(ACTION_TRIGGER_SERVICE)->getPropertyValue("Label"), IllegalArgumentException);
    EXPECT_THROW(make(ACTION_TRIGGER_SEPARATOR_SERVICE)->getPropertyValue("CommandURL"),
                 IllegalArgumentException);
}

TEST_F(MenuEntryTest, TheContainerHoldsOnlyPropertySetsByPosition) {
    const Reference<XPropertySet> xFirst = newEntry(xMenu, "First", ".kiv:First");
    const Reference<XPropertySet> xSecond = newEntry(xMenu, "Second", ".kiv:Second");
    // Inserting First at 0 moves Second to 1, and inserting at 2, the count at that moment,
    // appends the separator.
    xMenu->insertByIndex(0, Any(xSecond));
    xMenu->insertByIndex(0, Any(xFirst));
    xMenu->insertByIndex(2, Any(make(ACTION_TRIGGER_SEPARATOR_SERVICE)));
    ASSERT_EQ(xMenu->getCount(), 3);
    EXPECT_TRUE(xMenu->getByIndex(0).get<Reference<XPropertySet>>() == xFirst);
    EXPECT_TRUE(xMenu->getByIndex(1).get<Reference<XPropertySet>>() == xSecond);

    // With three entries 3 would still append, so 4 is the first index refused for an insertion.
    // For a removal 3 is already too far, as checked below.
    EXPECT_THROW(xMenu->insertByIndex(4, Any(xFirst)), IllegalArgumentException);
    EXPECT_THROW(xMenu->insertByIndex(0, Any(OUString("Cut"))), IllegalArgumentException);
    // The type is right but the reference is empty, and that is refused too, so readers of the
    // container need not expect null entries.
    EXPECT_THROW(xMenu->insertByIndex(0, Any(Reference<XPropertySet>())), IllegalArgumentException);
    EXPECT_THROW(xMenu->replaceByIndex(0, Any(std::int32_t(1))), IllegalArgumentException);
    EXPECT_THROW(xMenu->removeByIndex(3), IllegalArgumentException);
    EXPECT_EQ(xMenu->getCount(), 3) << "a refused change changes nothing";

    // Removing First leaves Second and the separator at 0 and 1; replacing 1 then puts First where
    // the separator was, and an entry taken out can be put back.
    xMenu->removeByIndex(0);
    xMenu->replaceByIndex(1, Any(xFirst));
    EXPECT_TRUE(xMenu->getByIndex(0).get<Reference<XPropertySet>>() == xSecond);
    EXPECT_TRUE(xMenu->getByIndex(1).get<Reference<XPropertySet>>() == xFirst);
}

} // namespace
