#include "app/form.h"

#include "base/lines.h"
#include "base/text.h"
#include "table/data_file.h"

#include "../support/stand_ins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace grafolin;
using namespace grafolin::testing;

namespace {

// A Form as the window has it after its first display, with stand-ins.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.setErrorSink(&sink);
        form.setClipboard(&clipboard);
        form.setFileDialogs(&dialogs);
        form.setFileStore(&files);
        // FormShow runs last; StartState checks exactly what it leaves behind.
        form.FormShow();
    }
    // Returns the text the form holds for the named edit, without going through any handler.
    const std::string& text(const char* name) { return form.editRef(name).text; }
    // Tries the name as an edit, then as a list, and otherwise falls back to a check box, so a
    // name that is neither of the first two goes to checkRef.
    bool visible(const char* name) {
        if (form.edit(name))
            return form.editRef(name).visible;
        if (form.list(name))
            return form.listRef(name).visible;
        return form.checkRef(name).visible;
    }
    bool checked(const char* name) { return form.checkRef(name).checked; }
    // Many fields apply their value only when the edit is left, so type() types and then leaves,
    // as a user tabbing out would.
    void type(const char* name, const std::string& value) {
        form.typeText(name, value);
        form.leaveEdit(name);
    }
    // The chart tabs currently offered, in display order.
    std::vector<ChartTab> row() { return form.chartTabRow(); }

    Form form;
    // Collects reported errors in messages and warnings in warnings; several tests compare these
    // lists whole.
    RecordingSink sink;
    // Counts copies and keeps the last copied text, so a failed generation can be shown to copy
    // nothing.
    RecordingClipboard clipboard;
    // Answers file dialogs from answers in order, where nullopt stands for a cancel, and records
    // the filters and proposed names it was shown.
    ScriptedDialogs dialogs;
    // In-memory files keyed by path; a path listed in failing cannot be written.
    MemoryFiles files;
};

using T = ChartTab;

} // namespace

// Pins the defaults after the first display: the current tab, the full tab row, decimal-comma
// field texts, list choices, ticks and a four-row table that matches the anzahl box.
TEST_F(FormTest, StartState) {
    EXPECT_STREQ(Form::title, "Quarvels Tabulon1 - Grafolin 0.5.12");
    EXPECT_EQ(form.page(), Page::Diagrammdaten);
    EXPECT_EQ(form.currentChartTab(), T::Balken2);
    EXPECT_EQ(row(), (std::vector<T>{T::Kuchen, T::Balken, T::Balken2, T::Balken3, T::Punkt}));
    EXPECT_EQ(text("balken"), "1,2");
    EXPECT_TRUE(visible("balken"));
    EXPECT_EQ(text("abstand"), "0");
    EXPECT_FALSE(visible("abstand"));
    EXPECT_EQ(text("separator"), "0,5");
    EXPECT_TRUE(visible("separator"));
    EXPECT_EQ(form.listRef("schriftgradp").selectedText(), "\\normalsize");
    EXPECT_EQ(form.listRef("gitter").selectedText(), "dotted");
    EXPECT_EQ(form.listRef("punktform").selectedText(), "x");
    EXPECT_EQ(form.listRef("Werte").selectedText(), "als Prozentangabe");
    EXPECT_TRUE(checked("figureUmgebung1"));
    EXPECT_TRUE(checked("komplettelatexdatei"));
    EXPECT_FALSE(checked("prozentunterlegen"));
    EXPECT_FALSE(checked("Tabelleexportieren1"));
    EXPECT_TRUE(checked("AbsoluterVergleichUrsprunganzeigen1"));
    EXPECT_FALSE(form.checkRef("AbsoluterVergleichUrsprunganzeigen1").enabled);
    // The origin box is disabled, so clicking it leaves it unticked.
    form.clickCheck("RelativerVergleichUrsprungNICHTanzeigen1"); // disabled: nothing happens
    EXPECT_FALSE(checked("RelativerVergleichUrsprungNICHTanzeigen1"));
    // The row count includes header row 0, so four rows are the header and three value rows, and
    // anzahl shows that same number.
    EXPECT_EQ(form.table().rowCount(), 4);
    EXPECT_EQ(text("anzahl"), "4");
}

// The default value cells are empty, so the first numeric cell fails to parse. The message names
// row 1 and the series header, and nothing is generated or copied.
TEST_F(FormTest, GeneratingRightAfterStartReportsTheEmptyCell) {
    form.pressGenerate();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Zeile 1, Spalte \"Reihe 1\": '' ist kein gültiger Gleitkommawert");
    EXPECT_TRUE(form.memo().empty());
    EXPECT_EQ(clipboard.copies, 0);
    EXPECT_EQ(form.page(), Page::Diagrammdaten);
}

TEST_F(FormTest, GenerationFillsMemoAndClipboardAndShowsTheCode) {
    // Writes 10, 20 and 30 into rows 1 to 3 of series 1, which is enough data for generation to
    // succeed.
    for (int r = 1; r <= 3; ++r)
        form.setCell(1, r, std::to_string(r * 10));
    form.Button3Click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form.memo().front(),
              latin1("%Schriftgröße, Layout, Papierformat, Art des Dokumentes"));
    EXPECT_EQ(clipboard.text, form.memoText());
    EXPECT_EQ(form.page(), Page::LatexCode);

    // A failed generation leaves memo, clipboard and page as they were.
    const auto memo = form.memo();
    // A non-number in row 2 makes the next generation fail.
    form.setCell(1, 2, "x");
    form.FormActivate();
    form.Button3Click();
    EXPECT_EQ(form.memo(), memo);
    // copies stays at 1, the count left by the successful run.
    EXPECT_EQ(clipboard.copies, 1);
    // The page goes back to Diagrammdaten, although the successful run had shown LatexCode.
    EXPECT_EQ(form.page(), Page::Diagrammdaten);
}

// The orientation is set to horizontal on Balken, yet it is back at index 0 after a generation on
// Balken2, even one that fails on empty cells. So the orientation is reset before the cells are
// checked.
TEST_F(FormTest, StackedGenerationTurnsTheOrientationUpright) {
    form.clickChartTab(T::Balken);
    form.selectEntry("orientierung", "horizontal");
    form.clickChartTab(T::Balken2);
    form.Button3Click(); // fails on the empty cells, yet sets the orientation
    EXPECT_EQ(form.listRef("orientierung").index, 0);
}

TEST_F(FormTest, BoxesAndColumnsOfTheBarTabsExcludeEachOther) {
    // The same sequence runs on the box/columns/depth triple of each of the two bar tabs.
    for (const auto& [box, columns, depth] : {std::tuple{"dreid", "saeulen", "dreidtiefe"},
                                              std::tuple{"dreidII", "saeulen2", "dreidIItiefe"}}) {
        form.clickCheck(columns);
        EXPECT_EQ(text(depth), "0,2"); // untouched while the box look was never on
        // Ticking the box unticks columns, shows the depth and sets it to 0,15.
        form.clickCheck(box);
        EXPECT_TRUE(checked(box));
        EXPECT_FALSE(checked(columns));
        EXPECT_TRUE(visible(depth));
        EXPECT_EQ(text(depth), "0,15");
        // Ticking columns again unticks the box, hides the depth and writes 0 into it.
        form.clickCheck(columns);
        EXPECT_TRUE(checked(columns));
        EXPECT_FALSE(checked(box));
        EXPECT_FALSE(visible(depth));
        EXPECT_EQ(text(depth), "0");
    }
}

TEST_F(FormTest, PointChartBoxesFollowTheirRules) {
    form.clickChartTab(T::Punkt);
    form.clickCheck("kurve");
    // Ticking the curve also ticks Punkte verbinden.
    EXPECT_TRUE(checked("verbindenpunkt"));
    // Ticking the area while the curve is on keeps "Punkte verbinden".
    form.clickCheck("flaechefuellen");
    EXPECT_TRUE(checked("flaechefuellen"));
    EXPECT_FALSE(checked("kurve"));
    EXPECT_TRUE(checked("verbindenpunkt"));
    // Ticking the curve unticks the area.
    form.clickCheck("kurve");
    EXPECT_FALSE(checked("flaechefuellen"));
    // A curve cannot be switched off by unticking "Punkte verbinden".
    form.clickCheck("verbindenpunkt");
    EXPECT_TRUE(checked("verbindenpunkt"));
    // Without the area and curve, "Punkte verbinden" can be unticked.
    form.clickCheck("kurve");
    form.clickCheck("verbindenpunkt");
    EXPECT_FALSE(checked("verbindenpunkt"));
    // With Punkte verbinden off, ticking the area alone does not tick it again.
    form.clickCheck("flaechefuellen");
    EXPECT_FALSE(checked("verbindenpunkt"));
    // Without point marks the points are joined and the mark list hides.
    form.clickCheck("datenpunkte");
    EXPECT_TRUE(checked("verbindenpunkt"));
    EXPECT_FALSE(visible("punktform"));
    // Ticking the marks again brings the mark list back.
    form.clickCheck("datenpunkte");
    EXPECT_TRUE(visible("punktform"));
}

// Each tab show rewrites the shared edits and the colour list with that tab's own defaults. A 3
// typed into balken on Balken is back to 1 after a visit to Punkt, and farben is back at index 0.
TEST_F(FormTest, ShowingATabResetsTheSharedSettings) {
    form.clickChartTab(T::Balken);
    EXPECT_EQ(text("balken"), "1");
    EXPECT_EQ(text("separator"), "0,5");
    form.selectEntry("farben", "einfarbig / rot");
    type("balken", "3");
    form.clickChartTab(T::Punkt);
    // On Punkt the bar width and the separator are zeroed and hidden, and the distance becomes
    // 1,0.
    EXPECT_EQ(text("abstand"), "1,0");
    EXPECT_EQ(text("balken"), "0");
    EXPECT_FALSE(visible("balken"));
    EXPECT_EQ(text("separator"), "0");
    EXPECT_FALSE(visible("separator"));
    form.clickChartTab(T::Balken);
    EXPECT_EQ(text("balken"), "1");
    EXPECT_EQ(form.listRef("farben").index, 0);
    form.clickChartTab(T::Kuchen);
    // The pie tab hides the series count, the bar fields and the grid list.
    for (const char* hidden : {"anzahlreihen", "balken", "abstand", "separator", "gitter"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    form.clickChartTab(T::Balken2);
    EXPECT_TRUE(visible("gitter"));
    // Putting values beside the bars widens the separator from 0,5 to 0,7. Leaving and returning
    // resets the separator but keeps the list choice at index 2.
    form.selectEntry("balken2werte", "neben den Balken");
    EXPECT_EQ(text("separator"), "0,7");
    form.clickChartTab(T::Balken);
    form.clickChartTab(T::Balken2);
    EXPECT_EQ(text("separator"), "0,5");
    EXPECT_EQ(form.listRef("balken2werte").index, 2);
}

// Balken3 rebuilds the table as the label column plus min, max and Reihe 1, four columns in all.
// The tab row then equals the one for a count of 4, without Kuchen.
TEST_F(FormTest, IntervalTabSetsUpItsTable) {
    form.clickChartTab(T::Balken3);
    EXPECT_EQ(form.table().colCount(), 4);
    EXPECT_EQ(form.table().cell(1, 0), "min");
    EXPECT_EQ(form.table().cell(2, 0), "max");
    EXPECT_EQ(form.table().cell(3, 0), "Reihe 1");
    EXPECT_FALSE(visible("anzahlreihen"));
    EXPECT_EQ(text("balken"), "1,2");
    EXPECT_FALSE(visible("abstand"));
    EXPECT_EQ(row(), (std::vector<T>{T::Balken, T::Balken2, T::Balken3, T::Punkt}));
}

// anzahlreihen counts the label column too, so 2 means one series. Kuchen is offered only for 1 or
// 2, and Balken3 only from 4 up.
TEST_F(FormTest, SeriesCountDecidesTheTabRow) {
    const struct {
        const char* count;
        std::vector<T> row;
    } cases[] = {
        {"2", {T::Kuchen, T::Balken, T::Balken2, T::Punkt}},
        {"3", {T::Balken, T::Balken2, T::Punkt}},
        {"4", {T::Balken, T::Balken2, T::Balken3, T::Punkt}},
        {"12", {T::Balken, T::Balken2, T::Balken3, T::Punkt}},
        {"1", {T::Kuchen, T::Balken, T::Balken2, T::Punkt}},
    };
    for (const auto& c : cases) {
        // Typing 9 first makes each case a change from 9, so the row is recomputed even when a
        // count repeats.
        type("anzahlreihen", "9");
        type("anzahlreihen", c.count);
        EXPECT_EQ(row(), c.row) << c.count;
    }
    // The last case, 1, leaves the label column alone.
    EXPECT_EQ(form.table().colCount(), 1);
}

// The start row offers all five tabs. Choosing 2, which matches the start table's two columns,
// still applies the count rule and drops Balken3.
TEST_F(FormTest, ChoosingTheSameSeriesCountSetsTheTabRow) {
    form.chooseChoice("anzahlreihen", "2");
    EXPECT_EQ(row(), (std::vector<T>{T::Kuchen, T::Balken, T::Balken2, T::Punkt}));
}

// Growing the count names each new header cell Reihe n after its column. Shrinking keeps the
// removed cells, so growing again brings Kosten and 5 back.
TEST_F(FormTest, SeriesCountNamesNewSeriesAndKeepsOldCells) {
    type("anzahlreihen", "4");
    EXPECT_EQ(form.table().cell(2, 0), "Reihe 2");
    EXPECT_EQ(form.table().cell(3, 0), "Reihe 3");
    form.setCell(2, 0, "Kosten");
    form.setCell(2, 1, "5");
    type("anzahlreihen", "2");
    type("anzahlreihen", "3");
    EXPECT_EQ(form.table().cell(2, 0), "Kosten");
    EXPECT_EQ(form.table().cell(2, 1), "5");
    EXPECT_FALSE(visible("abstand")); // hidden on "Balken2"
    EXPECT_FALSE(visible("flaechefuellen"));

    // On Punkt a count change reapplies Punkt's settings: the separator stays 0 and hidden, and
    // the distance reads 1 rather than the 1,0 the tab show writes.
    form.clickChartTab(T::Punkt);
    type("anzahlreihen", "2");
    type("anzahlreihen", "3");
    EXPECT_EQ(text("separator"), "0");
    EXPECT_FALSE(visible("separator"));
    EXPECT_EQ(text("abstand"), "1");
    type("anzahlreihen", "2");
    // flaechefuellen shows again on Punkt at a count of 2.
    EXPECT_TRUE(visible("flaechefuellen"));
}

TEST_F(FormTest, RemovingTheCurrentTabMovesToTheNextOne) {
    form.clickChartTab(T::Kuchen);
    type("anzahlreihen", "3"); // typed by a script: "Kuchen" leaves the row
    // Kuchen was current, so the next tab in the row, Balken, becomes current, and its show
    // handler sets balken to 1.
    EXPECT_EQ(form.currentChartTab(), T::Balken);
    EXPECT_EQ(text("balken"), "1"); // its show handler ran
    EXPECT_TRUE(visible("gitter"));
}

// anzahl sets the row count including the header. 0 is raised to 1, non-digits are dropped (1a2b
// gives 12), and the text is cut to three digits (12345 gives 123 rows).
TEST_F(FormTest, RowCountFollowsAnzahl) {
    type("anzahl", "8");
    EXPECT_EQ(form.table().rowCount(), 8);
    type("anzahl", "0");
    EXPECT_EQ(form.table().rowCount(), 1);
    type("anzahl", "1a2b");
    EXPECT_EQ(text("anzahl"), "12");
    type("anzahl", "12345");
    EXPECT_EQ(text("anzahl"), "123");
    EXPECT_EQ(form.table().rowCount(), 123);
}

TEST_F(FormTest, AnEmptiedSizeBoxWaitsForANumberAndTakesBackItsOwn) {
    type("anzahl", "8");
    // Backspace down to nothing: no message while typing, the table stays.
    form.typeText("anzahl", "");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form.table().rowCount(), 8);
    // A number applies while typing, without leaving the field.
    form.typeText("anzahl", "5");
    EXPECT_EQ(form.table().rowCount(), 5);
    // Left empty, the box shows its last number again.
    form.typeText("anzahl", "");
    form.leaveEdit("anzahl");
    EXPECT_EQ(text("anzahl"), "5");
    EXPECT_EQ(form.table().rowCount(), 5);
    EXPECT_TRUE(sink.messages.empty());
}

// Return first runs the edit's leave handler, so the caption just typed is in the code that Return
// then generates and copies.
TEST_F(FormTest, EnterInAnEditLeavesItFirst) {
    form.Beispieldateiladen1Click();
    form.clickChartTab(T::Balken2);
    form.typeText("balken2yachse", "Umsatz in");
    form.returnPressed("balken2yachse");
    EXPECT_NE(clipboard.text.find("Umsatz in }   % y-Achsenbeschriftung"), std::string::npos);
}

// setCell filters text the way typing does. Value cells keep digits, turn . into , and drop tabs
// and line breaks (1, tab, 2, CR LF, 3 gives 123). Label cells turn each tab, CR and LF into a
// space and drop ;.
TEST_F(FormTest, ACellKeepsItsRulesWhateverTheTextComesFrom) {
    const struct {
        int col, row;
        std::string pasted, kept;
    } cases[] = {
        {1, 1, "abc12", "12"},
        {1, 1, "12.5", "12,5"},
        {1, 1, "1\t2\r\n3", "123"},
        {0, 1, "Nord\tOst\nSüd;", "Nord Ost Süd"},
        {2, 0, "Reihe\r\n2", "Reihe  2"},
    };
    for (const auto& c : cases) {
        // Expectations are made with latin1() because the table holds Latin-1 text.
        form.setCell(c.col, c.row, latin1(c.pasted));
        EXPECT_EQ(form.table().cell(c.col, c.row), latin1(c.kept)) << c.pasted;
    }
}

TEST_F(FormTest, ExportingTextThatIsNoCodeAsksFirst) {
    struct Answers : Questions {
        std::vector<std::string> asked;
        bool yes = false;
        bool askYesNo(const std::string& q) override {
            asked.push_back(q);
            return yes;
        }
        SaveAnswer askSave(const std::string&) override { return SaveAnswer::Cancel; }
    } answers;
    form.setQuestions(&answers);
    dialogs.answers = {"/d/daten.txt"};
    // Saving the data puts the table lines into the memo, which is not generated code.
    form.Datenspeichern1Click();
    dialogs.answers = {"/d/bild.tex"};
    form.LatexDateiexportieren1Click();
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0],
              "Der Bereich Latex-Code enthält keinen erzeugten Code. Trotzdem exportieren?");
    EXPECT_EQ(files.files.count("/d/bild.tex"), 0u);
    // After "Generieren!" the memo holds code: no question.
    form.Beispieldateiladen1Click();
    form.pressGenerate();
    dialogs.answers = {"/d/bild.tex"};
    // After a generation the export writes the file without asking again, and asked keeps its
    // single entry.
    form.LatexDateiexportieren1Click();
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(files.files.count("/d/bild.tex"), 1u);
}

// Number edits such as durchmesser turn . into ,, while a text edit such as name keeps it.
TEST_F(FormTest, NumberEditsTurnPointsIntoCommas) {
    type("durchmesser", "7.5");
    EXPECT_EQ(text("durchmesser"), "7,5");
    type("name", "a.b");
    EXPECT_EQ(text("name"), "a.b");
}

// The four y captions mirror each other and write the corner cell 0,0. The x captions mirror each
// other but write no cell.
TEST_F(FormTest, AxisCaptionsAreKeptEqualAndTheYCaptionNamesTheCorner) {
    type("balken2yachse", "Umsatz, Mio");
    for (const char* y : {"yachse", "balken2yachse", "yachsepunkt", "kursyachse"})
        EXPECT_EQ(text(y), "Umsatz, Mio") << y;
    EXPECT_EQ(form.table().cell(0, 0), "Umsatz, Mio");
    type("kursxachse", "Monat");
    for (const char* x : {"xachse", "balken2xachse", "xachsepunkt", "kursxachse"})
        EXPECT_EQ(text(x), "Monat") << x;
    type("anzahlreihen", "3");
    EXPECT_EQ(form.table().cell(2, 0), "Reihe 2"); // the X caption is not written there
    type("yachse", "a;b");
    EXPECT_EQ(form.table().cell(0, 0), "ab"); // a cell never holds ";"
}

// gridKeyPress returns the character that reaches the selected cell, or nullopt for a refused key.
// Value cells take digits and minus but no letters. The label column and the header row take
// letters. . becomes , in the cells tested, and ; is refused in the header and the label column.
TEST_F(FormTest, GridKeyRules) {
    const struct {
        int col, row;
        char typed;
        std::optional<char> result;
    } cases[] = {
        {1, 1, '5', '5'}, {1, 1, '.', ','},          {1, 1, 'a', std::nullopt},
        {1, 1, '-', '-'}, {0, 1, 'a', 'a'},          {0, 1, '.', ','},
        {2, 0, 'Q', 'Q'}, {1, 0, ';', std::nullopt}, {0, 2, ';', std::nullopt},
    };
    for (const auto& c : cases) {
        form.gridSelectCell(c.col, c.row);
        EXPECT_EQ(form.gridKeyPress(c.typed), c.result) << c.col << "," << c.row << " " << c.typed;
    }
}

// With three columns and four rows, Enter moves right, wraps to column 1 of the next row after
// column 2, and goes from the last cell 2,3 back to 1,1. From the corner it moves to 1,0.
TEST_F(FormTest, EnterMovesTheSelectionAndWraps) {
    type("anzahlreihen", "3");
    const struct {
        int col, row, nextCol, nextRow;
    } cases[] = {{1, 1, 2, 1}, {2, 1, 1, 2}, {2, 3, 1, 1}, {0, 0, 1, 0}};
    for (const auto& c : cases) {
        form.gridSelectCell(c.col, c.row);
        form.gridKeyPress('\r');
        // spalte and Zeile report the selection as text.
        EXPECT_EQ(form.spalte(), std::to_string(c.nextCol));
        EXPECT_EQ(form.Zeile(), std::to_string(c.nextRow));
    }
}

// Loading replaces the whole table. Stale cells outside the file become empty, empty fields stay
// empty, name takes the file stem, anzahl and anzahlreihen take the new size, the memo holds the
// file lines and the data page shows.
TEST_F(FormTest, LoadingAFileReplacesTheTable) {
    files.files["/d/umsatz.txt"] = "Jahr;Nord;Sued;West\r\n2004;1;2;3\r\n2005;4;;6\r\n";
    form.setCell(5, 5, "old");
    form.showPage(Page::LatexCode);
    dialogs.answers = {"/d/umsatz.txt"};
    form.Dateiffnen1Click();
    // The open dialog is offered txt, csv and tsv files.
    EXPECT_EQ(dialogs.filters.back(), "Tabellen|*.txt *.csv *.tsv");
    EXPECT_EQ(form.table().rowCount(), 3);
    EXPECT_EQ(form.table().colCount(), 4);
    EXPECT_EQ(form.table().cell(3, 0), "West");
    EXPECT_EQ(form.table().cell(2, 2), "");
    EXPECT_EQ(form.table().cell(5, 5), "");
    EXPECT_EQ(text("name"), "umsatz");
    EXPECT_EQ(text("anzahl"), "3");
    EXPECT_EQ(text("anzahlreihen"), "4");
    EXPECT_EQ(form.memo(),
              (std::vector<std::string>{"Jahr;Nord;Sued;West", "2004;1;2;3", "2005;4;;6"}));
    // After the four-column file the colour list is disabled and at index 0; after the
    // three-column file below it is enabled again.
    EXPECT_FALSE(form.listRef("farben").enabled);
    EXPECT_EQ(form.listRef("farben").index, 0);
    EXPECT_EQ(form.page(), Page::Diagrammdaten);

    files.files["/d/zwei.txt"] = "-;A;\r\nx;1;2\r\n"; // an empty series name stays empty
    dialogs.answers = {"/d/zwei.txt"};
    form.Dateiffnen1Click();
    EXPECT_TRUE(form.listRef("farben").enabled);
    EXPECT_EQ(form.table().cell(2, 0), "");
}

// A header of - plus ten names gives eleven columns with every value kept, and Kuchen leaves the
// row.
TEST_F(FormTest, LoadingTenSeriesShowsThemAll) {
    std::string header = "-", values = "x";
    for (int j = 1; j <= 10; ++j) {
        header += ";S" + std::to_string(j);
        values += ";" + std::to_string(j);
    }
    files.files["/d/zehn.txt"] = header + "\r\n" + values + "\r\n";
    dialogs.answers = {"/d/zehn.txt"};
    form.Dateiffnen1Click();
    EXPECT_EQ(form.table().colCount(), 11);
    EXPECT_EQ(text("anzahlreihen"), "11");
    EXPECT_EQ(form.table().cell(10, 1), "10");
    EXPECT_EQ(row(), (std::vector<T>{T::Balken, T::Balken2, T::Balken3, T::Punkt}));
}

// The two clicks use the two dialog answers in order. Each of them reports exactly one message and
// leaves the table as it was.
TEST_F(FormTest, LoadingAnEmptyOrMissingFileKeepsTheTable) {
    files.files["/d/leer.txt"] = "";
    const DataTable before = form.table();
    dialogs.answers = {"/d/leer.txt", "/d/fehlt.txt"};
    form.Dateiffnen1Click();
    form.Dateiffnen1Click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0], "Die Datei /d/leer.txt enthält keine Daten.");
    EXPECT_EQ(sink.messages[1], "Datei /d/fehlt.txt kann nicht geöffnet werden");
    EXPECT_EQ(form.table(), before);
}

// Saving sets an empty corner cell to - even when the dialog is cancelled. It then writes the rows
// with ; and CR LF, an empty cell as an empty field, and loading the saved file restores the
// table.
TEST_F(FormTest, SavingWritesTheTableAndLoadsBackTheSame) {
    form.setCell(0, 0, "");
    form.setCell(1, 1, "31");
    form.setCell(1, 3, "1,5");
    // nullopt cancels the save dialog.
    dialogs.answers = {std::nullopt};
    form.Datenspeichern1Click(); // cancelled, yet the corner is set
    EXPECT_EQ(form.table().cell(0, 0), "-");
    EXPECT_TRUE(files.files.empty());

    dialogs.answers = {"/d/start.txt"};
    form.Datenspeichern1Click();
    // The name proposed to the save dialog here is Bitte eingeben.
    EXPECT_EQ(dialogs.proposedNames.back(), "Bitte eingeben");
    EXPECT_EQ(files.files["/d/start.txt"], "-;Reihe 1\r\nWert 1;31\r\nWert 2;\r\nWert 3;1,5\r\n");
    // After saving, the memo shows the four saved lines.
    EXPECT_EQ(form.memo().size(), 4u);

    const DataTable saved = form.table();
    form.setCell(1, 1, "changed");
    dialogs.answers = {"/d/start.txt"};
    form.Dateiffnen1Click();
    EXPECT_EQ(form.table(), saved);
    // name takes the stem of the file loaded back.
    EXPECT_EQ(text("name"), "start");
}

// In these cases .tex is appended only when the text .tex appears nowhere in the chosen path.
// a.texte/bild is kept as chosen, while BILD.TEX still gets .tex because the match is
// case-sensitive. Memo lines are written with CR LF.
TEST_F(FormTest, ExportRuleForTheTexPath) {
    form.setMemoText("a\nb\n");
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"texte/bild", "texte/bild.tex"},
        {"texte/BILD.TEX", "texte/BILD.TEX.tex"},
        {"a.texte/bild", "a.texte/bild"},
        {"x.tex", "x.tex"},
    };
    for (const auto& c : cases) {
        dialogs.answers = {c.chosen};
        form.LatexDateiexportieren1Click();
        EXPECT_EQ(files.files[c.saved], "a\r\nb\r\n") << c.chosen;
    }
    // A path listed in failing makes the write fail, and the message gives the reason.
    files.failing = {"/nicht/da.tex"};
    dialogs.answers = {"/nicht/da.tex"};
    form.LatexDateiexportieren1Click();
    EXPECT_EQ(sink.messages.at(0),
              "Datei /nicht/da.tex kann nicht erstellt werden: Keine Berechtigung");
}

// The example has 7 value rows plus the header and 3 series plus the label column, and loading it
// switches back to the data page.
TEST_F(FormTest, ExampleDataFillsSevenRowsOfThreeSeries) {
    form.showPage(Page::LatexCode);
    form.Beispieldateiladen1Click();
    EXPECT_EQ(form.table().rowCount(), 8);
    EXPECT_EQ(form.table().colCount(), 4);
    EXPECT_EQ(form.table().cell(1, 0), "Dovud");
    EXPECT_EQ(form.table().cell(0, 7), "Sonntag");
    EXPECT_EQ(row(), (std::vector<T>{T::Balken, T::Balken2, T::Balken3, T::Punkt}));
    EXPECT_EQ(form.page(), Page::Diagrammdaten);
}

// The menu ticks toggle the settings().frame flags. A second Info1Click leaves the about box
// shown; only deactivating it hides it.
TEST_F(FormTest, MenuTicksToggleAndAboutBoxComesAndGoes) {
    form.clickCheck("Tabelleexportieren1");
    EXPECT_TRUE(form.settings().frame.exportTable);
    form.clickCheck("figureUmgebung1");
    EXPECT_FALSE(form.settings().frame.figureEnvironment);
    form.Info1Click();
    form.Info1Click();
    EXPECT_TRUE(form.aboutBoxVisible());
    form.Form2Deactivate();
    EXPECT_FALSE(form.aboutBoxVisible());
}

// A 1000 by 1000 file is cut to 998 data rows and 998 data columns, so the table is 999 by 999
// with its header row and label column. The cut is a warning, not an error, and a save writes 999
// lines with 998 separators each.
TEST_F(FormTest, AFileLargerThanTheTableSaysWhatWasLeftOut) {
    std::string content = "-";
    for (int c = 1; c <= 1000; ++c)
        content += ";R" + std::to_string(c);
    content += "\r\n";
    for (int r = 1; r <= 1000; ++r)
        content += "z" + std::to_string(r) + ";1\r\n";
    files.files["/d/gross.txt"] = content;
    dialogs.answers = {"/d/gross.txt"};
    form.Dateiffnen1Click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(
        sink.warnings,
        (std::vector<std::string>{
            "Die Datei hat mehr als 998 Datenzeilen; nur die ersten 998 werden verwendet.",
            "Die Datei hat mehr als 998 Datenspalten; nur die ersten 998 werden verwendet."}));
    // The size boxes show what the table holds, and a save writes exactly that.
    EXPECT_EQ(text("anzahl"), "999");
    EXPECT_EQ(text("anzahlreihen"), "999");
    dialogs.answers = {"/d/wieder.txt"};
    form.Datenspeichern1Click();
    const auto saved = splitLines(files.files["/d/wieder.txt"]);
    EXPECT_EQ(saved.size(), 999u);
    EXPECT_EQ(std::count(saved[0].begin(), saved[0].end(), ';'), 998);
}

// name keeps the file stem in Latin-1 and drops characters outside Latin-1, so Ωmega € gives mega
// with its trailing space. The third path is not in the store, and its message shows the path as
// typed.
TEST_F(FormTest, APathOutsideAsciiNamesTheChartInLatin1AndShowsAsTyped) {
    files.files["/d/Größe.txt"] = "-;A\r\nx;1\r\n";
    files.files["/d/Ωmega €.txt"] = "-;A\r\nx;1\r\n";
    dialogs.answers = {"/d/Größe.txt", "/d/Ωmega €.txt", "/d/Öl.txt"};
    form.Dateiffnen1Click();
    EXPECT_EQ(text("name"), latin1("Größe"));
    form.Dateiffnen1Click();
    EXPECT_EQ(text("name"), "mega "); // characters outside Latin-1 are left out
    form.Dateiffnen1Click();
    EXPECT_EQ(sink.messages.at(0), "Datei /d/Öl.txt kann nicht geöffnet werden");
    // The save dialog proposes the name as the desktop writes it.
    form.setText("name", latin1("Größe"));
    dialogs.answers = {std::nullopt};
    form.Datenspeichern1Click();
    // The proposed save name is converted back from the Latin-1 name box.
    EXPECT_EQ(dialogs.proposedNames.back(), "Größe");
}

// Values that are all zero fail with one message and leave the memo, the clipboard count and the
// page as the last good run left them.
TEST_F(FormTest, AChartWithoutAPositiveValueChangesNothingButSaysWhy) {
    form.Beispieldateiladen1Click();
    form.pressGenerate();
    const auto memo = form.memo();
    const int copies = clipboard.copies;
    form.showPage(Page::Diagrammdaten);
    for (int r = 1; r < form.table().rowCount(); ++r)
        for (int c = 1; c < form.table().colCount(); ++c)
            form.setCell(c, r, "0");
    form.pressGenerate();
    EXPECT_EQ(sink.messages,
              std::vector<std::string>{"Das Diagramm braucht mindestens einen Wert größer als 0."});
    EXPECT_EQ(form.memo(), memo);
    EXPECT_EQ(clipboard.copies, copies);
    EXPECT_EQ(form.page(), Page::Diagrammdaten);
}

// A file containing NUL bytes is no table; the table and the empty memo stay as they were.
TEST_F(FormTest, AFileWithNulBytesIsNoTableAndChangesNothing) {
    files.files["/d/bild.png"] = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const DataTable before = form.table();
    dialogs.answers = {"/d/bild.png"};
    form.Dateiffnen1Click();
    // The whole message, also what stands after the NUL.
    EXPECT_EQ(sink.messages,
              std::vector<std::string>{"Die Datei /d/bild.png ist keine Textdatei."});
    EXPECT_EQ(form.table(), before);
    EXPECT_TRUE(form.memo().empty());
}

// Reads real files through LocalFileStore. Each format, separator and encoding is detected and
// reported through the observer's statusMessage. The expected cells are compared in Latin-1, the
// form's table encoding.
TEST_F(FormTest, OpeningCsvAndTsvDetectsSeparatorAndEncoding) {
    const std::string folder = std::string(GRAFOLIN_SOURCE_DIR) + "/tests/app/files/";
    LocalFileStore disk;
    // From here on, this test reads its files from disk instead of the in-memory store.
    form.setFileStore(&disk);
    const struct {
        const char* file;
        std::vector<std::vector<std::string>> cells; // rows of the table
        const char* detected;
    } cases[] = {
        {"grafolin.txt",
         {{"-", "Nord", "Süd"}, {"Jan", "1,5", "2"}, {"Feb", "3", "4"}},
         "Grafolin-Datei, Trennzeichen Semikolon, Latin-1"},
        {"excel.csv",
         {{"Monat", "Nord", "Süd"}, {"Jan", "1234,5", "2"}, {"Feb, Anfang", "3,5", "4"}},
         "CSV, Trennzeichen Komma, UTF-8"},
        {"calc-latin1.tsv",
         {{"Monat", "Nord", "Süd"}, {"Jan", "1234,5", "2"}, {"Feb", "3,5", "4"}},
         "TSV, Trennzeichen Tabulator, Latin-1"},
        {"plain.csv", {{"Monat", "Nord"}, {"Jan", "12,5"}}, "CSV, Trennzeichen Komma, Latin-1"},
    };
    struct StatusLog : FormObserver {
        std::vector<std::string> messages;
        void statusMessage(const std::string& m) override { messages.push_back(m); }
    } log;
    form.setObserver(&log);
    for (const auto& c : cases) {
        // loadDataFile returns whether loading succeeded, so a failed detection stops this case.
        ASSERT_TRUE(form.loadDataFile(folder + c.file)) << c.file;
        EXPECT_EQ(form.table().rowCount(), static_cast<int>(c.cells.size())) << c.file;
        for (std::size_t r = 0; r < c.cells.size(); ++r)
            for (std::size_t col = 0; col < c.cells[r].size(); ++col)
                EXPECT_EQ(form.table().cell(static_cast<int>(col), static_cast<int>(r)),
                          latin1(c.cells[r][col]))
                    << c.file << " " << r << "," << col;
        EXPECT_NE(log.messages.back().find(c.detected), std::string::npos) << log.messages.back();
    }
    // log is local to this test, so the form must not keep a pointer to it after the test ends.
    form.setObserver(nullptr);
}

// The example is saved and read back through the detection and must give the same table. Then
// every file in the data folder must load to the table that parseDataFile builds from its lines.
TEST_F(FormTest, TheExampleAndEveryTestFileLoadExactlyAsBefore) {
    // Saved by Grafolin, read back through the detection: the same cells.
    form.Beispieldateiladen1Click();
    const DataTable example = form.table();
    dialogs.answers = {"/d/beispiel.txt"};
    form.Datenspeichern1Click();
    ASSERT_TRUE(form.loadDataFile("/d/beispiel.txt"));
    EXPECT_EQ(form.table(), example);
    const std::string data = std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/data/";
    LocalFileStore disk;
    form.setFileStore(&disk);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const auto bytes = disk.read(entry.path().string()).bytes;
        ASSERT_TRUE(form.loadDataFile(entry.path().string()));
        EXPECT_EQ(form.table(), parseDataFile(splitLines(bytes)).table) << entry.path();
    }
}

TEST_F(FormTest, APastedBlockGrowsTheTableAndReadsGermanNumbers) {
    form.Beispieldateiladen1Click();
    const DataTable before = form.table();
    // 3 rows x 4 columns into the middle: German and English numbers, one word.
    const int skipped = form.pasteBlock(2, 3,
                                        "1.234,5\t12.5\t7\t1,234.5\n"
                                        "3,25\tviel\t-2\t0.5\n"
                                        "10\t20\t30\t40\n");
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(form.table().colCount(), 6); // grown for the block
    EXPECT_EQ(text("anzahlreihen"), "6");
    const std::vector<std::vector<std::string>> expected = {
        {"1234,5", "12,5", "7", "1234,5"},
        {"3,25", before.cell(3, 4), "-2", "0,5"},
        {"10", "20", "30", "40"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(form.table().cell(2 + c, 3 + r), expected[r][c]) << r << "," << c;
    // Copy, then paste the copy elsewhere: the same cells.
    const std::string copied = form.copyBlock(1, 1, 3, 2);
    form.pasteBlock(1, 5, copied);
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(form.table().cell(c, 5 + r), form.table().cell(c, 1 + r));
}

// For each kind of change, the state must differ afterwards. It must restore back to start, then
// forward to the changed state, and then back to start again, so that the next change begins from
// the same table.
TEST_F(FormTest, ATableStateTakesBackEveryKindOfChange) {
    form.Beispieldateiladen1Click();
    const Form::TableState start = form.tableState();
    const std::vector<std::function<void()>> changes = {
        [&] { form.pasteBlock(1, 1, "9\t9\n9\t9\n"); },
        [&] { form.clearBlock(1, 1, 3, 7); },
        [&] { type("anzahl", "3"); },
        [&] { form.insertRow(2); },
        [&] { form.deleteColumn(2); },
        [&] { form.clickChartTab(T::Balken3); }, // renames the series
        [&] {
            files.files["/d/f.txt"] = "-;A\r\nx;1\r\n";
            form.loadDataFile("/d/f.txt");
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_FALSE(form.tableState() == start) << i;
        const Form::TableState changed = form.tableState();
        form.restoreTableState(start);
        EXPECT_TRUE(form.tableState() == start) << i;
        form.restoreTableState(changed); // and forward again
        EXPECT_TRUE(form.tableState() == changed) << i;
        form.restoreTableState(start);
    }
}
