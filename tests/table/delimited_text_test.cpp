/*
 * Checks the helpers that read pasted or imported text. germanNumber rewrites a typed number in
 * German notation, parseDelimited splits a block into rows of fields, detectSeparator picks the
 * separator, and detectTextFile reports the encoding, the byte order mark and the separator of raw
 * file bytes.
 */
#include "table/delimited_text.h"

#include <gtest/gtest.h>

using namespace grafolin;

// With both marks, the last one is the decimal mark, as "1,234.5" gives 1234,5. A lone dot before
// three digits is a thousands mark in "1.234" but a decimal mark in "0.125" and "12345.678".
// Letters, a second comma or a unit give an empty result.
TEST(DelimitedText, NumbersAreReadAsAGermanUserMeansThem) {
    const struct {
        const char* typed;
        const char* number;
    } cases[] = {
        {"1.234,5", "1234,5"},
        {"1234,5", "1234,5"},
        {"1234.5", "1234,5"},
        {"1,234.5", "1234,5"},
        {"1.234", "1234"},
        {"1.234.567", "1234567"},
        {"0.125", "0,125"},
        {"-12,5", "-12,5"},
        {" 7 ", "7"},
        {"12", "12"},
        {"abc12", ""},
        {"1,2,3", ""},
        {"", ""},
        {"-", ""},
        {"12,5 %", ""},
        {"12345.678", "12345,678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(germanNumber(c.typed), c.number) << c.typed;
}

// Quoted fields may hold the separator, a line break and doubled quotes, and trailing separators
// keep their empty fields. When several separators occur, tab wins over semicolon and semicolon
// over comma.
TEST(DelimitedText, BlocksAsSpreadsheetsAndEditorsWriteThem) {
    EXPECT_EQ(parseDelimited("a\tb\r\n1\t2\r\n", '\t'), (TextBlock{{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(parseDelimited("\"Nord, Ost\",\"5\"\"\",3\n\"zwei\nZeilen\",4", ','),
              (TextBlock{{"Nord, Ost", "5\"", "3"}, {"zwei\nZeilen", "4"}}));
    EXPECT_EQ(parseDelimited("x;;\n", ';'), (TextBlock{{"x", "", ""}}));
    EXPECT_EQ(detectSeparator("a\tb;c,d"), '\t');
    EXPECT_EQ(detectSeparator("a;b,c"), ';');
    EXPECT_EQ(detectSeparator("a,b"), ',');
}

// Plain ASCII reports utf8 as false, like the Latin-1 file, so in these cases the flag is set only
// by multibyte UTF-8 text.
TEST(DelimitedText, FilesTellTheirEncodingAndSeparator) {
    const struct {
        std::string bytes;
        bool utf8, bom;
        char separator;
    } cases[] = {
        {"-;A\r\nM\xFC;1\r\n", false, false, ';'},      // Grafolin's own file, Latin-1
        {"-,A\nM\xC3\xBC,1\n", true, false, ','},       // CSV in UTF-8
        {"\xEF\xBB\xBF-\tA\nx\t1\n", true, true, '\t'}, // TSV with a byte order mark
        {"-;A\r\nx;1\r\n", false, false, ';'},          // plain ASCII
    };
    for (const auto& c : cases) {
        const TextFileKind kind = detectTextFile(c.bytes);
        EXPECT_EQ(kind.utf8, c.utf8) << c.bytes;
        EXPECT_EQ(kind.bom, c.bom) << c.bytes;
        EXPECT_EQ(kind.separator, c.separator) << c.bytes;
    }
}
