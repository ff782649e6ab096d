// The window, driven through real widgets and key events on Qt's offscreen
// platform.

#include "app/chart_tabs.h"
#include "gui/about_box.h"
#include "gui/main_window.h"

#include "../support/stand_ins.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace grafolin;

namespace {

// Records each URL instead of opening it, so a test can check which link was requested without
// anything leaving the process.
struct NoLinks : LinkOpener {
    QList<QUrl> opened;
    void open(const QUrl& url) override { opened.append(url); }
};

// Tab captions in bar order; comparing the whole list makes a missing, extra or reordered tab
// fail.
QStringList tabRow(QTabBar* bar) {
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i)
        captions << bar->tabText(i);
    return captions;
}

} // namespace

// Each test slot gets a new MainWindow from init and loses it in cleanup, so no table, tab or flag
// carries over. answers is reset in init, while dialogs and links keep whatever earlier tests
// left, which is why tests fill dialogs.answers right before the action that uses it.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    testing::ScriptedDialogs dialogs;
    // Scripted answerer: every yes/no question gets no, every save question gets whatever save
    // holds, and each question's text is appended to asked so a test can count and read the
    // questions.
    struct Answers : Questions {
        std::vector<std::string> asked;
        bool askYesNo(const std::string& q) override {
            asked.push_back(q);
            return false;
        }
        SaveAnswer save = SaveAnswer::Cancel;
        SaveAnswer askSave(const std::string& q) override {
            asked.push_back(q);
            return save;
        }
    } answers;
    LocalFileStore files;
    NoLinks links;

    // Looks a widget up by object name. A missing name stops the whole run with qFatal and names
    // the widget that was not found.
    template <typename W> W* find(const char* name) {
        W* widget = window->findChild<W*>(name);
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QTableView* grid() { return find<QTableView>("grid"); }
    // Writes the bytes unchanged into dir and returns the full path; if the file cannot be opened,
    // the run stops.
    static QString writeFile(const QTemporaryDir& dir, const QString& name,
                             const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        file.write(bytes);
        return file.fileName();
    }
    // Takes the column first, then the row, which is the reverse of model()->index(row, col). Row
    // 0 holds the series names, so cell(1, 0) is Reihe 1 at start.
    QString cell(int col, int row) { return grid()->model()->index(row, col).data().toString(); }
    // Focus goes to the grid first, so key clicks sent afterwards reach the grid or its editor.
    void select(int col, int row) {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(row, col));
    }
    // Keys go where a user's keys go: to the cell editor once it is open.
    void typeInGrid(const QString& text) {
        for (const QChar c : text) {
            QWidget* target = grid()->focusWidget() ? grid()->focusWidget() : grid();
            QTest::keyClick(target, c.toLatin1());
        }
        QWidget* target = grid()->focusWidget() ? grid()->focusWidget() : grid();
        QTest::keyClick(target, Qt::Key_Return);
    }
    // Selecting the whole line first makes the typed text replace the old value instead of being
    // added to it.
    void typeInto(const char* name, const QString& text) {
        auto* box = find<QComboBox>(name);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }

private slots:
    // Test mode points standard locations at test folders, so anything the window stores there
    // stays out of the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The services are injected for each new window, so it reads and writes files through files,
    // asks through answers and dialogs, and sends links only to links.
    void init() {
        DesktopServices services;
        services.dialogs = &dialogs;
        services.files = &files;
        services.links = &links;
        services.preview = false; // no TeX here: the preview has tests of its own
        services.questions = &answers;
        // Questions from the previous test and its save answer are cleared before the new window
        // can ask anything.
        answers.asked.clear();
        answers.save = Questions::SaveAnswer::Cancel;
        window = std::make_unique<MainWindow>(services);
        window->show();
        // Waiting until the window is exposed makes the later geometry, visibility and focus
        // checks meaningful.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // Checks the start state: two pages with the data page current, five chart tabs with Balken2
    // current, a four-row table, and the menu toggles set as listed.
    void startState() {
        QCOMPARE(window->windowTitle(), QString("[*]Quarvels Tabulon1 - Grafolin 0.5.12"));
        QVERIFY(!window->isWindowModified());
        auto* pages = find<QTabWidget>("PageControl1");
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QString("Diagrammdaten"));
        QCOMPARE(pages->tabText(1), QString("Latex-Code"));
        QCOMPARE(pages->currentIndex(), 0);
        auto* tabs = find<QTabBar>("chartTabs");
        QCOMPARE(tabRow(tabs), QStringList({"Kuchen", "Balken", "Balken2", "Balken3", "Punkt"}));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Balken2"));
        QCOMPARE(find<QLineEdit>("balken")->text(), QString("1,2"));
        QVERIFY(!find<QLineEdit>("abstand")->isVisible());
        QVERIFY(find<QAction>("figureUmgebung1")->isChecked());
        QVERIFY(find<QAction>("komplettelatexdatei")->isChecked());
        QVERIFY(!find<QAction>("Tabelleexportieren1")->isChecked());
        QVERIFY(find<QAction>("AbsoluterVergleichUrsprunganzeigen1")->isChecked());
        QVERIFY(!find<QAction>("AbsoluterVergleichUrsprunganzeigen1")->isEnabled());
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(cell(1, 0), QString("Reihe 1"));
        // The tab row is drawn at start, and a click on each tab makes it current.
        QVERIFY(tabs->isVisible());
        // A height below the size hint would mean the tab row is drawn squeezed.
        QVERIFY(tabs->height() >= tabs->sizeHint().height());
        // (Kuchen first: showing Balken3 makes three series, which takes it away.)
        for (const QString caption : {"Kuchen", "Balken", "Punkt", "Balken3", "Balken2"}) {
            // The index is looked up again on every round, because clicking some tabs changes
            // which tabs the row holds.
            const int i = static_cast<int>(tabRow(tabs).indexOf(caption));
            QVERIFY2(i >= 0, qPrintable(caption));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
            // The Form's current chart tab must follow the click, not only the tab bar.
            QCOMPARE(QString::fromUtf8(chartTabInfo(window->form().currentChartTab()).caption),
                     caption);
        }
    }

    // In a value cell a typed dot becomes a decimal comma and Return moves down one row. Letters
    // and the semicolon are refused there, so that cell stays empty. The label column keeps
    // letters but also turns the dot into a comma and drops the semicolon.
    void typingIntoTheGridFollowsTheKeyRules() {
        select(1, 1);
        typeInGrid("1.5");
        QCOMPARE(cell(1, 1), QString("1,5"));
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(2, 1)); // moved on
        typeInGrid("a;");
        QCOMPARE(cell(1, 2), QString());
        select(0, 1);
        typeInGrid("Nord.a;");
        QCOMPARE(cell(0, 1), QString("Nord,a"));
        // Enter in the last cell goes back to the first value cell.
        select(1, 3);
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 1));
    }

    // The series count typed into anzahlreihen rebuilds the tab row. With three or four series
    // Kuchen is gone, four series add Balken3, and going back to two brings Kuchen back and
    // removes Balken3.
    void seriesCountDecidesTheTabRow() {
        auto* tabs = find<QTabBar>("chartTabs");
        typeInto("anzahlreihen", "3");
        QCOMPARE(tabRow(tabs), QStringList({"Balken", "Balken2", "Punkt"}));
        typeInto("anzahlreihen", "4");
        QCOMPARE(tabRow(tabs), QStringList({"Balken", "Balken2", "Balken3", "Punkt"}));
        QCOMPARE(grid()->model()->columnCount(), 4);
        QCOMPARE(cell(3, 0), QString("Reihe 3"));
        typeInto("anzahlreihen", "2");
        QCOMPARE(tabRow(tabs), QStringList({"Kuchen", "Balken", "Balken2", "Punkt"}));
    }

    // The clipboard is filled with other text first, so its equality with the memo shows that
    // generation replaced it.
    void generationFillsMemoAndClipboardAndShowsTheCode() {
        QApplication::clipboard()->setText("before");
        // Rows 1 to 3 of the first series get 7, 14 and 21, so every value cell holds a number.
        for (int r = 1; r <= 3; ++r)
            grid()->model()->setData(grid()->model()->index(r, 1), QString::number(r * 7));
        QTest::mouseClick(find<QPushButton>("Button3"), Qt::LeftButton);
        auto* memo = find<QPlainTextEdit>("Memo1");
        QVERIFY(memo->toPlainText().startsWith(QString::fromUtf8("%Schriftgröße, Layout")));
        QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
        QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 1);
    }

    // The values are made valid first, so a switch to the Latex-Code page can only come from the
    // generation that Return in the name field starts.
    void enterInAnEditStartsTheGeneration() {
        for (int r = 1; r <= 3; ++r)
            grid()->model()->setData(grid()->model()->index(r, 1), "2");
        auto* name = find<QLineEdit>("name");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 1);
    }

    // At start the value cell in row 1 of Reihe 1 is empty, as the expected message shows, so
    // generation fails. The message box is modal and would block the click, so a timer that fires
    // 50 ms later finds the visible box, records its text and accepts it.
    void generationErrorShowsTheGermanMessageAndChangesNothing() {
        QApplication::clipboard()->setText("before");
        auto* memo = find<QPlainTextEdit>("Memo1");
        memo->setPlainText("old code");
        QString message;
        QTimer::singleShot(50, this, [&message] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    message = box->text();
                    box->accept();
                }
        });
        QTest::mouseClick(find<QPushButton>("Button3"), Qt::LeftButton);
        // The message names the cell, and the grid selects it.
        QCOMPARE(message, QString::fromUtf8(
                              "Zeile 1, Spalte \"Reihe 1\": '' ist kein gültiger Gleitkommawert"));
        // After the failure the memo, the clipboard and the page stay as they were, and the grid
        // moves to the cell the message names.
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 1));
        QCOMPARE(memo->toPlainText(), QString("old code"));
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
    }

    // The file holds a single byte above 127, which the grid must show as ü; the saved bytes later
    // must contain that same byte.
    void loadAndSaveThroughTheFileChooser() {
        QTemporaryDir dir;
        const QString path = dir.filePath("umsatz.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("-;Nord;S\xfc"
                   "d\r\nJan;1;2\r\nFeb;3;4\r\n");
        file.close();
        dialogs.answers = {path.toStdString()};
        find<QAction>("Dateiffnen1")->trigger();
        QCOMPARE(cell(2, 0), QString::fromUtf8("Süd"));
        QCOMPARE(grid()->model()->rowCount(), 3);
        QCOMPARE(find<QLineEdit>("name")->text(), QString("umsatz"));
        // The memo shows the file's text with LF line ends, although the file uses CRLF.
        QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(),
                 QString::fromUtf8("-;Nord;Süd\nJan;1;2\nFeb;3;4\n"));

        grid()->model()->setData(grid()->model()->index(1, 1), "5,5");
        const QString saved = dir.filePath("neu.txt");
        dialogs.answers = {saved.toStdString()};
        // Ctrl+S goes through the file chooser again. The saved bytes keep CRLF, the single-byte
        // encoding and the edited 5,5, and the name proposed in the chooser is the loaded file's
        // base name.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QFile back(saved);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("-;Nord;S\xfc"
                                            "d\r\nJan;5,5;2\r\nFeb;3;4\r\n"));
        QCOMPARE(dialogs.proposedNames.back(), std::string("umsatz"));
    }

    // A label cell of 300000 characters: the grid's display role shortens it below 1000
    // characters, while the edit role returns the whole text.
    void aHugeCellIsShownCutAndKeptWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("lang.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("-;A\r\n" + QByteArray(300000, 'x') + ";1\r\n");
        file.close();
        dialogs.answers = {path.toStdString()};
        find<QAction>("Dateiffnen1")->trigger();
        // The grid shows the cell's beginning; its editor gets all of it.
        const QModelIndex cellIndex = grid()->model()->index(1, 0);
        QVERIFY(cellIndex.data(Qt::DisplayRole).toString().size() < 1000);
        QCOMPARE(cellIndex.data(Qt::EditRole).toString().size(), 300000);
        // "Latex-Code" shows a cut, read-only view; the Form keeps the text.
        auto* memo = find<QPlainTextEdit>("Memo1");
        QVERIFY(memo->isReadOnly());
        // The memo view stays under 110000 characters and carries the Gekürzt note, yet memoText
        // still returns the whole file with LF ends.
        QVERIFY(memo->toPlainText().size() < 110000);
        QVERIFY(memo->toPlainText().contains(QString::fromUtf8("Gekürzt")));
        QCOMPARE(window->form().memoText(), "-;A\n" + std::string(300000, 'x') + ";1\n");
        // A generation with ordinary lines is shown whole and can be edited.
        window->form().Beispieldateiladen1Click();
        window->form().clickGenerate(ChartTab::Balken);
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(static_cast<std::size_t>(memo->toPlainText().toLatin1().size()),
                 window->form().memoText().size());
    }

    // The caption typed into balken2yachse must reach the generated code, which shows that Return
    // generates with the field's current text.
    void enterInAnEditGeneratesWithWhatWasTyped() {
        window->form().Beispieldateiladen1Click();
        window->form().clickChartTab(ChartTab::Balken2);
        auto* caption = find<QLineEdit>("balken2yachse");
        caption->setFocus();
        caption->selectAll();
        QTest::keyClicks(caption, "Umsatz in");
        QTest::keyClick(caption, Qt::Key_Return);
        QVERIFY(QApplication::clipboard()->text().contains("Umsatz in }   % y-Achsenbeschriftung"));
    }

    // Clearing anzahl leaves the field empty and keeps 4 rows, with no message box. Only leaving
    // the field puts the current count back.
    void backspaceInZeilenWaitsForANumber() {
        auto* rows = find<QComboBox>("anzahl")->lineEdit();
        rows->setFocus();
        rows->selectAll();
        QTest::keyClick(rows, Qt::Key_Backspace);
        // (A message box would stop the test here.)
        QCOMPARE(rows->text(), QString());
        QCOMPARE(grid()->model()->rowCount(), 4);
        // A FocusOut event sent directly imitates the user tabbing away, without depending on
        // which widget would take focus next.
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(rows, &leaving);
        QCOMPARE(rows->text(), QString("4"));
    }

    // setData follows the paste rules. In a value cell, tabs and line breaks are removed and the
    // dot becomes a comma, so 1\t2\r\n3.5 becomes 123,5. In a label cell a line break becomes a
    // space.
    void pastedTextKeepsTheCellRules() {
        auto* model = grid()->model();
        model->setData(model->index(1, 1), "1\t2\r\n3.5");
        QCOMPARE(cell(1, 1), QString("123,5"));
        model->setData(model->index(1, 0), "Nord\nOst");
        QCOMPARE(cell(0, 1), QString("Nord Ost"));
    }

    // Two chooser answers are queued, but only one question is asked across both actions. Because
    // Answers answers no, d.tex is never written.
    void exportingTheDataFileAsksFirst() {
        QTemporaryDir dir;
        dialogs.answers = {dir.filePath("d.txt").toStdString(),
                           dir.filePath("d.tex").toStdString()};
        find<QAction>("Datenspeichern1")->trigger();
        find<QAction>("LatexDateiexportieren1")->trigger();
        QCOMPARE(answers.asked.size(), std::size_t{1});
        QVERIFY(!QFile::exists(dir.filePath("d.tex")));
    }

    void aBlockPastedFromASpreadsheetLandsWhereTheCursorIs() {
        window->form().Beispieldateiladen1Click();
        // qWait(0) lets queued events from loading the sample run before the cursor is placed.
        QTest::qWait(0);
        select(2, 3);
        // Numbers in either grouping style land as 1234,5, and the block widens the table to six
        // columns. A text that is no number keeps the old cell value, and the status bar reports
        // the one refused cell.
        QApplication::clipboard()->setText("1.234,5\t12.5\t7\t1,234.5\n3,25\tviel\t-2\t0.5\n"
                                           "10\t20\t30\t40\n");
        QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid()->model()->columnCount(), 6);
        QCOMPARE(cell(2, 3), QString("1234,5"));
        QCOMPARE(cell(5, 3), QString("1234,5"));
        QCOMPARE(cell(3, 4), QString("32")); // "viel" is no number: the cell stays
        QCOMPARE(cell(5, 5), QString("40"));
        QVERIFY(window->statusBar()->currentMessage().contains("1 Zelle"));
        // Ctrl+C of a block, Ctrl+V elsewhere: the same cells.
        grid()->setCurrentIndex(grid()->model()->index(1, 1));
        // The copied block covers rows 1 and 2, columns 1 to 3. Pasted at row 6, column 1, each
        // cell must equal its source, and the window must then be marked modified.
        grid()->selectionModel()->select(
            QItemSelection(grid()->model()->index(1, 1), grid()->model()->index(2, 3)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        grid()->selectionModel()->clearSelection();
        select(1, 6);
        QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
        for (int r = 0; r < 2; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(cell(c, 6 + r), cell(c, 1 + r));
        QVERIFY(window->isWindowModified());
    }

    // The changes cover a block paste, a block clear, a row count, loading a file and a chart tab
    // switch. Each must alter tableState, one undo must restore the exact earlier state and one
    // redo the exact later one; QVERIFY2 reports the index of the change that failed.
    void undoAndRedoRestoreTheExactTable() {
        auto* undo = find<QAction>("Rueckgaengig1");
        auto* redo = find<QAction>("Wiederholen1");
        QTemporaryDir dir;
        const QString path = writeFile(dir, "t.txt", "-;A;B\r\nx;1;2\r\n");
        window->form().Beispieldateiladen1Click();
        QTest::qWait(0);
        const std::vector<std::function<void()>> changes = {
            [&] { window->form().pasteBlock(1, 1, "9\t8\n7\t6\n"); },
            [&] { window->form().clearBlock(1, 1, 3, 3); },
            [&] { window->form().typeText("anzahl", "3"); },
            [&] { window->form().loadDataFile(path.toStdString()); },
            [&] { window->form().clickChartTab(ChartTab::Balken3); },
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const auto before = window->form().tableState();
            changes[i]();
            QTest::qWait(0);
            const auto after = window->form().tableState();
            QVERIFY(!(after == before));
            undo->trigger();
            QVERIFY2(window->form().tableState() == before, qPrintable(QString::number(i)));
            redo->trigger();
            QVERIFY2(window->form().tableState() == after, qPrintable(QString::number(i)));
        }
    }

    // A changed cell marks the window modified. With Cancel the close is refused and the window
    // stays visible; with Discard the next close goes through.
    void closingAsksAboutUnsavedChanges() {
        window->form().setCell(1, 1, "5");
        QTest::qWait(0);
        QVERIFY(window->isWindowModified());
        window->close();
        QCOMPARE(answers.asked.back(), std::string("Die Daten wurden geändert. Speichern?"));
        QVERIFY(window->isVisible()); // cancelled
        answers.save = Questions::SaveAnswer::Discard;
        window->close();
        QVERIFY(!window->isVisible());
    }

    // Opening a path directly loads the file unmodified and puts the file name at the start of the
    // title. A drag carrying a file URL must then be accepted on entering and on dropping, and the
    // drop loads the file without any question being asked.
    void aFileGivenOrDroppedIsOpened() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "umsatz.txt", "-;Nord\r\nJan;7\r\n");
        window->openDataFile(path.toStdString()); // as `grafolin FILE` does
        QCOMPARE(cell(1, 1), QString("7"));
        QVERIFY(window->windowTitle().startsWith("umsatz.txt"));
        QVERIFY(!window->isWindowModified());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(writeFile(dir, "dropped.txt", "-;Sued\r\nFeb;9\r\n"))});
        // A drag enters the window, then drops there.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QVERIFY2(answers.asked.empty(), answers.asked.empty() ? "" : answers.asked.back().c_str());
        QVERIFY(drop.isAccepted());
        QCOMPARE(cell(1, 1), QString("9"));
        QCOMPARE(cell(1, 0), QString("Sued"));
    }

    // Switching to the code page first shows that activating the main window also brings back page
    // 0. Triggering Info twice must reuse the one AboutBox, and the click on its label must go
    // through links as a mailto URL.
    void aboutBoxHidesWhenTheMainWindowIsActivated() {
        find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        find<QAction>("Info1")->trigger();
        find<QAction>("Info1")->trigger();
        AboutBox* about = window->aboutBox();
        QVERIFY(about->isVisible());
        QCOMPARE(window->findChildren<AboutBox*>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(about));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(!about->isVisible());
        QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
        about->Label7Click();
        QCOMPARE(links.opened.size(), 1);
        QVERIFY(links.opened[0].toString().startsWith("mailto:"));
    }

    // The window must be active for Ctrl+Q to reach it; QTRY_VERIFY waits until the close has
    // taken effect.
    void ctrlQClosesTheWindow() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need; the moc include supplies the Q_OBJECT
// code for a class defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
