// SPDX-License-Identifier: Apache-2.0
// Every host operation journals its call and then raises the fault armed for it.
#include <ConfigAccess.hxx>
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/documents/frame/CommandUrl.hxx>
#include <services/graphic/Graphic.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/menus/ActionTriggerContainer.hxx>
#include <services/ui/menus/MenuServiceNames.hxx>

#include <vost/Exceptions.hxx>
#include <vost/awt/VclWindowPeerAttribute.hxx>
#include <vost/awt/XMessageBox.hxx>
#include <vost/awt/XToolkit.hxx>
#include <vost/container/XIndexAccess.hxx>
#include <vost/container/XIndexContainer.hxx>
#include <vost/graphic/XGraphicProvider.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>
#include <vost/ui/XImageManager.hxx>
#include <vost/ui/XModuleUIConfigurationManagerSupplier.hxx>
#include <vost/ui/XUIConfiguration.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vost;
using namespace workbench;
using testing_support::STANDARD_TOOLBAR_URL;
using testing_support::TestHost;

namespace {

/// A host with a text window whose text is selected and which holds a picture.
struct Scene {
    // Declared before the window because members are initialised in this order and the window is
    // opened in this host. Destruction runs the other way round, so the window member goes first.
    TestHost host;
    TextWindow window = testing_support::openText(host.host(), {"hello world"}, {}, {"logo"});
    const OUString standardBar = STANDARD_TOOLBAR_URL;

    Reference<XMultiServiceFactory> factory() const { return host.factory(); }
    Reference<XToolkit> toolkit() const {
        return Reference<XToolkit>(factory()->createInstance("com.qir.vost.awt.Toolkit"),
                                   UNO_QUERY_THROW);
    }
    // Makes a new box through the toolkit on each call. The MessageBox cases therefore pass
    // through Toolkit.createWindow before their own operation, and the Toolkit.createWindow case
    // needs no more than this call.
    Reference<XMessageBox> queryBox() const {
        WindowDescriptor aDescriptor;
        aDescriptor.WindowServiceName = "querybox";
        aDescriptor.WindowAttributes = VclWindowPeerAttribute::YES_NO;
        return Reference<XMessageBox>(toolkit()->createWindow(aDescriptor), UNO_QUERY_THROW);
    }
    // Gives a new container each time, with nothing inserted, so two calls within one case do not
    // share entries.
    Reference<ActionTriggerContainer> menu() {
        return new ActionTriggerContainer(host.host().context);
    }
    // Made by a container of its own, which is dropped afterwards. The entry goes into another
    // container only where a case inserts it.
    Reference<XPropertySet> menuEntry() {
        return Reference<XPropertySet>(menu()->createInstance(ACTION_TRIGGER_SERVICE),
                                       UNO_QUERY_THROW);
    }
    // Ends in getUIConfigurationManager, so with a fault armed for that operation the helper
    // itself raises. The image manager and the configuration listener cases start from what it
    // returns.
    Reference<XUIConfigurationManager> textConfiguration() {
        return Reference<XModuleUIConfigurationManagerSupplier>(
                   factory()->createInstance(
                       "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier"),
                   UNO_QUERY_THROW)
            ->getUIConfigurationManager("com.qir.vost.text.TextDocument");
    }
    // Constructed directly and not asked of the graphic provider, so the width and height cases
    // depend on no provider call.
    Reference<XGraphic> graphic() {
        return Reference<XGraphic>(new Graphic(host.host().context, "file:///a.png", 1, 1));
    }
    Reference<XImageManager> textImages() {
        return Reference<XImageManager>(textConfiguration()->getImageManager(), UNO_QUERY_THROW);
    }
    // Selects the first five characters, "hello" of "hello world", and returns the selection as a
    // list of ranges. The selection stays on the view after the call, which the transferable case
    // relies on.
    Reference<XIndexAccess> selectedRanges() {
        window.view->selectRange(0, 5);
        return Reference<XIndexAccess>(window.view->getSelection(), UNO_QUERY_THROW);
    }
};

// The name serves twice: the fault is armed under it, and the last journal entry must carry it.
// The call takes the scene by reference because it may select, dispose or otherwise change what is
// in it.
struct OperationCase {
    const char* operation;
    std::function<void(Scene&)> call;
};

// Each row gives a call that ends in the named operation. Steps on the way may journal operations
// of their own, since the test looks at the last entry only, but nothing may be journaled after
// the named one. Many arguments are empty or name nothing that exists: the armed fault is expected
// before they matter. A new host operation needs a row here to be covered by the test.
const OperationCase OPERATIONS[] = {
    {"Frame.getController", [](Scene& s) { s.window.frame->getController(); }},
    {"Frame.dispose", [](Scene& s) { s.window.frame->dispose(); }},
    {"Controller.dispose", [](Scene& s) { s.window.view->dispose(); }},
    {"Controller.getModel", [](Scene& s) { s.window.view->getModel(); }},
    {"Model.getCurrentController", [](Scene& s) { s.window.document->getCurrentController(); }},
    {"SelectionSupplier.select", [](Scene& s) { s.window.view->select(Any()); }},
    {"SelectionSupplier.addSelectionChangeListener",
     [](Scene& s) { s.window.view->addSelectionChangeListener({}); }},
    {"IndexAccess.getCount", [](Scene& s) { s.selectedRanges()->getCount(); }},
    {"TextRange.getString",
     [](Scene& s) {
         // Reads the selected range, which journals as a TextRange. The same method on the
         // document's whole text journals as Text.getString, the next row.
         Reference<XTextRange>(s.selectedRanges()->getByIndex(0), UNO_QUERY_THROW)->getString();
     }},
    {"Text.getString", [](Scene& s) { s.window.document->getText()->getString(); }},
    {"DocumentObject.supportsService",
     [](Scene& s) {
         // With the picture selected, the selection is one object that can be asked for its
         // services. The document itself answers the same question under Model.supportsService,
         // and a menu entry under MenuEntry.supportsService.
         s.window.view->selectGraphic(0);
         Reference<XServiceInfo>(s.window.view->getSelection(), UNO_QUERY_THROW)
             ->supportsService("x");
     }},
    {"Transferable.isDataFlavorSupported",
     [](Scene& s) {
         // Called for its effect on the view: the returned ranges are dropped, and the
         // transferable is then taken with text selected.
         s.selectedRanges();
         s.window.view->getTransferable()->isDataFlavorSupported(DataFlavor());
     }},
    {"HostCommand.addStatusListener",
     [](Scene& s) {
         // Kept in a variable because the dispatch is looked up and the listener added with the
         // same parsed URL.
         const URL aURL = parseCommandUrl(".kiv:SetHyperlink");
         s.window.frame->queryDispatch(aURL, "", 0)->addStatusListener({}, aURL);
     }},
    {"ConfigurationAccess.hasByName",
     [](Scene& s) {
         testing_support::openNode(s.factory(), testing_support::ACCESS, testing_support::L10N)
             ->hasByName("vmLocale");
     }},
    {"PathSubstitution.substituteVariables",
     [](Scene& s) {
         Reference<XStringSubstitution>(
             s.factory()->createInstance("com.qir.vost.util.PathSubstitution"), UNO_QUERY_THROW)
             ->substituteVariables("$(prog)", true);
     }},
    {"SystemShellExecute.execute",
     [](Scene& s) {
         // The fault has to strike before the address is opened; the test checks after every row
         // that no launch was journaled.
         Reference<XSystemShellExecute>(
             s.factory()->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY_THROW)
             ->execute("https://example.org", "", SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE);
     }},
    {"ServiceManager.getAvailableServiceNames",
     [](Scene& s) { s.factory()->getAvailableServiceNames(); }},
    {"Frame.getPropertyValue", [](Scene& s) { s.window.frame->getPropertyValue("LayoutManager"); }},
    {"LayoutManager.hideElement",
     [](Scene& s) { ownLayoutManager(s.window.frame)->hideElement(s.standardBar); }},
    {"Toolbar.setSettings",
     [](Scene& s) {
         Reference<XUIElementSettings> xSettings(
             ownLayoutManager(s.window.frame)->getElement(s.standardBar), UNO_QUERY_THROW);
         // The settings are read first, as the argument, and handed straight back, so setSettings
         // is the last operation reached.
         xSettings->setSettings(xSettings->getSettings(false));
     }},
    {"IndexContainer.insertByIndex",
     [](Scene& s) {
         // Asks for the settings with true, unlike the row above, and needs a container that takes
         // insertions: the query throws if the result does not offer XIndexContainer.
         Reference<XIndexContainer>(
             Reference<XUIElementSettings>(
                 ownLayoutManager(s.window.frame)->getElement(s.standardBar), UNO_QUERY_THROW)
                 ->getSettings(true),
             UNO_QUERY_THROW)
             ->insertByIndex(0, Any());
     }},
    {"Model.supportsService", [](Scene& s) { s.window.document->supportsService("x"); }},
    {"Frame.addFrameActionListener", [](Scene& s) { s.window.frame->addFrameActionListener({}); }},
    {"Frame.removeFrameActionListener",
     [](Scene& s) { s.window.frame->removeFrameActionListener({}); }},
    {"EventBroadcaster.addEventListener",
     [](Scene& s) {
         // The empty reference is written with its full type to say which listener interface is
         // meant. No listener is needed to reach the operation.
         s.window.document->addEventListener(Reference<vost::document::XEventListener>());
     }},
    {"EventBroadcaster.removeEventListener",
     [](Scene& s) {
         s.window.document->removeEventListener(Reference<vost::document::XEventListener>());
     }},
    {"Controller.registerContextMenuInterceptor",
     [](Scene& s) { s.window.view->registerContextMenuInterceptor({}); }},
    {"Controller.releaseContextMenuInterceptor",
     [](Scene& s) { s.window.view->releaseContextMenuInterceptor({}); }},
    {"ActionTriggerContainer.createInstance",
     [](Scene& s) { s.menu()->createInstanceWithArguments(ACTION_TRIGGER_SERVICE, {}); }},
    {"ActionTriggerContainer.getAvailableServiceNames",
     [](Scene& s) { s.menu()->getAvailableServiceNames(); }},
    {"ActionTriggerContainer.getCount", [](Scene& s) { s.menu()->getCount(); }},
    {"ActionTriggerContainer.getByIndex", [](Scene& s) { s.menu()->getByIndex(0); }},
    {"ActionTriggerContainer.insertByIndex",
     [](Scene& s) { s.menu()->insertByIndex(0, Any(s.menuEntry())); }},
    {"ActionTriggerContainer.replaceByIndex",
     [](Scene& s) { s.menu()->replaceByIndex(0, Any(s.menuEntry())); }},
    {"ActionTriggerContainer.removeByIndex", [](Scene& s) { s.menu()->removeByIndex(0); }},
    {"MenuEntry.setPropertyValue",
     [](Scene& s) { s.menuEntry()->setPropertyValue("Text", Any(OUString("Find"))); }},
    {"MenuEntry.getPropertyValue", [](Scene& s) { s.menuEntry()->getPropertyValue("Text"); }},
    {"MenuEntry.supportsService",
     [](Scene& s) {
         // The helper returns the entry as a property set, so its service information has to be
         // queried for. The two rows below do the same.
         Reference<XServiceInfo>(s.menuEntry(), UNO_QUERY_THROW)->supportsService("x");
     }},
    {"MenuEntry.getImplementationName",
     [](Scene& s) {
         Reference<XServiceInfo>(s.menuEntry(), UNO_QUERY_THROW)->getImplementationName();
     }},
    {"MenuEntry.getSupportedServiceNames",
     [](Scene& s) {
         Reference<XServiceInfo>(s.menuEntry(), UNO_QUERY_THROW)->getSupportedServiceNames();
     }},
    {"ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
     [](Scene& s) { s.textConfiguration(); }},
    {"UIConfigurationManager.addConfigurationListener",
     [](Scene& s) {
         Reference<XUIConfiguration>(s.textConfiguration(), UNO_QUERY_THROW)
             ->addConfigurationListener({});
     }},
    {"UIConfigurationManager.removeConfigurationListener",
     [](Scene& s) {
         // Nothing was registered before, and nothing needs to be: the fault is due on the call
         // itself.
         Reference<XUIConfiguration>(s.textConfiguration(), UNO_QUERY_THROW)
             ->removeConfigurationListener({});
     }},
    {"UIConfigurationManager.getImageManager", [](Scene& s) { s.textImages(); }},
    {"ImageManager.hasImage", [](Scene& s) { s.textImages()->hasImage(0, ".kiv:Open"); }},
    {"ImageManager.insertImages", [](Scene& s) { s.textImages()->insertImages(0, {}, {}); }},
    {"GraphicProvider.queryGraphic",
     [](Scene& s) {
         Reference<XGraphicProvider>(
             s.factory()->createInstance("com.qir.vost.graphic.GraphicProvider"), UNO_QUERY_THROW)
             ->queryGraphic({});
     }},
    {"Graphic.getWidth", [](Scene& s) { s.graphic()->getWidth(); }},
    {"Graphic.getHeight", [](Scene& s) { s.graphic()->getHeight(); }},
    {"Toolkit.createWindow", [](Scene& s) { s.queryBox(); }},
    {"MessageBox.setCaptionText", [](Scene& s) { s.queryBox()->setCaptionText("caption"); }},
    {"MessageBox.setMessageText", [](Scene& s) { s.queryBox()->setMessageText("message"); }},
    {"MessageBox.execute", [](Scene& s) { s.queryBox()->execute(); }},
};

TEST(HostOperations, EachCallIsJournaledAndThenRaisesTheFaultArmedForIt) {
    for (const OperationCase& c : OPERATIONS) {
        SCOPED_TRACE(c.operation);
        // Built anew for each row, because some calls dispose the frame or the view, and because
        // journal entries and faults of one row must not reach the next.
        Scene scene;
        // Armed only now that the window is open. Opening it may use the same operations, and a
        // fault armed earlier could strike there instead of in the call under test.
        scene.host.context().faults.arm(c.operation, RuntimeException("armed"));
        // Accepts a RuntimeException from whatever step raised it, so this alone does not show
        // that the right operation failed. The journal check below ties the failure to the
        // operation.
        EXPECT_THROW(c.call(scene), RuntimeException);
        const std::vector<Journal::Entry> entries = scene.host.context().journal.entries();
        // Stops here on an empty journal, since back() on an empty vector is undefined.
        ASSERT_FALSE(entries.empty());
        // Holds only if the operation writes its entry before it raises. Were the order reversed,
        // the last entry would be some earlier step or there would be none.
        EXPECT_EQ(entries.back().operation, c.operation)
            << "the failed call was not journaled last";
        EXPECT_EQ(scene.host.context().journal.count("SystemShellExecute.launch"), 0u);
    }
}

TEST(HostOperations, AFaultForOneServiceFailsOnlyTheCallsThatAskForIt) {
    TestHost host;
    const Reference<XMultiServiceFactory> factory = host.factory();
    // Stays armed through the rest of the test. The calls that follow pass because they ask for
    // other services, not because the fault is spent.
    host.context().faults.armForService("ServiceManager.createInstance",
                                        "com.qir.vost.util.PathSubstitution",
                                        RuntimeException("paths"), FaultInjector::ALWAYS);
    EXPECT_TRUE(factory->createInstance("com.qir.vost.system.SystemShellExecute").is());
    EXPECT_THROW(factory->createInstance("com.qir.vost.util.PathSubstitution"), RuntimeException);

    // Both kinds of access are made by the same provider operation and differ in the service name
    // given to it. Reading therefore still works while opening for update fails.
    host.context().faults.armForService("ConfigurationProvider.createInstanceWithArguments",
                                        testing_support::UPDATE_ACCESS, RuntimeException("update"));
    EXPECT_NO_THROW(
        testing_support::openNode(factory, testing_support::ACCESS, testing_support::L10N));
    EXPECT_THROW(
        testing_support::openNode(factory, testing_support::UPDATE_ACCESS, testing_support::L10N),
        RuntimeException);

    // Armed for the operation as a whole, a fault fails the call for any service.
    host.context().faults.arm("ServiceManager.createInstance", RuntimeException("all"));
    // This service was created without trouble at the top of the test, so the failure comes from
    // the fault armed without a service name.
    EXPECT_THROW(factory->createInstance("com.qir.vost.system.SystemShellExecute"),
                 RuntimeException);
}

TEST(HostOperations, CallsAreCountedPerOperationFromTheJournalAndMatchAFaultArmedAtACall) {
    TestHost host;
    const Reference<XMultiServiceFactory> factory = host.factory();
    // Drops what setting up the host has journaled, so the count starts at zero.
    host.context().journal.clear();
    for (int n = 0; n < 3; ++n)
        factory->createInstance("com.qir.vost.system.SystemShellExecute");
    // Puts an event into the journal that is not a call. The exact comparison below fails if it is
    // counted, as the map may hold one operation with the count 3 and nothing else.
    host.context().note("Frame.activate");
    const std::map<std::string, std::size_t> calls = callsPerOperation(host.context().journal);
    EXPECT_EQ(calls, (std::map<std::string, std::size_t>{{"ServiceManager.createInstance", 3}}))
        << "the host's own events are no calls";

    // The calls a count shows are the calls a fault armed at the same moment counts.
    host.context().journal.clear();
    // Counting starts at the arming: the three calls made above do not count. The next call is
    // number 1 and passes, the one after it is number 2 and raises.
    host.context().faults.armAtCall("ServiceManager.createInstance", 2, RuntimeException("2nd"));
    EXPECT_NO_THROW(factory->createInstance("com.qir.vost.system.SystemShellExecute"));
    // Asks for another service than the call before, which shows that calls are counted by
    // operation, whatever the service.
    EXPECT_THROW(factory->createInstance("com.qir.vost.util.PathSubstitution"), RuntimeException);
    const std::vector<Journal::Entry> made = host.context().journal.entries();
    // The call that failed is journaled too, so there are two entries. Stopping on another size
    // also protects the back() below.
    ASSERT_EQ(made.size(), 2u);
    // The detail of the entry is the service asked for, which identifies the last entry as the
    // failed call.
    EXPECT_EQ(made.back().detail, "com.qir.vost.util.PathSubstitution");
    // The count includes the failed call and so equals the number the fault was armed at. To make
    // the last of n counted calls fail, arm at n.
    EXPECT_EQ(callsPerOperation(host.context().journal).at("ServiceManager.createInstance"), 2u);
}

} // namespace
