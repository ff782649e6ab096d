// grafolin-window: the Qt window. `grafolin` starts it for everything but
// `generate`.

#include "base/version.h"
#include "gui/main_window.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("grafolin");
    QApplication::setApplicationName("grafolin");
    QApplication::setApplicationVersion(grafolin::programVersion);
    QGuiApplication::setDesktopFileName("grafolin");
    // Qt's own dialogs and buttons in German.
    QTranslator qtGerman;
    if (qtGerman.load(QLocale(QLocale::German), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    grafolin::MainWindow window;
    window.show();
    // `grafolin FILE`: that data file.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !arguments[1].startsWith('-'))
        window.openDataFile(QFile::encodeName(arguments[1]).toStdString());
    return QApplication::exec();
}
