// SPDX-License-Identifier: Apache-2.0
// desktop_screen_grab FILE [DELAY_MS]: saves what the X display shows, whole, as a PNG: how the
// window test and the screenshot script see trevik-desktop, menus and all.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: desktop_screen_grab FILE [DELAY_MS]\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    if (argc == 3)
        QThread::msleep(static_cast<unsigned long>(std::strtoul(argv[2], nullptr, 10)));
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QPixmap shot = pScreen ? pScreen->grabWindow(0) : QPixmap();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "desktop_screen_grab: cannot grab the screen into " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
