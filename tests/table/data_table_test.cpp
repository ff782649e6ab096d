/*
 * Checks DataTable itself: its start state, that cells are stored apart from the row and column
 * counts, and that the counts are clamped.
 */
#include "table/data_table.h"

#include <gtest/gtest.h>

using namespace grafolin;

TEST(DataTable, StartsWithOneSeriesAndThreeEmptyValueRows) {
    const DataTable t = DataTable::startState();
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.colCount(), 2);
    EXPECT_EQ(t.cell(0, 0), "-");
    EXPECT_EQ(t.cell(1, 0), "Reihe 1");
    EXPECT_EQ(t.cell(0, 1), "Wert 1");
    EXPECT_EQ(t.cell(0, 3), "Wert 3");
    EXPECT_EQ(t.cell(1, 1), "");
}

// Lowering the counts hides cells without erasing them, so raising the counts brings "7" back; a
// cell outside anything written reads as empty.
TEST(DataTable, CellsOutlastLoweredCountsAndMayBeWrittenBeyondThem) {
    DataTable t = DataTable::startState();
    t.setCell(1, 3, "7");
    t.setRowCount(2);
    t.setColCount(1);
    t.setCell(5, 9, "far");
    EXPECT_EQ(t.cell(1, 3), "7");
    t.setRowCount(10);
    t.setColCount(6);
    EXPECT_EQ(t.cell(1, 3), "7");
    EXPECT_EQ(t.cell(5, 9), "far");
    EXPECT_EQ(t.cell(42, 42), "");
}

// Counts below 1 become 1, and counts above the limit become maxRows.
TEST(DataTable, CountsStayWithinTheirLimits) {
    DataTable t;
    t.setRowCount(0);
    EXPECT_EQ(t.rowCount(), 1);
    t.setRowCount(5000);
    EXPECT_EQ(t.rowCount(), DataTable::maxRows);
    t.setColCount(-3);
    EXPECT_EQ(t.colCount(), 1);
}
