// Takes screenshots of the real window on a real X server (run under
// xvfb-run): with the example data loaded, and of the "Latex-Code" page
// after a generation, and of each chart tab. Usage: grafolin_screenshots OUT_DIR

#include "app/chart_tabs.h"
#include "gui/about_box.h"
#include "gui/main_window.h"
#include "gui/preview_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    grafolin::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto shot = [&](const char* name) {
        const QPixmap pixmap = window.screen()->grabWindow(0).copy(window.frameGeometry());
        return pixmap.save(out.filePath(name));
    };
    // On a small screen: the window fits, maximized, and that is all.
    if (argc > 2 && std::string(argv[2]) == "small") {
        window.showMaximized();
        QTest::qWait(500);
        const QRect screen = window.screen()->availableGeometry();
        if (window.frameGeometry().width() > screen.width() ||
            window.frameGeometry().height() > screen.height())
            return 1;
        return window.grab().save(out.filePath(argc > 3 ? argv[3] : "window-1366x768.png")) ? 0 : 1;
    }
    QTest::qWait(300);
    if (!shot("window-start.png"))
        return 1;
    window.form().Beispieldateiladen1Click();
    QTest::qWait(500);
    if (!shot("window-example-data.png"))
        return 1;
    // A block pasted from a spreadsheet, and the grid's context menu.
    auto* grid = window.findChild<QTableView*>("grid");
    grid->setCurrentIndex(grid->model()->index(2, 1));
    QApplication::clipboard()->setText("12,5\t7\n3.5\t8\n");
    window.findChild<QAction*>("Einfuegen1")->trigger();
    QTest::qWait(300);
    if (!shot("window-paste.png"))
        return 1;
    QMenu menu;
    menu.addActions(grid->actions());
    menu.popup(grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).center()));
    QTest::qWait(300);
    const QPixmap withMenu = window.screen()->grabWindow(0).copy(window.frameGeometry());
    menu.close();
    if (!withMenu.save(out.filePath("window-context-menu.png")))
        return 1;
    window.undoStack()->undo();
    // Every chart tab's own options, as a user switching tabs sees them.
    for (const grafolin::ChartTab tab : grafolin::allChartTabs) {
        window.form().clickChartTab(tab);
        QTest::qWait(200);
        const std::string file =
            "window-tab-" + std::string(grafolin::chartTabInfo(tab).caption) + ".png";
        if (!shot(file.c_str()))
            return 1;
    }
    window.form().clickChartTab(grafolin::ChartTab::Balken2);
    window.form().Info1Click();
    QTest::qWait(300);
    if (!window.screen()
             ->grabWindow(0)
             .copy(window.aboutBox()->frameGeometry())
             .save(out.filePath("about-box.png")))
        return 1;
    window.form().Form2Deactivate();

    // The live preview of the example's stacked chart, and of a caption
    // LaTeX does not know.
    auto* preview = window.findChild<grafolin::PreviewPanel*>("Vorschau");
    const auto waitFor = [&](grafolin::PreviewPanel::State state) {
        for (int i = 0; i < 300 && preview->state() != state; ++i)
            QTest::qWait(100);
        QTest::qWait(200);
        return preview->state() == state;
    };
    window.form().setCell(1, 1, "32");
    if (!waitFor(grafolin::PreviewPanel::State::UpToDate) || !shot("window-preview.png"))
        return 1;
    window.form().typeText("balken2yachse", "Umsatz in 100\\,\\euro");
    window.form().leaveEdit("balken2yachse");
    if (!waitFor(grafolin::PreviewPanel::State::Error) || !shot("window-preview-error.png"))
        return 1;
    window.form().typeText("balken2yachse", "[Y]");
    window.form().leaveEdit("balken2yachse");

    window.form().pressGenerate();
    QTest::qWait(500);
    if (!shot("window-latex-code.png"))
        return 1;
    return 0;
}
