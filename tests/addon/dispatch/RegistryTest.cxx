// SPDX-License-Identifier: Apache-2.0
// The registry of dispatch objects and status listeners per window, on the stand-in host's
// windows.
#include <DispatchFixture.hxx>
#include <RecordingStatusListener.hxx>

#include <dispatch/BaseDispatch.hxx>
#include <dispatch/ListenerHelper.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/WeakReferenceHelper.hxx>

#include <gtest/gtest.h>

using namespace vost;
using dispatch_test::RecordingStatusListener;

namespace {

// Drives aListenerHelper directly, without a protocol handler. The registry is one shared object,
// so the tests expect to find it empty and to get rid of their items by closing windows.
class RegistryTest : public dispatch_test::DispatchFixture {
protected:
    // Makes an object for the window but leaves it to the test to call AddDispatch, so that path
    // and moment of registration are under its control.
    Reference<XDispatch> newDispatch(const Reference<XFrame>& xFrame) {
        return new BaseDispatch(factory(), xFrame);
    }

    // Lists the windows in the registry's own order, so a comparison checks the order as well as
    // the content.
    std::vector<Reference<XFrame>> registeredFrames() const {
        std::vector<Reference<XFrame>> aFrames;
        for (const ListenerItem& rItem : aListenerHelper.Listeners())
            aFrames.push_back(rItem.xFrame);
        return aFrames;
    }

    // The source is an object that is not a dispatch object at all. If Notify left the field
    // alone, the listener would see this one. IsEnabled is set so that a test can tell whether the
    // rest of the event gets through unchanged.
    static FeatureStateEvent eventWithForeignSource() {
        FeatureStateEvent aEvent;
        aEvent.Source = Reference<XStatusListener>(new RecordingStatusListener());
        aEvent.IsEnabled = true;
        return aEvent;
    }
};

TEST_F(RegistryTest, AWindowNeverRegisteredHasNoDispatch) {
    const Reference<XFrame> xFrame = textFrame("hello");
    EXPECT_FALSE(aListenerHelper.GetDispatch(xFrame, "SearchText").is());
    // Looking up an unknown window must not create an item for it.
    EXPECT_TRUE(aListenerHelper.Listeners().empty());
}

TEST_F(RegistryTest, OneItemPerWindowSharesItsDispatchObjects) {
    const Reference<XFrame> xFirst = textFrame("hello");
    const Reference<XFrame> xSecond = textFrame("world");
    const Reference<XDispatch> xShared = newDispatch(xFirst);
    const Reference<XDispatch> xOther = newDispatch(xSecond);

    // Two paths with the same object go into the item of xFirst, and the third call opens a second
    // item, so three registrations give two windows.
    aListenerHelper.AddDispatch(xShared, xFirst, "SearchLogo");
    aListenerHelper.AddDispatch(xShared, xFirst, "SearchText");
    aListenerHelper.AddDispatch(xOther, xSecond, "SearchText");

    EXPECT_EQ(registeredFrames(), (std::vector<Reference<XFrame>>{xFirst, xSecond}));
    EXPECT_EQ(aListenerHelper.GetDispatch(xFirst, "SearchLogo"), xShared);
    EXPECT_EQ(aListenerHelper.GetDispatch(xFirst, "SearchText"), xShared);
    EXPECT_EQ(aListenerHelper.GetDispatch(xSecond, "SearchText"), xOther);
    // xFirst has this path and xSecond does not; a lookup never falls back on another window's
    // item.
    EXPECT_FALSE(aListenerHelper.GetDispatch(xSecond, "SearchLogo").is());
    // Paths are compared exactly, never as whole URLs or ignoring case.
    EXPECT_FALSE(aListenerHelper.GetDispatch(xFirst, "searchtext").is());
    EXPECT_FALSE(aListenerHelper.GetDispatch(xFirst, "vnd.qir.search:SearchText").is());
    // The window is the same object however the reference to it was obtained.
    EXPECT_EQ(aListenerHelper.GetDispatch(xFirst->getController()->getFrame(), "SearchText"),
              xShared);
}

TEST_F(RegistryTest, ADispatchObjectReplacedForAPathIsReleased) {
    const Reference<XFrame> xFrame = textFrame("hello");
    // A weak reference does not keep the object alive, so it shows when the last owner lets go.
    WeakReference<XDispatch> xWeakFirst;
    {
        const Reference<XDispatch> xFirst = newDispatch(xFrame);
        xWeakFirst = xFirst;
        aListenerHelper.AddDispatch(xFirst, xFrame, "SearchOnWeb");
    }
    // The local reference is gone, so the registry is now the owner that keeps the first object
    // alive.
    ASSERT_TRUE(xWeakFirst.get().is());
    const Reference<XDispatch> xSecond = newDispatch(xFrame);
    // Registering the same path again overwrites the entry and with it releases the old object;
    // the new one is not added beside it.
    aListenerHelper.AddDispatch(xSecond, xFrame, "SearchOnWeb");

    EXPECT_EQ(aListenerHelper.GetDispatch(xFrame, "SearchOnWeb"), xSecond);
    EXPECT_FALSE(xWeakFirst.get().is());
    EXPECT_EQ(aListenerHelper.Listeners().size(), 1u);
}

TEST_F(RegistryTest, ListenersAreToldInOrderAndOncePerRegistration) {
    const Reference<XFrame> xFrame = textFrame("hello");
    // Has to come before the listeners: AddListener does nothing for a window that has no item
    // yet.
    aListenerHelper.AddDispatch(newDispatch(xFrame), xFrame, "SearchText");
    std::vector<std::string> aOrder;
    const Reference<RecordingStatusListener> xA = new RecordingStatusListener("a", &aOrder);
    const Reference<RecordingStatusListener> xB = new RecordingStatusListener("b", &aOrder);
    const Reference<RecordingStatusListener> xC = new RecordingStatusListener("c", &aOrder);
    // xA is registered twice on purpose, with xB between, so that both its places in the order can
    // be told apart.
    for (const auto& xListener : {xA, xB, xA, xC})
        aListenerHelper.AddListener(xFrame, xListener.get(), "SearchText");

    // Clears the record first and returns a copy, so each result holds the calls of one Notify and
    // no earlier ones.
    const auto notifyOnce = [&] {
        aOrder.clear();
        FeatureStateEvent aEvent;
        aListenerHelper.Notify(xFrame, "SearchText", aEvent);
        return aOrder;
    };
    EXPECT_EQ(notifyOnce(), (std::vector<std::string>{"a", "b", "a", "c"}));

    // One removal takes the first registration only; the later duplicate stays in its place.
    aListenerHelper.RemoveListener(xFrame, xA.get(), "SearchText");
    // From a, b, a, c the first a goes, which leaves b, a, c. Had the last one been taken, the
    // result would be a, b, c.
    EXPECT_EQ(notifyOnce(), (std::vector<std::string>{"b", "a", "c"}));
    aListenerHelper.RemoveListener(xFrame, xA.get(), "SearchText");
    EXPECT_EQ(notifyOnce(), (std::vector<std::string>{"b", "c"}));
    // Removing what is not there, or from another path or window, changes nothing.
    aListenerHelper.RemoveListener(xFrame, xA.get(), "SearchText");
    // xB is registered for SearchText only, so neither this path nor the other window below may
    // cost it that registration.
    aListenerHelper.RemoveListener(xFrame, xB.get(), "SearchLogo");
    aListenerHelper.RemoveListener(textFrame("other"), xB.get(), "SearchText");
    EXPECT_EQ(notifyOnce(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(RegistryTest, NotifyReachesOnlyTheListenersOfItsPathAndWindow) {
    const Reference<XFrame> xFrame = textFrame("hello");
    const Reference<XFrame> xOtherFrame = textFrame("world");
    aListenerHelper.AddDispatch(newDispatch(xFrame), xFrame, "SearchText");
    aListenerHelper.AddDispatch(newDispatch(xOtherFrame), xOtherFrame, "SearchText");
    const Reference<RecordingStatusListener> xText = new RecordingStatusListener();
    const Reference<RecordingStatusListener> xOtherWindow = new RecordingStatusListener();
    aListenerHelper.AddListener(xFrame, xText.get(), "SearchText");
    aListenerHelper.AddListener(xOtherFrame, xOtherWindow.get(), "SearchText");

    FeatureStateEvent aEvent;
    // The window is known but nobody listens to this path; the call passes without an error.
    aListenerHelper.Notify(xFrame, "SearchLogo", aEvent);
    EXPECT_EQ(xText->count(), 0u);
    aListenerHelper.Notify(xFrame, "SearchText", aEvent);
    EXPECT_EQ(xText->count(), 1u);
    EXPECT_EQ(xOtherWindow->count(), 0u);
    // A window without an item is passed over in the same way.
    aListenerHelper.Notify(textFrame("unknown"), "SearchText", aEvent);
    // Still the single call from before: 1 for xText and 0 for xOtherWindow.
    EXPECT_EQ(xText->count() + xOtherWindow->count(), 1u);
}

TEST_F(RegistryTest, NotifySetsTheSourceToThePathsDispatchObject) {
    const Reference<XFrame> xFrame = textFrame("hello");
    const Reference<XDispatch> xDispatch = newDispatch(xFrame);
    aListenerHelper.AddDispatch(xDispatch, xFrame, "SearchText");
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
    aListenerHelper.AddListener(xFrame, xListener.get(), "SearchText");
    // Accepted although SearchLogo has no dispatch object, because a listener needs only the
    // window's item, and the SearchText entry has already made that.
    aListenerHelper.AddListener(xFrame, xListener.get(), "SearchLogo");

    FeatureStateEvent aEvent = eventWithForeignSource();
    aListenerHelper.Notify(xFrame, "SearchText", aEvent);
    // The event is passed by reference and Notify writes the source into it, so the caller's own
    // event is changed as well.
    EXPECT_EQ(aEvent.Source, xDispatch);
    // Guards the index below; events()[0] exists only if the listener was told.
    ASSERT_EQ(xListener->count(), 1u);
    EXPECT_EQ(xListener->events()[0].Source, xDispatch);
    EXPECT_TRUE(xListener->events()[0].IsEnabled);

    // A path without a dispatch object of its own gets an empty source.
    aEvent = eventWithForeignSource();
    // The event was built anew just before, because the first call had replaced its source. With
    // the foreign source back in place, an empty one afterwards can only come from Notify.
    aListenerHelper.Notify(xFrame, "SearchLogo", aEvent);
    EXPECT_FALSE(aEvent.Source.is());
    ASSERT_EQ(xListener->count(), 2u);
    EXPECT_FALSE(xListener->events()[1].Source.is());
}

TEST_F(RegistryTest, AListenerForAWindowWithoutItemIsIgnored) {
    const Reference<XFrame> xKnown = textFrame("hello");
    const Reference<XFrame> xUnknown = textFrame("world");
    aListenerHelper.AddDispatch(newDispatch(xKnown), xKnown, "SearchText");
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();

    // Neither reported nor remembered: the listener is not told later either.
    aListenerHelper.AddListener(xUnknown, xListener.get(), "SearchText");

    EXPECT_EQ(registeredFrames(), (std::vector<Reference<XFrame>>{xKnown}));
    // The listener must not end up with the one window that does have an item.
    EXPECT_TRUE(aListenerHelper.Listeners().front().aContainer.empty());
    FeatureStateEvent aEvent;
    aListenerHelper.Notify(xUnknown, "SearchText", aEvent);
    aListenerHelper.Notify(xKnown, "SearchText", aEvent);
    EXPECT_EQ(xListener->count(), 0u);
}

TEST_F(RegistryTest, ADisposedWindowTakesItsItemAndWhatOnlyItHeld) {
    const std::int64_t nLiveBefore = getLiveObjectCount();
    // The weak references outlive the inner block and show whether the registry was the last owner
    // of the two objects.
    WeakReference<XDispatch> xWeakDispatch;
    WeakReference<XStatusListener> xWeakListener;
    {
        const Reference<XFrame> xFrame = textFrame("hello");
        {
            const Reference<XDispatch> xDispatch = newDispatch(xFrame);
            const Reference<XStatusListener> xListener = new RecordingStatusListener();
            xWeakDispatch = xDispatch;
            xWeakListener = xListener;
            aListenerHelper.AddDispatch(xDispatch, xFrame, "SearchText");
            // The same object stands under two paths, so both entries have to go before it can be
            // released.
            aListenerHelper.AddDispatch(xDispatch, xFrame, "SearchLogo");
            aListenerHelper.AddListener(xFrame, xListener, "SearchText");
        }
        // Without these two checks the test could pass because the objects had died when the block
        // ended and not when the window closed.
        ASSERT_TRUE(xWeakDispatch.get().is());
        ASSERT_TRUE(xWeakListener.get().is());

        closeWindow(xFrame);

        EXPECT_TRUE(aListenerHelper.Listeners().empty());
        // xFrame is still held here, so the item vanished because the window was disposed and not
        // because the last reference to it went away.
        EXPECT_FALSE(aListenerHelper.GetDispatch(xFrame, "SearchText").is());
        EXPECT_FALSE(xWeakDispatch.get().is());
        EXPECT_FALSE(xWeakListener.get().is());
    }
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

// A disposed window tells a new event listener at once; its fresh item goes again at once
// and keeps nothing alive.
TEST_F(RegistryTest, ADispatchObjectForAnAlreadyDisposedWindowIsNotKept) {
    const Reference<XFrame> xFrame = textFrame("hello");
    closeWindow(xFrame);
    WeakReference<XDispatch> xWeakDispatch;
    {
        // The inner block drops the test's own reference, so that the check after it sees only
        // what the registry holds.
        const Reference<XDispatch> xDispatch = newDispatch(xFrame);
        xWeakDispatch = xDispatch;
        aListenerHelper.AddDispatch(xDispatch, xFrame, "SearchText");
    }
    EXPECT_TRUE(aListenerHelper.Listeners().empty());
    EXPECT_FALSE(xWeakDispatch.get().is());
}

TEST_F(RegistryTest, DisposingOneWindowKeepsTheOthersInOrder) {
    const Reference<XFrame> xFirst = textFrame("one");
    const Reference<XFrame> xSecond = textFrame("two");
    const Reference<XFrame> xThird = textFrame("three");
    // Kept in a variable to be compared later; the objects of the other two windows are left to
    // the registry alone.
    const Reference<XDispatch> xThirdDispatch = newDispatch(xThird);
    aListenerHelper.AddDispatch(newDispatch(xFirst), xFirst, "SearchText");
    aListenerHelper.AddDispatch(newDispatch(xSecond), xSecond, "SearchText");
    aListenerHelper.AddDispatch(xThirdDispatch, xThird, "SearchText");
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
    aListenerHelper.AddListener(xThird, xListener.get(), "SearchText");

    // Closing the middle one makes the item behind it move up or be found in another way, and that
    // item's path and listener must still be right.
    closeWindow(xSecond);

    // The item of xThird follows directly on that of xFirst and keeps its place behind it.
    EXPECT_EQ(registeredFrames(), (std::vector<Reference<XFrame>>{xFirst, xThird}));
    EXPECT_EQ(aListenerHelper.GetDispatch(xThird, "SearchText"), xThirdDispatch);
    FeatureStateEvent aEvent;
    aListenerHelper.Notify(xThird, "SearchText", aEvent);
    EXPECT_EQ(xListener->count(), 1u);
}

// Windows closed first, in the middle and last leave the others in the order they were first
// seen, each still found with its own dispatch object; and windows opened after them, which
// may take the memory of closed ones, are never taken for a closed one.
TEST_F(RegistryTest, ManyWindowsKeepTheirOrderAndAreFoundAfterOthersClose) {
    // The two lists run in parallel: the same index gives a window and its dispatch object. They
    // are the expected state that the registry is compared with.
    std::vector<Reference<XFrame>> aFrames;
    std::vector<Reference<XDispatch>> aDispatches;
    for (int n = 0; n < 40; ++n) {
        aFrames.push_back(textFrame("window " + std::to_string(n)));
        aDispatches.push_back(newDispatch(aFrames.back()));
        aListenerHelper.AddDispatch(aDispatches.back(), aFrames.back(), "SearchText");
    }
    // Each index applies to the list as it then is. 39 takes the last of 40, 17 takes "window 17"
    // because nothing before it has gone yet, and 0 takes the first, which leaves 37.
    for (const std::size_t nClosed : {39u, 17u, 0u}) {
        closeWindow(aFrames[nClosed]);
        // Also drops the test's reference to the closed window, so that its memory can be used
        // again.
        aFrames.erase(aFrames.begin() + static_cast<std::ptrdiff_t>(nClosed));
        aDispatches.erase(aDispatches.begin() + static_cast<std::ptrdiff_t>(nClosed));
    }

    EXPECT_EQ(registeredFrames(), aFrames);
    for (std::size_t n = 0; n < aFrames.size(); ++n)
        EXPECT_EQ(aListenerHelper.GetDispatch(aFrames[n], "SearchText"), aDispatches[n])
            << "window " << n;
    // Each round releases its window at the end, so the next one may well be created at the same
    // address.
    for (int n = 0; n < 20; ++n) {
        const Reference<XFrame> xNew = textFrame("new");
        // An item left over from a closed window at the same address would give an answer here.
        EXPECT_FALSE(aListenerHelper.GetDispatch(xNew, "SearchText").is());
        const Reference<XDispatch> xNewDispatch = newDispatch(xNew);
        aListenerHelper.AddDispatch(xNewDispatch, xNew, "SearchText");
        EXPECT_EQ(aListenerHelper.GetDispatch(xNew, "SearchText"), xNewDispatch);
        // 37 remaining windows and the new one make 38, in every round, because the window of the
        // round before has taken its item with it.
        EXPECT_EQ(aListenerHelper.Listeners().size(), aFrames.size() + 1);
        closeWindow(xNew);
    }
    // Runs over the 37 that are still open, so no item outlives the test.
    for (const Reference<XFrame>& xFrame : aFrames)
        closeWindow(xFrame);
}

// A listener that changes the registry while it is told: the call goes on over the listeners
// registered when it began. Added ones are told from the next call on; removed ones still
// get this call.
TEST_F(RegistryTest, ChangesMadeDuringNotifyTakeEffectFromTheNextCall) {
    const Reference<XFrame> xFrame = textFrame("hello");
    aListenerHelper.AddDispatch(newDispatch(xFrame), xFrame, "SearchText");
    std::vector<std::string> aOrder;
    const Reference<RecordingStatusListener> xChanger =
        new RecordingStatusListener("changer", &aOrder);
    const Reference<RecordingStatusListener> xRemoved =
        new RecordingStatusListener("removed", &aOrder);
    const Reference<RecordingStatusListener> xAdded = new RecordingStatusListener("added", &aOrder);
    // The changer is registered first, so its changes happen while the listener to be removed is
    // still waiting for its turn.
    aListenerHelper.AddListener(xFrame, xChanger.get(), "SearchText");
    aListenerHelper.AddListener(xFrame, xRemoved.get(), "SearchText");
    // A plain pointer for the action to capture: an owning reference stored inside the listener's
    // own action would keep the listener alive in a circle.
    RecordingStatusListener* pChanger = xChanger.get();
    xChanger->setAction([&, pChanger] {
        aListenerHelper.RemoveListener(xFrame, xRemoved.get(), "SearchText");
        aListenerHelper.AddListener(xFrame, xAdded.get(), "SearchText");
        aListenerHelper.RemoveListener(xFrame, pChanger, "SearchText");
        pChanger->setAction({});
    });

    FeatureStateEvent aEvent;
    aListenerHelper.Notify(xFrame, "SearchText", aEvent);
    // The list at the start of the call was changer, removed. The removed one is still told, and
    // the added one, registered in the middle of the call, is not.
    EXPECT_EQ(aOrder, (std::vector<std::string>{"changer", "removed"}));

    aOrder.clear();
    aListenerHelper.Notify(xFrame, "SearchText", aEvent);
    // Both first listeners were taken out during the last call, so only the new one is left.
    EXPECT_EQ(aOrder, (std::vector<std::string>{"added"}));
}

TEST_F(RegistryTest, AListenerMayDisposeItsWindowWhileItIsTold) {
    const Reference<XFrame> xFrame = textFrame("hello");
    aListenerHelper.AddDispatch(newDispatch(xFrame), xFrame, "SearchText");
    WeakReference<XStatusListener> xWeakLast;
    {
        std::vector<std::string> aOrder;
        const Reference<RecordingStatusListener> xCloser =
            new RecordingStatusListener("closer", &aOrder);
        const Reference<RecordingStatusListener> xLast =
            new RecordingStatusListener("last", &aOrder);
        // Taken while xLast is still in scope; it is read after the block, when the listener may
        // have no owner left.
        xWeakLast = Reference<XStatusListener>(xLast.get());
        aListenerHelper.AddListener(xFrame, xCloser.get(), "SearchText");
        aListenerHelper.AddListener(xFrame, xLast.get(), "SearchText");
        // Closing the window removes its item, and with it the listener list, in the middle of the
        // Notify call that is going through it.
        xCloser->setAction([this, &xFrame] { closeWindow(xFrame); });

        FeatureStateEvent aEvent;
        aListenerHelper.Notify(xFrame, "SearchText", aEvent);

        // The second listener is told although its item has gone by then, so Notify cannot depend
        // on the item once the calls have begun.
        EXPECT_EQ(aOrder, (std::vector<std::string>{"closer", "last"}));
        EXPECT_TRUE(aListenerHelper.Listeners().empty());
        // Drops the captured reference to the local xFrame once the action has done its work.
        xCloser->setAction({});
    }
    // Notify and the registry have both let go of the listener; a copy of the list left over from
    // the call would still hold it.
    EXPECT_FALSE(xWeakLast.get().is());
}

TEST_F(RegistryTest, AFailingListenerEndsNotifyAndPassesItsException) {
    const Reference<XFrame> xFrame = textFrame("hello");
    aListenerHelper.AddDispatch(newDispatch(xFrame), xFrame, "SearchText");
    const Reference<RecordingStatusListener> xFailing = new RecordingStatusListener();
    const Reference<RecordingStatusListener> xNext = new RecordingStatusListener();
    // Stands for a listener whose own code fails; Notify neither catches the exception nor goes on
    // to the next listener.
    xFailing->setAction([] { throw RuntimeException("toolbar item gone"); });
    aListenerHelper.AddListener(xFrame, xFailing.get(), "SearchText");
    aListenerHelper.AddListener(xFrame, xNext.get(), "SearchText");

    FeatureStateEvent aEvent;
    EXPECT_THROW(aListenerHelper.Notify(xFrame, "SearchText", aEvent), RuntimeException);
    // The listener counted the event before its action threw, so 1 shows that it was reached.
    EXPECT_EQ(xFailing->count(), 1u);
    // Registered after the failing one, so the exception cut it off.
    EXPECT_EQ(xNext->count(), 0u);
    // Without the action the listener can be told again without throwing, whatever happens while
    // the test is taken down.
    xFailing->setAction({});
}

} // namespace
