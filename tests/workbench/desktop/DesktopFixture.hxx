// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <DesktopSession.hxx>
#include <DesktopWindow.hxx>
#include <LaunchRecorder.hxx>
#include <TestHost.hxx>

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop_tests {

/// One desktop session for the whole suite, on the offscreen platform, with the URL recorder
/// as the URL handler: the add-on keeps its options store bound to the first host it served
/// for as long as the process runs, so a process holds one session with the add-on.
class DesktopSuite : public testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    static workbench_desktop::DesktopSession& session() { return *s_pShared->session; }
    /// The window the session opened at the start, on the default document.
    static workbench_desktop::DesktopWindow& startWindow();
    /// Lets Qt run what it has queued: the views' refresh after an input, deferred deletes.
    static void settle();
    /// Runs `act` on the popup menu that opens next (once Qt shows it), while `open` opens it
    /// and waits as a person's click does; fails the test when none opens.
    static void withNextPopup(const std::function<void(QWidget&)>& act,
                              const std::function<void()>& open);
    /// Types `text` into `widget` a key at a time, as a keyboard does: characters beyond ASCII
    /// (which QTest's key table lacks) come as key events carrying their text.
    static void typeText(QWidget& widget, const QString& text);
    /// What the session told as warnings since the start of the test.
    static const std::vector<std::string>& warnings() { return s_pShared->warnings; }

    std::unique_ptr<url_tests::LaunchRecorder> m_pRecorder;

private:
    struct Shared {
        int argc = 1;
        char name[16] = "desktop_tests";
        char* argv[2] = {name, nullptr};
        std::unique_ptr<QApplication> application;
        testing_support::TempDir profile;
        std::vector<std::string> warnings;
        std::unique_ptr<workbench_desktop::DesktopSession> session;
    };
    static Shared* s_pShared;
};

} // namespace desktop_tests
