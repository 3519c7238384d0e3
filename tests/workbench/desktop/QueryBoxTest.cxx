// SPDX-License-Identifier: Apache-2.0
// The host's yes/no query box, as a component asks for it through the toolkit service: on the
// desktop a modal message box, answered by a click.
#include "DesktopFixture.hxx"

#include <vost/awt/MessageBoxResults.hxx>
#include <vost/awt/VclWindowPeerAttribute.hxx>
#include <vost/awt/WindowAttribute.hxx>
#include <vost/awt/XMessageBox.hxx>
#include <vost/awt/XToolkit.hxx>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace desktop_tests {

namespace {

using namespace vost;

// Both UNO_QUERY_THROW conversions raise an exception when the interface is not there, so the
// caller gets a usable box or an exception, not an empty reference. Nothing here shows the box;
// the test does that with execute().
Reference<XMessageBox> queryBox(workbench::StandInHost& host) {
    const Reference<XToolkit> xToolkit(host.factory()->createInstance("com.qir.vost.awt.Toolkit"),
                                       UNO_QUERY_THROW);
    WindowDescriptor aDescriptor;
    aDescriptor.Type = WindowClass::MODALTOP;
    aDescriptor.WindowServiceName = "querybox";
    aDescriptor.Bounds = {0, 0, 500, 300};
    // YES_NO chooses the buttons and travels in the same bit set as the window's own attributes.
    aDescriptor.WindowAttributes = WindowAttribute::BORDER | WindowAttribute::MOVEABLE |
                                   WindowAttribute::CLOSEABLE | VclWindowPeerAttribute::YES_NO;
    return Reference<XMessageBox>(xToolkit->createWindow(aDescriptor), UNO_QUERY_THROW);
}

// Pairs the Qt button to click with the value execute() has to return for it.
struct AnswerCase {
    QMessageBox::StandardButton clicked;
    std::int16_t expected;
};

} // namespace

TEST_F(DesktopSuite, TheHostsQueryBoxIsAModalMessageBoxAndItsButtonIsTheAnswer) {
    for (const AnswerCase& c : {AnswerCase{QMessageBox::Yes, MessageBoxResults::YES},
                                AnswerCase{QMessageBox::No, MessageBoxResults::NO}}) {
        SCOPED_TRACE(c.expected);
        const Reference<XMessageBox> xBox = queryBox(session().hostSession().host());
        xBox->setCaptionText("Search engines");
        xBox->setMessageText(OUString::fromUtf8("Remove “Wikipedia” from the list?"));
        QString shownCaption;
        QString shownMessage;
        // The timer is started before execute(), which blocks until the box is answered. With a
        // delay of 0 it fires as soon as an event loop runs, and that is the one inside execute().
        // The locals captured by reference outlive that call.
        QTimer::singleShot(0, [&] {
            auto* pShown = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just this lambda, not the test; both strings then stay empty.
            ASSERT_NE(pShown, nullptr) << "no message box is shown";
            // Copied while the box is still open, to be compared once execute() has returned.
            shownCaption = pShown->windowTitle();
            shownMessage = pShown->text();
            pShown->button(c.clicked)->click();
        });
        EXPECT_EQ(xBox->execute(), c.expected);
        EXPECT_EQ(shownCaption, QStringLiteral("Search engines"));
        EXPECT_EQ(shownMessage, QString::fromUtf8("Remove “Wikipedia” from the list?"));
    }
}

} // namespace desktop_tests
