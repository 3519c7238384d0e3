// SPDX-License-Identifier: Apache-2.0
#include "DispatchFixture.hxx"

#include "RecordingStatusListener.hxx"

#include <FaultCheck.hxx>
#include <dispatch/ListenerHelper.hxx>
#include <dispatch/MyProtocolHandler.hxx>
#include <dispatch/SearchCommands.hxx>
#include <services/documents/frame/Frame.hxx>

#include <algorithm>

using namespace vost;
using namespace workbench;

namespace {

// Every test of this suite runs on the one host that the options store is bound to.
[[maybe_unused]] ::testing::Environment* const SUITE_HOST =
    ::testing::AddGlobalTestEnvironment(new testing_support::OptionsStoreHost());

} // namespace

namespace dispatch_test {

// Runs before any SetUp, so what a derived fixture's set-up writes to the journal is kept for the
// test.
DispatchFixture::DispatchFixture() { context().journal.clear(); }

void DispatchFixture::TearDown() {
    // Closes the newest window first. closeWindow takes every entry equal to its argument off the
    // list, so each pass shortens it and the loop ends.
    while (!m_aOpenFrames.empty())
        closeWindow(m_aOpenFrames.back());
    // Checked only after the windows are closed, since their items are expected to have left the
    // registry by then.
    EXPECT_TRUE(aListenerHelper.Listeners().empty()) << "a window left items in the registry";
    // The suite's host outlives the test: a fault armed here must have fired here.
    testing_support::expectEveryArmedFaultFired(context().faults);
}

// Like the other open methods, this hands the frame to remember, so that TearDown closes the
// window unless the test did so itself.
TextWindow DispatchFixture::openTextWindow(const std::vector<std::string>& rParagraphs,
                                           TextOptions aOptions,
                                           const std::vector<std::string>& rGraphicTitles) {
    TextWindow aWindow =
        testing_support::openText(host().host(), rParagraphs, std::move(aOptions), rGraphicTitles);
    remember(aWindow.frame);
    return aWindow;
}

SpreadsheetWindow DispatchFixture::openSpreadsheetWindow() {
    using testing_support::u8;
    SpreadsheetWindow aWindow = workbench::openSpreadsheetWindow(
        host().host().context, {{u8("Umsatz"), u8("42")}, {u8("Kosten"), u8("17")}});
    remember(aWindow.frame);
    return aWindow;
}

DrawingWindow DispatchFixture::openDrawingWindow() {
    DrawingWindow aWindow =
        workbench::openDrawingWindow(host().host().context, {testing_support::u8("circle")});
    remember(aWindow.frame);
    return aWindow;
}

DatabaseWindow DispatchFixture::openDatabaseWindow() {
    DatabaseWindow aWindow = workbench::openDatabaseWindow(host().host().context);
    remember(aWindow.frame);
    return aWindow;
}

ModuleWindow DispatchFixture::openModuleWindow(const char* pModuleIdentifier) {
    ModuleWindow aWindow = workbench::openModuleWindow(
        host().host().context, OUString::createFromAscii(pModuleIdentifier));
    remember(aWindow.frame);
    return aWindow;
}

// rText becomes a single paragraph whatever it holds, and only the frame of the new window is
// passed on.
Reference<XFrame> DispatchFixture::textFrame(const std::string& rText, FrameOptions aFrameOptions) {
    TextDocumentContent aContent;
    aContent.paragraphs.push_back(testing_support::u8(rText));
    return remember(
        workbench::openTextWindow(host().host().context, std::move(aContent), aFrameOptions).frame);
}

void DispatchFixture::closeWindow(const Reference<XFrame>& xFrame) {
    // The caller's reference may be the very one kept here.
    const Reference<XFrame> xClosing = xFrame;
    // Taken off the list before the dispose, so that TearDown does not dispose the frame a second
    // time. A frame that is not listed changes nothing here and is still disposed.
    m_aOpenFrames.erase(std::remove(m_aOpenFrames.begin(), m_aOpenFrames.end(), xClosing),
                        m_aOpenFrames.end());
    xClosing->dispose();
}

void DispatchFixture::routeSearchCommands(const Reference<XFrame>& xFrame) const {
    const Reference<XInitialization> xHandler(MyProtocolHandler_createInstance(factory()),
                                              UNO_QUERY_THROW);
    // Done before the registration, so that the frame never routes a URL to a handler that has not
    // been given its frame.
    xHandler->initialize(Sequence<Any>{Any(xFrame)});
    // The cast is unchecked: xFrame must be non-null and really a workbench Frame, since
    // registerProtocolHandler is called on that class and not through XFrame.
    static_cast<Frame&>(*xFrame.get())
        .registerProtocolHandler(SEARCH_PROTOCOL,
                                 Reference<XDispatchProvider>(xHandler, UNO_QUERY_THROW));
}

// Gives its argument back so that textFrame can open, list and return a frame in one expression.
Reference<XFrame> DispatchFixture::remember(const Reference<XFrame>& xFrame) {
    m_aOpenFrames.push_back(xFrame);
    return xFrame;
}

} // namespace dispatch_test

namespace dispatch_test {

// Nothing is split off the path: with the default protocol and the path "Find?x=1", Complete and
// Main are both "vnd.qir.search:Find?x=1".
URL commandURL(const std::string& rPath, const std::string& rProtocol) {
    URL aURL;
    aURL.Protocol = OUString::fromUtf8(rProtocol);
    aURL.Path = OUString::fromUtf8(rPath);
    aURL.Complete = aURL.Protocol + aURL.Path;
    aURL.Main = aURL.Complete;
    return aURL;
}

std::size_t toldOnNotify(const Reference<XFrame>& xFrame,
                         const Reference<RecordingStatusListener>& xListener, const char* pPath) {
    // The listener may have been told things earlier, so only the difference counts: 3 before and
    // 4 after gives 1.
    const std::size_t nBefore = xListener->count();
    FeatureStateEvent aEvent;
    aListenerHelper.Notify(xFrame, OUString::createFromAscii(pPath), aEvent);
    return xListener->count() - nBefore;
}

} // namespace dispatch_test
