/*
 * Writes a DataTable as a LaTeX table environment into a line buffer, and builds the ASCII key for
 * its \label from a Latin-1 chart name.
 */
#include "table/table_export.h"

#include "base/text.h"

namespace grafolin {

std::string labelKey(const std::string& latin1Name) {
    std::string key;
    for (const char ch : latin1Name) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case 0xE4:
            key += "ae";
            break;
        case 0xF6:
            key += "oe";
            break;
        case 0xFC:
            key += "ue";
            break;
        case 0xC4:
            key += "Ae";
            break;
        case 0xD6:
            key += "Oe";
            break;
        case 0xDC:
            key += "Ue";
            break;
        case 0xDF:
            key += "ss";
            break;
        default:
            // Tab, line breaks and the other control bytes are dropped, as is every byte from 0x7F
            // up apart from the seven above. "Prüfung, 2004" becomes "Pruefung, 2004".
            if (c >= 0x20 && c < 0x7F)
                key += ch;
        }
    }
    return key;
}

void WriteDataTable(LineBuffer& buffer, const DataTable& table, const std::string& name,
                    const std::string& labelName) {
    // The star line is "% " and 71 stars, 73 characters. The title line adds up to the same width:
    // 6 + 21 + 19 + 24 + 3 = 73.
    const std::string stars = "% " + std::string(71, '*');
    buffer.push_back(stars);
    buffer.push_back("% ****" + std::string(21, ' ') + "T  A  B  E  L  L  E" +
                     std::string(24, ' ') + "***");
    buffer.push_back(stars);
    buffer.emplace_back();
    // Inside the table environment, a group: the settings act on this table
    // alone, not on the tables of the document that follow it.
    buffer.emplace_back("\\begin{table}[H]");
    // The literal holds an umlaut, so it passes through latin1 before it joins the other Latin-1
    // lines.
    buffer.push_back(latin1("% Mit diesem Faktor wird der Zeilenhöhe gesteuert:"));
    buffer.emplace_back("\\renewcommand{\\arraystretch}{1.7}");
    buffer.emplace_back("\\setlength{\\tabcolsep}{10pt}");
    buffer.emplace_back("\\begin{center}");
    // One column spec per visible column: column 0 left-aligned, all others centred, with a rule
    // between every two columns and at both edges.
    std::string columns = "\\begin{tabular}{|l|";
    for (int c = 1; c < table.colCount(); ++c)
        columns += "c|";
    buffer.push_back(columns + "}");
    buffer.emplace_back("\\hline");
    for (int r = 0; r < table.rowCount(); ++r) {
        // For rows 1 to 9, the row marker is 11 characters plus 62 stars, the same 73 characters
        // as the banner.
        buffer.push_back("% " + std::to_string(r + 1) + ". Zeile " + std::string(62, '*'));
        std::string row;
        for (int c = 0; c < table.colCount(); ++c) {
            if (c > 0)
                row += " & ";
            const std::string& text = table.cell(c, r);
            // Row 0 and column 0 hold names and labels and take the userText form; value cells are
            // passed through asTyped.
            row += (r == 0 || c == 0) ? userText(text) : asTyped(text);
        }
        buffer.push_back(row + " \\\\");
        buffer.emplace_back("\\hline");
        buffer.emplace_back();
    }
    buffer.emplace_back("\\end{tabular}");
    buffer.emplace_back();
    buffer.push_back("\\caption{" + userText(name) + "}");
    buffer.push_back("\\label{" + userText(labelKey(labelName)) + "}");
    buffer.emplace_back("\\end{center}");
    buffer.emplace_back("\\end{table}");
}

} // namespace grafolin
