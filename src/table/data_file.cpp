#include "table/data_file.h"

#include "latex/errors.h"
#include "latex/text.h"

#include <algorithm>

namespace grafolin {

std::vector<std::string> dataFileLines(const DataTable& table) {
    std::vector<std::string> lines;
    for (int r = 0; r < table.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < table.colCount(); ++c) {
            if (c > 0)
                line += ';';
            line += table.cell(c, r);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    std::string current;
    bool open = false; // a line has started and is not yet ended
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(std::move(current));
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

DataTable parseDataFile(const std::vector<std::string>& lines, std::string_view fileName) {
    if (lines.empty())
        throw GrafolinError(latin1("Die Datei ") + std::string(fileName) +
                            latin1(" enthält keine Daten."));
    DataTable table;
    int colCount = 1;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const std::string& line = lines[r];
        int col = 0;
        std::size_t start = 0;
        while (true) {
            const std::size_t sep = line.find(';', start);
            const std::size_t end = sep == std::string::npos ? line.size() : sep;
            table.setCell(col, static_cast<int>(r), line.substr(start, end - start));
            if (sep == std::string::npos)
                break;
            start = sep + 1;
            ++col;
        }
        colCount = std::max(colCount, col + 1);
    }
    table.setColCount(colCount);
    table.setRowCount(static_cast<int>(lines.size()));
    return table;
}

std::string chartNameFromPath(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

} // namespace grafolin
