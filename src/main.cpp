// Grafolin: the window, or with "generate" as first argument the command
// that writes a chart's code without a display.

#include "app/generate_command.h"
#include "base/version.h"
#include "gui/main_window.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string(argv[1]) == "generate") {
        const std::vector<std::string> args(argv + 2, argv + argc);
        return grafolin::runGenerateCommand(args, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("grafolin");
    QApplication::setApplicationVersion(grafolin::programVersion);
    QGuiApplication::setDesktopFileName("grafolin");
    grafolin::MainWindow window;
    window.show();
    return QApplication::exec();
}
