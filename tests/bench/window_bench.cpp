// How long the window takes from "Generieren!" to idle with the largest
// table the window holds (998 rows of 9 series), and how long typing in
// "Latex-Code" takes then. Not a test: run by hand on a Release build,
//   cmake --preset bench && cmake --build --preset bench --target grafolin_window_bench
//   QT_QPA_PLATFORM=offscreen build/bench/tests/grafolin_window_bench

#include "gui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// Messages are counted, not shown: a message box would wait for a click.
struct QuietSink : grafolin::ErrorSink {
    int messages = 0;
    void showError(const std::string&) override { ++messages; }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void settle() {
    // Idle: every posted event handled, every pending paint done.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string path = dir.filePath("gross.txt").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        out << "-";
        for (int j = 1; j <= 9; ++j)
            out << ";Reihe " << j;
        out << "\r\n";
        for (int r = 1; r <= 998; ++r) {
            out << "Zeile " << r;
            for (int j = 1; j <= 9; ++j)
                out << ";" << (r * 37 + j * 11) % 90 + 1 << ",5";
            out << "\r\n";
        }
    }
    QuietSink quiet;
    grafolin::DesktopServices services;
    services.errors = &quiet;
    grafolin::MainWindow window(services);
    window.show();
    settle();
    QElapsedTimer timer;
    // Any other files given: the time to open each.
    for (int i = 1; i < argc; ++i) {
        timer.start();
        window.form().loadDataFile(argv[i]);
        settle();
        std::printf("open %s: %.1f ms\n", argv[i], static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    timer.start();
    window.form().loadDataFile(path);
    settle();
    std::printf("open 998 x 9: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);

    std::vector<double> generate;
    for (int i = 0; i < 10; ++i) {
        window.form().showPage(grafolin::Page::Diagrammdaten);
        settle();
        timer.restart();
        window.form().clickGenerate(grafolin::ChartTab::Balken);
        settle();
        generate.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("Generieren! to idle, Balken 998 x 9: median %.1f ms, min %.1f ms\n",
                median(generate), *std::min_element(generate.begin(), generate.end()));

    auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    memo->setFocus();
    std::vector<double> typing;
    for (int i = 0; i < 20; ++i) {
        timer.restart();
        QTest::keyClick(memo, Qt::Key_A);
        settle();
        typing.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("a key in Latex-Code with %zu bytes: median %.2f ms\n",
                window.form().memoText().size(), median(typing));

    // The largest table: 998 rows of 998 series, some hundred megabytes of code.
    const std::string huge = dir.filePath("riesig.txt").toStdString();
    {
        std::ofstream out(huge, std::ios::binary);
        out << "-";
        for (int j = 1; j <= 998; ++j)
            out << ";R" << j;
        out << "\r\n";
        for (int r = 1; r <= 998; ++r) {
            out << "Z" << r;
            for (int j = 1; j <= 998; ++j)
                out << ";" << (r * 37 + j * 11) % 90 + 1;
            out << "\r\n";
        }
    }
    timer.restart();
    window.form().loadDataFile(huge);
    settle();
    std::printf("open 998 x 998: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    window.form().clickGenerate(grafolin::ChartTab::Balken);
    settle();
    std::printf("Generieren! to idle, Balken 998 x 998 (%zu bytes): %.1f ms\n",
                window.form().memoText().size(), static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
