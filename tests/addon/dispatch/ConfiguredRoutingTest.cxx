// SPDX-License-Identifier: Apache-2.0
// A window of a host that has the add-on installed: its frame makes the add-on's protocol
// handler when its toolbars first ask for a command, and the search toolbar is bound through
// that handler from the start.
#include <RoutedWindowFixture.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <dispatch/WriterDispatch.hxx>
#include <toolbar/ControlDispatch.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vost;
using dispatch_test::commandURL;

namespace {

// Reads two records that the window fixture leaves behind: the host's journal, for what was
// created, and the shared registry aListenerHelper, for what was bound.
class ConfiguredRoutingTest : public setup_test::RoutedWindowFixture {
protected:
    /// How many protocol handlers of the add-on the host has made.
    std::size_t handlersMade() {
        // The count runs over the whole journal so far, so a caller compares it with an earlier
        // count or looks at it after the first window only.
        const auto aCreations = context().journal.entries("ServiceManager.createInstance");
        return static_cast<std::size_t>(
            std::count_if(aCreations.begin(), aCreations.end(), [](const auto& rEntry) {
                // Other services are made through the same journalled call, so the entries are
                // told apart by their detail.
                return rEntry.detail == testing_support::PROTOCOL_HANDLER_SERVICE;
            }));
    }
    static Reference<XDispatch> query(const Reference<XFrame>& xFrame, const char* pPath) {
        return Reference<XDispatchProvider>(xFrame, UNO_QUERY_THROW)
            ->queryDispatch(commandURL(pPath), OUString(), 0);
    }
    /// The window's item in the registry; fails the test when there is none.
    static const ListenerItem& itemOf(const Reference<XFrame>& xFrame) {
        // The result points into the registry itself and not to a copy. Use it only while the
        // window is open, because closing the window removes the item.
        const AllListeners& rItems = aListenerHelper.Listeners();
        const auto it = std::find_if(rItems.begin(), rItems.end(), [&](const ListenerItem& rItem) {
            return rItem.xFrame == xFrame;
        });
        // Without this throw a missing window would dereference the end iterator.
        if (it == rItems.end())
            throw std::logic_error("the window is not in the registry");
        return *it;
    }
};

// The openers are public because the test takes their addresses by this class's name, which C++
// refuses for protected members when the code stands in a derived class, as a TEST_F body does.
class ConfiguredRoutingWindowTest : public ConfiguredRoutingTest {
public:
    Reference<XFrame> text() { return openTextWindow({"text"}).frame; }
    Reference<XFrame> sheet() { return openSpreadsheetWindow().frame; }
    Reference<XFrame> drawing() { return openDrawingWindow().frame; }
    Reference<XFrame> database() { return openDatabaseWindow().frame; }
    Reference<XFrame> presentation() {
        return openModuleWindow(workbench::PRESENTATION_DOCUMENT_MODULE).frame;
    }
};

TEST_F(ConfiguredRoutingWindowTest, EveryWindowBindsItsSearchToolbarThroughAHandlerOfItsOwn) {
    // Each member function is wrapped so that it takes the fixture as its argument; open(*this)
    // below then runs the opener on the current test.
    const std::pair<const char*, std::function<Reference<XFrame>(ConfiguredRoutingWindowTest&)>>
        aWindows[] = {
            {"text", &ConfiguredRoutingWindowTest::text},
            {"spreadsheet", &ConfiguredRoutingWindowTest::sheet},
            {"drawing", &ConfiguredRoutingWindowTest::drawing},
            {"database", &ConfiguredRoutingWindowTest::database},
            {"presentation", &ConfiguredRoutingWindowTest::presentation},
        };
    // Holding the earlier objects keeps their addresses in use, so a later window's object cannot
    // look like an old one merely by reusing its memory.
    std::vector<Reference<XDispatch>> aSeen;
    for (const auto& [pName, open] : aWindows) {
        SCOPED_TRACE(pName);
        // Taken before the window opens, so that the difference checked below covers the binding
        // of the toolbar as well as both queries.
        const std::size_t nMadeBefore = handlersMade();
        const Reference<XFrame> xFrame = open(*this);

        const Reference<XDispatch> xToolbar = query(xFrame, "SearchText");
        ASSERT_NE(dynamic_cast<ControlDispatch*>(xToolbar.get()), nullptr);
        const ListenerItem& rItem = itemOf(xFrame);
        for (const char* pPath : {"SearchLogo", "SearchText", "SearchExecute", "ToggleTrevikBar"}) {
            SCOPED_TRACE(pPath);
            const OUString aPath = OUString::createFromAscii(pPath);
            // at() throws for a path that was never bound, which ends the test instead of
            // comparing with an empty reference.
            EXPECT_EQ(rItem.aDispatchMap.at(aPath), xToolbar);
            EXPECT_EQ(rItem.aContainer.at(aPath).size(), 1u) << "its control is bound";
        }
        EXPECT_NE(dynamic_cast<WriterDispatch*>(query(xFrame, "SearchOnWeb").get()), nullptr);
        // If the count was 4 before the window opened, it must be 5 here: the queries for
        // SearchText and SearchOnWeb found the handler that the toolbar had already caused to be
        // made.
        EXPECT_EQ(handlersMade(), nMadeBefore + 1) << "one handler per window, made once";
        EXPECT_EQ(std::count(aSeen.begin(), aSeen.end(), xToolbar), 0);
        aSeen.push_back(xToolbar);
    }
    // Checked after the loop, so a single entry from one of the five windows is enough to fail.
    EXPECT_EQ(context().journal.count("ToolbarControl.ignored"), 0u);
    EXPECT_EQ(context().journal.count("ToolbarControl.callFailed"), 0u);
    EXPECT_EQ(context().journal.count("ProtocolHandler.unavailable"), 0u);
}

TEST_F(ConfiguredRoutingTest, TheToggleOnTheMainToolbarIsBoundToTheWindowsToolbarDispatch) {
    const Reference<XFrame> xFrame = textFrame("text");
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    const ListenerItem& rItem = itemOf(xFrame);
    // One control comes from the search toolbar and the other from the button just inserted, so
    // the path has two listeners but still one dispatch object.
    EXPECT_EQ(rItem.aContainer.at(OUString("ToggleTrevikBar")).size(), 2u);
    // Asking for a different toolbar command shows that the toggle has the window's shared object
    // and not one of its own.
    EXPECT_EQ(rItem.aDispatchMap.at(OUString("ToggleTrevikBar")), query(xFrame, "SearchLogo"));
}

TEST_F(ConfiguredRoutingTest, ClosingAWindowReleasesItsHandlerAndDispatchObjects) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        const Reference<XFrame> xFrame = textFrame("text");
        // The result is dropped at once, so the test itself keeps no dispatch object alive.
        query(xFrame, "CreateSearchLink");
        // Proves that there was a handler to release; without one the equal counts at the end
        // would say nothing.
        ASSERT_EQ(handlersMade(), 1u);
        closeWindow(xFrame);
    }
    EXPECT_TRUE(aListenerHelper.Listeners().empty());
    // Compared outside the block, after the test's own reference to the frame has gone; inside it
    // the frame would still count as live.
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
