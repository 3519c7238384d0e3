// SPDX-License-Identifier: Apache-2.0
// trevik-desktop: the stand-in host's windows, toolbars and menus as Qt widgets, with the
// add-on installed. Everything but reading the arguments and starting Qt is in
// workbench_desktop.
#include "DesktopCommandLine.hxx"
#include "DesktopSession.hxx"
#include "DesktopWindow.hxx"

#include <InstalledSessionOptions.hxx>

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

bool hasDisplay() {
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM counts as a display
    // because it can name a platform that needs none, such as offscreen.
    for (const char* pVariable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* pValue = std::getenv(pVariable); pValue && *pValue)
            return true;
    return false;
}

// Called while main() prepares the parser's arguments, so a failure to find the installation ends
// the program with status 2 before any argument is looked at.
workbench_session::SessionOptions installedDefaults() {
    try {
        workbench_session::SessionOptions options =
            workbench_session::sessionOptionsFor(workbench::InstallLayout::ofRunningProgram(), {});
        options.checkLeaksBeforeUnloading = true;
        return options;
    } catch (const workbench::InstallLayoutError& error) {
        std::cerr << "trevik-desktop: " << error.what() << "\n";
        std::exit(2);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program name, and copes with argc being 0, where argv + 1 would lie past the end
    // of the range.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const workbench_desktop::DesktopRequest request =
        workbench_desktop::parseDesktopArguments(arguments, installedDefaults());
    switch (request.action) {
    case workbench_desktop::DesktopRequest::Action::Refuse:
        std::cerr << "trevik-desktop: " << request.problem << "\n"
                  << "Try trevik-desktop --help.\n";
        return 2;
    case workbench_desktop::DesktopRequest::Action::Help:
        std::cout << workbench_desktop::desktopUsageText();
        return 0;
    case workbench_desktop::DesktopRequest::Action::Version:
        std::cout << "trevik-desktop " << TREVIK_VERSION << "\n";
        return 0;
    case workbench_desktop::DesktopRequest::Action::Run:
        break;
    }
    // Checked before QApplication is constructed, because Qt aborts the process when it cannot
    // open a display. Help and version have returned by now, so they work without one.
    if (!hasDisplay()) {
        std::cerr << "trevik-desktop: there is no display to show windows on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set).\n"
                     "Run it under a virtual one: xvfb-run -a trevik-desktop, or without any:\n"
                     "QT_QPA_PLATFORM=offscreen trevik-desktop.\n";
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trevik-desktop"));
    // Quitting is left to the session's callback below instead of Qt's own count of visible
    // windows.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared after the application so that it is destroyed first; widgets must not outlive
    // QApplication.
    workbench_desktop::DesktopSession session(request.options,
                                              workbench_desktop::messageBoxPrompts());
    session.whenLastWindowCloses([] { QApplication::quit(); });
    // With no window open, none could ever close and end the event loop, so the program stops here
    // with status 1.
    if (session.windows().empty())
        return 1;
    return QApplication::exec();
}
