/*
 * Checks the LaTeX table export. WriteDataTable writes a DataTable with caption and label into a
 * LineBuffer, and finishingPass turns that buffer into the lines compared here. One test fixes the
 * whole output for the start table; the others look for single lines with has.
 */
#include "base/text.h"
#include "latex/code_buffer.h"
#include "table/table_export.h"

#include "../support/lines.h"

#include <gtest/gtest.h>

using namespace grafolin;
using grafolin::testing::has;

namespace {

// Passes the name twice, for the caption and for the label, and returns the lines finishingPass
// makes from the buffer.
std::vector<std::string> finishedTable(const DataTable& t, const std::string& name) {
    LineBuffer buffer;
    WriteDataTable(buffer, t, name, name);
    return finishingPass(buffer, "").lines();
}

} // namespace

// Each row becomes a numbered comment line, its cells joined by " & " and closed with \\\\, then
// an \hline; the column spec puts the label column left and centres every series.
TEST(TableExport, StartTableWithValues) {
    DataTable t = DataTable::startState();
    t.setCell(1, 1, "31");
    t.setCell(1, 2, "13");
    t.setCell(1, 3, "1");
    const auto lines = finishedTable(t, "Bitte eingeben");
    const std::vector<std::string> expected = {
        "% " + std::string(71, '*'),
        "% ****                     T  A  B  E  L  L  E                        ***",
        "% " + std::string(71, '*'),
        "",
        "\\begin{table}[H]", // the settings below act inside it alone
        latin1("% Mit diesem Faktor wird der Zeilenhöhe gesteuert:"),
        "\\renewcommand{\\arraystretch}{1.7}",
        "\\setlength{\\tabcolsep}{10pt}",
        "\\begin{center}",
        "\\begin{tabular}{|l|c|}",
        "\\hline",
        "% 1. Zeile " + std::string(62, '*'),
        "- & Reihe 1 \\\\",
        "\\hline",
        "",
        "% 2. Zeile " + std::string(62, '*'),
        "Wert 1 & 31 \\\\",
        "\\hline",
        "",
        "% 3. Zeile " + std::string(62, '*'),
        "Wert 2 & 13 \\\\",
        "\\hline",
        "",
        "% 4. Zeile " + std::string(62, '*'),
        "Wert 3 & 1 \\\\",
        "\\hline",
        "",
        "\\end{tabular}",
        "",
        "\\caption{Bitte eingeben}",
        "\\label{Bitte eingeben}",
        "\\end{center}",
        "\\end{table}",
    };
    EXPECT_EQ(lines, expected);
}

// One column gives a one-entry spec and rows without " & ". An empty cell leaves two spaces before
// \\\\, and a decimal comma becomes a dot.
TEST(TableExport, EdgeCases) {
    DataTable oneColumn = DataTable::startState();
    oneColumn.setColCount(1);
    const auto a = finishedTable(oneColumn, "x");
    EXPECT_TRUE(has(a, "\\begin{tabular}{|l|}"));
    EXPECT_TRUE(has(a, "Wert 1 \\\\"));

    DataTable t = DataTable::startState();
    t.setCell(1, 2, "12,5");
    t.setCell(0, 3, "Nord, Ost");
    const auto b = finishedTable(t, "Umsatz, 2004");
    EXPECT_TRUE(has(b, "Wert 1 &  \\\\"));
    EXPECT_TRUE(has(b, "Wert 2 & 12.5 \\\\"));
    EXPECT_TRUE(has(b, "Nord, Ost &  \\\\"));
    EXPECT_TRUE(has(b, "\\caption{Umsatz, 2004}"));
    EXPECT_TRUE(has(b, "\\label{Umsatz, 2004}"));
}

// Umlauts and ß are spelled out with two letters, other non-ASCII characters vanish, and the
// caption keeps the Latin-1 text unchanged.
TEST(TableExport, LabelKeySpellsOutUmlautsAndDropsOtherNonAscii) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Prüfung", "Pruefung"},
        {"ÄÖÜ äöü ß", "AeOeUe aeoeue ss"},
        {"Preis in €uro", "Preis in ?uro"}, // latin1() already made € a '?'
        {"Café", "Caf"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelKey(latin1(c.name)), c.key) << c.name;

    const auto lines = finishedTable(DataTable::startState(), latin1("Prüfung"));
    EXPECT_TRUE(has(lines, latin1("\\caption{Prüfung}")));
    EXPECT_TRUE(has(lines, "\\label{Pruefung}"));
}

// Row numbers in the comments keep counting past 255, here up to 400.
TEST(TableExport, HandlesEveryRowBeyond255) {
    DataTable t;
    t.setColCount(2);
    t.setRowCount(400);
    const auto lines = finishedTable(t, "n");
    EXPECT_TRUE(has(lines, "% 400. Zeile " + std::string(62, '*')));
}
