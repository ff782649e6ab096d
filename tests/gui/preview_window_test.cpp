// The live preview in the window (offscreen), with TeX Live really running.

#include "gui/main_window.h"
#include "gui/preview_panel.h"

#include "../support/stand_ins.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace grafolin;

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aChangeShowsThePictureAndAnErrorItsLine() {
        testing::RecordingClipboard clipboard;
        DesktopServices services;
        services.clipboard = &clipboard;
        MainWindow window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* panel = window.findChild<PreviewPanel*>("Vorschau");
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->width() > 150 && panel->height() > 150);

        window.form().Beispieldateiladen1Click();
        window.form().setCell(1, 1, "40");
        QTRY_COMPARE_WITH_TIMEOUT(panel->state(), PreviewPanel::State::UpToDate, 30000);
        QVERIFY(!panel->picture().isNull());
        QVERIFY(panel->picture().width() > 100);
        auto* view = window.findChild<QLabel*>("previewPicture");
        QVERIFY(!view->pixmap().isNull());
        // The preview leaves the memo, the clipboard and the page alone.
        QVERIFY(window.form().memo().empty() || window.form().memo().front() != "%Schriftgr");
        QCOMPARE(clipboard.copies, 0);
        QCOMPARE(window.form().page(), Page::Diagrammdaten);

        // A caption LaTeX does not know: TeX's message and the line.
        window.form().typeText("balken2yachse", "Umsatz \\undefiniert");
        window.form().leaveEdit("balken2yachse");
        QTRY_COMPARE_WITH_TIMEOUT(panel->state(), PreviewPanel::State::Error, 30000);
        auto* status = window.findChild<QLabel*>("previewStatus");
        QVERIFY2(status->text().contains("Undefined control sequence"), qPrintable(status->text()));
        auto* line = window.findChild<QPushButton*>("previewLine");
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().contains("\\undefiniert"), qPrintable(line->text()));

        // "Generieren!" writes that code; a click on the line shows it there.
        window.form().pressGenerate();
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(window.form().page(), Page::LatexCode);
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
