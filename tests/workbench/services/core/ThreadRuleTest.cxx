// SPDX-License-Identifier: Apache-2.0
// Objects of a window belong to the host's user-interface thread: in a debug build, an operation
// on one of them from another thread stops the process, naming the operation and both threads.
// Closing a window is the exception, since it is handed to that thread (user_interface_thread's
// other tests close windows from other threads).
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/menus/ActionTriggerContainer.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/toolbars/Toolbar.hxx>
#include <services/ui/toolkit/MessageBox.hxx>

#include <vost/frame/FeatureStateEvent.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace vost;
using testing_support::TestHost;

namespace {

/// A text window with its toolbar, and a context menu's container and a message box of its host.
struct WindowObjects {
    explicit WindowObjects(TestHost& rHost)
        : window(testing_support::openText(rHost.host(), {"text"})),
          toolbar(workbench::ownLayoutManager(window.frame)
                      ->shownToolbar(workbench::ModuleToolbarStore::mainToolbarOf(
                          workbench::TEXT_DOCUMENT_MODULE))
                      .toolbar),
          menu(new workbench::ActionTriggerContainer(rHost.host().context)),
          messageBox(new workbench::MessageBox(rHost.host().context, 0)) {}

    workbench::TextWindow window;
    Reference<workbench::Toolbar> toolbar;
    Reference<workbench::ActionTriggerContainer> menu;
    Reference<workbench::MessageBox> messageBox;
};

struct OffThreadCase {
    const char* operation;
    std::function<void(WindowObjects&)> call;
};

const OffThreadCase OFF_THREAD_CASES[] = {
    {"Frame.getController", [](WindowObjects& r) { r.window.frame->getController(); }},
    {"Controller.getFrame", [](WindowObjects& r) { r.window.view->getFrame(); }},
    {"LayoutManager.isElementVisible",
     [](WindowObjects& r) {
         workbench::ownLayoutManager(r.window.frame)
             ->isElementVisible(
                 workbench::ModuleToolbarStore::mainToolbarOf(workbench::TEXT_DOCUMENT_MODULE));
     }},
    {"Toolbar.getSettings", [](WindowObjects& r) { r.toolbar->getSettings(false); }},
    {"ToolbarButton.statusChanged",
     [](WindowObjects& r) {
         FeatureStateEvent event;
         event.FeatureURL.Complete = OUString(".kiv:Save");
         r.toolbar->controls().find(event.FeatureURL.Complete)->statusChanged(event);
     }},
    {"ActionTriggerContainer.getCount", [](WindowObjects& r) { r.menu->getCount(); }},
    {"MessageBox.execute", [](WindowObjects& r) { r.messageBox->execute(); }},
};

class ThreadRuleTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "the thread rule is checked in debug builds only";
#endif
        // The statement runs a thread of its own: the child must not inherit a forked one.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(ThreadRuleTest, AnOperationOnAWindowObjectFromAnotherThreadStopsTheProcess) {
    TestHost host;
    WindowObjects objects(host);
    ASSERT_TRUE(objects.toolbar.is());
    for (const OffThreadCase& rCase : OFF_THREAD_CASES) {
        SCOPED_TRACE(rCase.operation);
        // On its own thread the same call is an ordinary one.
        rCase.call(objects);
        EXPECT_DEATH(std::thread([&] { rCase.call(objects); }).join(),
                     std::string("thread rule broken: ") + rCase.operation +
                         " called on thread [0-9]+, but its object belongs to thread [0-9]+, "
                         "the host's user-interface thread");
    }
    objects.window.frame->dispose();
}

} // namespace
