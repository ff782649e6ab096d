// grafolin-window: the Qt window. `grafolin` starts it for everything but
// `generate`.

#include "base/version.h"
#include "gui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("grafolin");
    QApplication::setApplicationName("grafolin");
    QApplication::setApplicationVersion(grafolin::programVersion);
    QGuiApplication::setDesktopFileName("grafolin");
    grafolin::MainWindow window;
    window.show();
    return QApplication::exec();
}
