#include "latex/code_buffer.h"

#include "base/text.h"
#include "latex/escape.h"
#include "table/table_export.h"

#include <cctype>

namespace grafolin {

namespace {

constexpr std::string_view frameBox = "\\psframebox*{";
constexpr std::string_view polygonMarker = "%polygonzeile";

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[at + k])) !=
            static_cast<unsigned char>(pattern[k]))
            return false;
    return true;
}

// The rules for the generator's own text, appended to `out`: the value
// frames "\psframebox*{" go, every "}}" becomes "}" (left to right, also
// where a removed frame brought two braces together), and "%polygonzeile"
// becomes the area polygon.
void generatorRules(std::string_view text, const std::string& polygon, std::string& out) {
    const std::size_t begin = out.size();
    bool braceOpen = false; // the last character written is a "}" that may pair
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t next = text.find_first_of("\\}", i);
        if (next == std::string_view::npos) {
            out.append(text, i, std::string_view::npos);
            braceOpen = false;
            break;
        }
        if (next > i) {
            out.append(text, i, next - i);
            braceOpen = false;
        }
        if (text[next] == '}') {
            if (!braceOpen)
                out += '}';
            braceOpen = !braceOpen;
            i = next + 1;
        } else if (startsWithIgnoringCase(text, next, frameBox)) {
            i = next + frameBox.size();
        } else {
            out += '\\';
            braceOpen = false;
            i = next + 1;
        }
    }
    const std::string_view written = std::string_view(out).substr(begin);
    for (std::size_t at = written.find('%'); at != std::string_view::npos;
         at = written.find('%', at + 1)) {
        if (startsWithIgnoringCase(written, at, polygonMarker)) {
            const std::string replaced = replaceAllIgnoreCase(written, polygonMarker, polygon);
            out.replace(begin, std::string::npos, replaced);
            return;
        }
    }
}

// The comma rules, for all text: "," becomes "." (decimal commas), then
// "@@@" and "|||" become "," (commas of LaTeX syntax and of user text).
void commaRules(std::string_view text, std::string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t next = text.find_first_of(",@|", i);
        if (next == std::string_view::npos) {
            out.append(text, i, std::string_view::npos);
            return;
        }
        out.append(text, i, next - i);
        const char c = text[next];
        if (c == ',') {
            out += '.';
            i = next + 1;
        } else if (text.substr(next, 3) == (c == '@' ? "@@@" : "|||")) {
            out += ',';
            i = next + 3;
        } else {
            out += c;
            i = next + 1;
        }
    }
}

} // namespace

void appendDocumentEnd(std::vector<std::string>& buffer, const FrameOptions& options,
                       const std::string& name, const DataTable& table) {
    buffer.emplace_back("\\end{pspicture}");
    if (options.figureEnvironment)
        buffer.push_back("\\caption{" + asTyped(replaceAll(name, ",", "@@@")) + "}");
    buffer.emplace_back("\\end{center}");
    if (options.figureEnvironment)
        buffer.emplace_back("\\end{figure}");
    buffer.emplace_back();
    if (options.exportTable)
        WriteDataTable(buffer, table, name, unescapeLatex(name));
    if (options.completeDocument)
        buffer.emplace_back("\\end{document}");
}

std::string finishLine(std::string_view line, const std::string& polygon) {
    // Generator text and marked user text take turns; the marks go.
    std::string staged;
    staged.reserve(line.size());
    std::size_t pos = 0;
    while (pos <= line.size()) {
        const std::size_t start = line.find(userTextStart, pos);
        generatorRules(line.substr(pos, start - pos), polygon, staged);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = line.find(userTextEnd, start + 1);
        staged.append(line.substr(start + 1, end - start - 1));
        pos = end == std::string_view::npos ? line.size() + 1 : end + 1;
    }
    std::string out;
    out.reserve(staged.size());
    commaRules(staged, out);
    return out;
}

FinishedCode finishingPass(const std::vector<std::string>& buffer, std::string polygonLabel) {
    polygonLabel = replaceAllIgnoreCase(polygonLabel, "linecolor", "fillcolor");
    FinishedCode result;
    result.lines.reserve(buffer.size());
    for (const auto& line : buffer)
        result.lines.push_back(finishLine(line, polygonLabel));
    result.polygonLabel = std::move(polygonLabel);
    return result;
}

} // namespace grafolin
