// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <DocumentHelpers.hxx>
#include <OptionsStoreHost.hxx>

#include <services/documents/drawing/DrawingWindow.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/documents/kinds/ModuleWindow.hxx>
#include <services/documents/sheet/SpreadsheetWindow.hxx>
#include <services/documents/text/TextWindow.hxx>

#include <vost/frame/XFrame.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dispatch_test {

/// The suite's one stand-in host, which the options store is bound to (the search commands read
/// their page templates there), with the document windows of a test closed again after it. The
/// registry is process-wide, so every test must leave it as empty as it found it; the journal
/// starts empty for every test.
class DispatchFixture : public ::testing::Test {
protected:
    DispatchFixture();
    void TearDown() override;

    workbench::TextWindow openTextWindow(const std::vector<std::string>& rParagraphs,
                                         workbench::TextOptions aOptions = {},
                                         const std::vector<std::string>& rGraphicTitles = {});
    workbench::SpreadsheetWindow openSpreadsheetWindow();
    workbench::DrawingWindow openDrawingWindow();
    workbench::DatabaseWindow openDatabaseWindow();
    /// A window of a kind whose document holds nothing but its module.
    workbench::ModuleWindow openModuleWindow(const char* pModuleIdentifier);
    /// The frame of a new text window, for tests that need windows but no text.
    vost::Reference<vost::XFrame> textFrame(const std::string& rText,
                                            workbench::FrameOptions aFrameOptions = {});
    /// Disposes the window's frame, as the host does when the user closes it.
    void closeWindow(const vost::Reference<vost::XFrame>& xFrame);
    /// Gives the window a protocol handler of the add-on's commands, made as the host makes one
    /// (created, then initialized with the frame) and registered on the frame, which from then
    /// on routes the add-on's URLs to it.
    void routeSearchCommands(const vost::Reference<vost::XFrame>& xFrame) const;

    static testing_support::TestHost& host() { return testing_support::OptionsStoreHost::host(); }
    vost::Reference<vost::XMultiServiceFactory> factory() const { return host().factory(); }
    workbench::HostContext& context() { return host().context(); }

private:
    vost::Reference<vost::XFrame> remember(const vost::Reference<vost::XFrame>& xFrame);

    std::vector<vost::Reference<vost::XFrame>> m_aOpenFrames;
};

} // namespace dispatch_test

namespace dispatch_test {

/// A command URL as the host parses it: "<protocol><path>".
vost::URL commandURL(const std::string& rPath, const std::string& rProtocol = "vnd.qir.search:");

class RecordingStatusListener;

/// How many times `xListener` is told when the registry notifies `pPath` in the window.
std::size_t toldOnNotify(const vost::Reference<vost::XFrame>& xFrame,
                         const vost::Reference<RecordingStatusListener>& xListener,
                         const char* pPath);

} // namespace dispatch_test
