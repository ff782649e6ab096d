#pragma once
// Tables as other programs write them: blocks copied from a spreadsheet or a
// text editor, and CSV or TSV files. Fields are separated by a tab, ";" or
// ","; a field in double quotes may hold the separator, line breaks and ""
// for a quote, as spreadsheets write them.

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

using TextBlock = std::vector<std::vector<std::string>>; // rows of fields

// The separator of a block: a tab if there is one, else ";" if there is
// one, else ",".
char detectSeparator(std::string_view text);

// The rows of fields; a line break at the very end makes no extra row.
TextBlock parseDelimited(std::string_view text, char separator);

// A number as a German user means it, with a decimal comma: "1.234,5",
// "1234,5", "1234.5" and "1,234.5" all give "1234,5"; empty when the text is
// no number.
std::string germanNumber(std::string_view text);

// What a text file is: its encoding and its separator.
struct TextFileKind {
    bool utf8 = false;    // else Latin-1
    bool bom = false;     // UTF-8 with a byte order mark
    char separator = ';'; // ';' is Grafolin's own data file
};
TextFileKind detectTextFile(std::string_view bytes);
// What was found, as the status bar says it: "CSV, Trennzeichen Komma, UTF-8".
std::string describe(const TextFileKind& kind); // UTF-8

// The text of a file in Latin-1, without a byte order mark.
std::string latin1Text(std::string_view bytes, const TextFileKind& kind);

// The lines of a data file for that text: Grafolin's own file (";") line
// for line as it stands; a CSV or TSV export with its fields joined by ";"
// without the characters a cell cannot hold, and numbers of value cells
// with the decimal comma.
std::vector<std::string> dataFileLinesOf(const std::string& latin1Text, const TextFileKind& kind);

} // namespace grafolin
