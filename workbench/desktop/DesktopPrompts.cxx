// SPDX-License-Identifier: Apache-2.0
#include "DesktopPrompts.hxx"

#include <QApplication>
#include <QMessageBox>

namespace workbench_desktop {

// Fills both callbacks with blocking Qt message boxes, turning the UTF-8 strings into QStrings and
// looking up the active window at each call, so a box belongs to whichever window is in front
// then.
DesktopPrompts messageBoxPrompts() {
    DesktopPrompts prompts;
    prompts.askYesNo = [](const std::string& caption, const std::string& message) {
        // Only Yes returns true; No is the default button, and closing the box without a choice
        // counts as no.
        return QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(caption),
                                     QString::fromStdString(message),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.warn = [](const std::string& message) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Trevik Desktop"),
                             QString::fromStdString(message));
    };
    return prompts;
}

} // namespace workbench_desktop
