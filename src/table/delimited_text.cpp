/*
 * Reads tables written by other programs. It picks the field separator, splits text into quoted or
 * plain fields, turns number spellings into decimal-comma form, and detects the encoding of a
 * file. dataFileLinesOf chains these steps. It takes a Latin-1 text from latin1Text and a kind
 * from detectTextFile, and gives the semicolon lines that parseDataFile reads.
 */
#include "table/delimited_text.h"

#include "base/lines.h"
#include "base/text.h"

#include <algorithm>

namespace grafolin {

char detectSeparator(std::string_view text) {
    // The order decides the mixed cases: a tab-separated block whose fields contain ';' or ',' is
    // still split at tabs.
    if (text.find('\t') != std::string_view::npos)
        return '\t';
    if (text.find(';') != std::string_view::npos)
        return ';';
    return ',';
}

TextBlock parseDelimited(std::string_view text, char separator) {
    TextBlock rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, the separator and line breaks are kept as text, and a doubled quote gives
        // one quote character.
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one break, so Windows line ends make no empty rows.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // After a final line break, the field is empty, not started, and the row is empty, so no extra
    // row is added. A last ";" still adds an empty field: "a;" gives ["a", ""].
    if (fieldStarted || !field.empty() || !row.empty())
        endRow();
    return rows;
}

std::string germanNumber(std::string_view text) {
    std::string t;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\xA0')
            t += c;
    if (t.empty())
        return {};
    const std::size_t lastComma = t.rfind(','), lastPoint = t.rfind('.');
    std::string out;
    const auto digitsAndSign = [](std::string_view part, std::string& into) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            // A sign counts only as the first character of an empty target. "-" is kept and "+" is
            // dropped, so "+5" gives "5".
            if ((c == '-' || c == '+') && i == 0 && into.empty())
                into += c == '-' ? "-" : "";
            else if (c >= '0' && c <= '9')
                into += c;
            else
                return false;
        }
        return true;
    };
    std::string whole, fraction;
    bool ok = true;
    // "1.234,5": the comma is later, so '.' is the grouping separator, the head becomes "1234" and
    // the result is "1234,5". "1,234.5" takes the point as decimal and gives the same result.
    if (lastComma != std::string::npos && lastPoint != std::string::npos) {
        // Both: the later one is the decimal separator, the other groups.
        const std::size_t decimal = std::max(lastComma, lastPoint);
        const char group = decimal == lastComma ? '.' : ',';
        std::string head(t.substr(0, decimal));
        head.erase(std::remove(head.begin(), head.end(), group), head.end());
        ok = digitsAndSign(head, whole) && digitsAndSign(t.substr(decimal + 1), fraction);
    } else if (lastComma != std::string::npos) {
        // Two commas without a point, as in "1,2,3", are rejected, because a comma alone is read
        // only as the decimal separator.
        ok = std::count(t.begin(), t.end(), ',') == 1 &&
             digitsAndSign(t.substr(0, lastComma), whole) &&
             digitsAndSign(t.substr(lastComma + 1), fraction);
    } else if (lastPoint != std::string::npos) {
        const auto points = std::count(t.begin(), t.end(), '.');
        const std::string_view after = std::string_view(t).substr(lastPoint + 1);
        const std::string_view before = std::string_view(t).substr(0, lastPoint);
        // "1.234" and "1.234.567" group thousands; "1234.5" and "0.125" are decimals.
        const bool grouping = points > 1 || (after.size() == 3 && !before.empty() &&
                                             before.size() <= 4 && before != "0" && before != "-0");
        if (grouping) {
            std::string all = t;
            all.erase(std::remove(all.begin(), all.end(), '.'), all.end());
            ok = digitsAndSign(all, whole);
        } else {
            ok = digitsAndSign(before, whole) && digitsAndSign(after, fraction);
        }
    } else {
        ok = digitsAndSign(t, whole);
    }
    // A text without digits before the separator, such as ",5" or "-", is not a number and gives
    // the empty text.
    if (!ok || whole.empty() || whole == "-")
        return {};
    out = whole;
    if (!fraction.empty())
        out += "," + fraction;
    return out;
}

TextFileKind detectTextFile(std::string_view bytes) {
    TextFileKind kind;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        kind.utf8 = kind.bom = true;
        bytes.remove_prefix(3);
    } else {
        // Text of pure ASCII counts as Latin-1; the two read the same for such text.
        kind.utf8 = isUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                        return static_cast<unsigned char>(c) >= 0x80;
                    });
    }
    // The first lines tell the separator.
    const std::string_view head = bytes.substr(0, std::min<std::size_t>(bytes.size(), 4096));
    kind.separator = detectSeparator(head);
    return kind;
}

std::string describe(const TextFileKind& kind) {
    const std::string format = kind.separator == ';'    ? "Grafolin-Datei"
                               : kind.separator == '\t' ? "TSV"
                                                        : "CSV";
    const std::string separator = kind.separator == ';'    ? "Semikolon"
                                  : kind.separator == '\t' ? "Tabulator"
                                                           : "Komma";
    return format + ", Trennzeichen " + separator + ", " + (kind.utf8 ? "UTF-8" : "Latin-1");
}

std::string latin1Text(std::string_view bytes, const TextFileKind& kind) {
    // The kind must come from detectTextFile on the same bytes, since the three-byte mark is
    // skipped without checking.
    if (kind.bom)
        bytes.remove_prefix(3);
    return kind.utf8 ? latin1(bytes, Unmappable::Drop) : std::string(bytes);
}

std::vector<std::string> dataFileLinesOf(const std::string& text, const TextFileKind& kind) {
    // The semicolon file is split into lines unchanged; fields, quotes and numbers are not
    // interpreted.
    if (kind.separator == ';')
        return splitLines(text);
    std::vector<std::string> lines;
    const TextBlock block = parseDelimited(text, kind.separator);
    for (std::size_t r = 0; r < block.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            std::string field = block[r][c];
            // These characters would split the field or the line once it is joined with ";" and
            // read back by parseDataFile, so they are removed.
            std::erase_if(
                field, [](char ch) { return ch == ';' || ch == '\r' || ch == '\n' || ch == '\t'; });
            // Row 0 and column 0 hold names and labels and keep their text. A value cell takes the
            // decimal-comma form only when germanNumber accepts it; otherwise it stays as it was.
            if (r > 0 && c > 0)
                if (const std::string number = germanNumber(field); !number.empty())
                    field = number;
            line += (c > 0 ? ";" : "") + field;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace grafolin
