// SPDX-License-Identifier: Apache-2.0
// The desktop's widgets worked as a person works them, on the host's own objects: what reaches
// the URL handler, the document's selection and links, and the toolbars shown and hidden.
#include "DesktopFixture.hxx"

#include <QtText.hxx>
#include <SearchBoxView.hxx>
#include <SearchButtonView.hxx>
#include <TextDocumentView.hxx>
#include <ToolbarItemNames.hxx>
#include <ToolbarView.hxx>

#include <services/configuration/UserSettings.hxx>
#include <services/documents/text/TextBody.hxx>
#include <services/ui/layout/LayoutManager.hxx>

#include <vost/LiveObjects.hxx>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

namespace desktop_tests {

namespace {

using workbench_desktop::DesktopWindow;

using workbench_session::SEARCH_TOOLBAR;
using workbench_session::TOGGLE_COMMAND;

/// The host's own word on whether the window's search toolbar is shown.
bool hostShowsSearchToolbar(const DesktopWindow& window) {
    return workbench::ownLayoutManager(window.document().frame)
        ->shownToolbar(vost::OUString(SEARCH_TOOLBAR))
        .visible;
}

/// The first selected stretch of the host's text, as text.
std::string hostSelection(const DesktopWindow& window) {
    // A view may report no span at all, so front() is guarded. Further spans of a multiple
    // selection are left out.
    const auto spans = window.document().textView->selectedSpans();
    return spans.empty() ? std::string()
                         : window.document().textDocument->body().textOf(spans.front()).toUtf8();
}

// Compares the whole text, mnemonic ampersand included, so the File menu's entry is found as
// "&New" and not as "New". Submenus are not searched, and the result is null when nothing matches.
QAction* entryNamed(const QMenu& menu, const QString& label) {
    for (QAction* pEntry : menu.actions())
        if (pEntry->text() == label)
            return pEntry;
    return nullptr;
}

/// Clicks the entry as a person does: the mouse on it, in the open menu.
void clickEntry(QMenu& menu, QAction& entry) {
    // actionGeometry() is in the menu's own coordinates, the same ones mouseClick() expects.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&entry).center());
}

/// Selects the first `word` of the document as a person does with the keyboard: the cursor
/// before it, then Shift and Right across it.
void selectWord(workbench_desktop::TextDocumentView& view, const QString& word) {
    // indexOf() gives -1 for a missing word. The ASSERT below then leaves just this helper; the
    // calling test runs on and fails at its own checks.
    const int nAt = static_cast<int>(view.toPlainText().indexOf(word));
    ASSERT_GE(nAt, 0) << word.toStdString();
    view.setFocus();
    // Control and Home put the cursor at position 0, so that nAt presses of Right end just before
    // the word, wherever an earlier test left the cursor.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < nAt; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    for (int i = 0; i < word.size(); ++i)
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
}

/// A right click in the middle of the document: the event a window system sends for it.
void rightClick(workbench_desktop::TextDocumentView& view) {
    // The point is that of the text cursor, in viewport coordinates, so the click lands at the
    // edge of a selection just made. The event goes to the viewport, which is where a scroll area
    // receives its mouse input.
    const QPoint at = view.cursorRect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &click);
}

} // namespace

TEST_F(DesktopSuite, TheStartWindowIsTitledWithItsDocumentAndShowsBothToolbars) {
    DesktopWindow& window = startWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("welcome.txt"));
    EXPECT_TRUE(window.mainToolbar().isVisible());
    EXPECT_TRUE(window.searchToolbar().isVisible());
    ASSERT_NE(window.searchToolbar().searchBox(), nullptr);
    ASSERT_NE(window.searchToolbar().searchButton(), nullptr);
    QAction* pToggle = window.mainToolbar().actionOf(TOGGLE_COMMAND);
    ASSERT_NE(pToggle, nullptr);
    EXPECT_TRUE(pToggle->isCheckable());
    // The button's check mark mirrors the search toolbar, which is visible at the start.
    EXPECT_TRUE(pToggle->isChecked());
    ASSERT_NE(window.textView(), nullptr);
    EXPECT_EQ(workbench_desktop::toOUString(window.textView()->toPlainText()),
              window.document().textDocument->body().content());
    // The streamed front() is evaluated only when the expectation fails, that is, when there is a
    // warning to show.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(DesktopSuite, TypingAndEnterInTheBoxSearchesTheWebAndKeepsTheTermInTheHistory) {
    DesktopWindow& window = startWindow();
    workbench_desktop::SearchBoxView& box = *window.searchToolbar().searchBox();
    // The window is shared by the whole suite, so a term left by an earlier test has to go first.
    box.lineEdit()->clear();
    // The keys reach the box itself, as with the focus put there by Ctrl+K.
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    // The space and the ü are the point of this term: in the URL they must come out as %20 and as
    // the two UTF-8 bytes %C3%BC.
    typeText(box, QString::fromUtf8("Kepler Zürich"));
    QTest::keyClick(&box, Qt::Key_Return);
    settle();

    const auto launches = m_pRecorder->waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    // The last argument of the launch is the one that carries the URL.
    EXPECT_NE(launches.front().back().find("Kepler%20Z%C3%BCrich"), std::string::npos)
        << launches.front().back();
    ASSERT_GE(box.count(), 1);
    // The term just searched for stands at the top of the history.
    EXPECT_EQ(box.itemText(0), QString::fromUtf8("Kepler Zürich"));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("Kepler")))
        << window.statusBar()->currentMessage().toStdString();
}

TEST_F(DesktopSuite, SearchInDocumentFromTheButtonsMenuSelectsTheWordInBothViews) {
    DesktopWindow& window = startWindow();
    workbench_desktop::SearchBoxView& box = *window.searchToolbar().searchBox();
    workbench_desktop::SearchButtonView& button = *window.searchToolbar().searchButton();
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("harbour"));
    settle();
    // Remembers which search type was checked, so that the end of the test can put it back: the
    // session, and with it the checked type, outlives this test.
    QAction* pWasChecked = nullptr;
    for (QAction* pEntry : button.typesMenu()->actions())
        if (pEntry->isChecked())
            pWasChecked = pEntry;
    ASSERT_NE(pWasChecked, nullptr);

    withNextPopup(
        [](QWidget& popup) {
            // The cast to a reference throws std::bad_cast if the popup is no QMenu, so a wrong
            // popup cannot go unnoticed.
            auto& menu = dynamic_cast<QMenu&>(popup);
            QAction* pEntry = entryNamed(menu, QStringLiteral("Search in Document"));
            // Inside the lambda a failed ASSERT returns from the lambda alone, not from the test.
            ASSERT_NE(pEntry, nullptr);
            clickEntry(menu, *pEntry);
        },
        [&] { button.showMenu(); });
    settle();

    // No Enter was pressed: choosing the entry both checks the type and runs the search. The
    // selection is read from the host's model and then from the Qt view, as either could be right
    // without the other.
    EXPECT_EQ(hostSelection(window), "harbour");
    EXPECT_EQ(window.textView()->textCursor().selectedText(), QStringLiteral("harbour"));
    QAction* pChecked = entryNamed(*button.typesMenu(), QStringLiteral("Search in Document"));
    ASSERT_NE(pChecked, nullptr);
    EXPECT_TRUE(pChecked->isChecked());
    // Searching the document starts no URL handler.
    EXPECT_TRUE(m_pRecorder->launches().empty());

    // Enter searches with the checked type: the web search comes back for the tests after.
    const QString webSearch = pWasChecked->text();
    withNextPopup(
        [webSearch](QWidget& popup) {
            auto& menu = dynamic_cast<QMenu&>(popup);
            clickEntry(menu, *entryNamed(menu, webSearch));
        },
        [&] { button.showMenu(); });
    settle();
    EXPECT_TRUE(entryNamed(*button.typesMenu(), webSearch)->isChecked());
}

TEST_F(DesktopSuite, ASelectionMadeInTheViewIsTheHostsAndCreateSearchLinkTurnsItIntoALink) {
    DesktopWindow& window = startWindow();
    workbench_desktop::TextDocumentView& view = *window.textView();
    // Selecting with the keyboard changes the Qt view first; the host has to learn of it from the
    // view, which is the opposite direction to a search in the document.
    selectWord(view, QStringLiteral("lighthouse"));
    settle();
    EXPECT_EQ(hostSelection(window), "lighthouse");

    withNextPopup(
        [](QWidget& popup) {
            auto& menu = dynamic_cast<QMenu&>(popup);
            QAction* pSearch = entryNamed(menu, QStringLiteral("Search"));
            ASSERT_NE(pSearch, nullptr);
            ASSERT_NE(pSearch->menu(), nullptr);
            QAction* pLink = entryNamed(*pSearch->menu(), QStringLiteral("Create Search Link"));
            ASSERT_NE(pLink, nullptr);
            // The entry works on the selection, so being enabled shows that the host saw one when
            // the menu was built.
            EXPECT_TRUE(pLink->isEnabled());
            // trigger() runs the action without a click and so does not close the menu. The
            // explicit close() ends the popup, for which the call that opened it is waiting.
            pLink->trigger();
            menu.close();
        },
        [&] { rightClick(view); });
    settle();

    const auto& links = window.document().textDocument->body().hyperlinks();
    // An ASSERT, because links[0] is read below and must exist.
    ASSERT_EQ(links.size(), 1u);
    const std::string linked =
        window.document().textDocument->body().textOf(links[0].span).toUtf8();
    EXPECT_EQ(linked, "lighthouse");
    EXPECT_NE(links[0].url.toUtf8().find("lighthouse"), std::string::npos) << links[0].url.toUtf8();
    // The view draws it as a link to the same URL.
    QTextCursor inLink(view.document());
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // start: for a span starting at 10, position 11 reads the format of character 10. At 10 itself
    // it would read the text in front of the link.
    inLink.setPosition(links[0].span.start + 1);
    EXPECT_TRUE(inLink.charFormat().isAnchor());
    EXPECT_EQ(inLink.charFormat().anchorHref(), workbench_desktop::toQString(links[0].url));
}

TEST_F(DesktopSuite, TextTypedInTheViewIsTheHostsText) {
    DesktopWindow& window = startWindow();
    workbench_desktop::TextDocumentView& view = *window.textView();
    view.setFocus();
    // Goes to the end first, so that the new paragraph is the last one and ends_with() can find it
    // whatever the document held before.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Return);
    typeText(view, QString::fromUtf8("Grüße"));
    settle();
    const std::string text = window.document().textDocument->body().content().toUtf8();
    // The Return typed in the view is a single line feed in the host's text.
    EXPECT_TRUE(text.ends_with("\nGrüße")) << text;
    // With nothing selected the host still reports the cursor as a span, and its start must have
    // followed the typing to the end of the text.
    EXPECT_EQ(window.document().textView->selectedSpans().front().start,
              window.document().textDocument->body().length());
}

TEST_F(DesktopSuite, EitherToggleButtonHidesAndShowsTheSearchToolbarThroughTheHost) {
    DesktopWindow& window = startWindow();
    QAction* pSearchToggle = window.searchToolbar().actionOf(TOGGLE_COMMAND);
    ASSERT_NE(pSearchToggle, nullptr);
    // widgetForAction() gives the tool button that stands for the action. This button sits on the
    // very toolbar it hides, so the way back has to be the one on the main toolbar.
    QTest::mouseClick(window.searchToolbar().widgetForAction(pSearchToggle), Qt::LeftButton);
    settle();
    EXPECT_FALSE(hostShowsSearchToolbar(window));
    EXPECT_FALSE(window.searchToolbar().isVisible());
    QAction* pMainToggle = window.mainToolbar().actionOf(TOGGLE_COMMAND);
    ASSERT_NE(pMainToggle, nullptr);
    // The main toolbar's button was not the one clicked, so its check mark can have changed only
    // through the host's state.
    EXPECT_FALSE(pMainToggle->isChecked());

    QTest::mouseClick(window.mainToolbar().widgetForAction(pMainToggle), Qt::LeftButton);
    settle();
    EXPECT_TRUE(hostShowsSearchToolbar(window));
    EXPECT_TRUE(window.searchToolbar().isVisible());
    // The action is asked for again after the click instead of reusing pMainToggle, so the check
    // does not rest on the old action still being the one shown.
    EXPECT_TRUE(window.mainToolbar().actionOf(TOGGLE_COMMAND)->isChecked());
    ASSERT_NE(window.searchToolbar().searchBox(), nullptr);
}

TEST_F(DesktopSuite, ASecondWindowFromTheFileMenuWorksOnItsOwnAndLeavesNothingOnceClosed) {
    // Counted before the second window exists; the start window's objects are in both counts.
    const std::int64_t nLiveBefore = vost::getLiveObjectCount();
    // value(0) gives null for an empty list, where at(0) would assert. The File menu is the first
    // menu found under the menu bar.
    QMenu* pFile = startWindow().menuBar()->findChildren<QMenu*>().value(0);
    ASSERT_NE(pFile, nullptr);
    QAction* pNew = entryNamed(*pFile, QStringLiteral("&New"));
    ASSERT_NE(pNew, nullptr);
    QAction* pText = entryNamed(*pNew->menu(), QStringLiteral("A text document"));
    ASSERT_NE(pText, nullptr);
    pText->trigger();
    settle();
    ASSERT_EQ(session().windows().size(), 2u);
    // New windows are added at the back, and the start window stays at the front, where
    // startWindow() looks for it.
    DesktopWindow& second = *session().windows().back();
    EXPECT_EQ(second.windowTitle(), QStringLiteral("Untitled 1"));
    EXPECT_TRUE(second.searchToolbar().isVisible());

    workbench_desktop::SearchBoxView& box = *second.searchToolbar().searchBox();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("algorithm"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    settle();
    const auto launches = m_pRecorder->waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NE(launches.front().back().find("algorithm"), std::string::npos);

    // Closing leaves deletes queued. settle() has to run them before the counts are compared, and
    // second must not be used after that.
    second.close();
    settle();
    EXPECT_EQ(session().windows().size(), 1u);
    EXPECT_EQ(vost::getLiveObjectCount(), nLiveBefore);
}

TEST_F(DesktopSuite, SpreadsheetsAndDrawingsShowTheirContentReadOnly) {
    // shown is a piece of the default content expected for that kind of document, compared as part
    // of the text and not as the whole.
    struct KindCase {
        const char* kind;
        QString shown;
    };
    for (const KindCase& c :
         {KindCase{"spreadsheet", QString::fromUtf8("Zürich | Switzerland")},
          KindCase{"drawing", QStringLiteral("shape: Sunrise over the hills")}}) {
        SCOPED_TRACE(c.kind);
        DesktopWindow& window = session().openNew(*workbench_session::findDocumentKind(c.kind));
        settle();
        // Only a text document has a TextDocumentView; the other kinds put a plain read-only
        // editor in the centre of the window.
        EXPECT_EQ(window.textView(), nullptr);
        auto* pContent = dynamic_cast<QPlainTextEdit*>(window.centralWidget());
        ASSERT_NE(pContent, nullptr);
        EXPECT_TRUE(pContent->isReadOnly());
        EXPECT_TRUE(pContent->toPlainText().contains(c.shown))
            << pContent->toPlainText().toStdString();
        EXPECT_TRUE(window.searchToolbar().isVisible());
        // Closed in every round, so that the later tests find the start window alone. The
        // reference is dead once settle() has run.
        session().close(window);
        settle();
    }
}

TEST_F(DesktopSuite, TheLanguageMenuStoresTheLanguageForTheNextStart) {
    DesktopWindow& window = startWindow();
    workbench::HostContext& host = *session().hostSession().host().context;
    // The language in use, as opposed to the stored one: the test changes the second and expects
    // the first to stay.
    const std::string running = workbench::runningLanguage(host);
    QMenu* pLanguage = nullptr;
    for (QAction* pMenu : window.menuBar()->actions())
        if (pMenu->text() == QStringLiteral("&Language"))
            pLanguage = pMenu->menu();
    ASSERT_NE(pLanguage, nullptr);
    QAction* pOther = nullptr;
    QAction* pRunning = nullptr;
    // The conditional picks which pointer to assign. The running language goes to pRunning and
    // each other one overwrites pOther, so with three entries pOther ends as the last that is not
    // running. It stays null if there is just one language.
    for (QAction* pEntry : pLanguage->actions())
        (pEntry->text().toStdString() == running ? pRunning : pOther) = pEntry;
    ASSERT_NE(pOther, nullptr) << "the host has one language only";
    ASSERT_NE(pRunning, nullptr);

    pOther->trigger();
    // Storing takes effect at once in the settings, while the running language stays until a
    // restart.
    EXPECT_EQ(workbench::storedLocale(host), pOther->text().toStdString());
    EXPECT_EQ(workbench::runningLanguage(host), running);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("next start")));
    // Puts the stored language back, because the profile is shared by the whole suite.
    pRunning->trigger();
    EXPECT_EQ(workbench::storedLocale(host), running);
}

TEST_F(DesktopSuite, AFileThatCannotBeOpenedIsToldAndTheSessionGoesOn) {
    const testing_support::TempDir folder;
    // The folder was created just now and is empty, so the file is sure to be missing. Failure is
    // told by a null result and a warning, not by an exception.
    EXPECT_EQ(session().openFile(folder.path() / "missing.txt"), nullptr);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings().front().find("missing.txt: no such file"), std::string::npos)
        << warnings().front();
    // The failed opening must not leave a window behind; the start window is the one that remains.
    EXPECT_EQ(session().windows().size(), 1u);
}

} // namespace desktop_tests
