// SPDX-License-Identifier: Apache-2.0
#include "DesktopFixture.hxx"

#include <InstalledSession.hxx>

#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

namespace desktop_tests {

// Set from SetUpTestSuite to TearDownTestSuite and null outside that span. session(),
// startWindow() and warnings() dereference it unchecked.
DesktopSuite::Shared* DesktopSuite::s_pShared = nullptr;

void DesktopSuite::SetUpTestSuite() {
    // Kept mapped for the rest of the process: see the class comment.
    ASSERT_NE(dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
    // Has to come before the QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_pShared = new Shared;
    // QApplication keeps referring to argc and argv, so both live in Shared and not on this
    // function's stack.
    s_pShared->application = std::make_unique<QApplication>(s_pShared->argc, s_pShared->argv);
    workbench_desktop::DesktopPrompts prompts = workbench_desktop::messageBoxPrompts();
    // The lambda looks up s_pShared at each call, so the session must be gone before the pointer
    // is cleared.
    prompts.warn = [](const std::string& message) { s_pShared->warnings.push_back(message); };
    s_pShared->session = std::make_unique<workbench_desktop::DesktopSession>(
        testing_support::installedSessionOptions(s_pShared->profile.path()), prompts);
    settle();
}

void DesktopSuite::TearDownTestSuite() {
    // The session's widgets need a living QApplication, so the session goes first.
    s_pShared->session.reset();
    s_pShared->application.reset();
    delete s_pShared;
    s_pShared = nullptr;
}

void DesktopSuite::SetUp() {
    ASSERT_NE(s_pShared, nullptr);
    s_pShared->warnings.clear();
    m_pRecorder = std::make_unique<url_tests::LaunchRecorder>();
    ASSERT_FALSE(session().windows().empty()) << "the start window was closed by an earlier test";
    settle();
}

void DesktopSuite::TearDown() {
    // Work still queued runs while this test's recorder is in place.
    settle();
    m_pRecorder.reset();
}

workbench_desktop::DesktopWindow& DesktopSuite::startWindow() {
    return *session().windows().front();
}

void DesktopSuite::settle() {
    // Handling one event may queue others, hence several rounds. processEvents() leaves deferred
    // deletes alone when called outside an event loop, so they are sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void DesktopSuite::typeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&widget, static_cast<char>(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

void DesktopSuite::withNextPopup(const std::function<void(QWidget&)>& act,
                                 const std::function<void()>& open) {
    // Shared with the timer's lambda, which may still run after this function has returned if
    // open() does not process events.
    const auto pActed = std::make_shared<bool>(false);
    // Queued before open(), because open() may block in the popup's own event loop; the timer then
    // fires inside that loop. act has to end with the popup closed, or open() does not return.
    QTimer::singleShot(0, [act, pActed] {
        QWidget* pPopup = QApplication::activePopupWidget();
        if (!pPopup)
            return;
        *pActed = true;
        act(*pPopup);
    });
    open();
    EXPECT_TRUE(*pActed) << "no popup opened";
}

} // namespace desktop_tests
