/*
 * Checks the plain-text data file. dataFileLines turns a DataTable into one semicolon-joined line
 * per row, joinLinesCrLf and splitLines convert between lines and file text, and parseDataFile
 * rebuilds a table and reports whether rows or columns were cut. Each test drives one step of that
 * save-and-load path, and the round trip chains all of them, so a loaded table must equal the
 * saved one. chartNameFromPath and writeExampleTable are checked here too.
 */
#include "table/data_file.h"
#include "table/example_table.h"

#include "../support/expect_error.h"

using namespace grafolin;

// Cells are addressed column first, then row, so setCell(1, 2, "13") fills series 1 in row 2 and
// shows up on the third line after the value label.
TEST(DataFile, StartTableIsWrittenAsSemicolonLines) {
    DataTable t = DataTable::startState();
    t.setCell(1, 1, "31");
    t.setCell(1, 2, "13");
    t.setCell(1, 3, "1");
    EXPECT_EQ(joinLinesCrLf(dataFileLines(t)),
              "-;Reihe 1\r\nWert 1;31\r\nWert 2;13\r\nWert 3;1\r\n");
}

// A trailing line end adds no empty line, but two line ends in a row do, as "a\n\n" gives only "a"
// and "".
TEST(DataFile, LinesEndAtCrLfLfOrCr) {
    const struct {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.content), c.lines) << c.content;
}

// The table is cut to three rows, so the start table's "Wert 3" row lies beyond the count.
TEST(DataFile, RoundTripKeepsEveryCell) {
    DataTable t = DataTable::startState();
    t.setColCount(4);
    t.setRowCount(3);
    t.setCell(2, 0, "Reihe 2");
    t.setCell(3, 0, "");
    t.setCell(1, 1, "1,5");
    t.setCell(2, 1, std::string(150, 'x'));
    t.setCell(3, 2, "");                   // an empty last cell
    t.setCell(0, 2, latin1("Größe, Ost")); // Latin-1 text
    // Runs the full path: table to lines, lines to CRLF text, text back to lines, lines back to a
    // table.
    const DataTable back = parseDataFile(splitLines(joinLinesCrLf(dataFileLines(t)))).table;
    DataTable expected = t;
    expected.setCell(0, 3, ""); // cells beyond the counts are not in the file
    EXPECT_EQ(back, expected);
    // A 150-character cell comes back whole, so neither side limits field length.
    EXPECT_EQ(back.cell(2, 1).size(), 150u);
}

// The widest line sets the column count (four, from "y;2;3;4"), and every line becomes a row, the
// empty one included. Missing fields stay empty instead of keeping start-table values.
TEST(DataFile, LinesWithFewerFieldsFillFromTheLeftAndNothingOldSurvives) {
    const ParsedDataFile parsed = parseDataFile({"-;A;B", "x;1", "y;2;3;4", "", "z;"});
    EXPECT_FALSE(parsed.rowsCut || parsed.colsCut);
    const DataTable& t = parsed.table;
    EXPECT_EQ(t.colCount(), 4);
    EXPECT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.cell(0, 1), "x");
    EXPECT_EQ(t.cell(1, 1), "1");
    EXPECT_EQ(t.cell(2, 1), "");
    EXPECT_EQ(t.cell(3, 2), "4");
    EXPECT_EQ(t.cell(0, 3), "");
    EXPECT_EQ(t.cell(0, 4), "z");
    EXPECT_EQ(t.cell(1, 4), "");
    EXPECT_EQ(t.cell(3, 0), "");
}

// wide is "x" followed by maxCols + 1 semicolons, so it splits into maxCols + 2 fields, while its
// first maxCols characters give exactly maxCols fields.
TEST(DataFile, RowsAndColumnsBeyondTheTableAreLeftOutAndSaidSo) {
    const std::string wide = "x" + std::string(DataTable::maxCols + 1, ';');
    const struct {
        std::vector<std::string> lines;
        int rows, cols;
        bool rowsCut, colsCut;
    } cases[] = {
        {std::vector<std::string>(DataTable::maxRows, "a;1"), DataTable::maxRows, 2, false, false},
        {std::vector<std::string>(DataTable::maxRows + 1, "a;1"), DataTable::maxRows, 2, true,
         false},
        {{"-;A", wide.substr(0, DataTable::maxCols)}, 2, DataTable::maxCols, false, false},
        {{"-;A", wide}, 2, DataTable::maxCols, false, true},
    };
    // Exactly maxRows lines or maxCols fields load without a flag; one more is dropped and sets
    // it.
    for (const auto& c : cases) {
        const ParsedDataFile parsed = parseDataFile(c.lines);
        EXPECT_EQ(parsed.table.rowCount(), c.rows);
        EXPECT_EQ(parsed.table.colCount(), c.cols);
        EXPECT_EQ(parsed.rowsCut, c.rowsCut);
        EXPECT_EQ(parsed.colsCut, c.colsCut);
        // What the table holds is what a save writes again.
        EXPECT_EQ(dataFileLines(parsed.table).size(), static_cast<std::size_t>(c.rows));
    }
}

// Only the text after the last slash counts, and only its last dot starts the extension, so the
// dot in "a.b/" is ignored and ".hidden" stays whole.
TEST(DataFile, ChartNameIsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(chartNameFromPath("/home/a/umsatz.txt"), "umsatz");
    EXPECT_EQ(chartNameFromPath("umsatz.2004.txt"), "umsatz.2004");
    EXPECT_EQ(chartNameFromPath("a.b/daten"), "daten");
    EXPECT_EQ(chartNameFromPath(".hidden"), ".hidden");
}

// Series names land in row 0 and day names in column 0 from row 1 to row 7, while cell (0, 0)
// keeps its old text.
TEST(ExampleTable, HoldsSevenDaysOfThreeSeriesAndKeepsTheCorner) {
    DataTable t = DataTable::startState();
    t.setCell(0, 0, "corner");
    writeExampleTable(t);
    EXPECT_EQ(t.cell(0, 0), "corner");
    EXPECT_EQ(t.cell(3, 0), "Dadavuv");
    EXPECT_EQ(t.cell(0, 7), "Sonntag");
    EXPECT_EQ(t.cell(3, 7), "95");
    EXPECT_EQ(t.cell(2, 3), "23");
}
