// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <vost/WeakReferenceHelper.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;

namespace {

TEST(ContainerWindowTest, EachFrameHasOneWindowOfItsOwnUntilItIsDisposed) {
    testing_support::TestHost host;
    TextWindow first = testing_support::openText(host.host(), {"one"});
    TextWindow second = testing_support::openText(host.host(), {"two"});
    Reference<XWindow> xWindow = first.frame->getContainerWindow();
    ASSERT_TRUE(xWindow.is());
    EXPECT_TRUE(first.frame->getContainerWindow() == xWindow) << "the same window on each call";
    EXPECT_FALSE(second.frame->getContainerWindow() == xWindow);

    // The weak reference does not keep the window alive. Once the strong one is cleared, the
    // window can only live through its frame, so an empty result after the frame's dispose shows
    // that the frame let go of it.
    const WeakReference<XWindow> aWindow(xWindow);
    xWindow.clear();
    first.frame->dispose();

    EXPECT_FALSE(first.frame->getContainerWindow().is());
    EXPECT_FALSE(aWindow.get().is()) << "the disposed frame still holds its window";
    // Disposing one frame must leave the other frame's window in place.
    EXPECT_TRUE(second.frame->getContainerWindow().is());
}

} // namespace
