// SPDX-License-Identifier: Apache-2.0
// The listener that puts the toggle button back when the host may have rebuilt a window's
// main toolbar without it: which frame actions and configuration events it acts on, how it
// registers and unregisters, and what happens after the window has gone.
#include <SetupFixture.hxx>
#include <ToolbarResources.hxx>

#include <job/FrameLayoutListener.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace vost;
using setup_test::toggleButtonsOn;
using testing_support::DATABASE_TOOLBAR_URL;
using testing_support::SEARCH_TOOLBAR_URL;
using testing_support::STANDARD_TOOLBAR_URL;

namespace {

// Drives the listener with frame actions and configuration events, some handed to it directly and
// some caused by real changes to a window or its module's configuration. The outcome is read in
// two ways: the number of toggle buttons on the window's toolbar, and the host's journal of named
// calls. Setting up windows and listeners can write to that journal too, so the cases that expect
// it to be empty clear it just before the step they measure. Faults armed in the same context make
// a named host call fail during registration.
const OUString STANDARD_TOOLBAR(STANDARD_TOOLBAR_URL);
const OUString DATABASE_TOOLBAR(DATABASE_TOOLBAR_URL);

class FrameLayoutListenerTest : public setup_test::WindowsFixture {
protected:
    Reference<XFrame> openFrame(const char* pModule) { return open(pModule).frame; }
    Reference<XFrame> openDatabase() {
        return remember(workbench::openDatabaseWindow(m_aHost.host().context).frame);
    }
    /// A listener on the window, held as the host holds it, through its registrations.
    Reference<FrameLayoutListener> listenTo(const Reference<XFrame>& xFrame) {
        // The local reference is taken before registering, so the listener cannot be freed while
        // the window and the configuration take and release theirs.
        const Reference<FrameLayoutListener> xListener(new FrameLayoutListener(factory()));
        xListener->setFrameToListen(xFrame);
        return xListener;
    }
    Reference<workbench::UIConfigurationManager> configurationOf(const char* pModule) {
        // One configuration serves all windows of a module: its listener count covers them
        // together, and a reset reaches each of their listeners.
        return setup_test::moduleConfiguration(m_aHost.host(), pModule);
    }
};

// Only the action is filled in, with no frame or source, so the listener has to act on the window
// it was given in setFrameToListen.
FrameActionEvent frameAction(FrameAction eAction) {
    FrameActionEvent aEvent;
    aEvent.Action = eAction;
    return aEvent;
}

// Only the resource URL is filled in, so a decision based on this event rests on the URL alone.
ui::ConfigurationEvent configurationEvent(const OUString& rResourceURL) {
    ui::ConfigurationEvent aEvent;
    aEvent.ResourceURL = rResourceURL;
    return aEvent;
}

using Tell = std::function<void(FrameLayoutListener&)>;

Tell told(FrameAction eAction) {
    return
        [eAction](FrameLayoutListener& rListener) { rListener.frameAction(frameAction(eAction)); };
}
Tell inserted(const OUString& rURL) {
    // The URL is captured by value because the callable outlives the argument, which in some table
    // rows is a temporary string.
    return [rURL](FrameLayoutListener& rListener) {
        rListener.elementInserted(configurationEvent(rURL));
    };
}
Tell removed(const OUString& rURL) {
    return [rURL](FrameLayoutListener& rListener) {
        rListener.elementRemoved(configurationEvent(rURL));
    };
}
Tell replaced(const OUString& rURL) {
    return [rURL](FrameLayoutListener& rListener) {
        rListener.elementReplaced(configurationEvent(rURL));
    };
}

TEST_F(FrameLayoutListenerTest, PutsTheButtonBackOnAttachedComponentsAndStandardToolbarChanges) {
    // The last column is the number of buttons expected after a single event on a window that
    // starts with none. An event that is acted on gives 1, and an ignored one leaves 0. For the
    // standard toolbar, removal and replacement count but insertion does not, and the URL must
    // match in letter case too.
    const struct {
        const char* name;
        Tell tell;
        int buttons;
    } cases[] = {
        {"component attached", told(FrameAction::COMPONENT_ATTACHED), 1},
        {"component reattached", told(FrameAction::COMPONENT_REATTACHED), 1},
        {"component detaching", told(FrameAction::COMPONENT_DETACHING), 0},
        {"frame activated", told(FrameAction::FRAME_ACTIVATED), 0},
        {"frame deactivating", told(FrameAction::FRAME_DEACTIVATING), 0},
        {"context changed", told(FrameAction::CONTEXT_CHANGED), 0},
        {"frame UI activated", told(FrameAction::FRAME_UI_ACTIVATED), 0},
        {"frame UI deactivating", told(FrameAction::FRAME_UI_DEACTIVATING), 0},
        {"an unknown action", told(static_cast<FrameAction>(8)), 0},
        {"standard toolbar removed", removed(STANDARD_TOOLBAR), 1},
        {"standard toolbar replaced", replaced(STANDARD_TOOLBAR), 1},
        {"standard toolbar inserted", inserted(STANDARD_TOOLBAR), 0},
        {"database toolbar removed", removed(DATABASE_TOOLBAR), 0},
        {"database toolbar replaced", replaced(DATABASE_TOOLBAR), 0},
        {"search toolbar replaced", replaced(OUString(SEARCH_TOOLBAR_URL)), 0},
        {"standard toolbar in other letter case",
         removed(OUString("private:resource/toolbar/StandardBar")), 0},
        {"no toolbar named", replaced(OUString()), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a window and listener of its own, so a button put back by one row, such as
        // the first, cannot be counted in a later row that expects 0.
        const Reference<XFrame> xFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
        const Reference<FrameLayoutListener> xListener = listenTo(xFrame);
        c.tell(*xListener.get());
        EXPECT_EQ(toggleButtonsOn(xFrame, workbench::PRESENTATION_DOCUMENT_MODULE), c.buttons);
    }
}

TEST_F(FrameLayoutListenerTest, AnotherDocumentInTheWindowGetsTheButtonBackAndActivationLeavesIt) {
    const char* const pModule = workbench::PRESENTATION_DOCUMENT_MODULE;
    const setup_test::AnyModuleWindow aWindow = open(pModule);
    const Reference<FrameLayoutListener> xListener = listenTo(aWindow.frame);
    // The button is put there by hand, since registering the listener adds none: the table's rows
    // with 0 show that.
    DynamicToolbarButton::InsertTrevikButton(aWindow.frame);

    context().journal.clear();
    aWindow.frame->activate();
    aWindow.frame->changeContext();
    aWindow.frame->deactivate();
    // Not even a read of the toolbar's settings is allowed here, so activation and context changes
    // must be dropped by their action alone, before the listener looks for a button.
    EXPECT_EQ(context().journal.count("Toolbar.getSettings"), 0u);

    // The host makes the window's toolbars anew for the new document, without the button.
    const Reference<workbench::ModuleDocument> xDocument(
        new workbench::ModuleDocument(m_aHost.host().context, OUString::createFromAscii(pModule)));
    const Reference<workbench::ContentlessController> xView(
        new workbench::ContentlessController(xDocument));
    xDocument->connectController(Reference<XController>(xView));
    aWindow.frame->setComponent(xView, OUString::createFromAscii(pModule));
    // Exactly 1: the new toolbar started without the button, and attaching the component must add
    // it once, not twice.
    EXPECT_EQ(toggleButtonsOn(aWindow.frame, pModule), 1);
}

TEST_F(FrameLayoutListenerTest, InADatabaseWindowItsOwnToolbarsChangesAreIgnoredToo) {
    const Reference<XFrame> xFrame = openDatabase();
    const Reference<FrameLayoutListener> xListener = listenTo(xFrame);
    xListener->elementRemoved(configurationEvent(DATABASE_TOOLBAR));
    xListener->elementReplaced(configurationEvent(DATABASE_TOOLBAR));
    EXPECT_EQ(toggleButtonsOn(xFrame, workbench::DATABASE_DOCUMENT_MODULE), 0);

    // The same window does get its button when a component is attached, so the 0 above comes from
    // the toolbar's URL and not from the kind of window.
    xListener->frameAction(frameAction(FrameAction::COMPONENT_ATTACHED));
    EXPECT_EQ(toggleButtonsOn(xFrame, workbench::DATABASE_DOCUMENT_MODULE), 1);
}

TEST_F(FrameLayoutListenerTest, AWindowOfAModuleNotSupportedGetsNoButton) {
    const Reference<XFrame> xFrame = openFrame(workbench::START_MODULE);
    const Reference<FrameLayoutListener> xListener = listenTo(xFrame);
    // Cleared after listenTo, because registering asks for the window's module as well and would
    // add to the count below.
    context().journal.clear();
    xListener->frameAction(frameAction(FrameAction::COMPONENT_ATTACHED));
    xListener->elementRemoved(configurationEvent(STANDARD_TOOLBAR));
    // Two events, two questions about the module: both pass the filter on action or URL, and the
    // listener stops only once it knows the module, before it writes any settings.
    EXPECT_EQ(context().journal.count("ModuleManager.identify"), 2u);
    EXPECT_EQ(context().journal.count("Toolbar.setSettings"), 0u);
}

TEST_F(FrameLayoutListenerTest, AClosedWindowsListenerLeavesItsModuleAndLaterEventsDoNothing) {
    // Declared outside the scope so that the listener outlives its window and can still be called
    // afterwards.
    Reference<FrameLayoutListener> xListener;
    WeakReference<XFrame> xWeakFrame;
    {
        // Only this scope holds the window, as a person who closes it holds nothing of it.
        const setup_test::AnyModuleWindow aWindow =
            setup_test::openWindowOfModule(m_aHost.host(), workbench::PRESENTATION_DOCUMENT_MODULE);
        xListener = listenTo(aWindow.frame);
        xWeakFrame = WeakReference<XFrame>(aWindow.frame);
        aWindow.frame->dispose();
    }
    // The listener is still held here, so a frame that is really gone shows that the listener
    // keeps no strong reference to it.
    ASSERT_FALSE(xWeakFrame.get().is());
    const auto xConfiguration = configurationOf(workbench::PRESENTATION_DOCUMENT_MODULE);
    const std::size_t nListeners = xConfiguration->listenerCount();

    // The module's configuration outlives the window; a listener left with it would be kept
    // for as long as the host runs.
    EXPECT_EQ(nListeners, 0u);
    context().journal.clear();
    // Both events would put a button back in a living window. With the window gone the listener
    // must return before it asks for the module, so neither the module manager nor a toolbar is
    // called.
    xListener->elementRemoved(configurationEvent(STANDARD_TOOLBAR));
    xListener->frameAction(frameAction(FrameAction::COMPONENT_ATTACHED));
    // This takes the host's own path: a listener still registered with the configuration would be
    // told of the reset and show up in the counts below.
    xConfiguration->resetToolbar(STANDARD_TOOLBAR);
    EXPECT_EQ(context().journal.count("ModuleManager.identify"), 0u);
    EXPECT_EQ(context().journal.count("Toolbar.getSettings"), 0u);
    // The late events must not make the listener register itself again.
    EXPECT_EQ(xConfiguration->listenerCount(), nListeners);
}

TEST_F(FrameLayoutListenerTest,
       ResettingTheStandardToolbarPutsTheButtonBackInEveryWindowOfTheModule) {
    const char* const pModule = workbench::GLOBAL_DOCUMENT_MODULE;
    const Reference<XFrame> aFrames[] = {openFrame(pModule), openFrame(pModule),
                                         openFrame(pModule)};
    const Reference<XFrame> xOtherModule = openFrame(workbench::XML_FORM_DOCUMENT_MODULE);
    const auto xConfiguration = configurationOf(pModule);

    // Without listeners a reset drops the button, as the host rebuilds from what it stores.
    for (const Reference<XFrame>& xFrame : aFrames)
        DynamicToolbarButton::InsertTrevikButton(xFrame);
    // Brings the three windows from 1 button to 0, so that the 1 expected after the next reset can
    // only come from the listeners.
    xConfiguration->resetToolbar(STANDARD_TOOLBAR);
    for (const Reference<XFrame>& xFrame : aFrames)
        EXPECT_EQ(toggleButtonsOn(xFrame, pModule), 0);

    // The returned references are dropped at once; from here on the registrations alone keep these
    // listeners alive.
    for (const Reference<XFrame>& xFrame : aFrames)
        listenTo(xFrame);
    listenTo(xOtherModule);
    xConfiguration->resetToolbar(STANDARD_TOOLBAR);
    for (const Reference<XFrame>& xFrame : aFrames)
        EXPECT_EQ(toggleButtonsOn(xFrame, pModule), 1);
    // The other module has its own configuration, so its listener hears nothing of this reset and
    // its window stays without a button.
    EXPECT_EQ(toggleButtonsOn(xOtherModule, workbench::XML_FORM_DOCUMENT_MODULE), 0);

    // The new content holds just another command, and each window had 1 button before. It must end
    // with 1 again, which rules out both a lost button and a second one.
    xConfiguration->replaceToolbar(STANDARD_TOOLBAR,
                                   {workbench::commandButton(OUString(".kiv:Zoom"))});
    for (const Reference<XFrame>& xFrame : aFrames)
        EXPECT_EQ(toggleButtonsOn(xFrame, pModule), 1);
}

TEST_F(FrameLayoutListenerTest, UnregistersFromWhicheverIsGoingAway) {
    const Reference<XFrame> xFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
    const Reference<FrameLayoutListener> xListener = listenTo(xFrame);
    const auto xConfiguration = configurationOf(workbench::PRESENTATION_DOCUMENT_MODULE);
    context().journal.clear();

    EventObject aStranger;
    aStranger.Source = Reference<XInterface>(factory(), UNO_QUERY);
    // A source that is neither the window nor its configuration, or an empty one, must cause no
    // host call at all. Both are sent while the listener is still registered in both places, so a
    // wrong match would show as a removal.
    xListener->disposing(aStranger);
    xListener->disposing(EventObject());
    EXPECT_EQ(setup_test::entriesOf(context().journal), std::vector<std::string>{});

    // The module's configuration going away: the window stays, and so does the listener there.
    EventObject aConfigurationGoes;
    aConfigurationGoes.Source =
        Reference<XInterface>(static_cast<XUIConfiguration*>(xConfiguration.get()));
    // After this the first listener remains registered with its window only, which is why the
    // count can start again from 0 for the second window.
    xListener->disposing(aConfigurationGoes);
    EXPECT_EQ(context().journal.count("UIConfigurationManager.removeConfigurationListener"), 1u);
    EXPECT_EQ(context().journal.count("Frame.removeFrameActionListener"), 0u);
    EXPECT_EQ(xConfiguration->listenerCount(), 0u);

    // The window going away: the listener leaves it and its module's configuration.
    const Reference<XFrame> xSecondFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
    listenTo(xSecondFrame);
    // The 1 is the second window's listener; the first one has already left the shared
    // configuration.
    ASSERT_EQ(xConfiguration->listenerCount(), 1u);
    context().journal.clear();
    // Here the window itself tells its listeners, instead of the test calling disposing. One
    // removal from each side is expected, both by the second listener.
    xSecondFrame->dispose();
    EXPECT_EQ(context().journal.count("Frame.removeFrameActionListener"), 1u);
    EXPECT_EQ(context().journal.count("UIConfigurationManager.removeConfigurationListener"), 1u);
    EXPECT_EQ(xConfiguration->listenerCount(), 0u);
}

TEST_F(FrameLayoutListenerTest, ASecondSetFrameToListenRegistersNothingMore) {
    const Reference<XFrame> xFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
    const Reference<FrameLayoutListener> xListener = listenTo(xFrame);
    // Opened before the journal is cleared, so that opening it leaves no entries among those
    // checked.
    const Reference<XFrame> xOtherFrame = openFrame(workbench::FORM_DESIGN_MODULE);
    context().journal.clear();
    xListener->setFrameToListen(xFrame);
    // Neither the same window nor another one changes anything: the first window stays the one
    // listened to, and an empty journal means that the module is not even asked for again.
    xListener->setFrameToListen(xOtherFrame);
    EXPECT_EQ(setup_test::entriesOf(context().journal), std::vector<std::string>{});
}

TEST_F(FrameLayoutListenerTest, AWindowWhoseModuleCannotBeToldGetsNoConfigurationListener) {
    const Reference<XFrame> xFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
    const Reference<FrameLayoutListener> xListener(new FrameLayoutListener(factory()));
    // Armed once the window is open, so that the question asked by setFrameToListen is the one
    // that fails.
    context().faults.arm("ModuleManager.identify", IllegalArgumentException());
    // This failure is not passed on: an exception here would end the test. The listener carries on
    // without a configuration to register with.
    xListener->setFrameToListen(xFrame);
    EXPECT_EQ(context().journal.count("UIConfigurationManager.addConfigurationListener"), 0u);

    // The first call was complete, so another registers nothing.
    context().journal.clear();
    xListener->setFrameToListen(xFrame);
    EXPECT_EQ(setup_test::entriesOf(context().journal), std::vector<std::string>{});
}

TEST_F(FrameLayoutListenerTest, AFailureWhileRegisteringPassesOnAndLeavesTheListenerUnset) {
    const Reference<XFrame> xFrame = openFrame(workbench::PRESENTATION_DOCUMENT_MODULE);
    const Reference<FrameLayoutListener> xListener(new FrameLayoutListener(factory()));
    context().faults.arm("UIConfigurationManager.addConfigurationListener",
                         RuntimeException(OUString("refused")));
    // Unlike a module that cannot be told, a refused registration reaches the caller.
    EXPECT_THROW(xListener->setFrameToListen(xFrame), RuntimeException);

    context().journal.clear();
    // The fault fires once, so this second call succeeds. It registers again because the failed
    // call left the listener unset; had it counted as complete, the number below would be 0, as a
    // repeated call then does nothing.
    xListener->setFrameToListen(xFrame);
    EXPECT_EQ(context().journal.count("UIConfigurationManager.addConfigurationListener"), 1u);
}

} // namespace
