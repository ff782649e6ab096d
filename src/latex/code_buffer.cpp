#include "latex/code_buffer.h"

#include "base/lines.h"
#include "base/text.h"
#include "latex/escape.h"
#include "table/table_export.h"

namespace grafolin {

namespace {

constexpr std::string_view frameBox = "\\psframebox*{";
constexpr std::string_view polygonMarker = "%polygonzeile";

// `pattern` is lower case; ASCII letters of the text match in either case.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = text[at + k];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        if (lower != pattern[k])
            return false;
    }
    return true;
}

// The characters at which a rule may start; every other character is
// copied as it stands, in runs.
struct SpecialCharacters {
    bool table[256] = {};
    constexpr SpecialCharacters() {
        for (const char c : {'\\', '}', '%', ',', '@', '|', userTextStart, userTextEnd})
            table[static_cast<unsigned char>(c)] = true;
    }
    bool operator[](char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr SpecialCharacters special;

// Whether `c` stands three times from `at` on, the marks around user text
// not counting (a placeholder may run across them).
bool tripleAt(std::string_view line, std::size_t at, char c) {
    int found = 0;
    for (std::size_t k = at; k < line.size() && found < 3; ++k) {
        if (line[k] == userTextStart || line[k] == userTextEnd)
            continue;
        if (line[k] != c)
            return false;
        ++found;
    }
    return found == 3;
}

// The end of the triple that starts at `at`, marks included.
std::size_t afterTriple(std::string_view line, std::size_t at) {
    int found = 0;
    std::size_t k = at;
    for (; found < 3; ++k)
        if (line[k] != userTextStart && line[k] != userTextEnd)
            ++found;
    return k;
}

void finish(std::string_view line, const std::string& polygon, bool user, std::string& out);

} // namespace

void finishLine(std::string_view line, const std::string& polygon, std::string& out) {
    finish(line, polygon, false, out);
}

namespace {

// One scan from left to right. In the generator's own text the value frames
// "\\psframebox*{" go, every "}}" becomes "}" (also where a removed frame
// brought two braces together) and "%polygonzeile" becomes the polygon; in
// all text "," becomes "." and "@@@" and "|||" become ",". The marks around
// user text go; the user text gets the comma rules only.
void finish(std::string_view line, const std::string& polygon, bool user, std::string& out) {
    // `user`: inside text the user typed
    bool braceOpen = false; // the last character written is a "}" that may pair
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        std::size_t j = i;
        while (j < n && !special[line[j]])
            ++j;
        if (j > i) {
            out.append(line.data() + i, j - i);
            braceOpen = false;
            i = j;
            if (i == n)
                break;
        }
        const char c = line[i];
        switch (c) {
        case ',':
            out += '.';
            braceOpen = false;
            ++i;
            break;
        case '@':
        case '|':
            if (tripleAt(line, i, c)) {
                const std::size_t end = afterTriple(line, i);
                for (std::size_t k = i; k < end; ++k)
                    if (line[k] == userTextStart || line[k] == userTextEnd)
                        user = line[k] == userTextStart;
                out += ',';
                i = end;
            } else {
                out += c;
                ++i;
            }
            braceOpen = false;
            break;
        case userTextStart:
        case userTextEnd:
            user = c == userTextStart;
            braceOpen = false;
            ++i;
            break;
        case '}':
            if (user || !braceOpen)
                out += '}';
            braceOpen = !user && !braceOpen;
            ++i;
            break;
        case '\\':
            if (!user && startsWithIgnoringCase(line, i, frameBox)) {
                i += frameBox.size();
            } else {
                out += '\\';
                braceOpen = false;
                ++i;
            }
            break;
        default: // '%'
            if (!user && startsWithIgnoringCase(line, i, polygonMarker)) {
                finish(polygon, {}, true, out); // the polygon gets the comma rules
                i += polygonMarker.size();
            } else {
                out += '%';
                ++i;
            }
            braceOpen = false;
            break;
        }
    }
}

} // namespace

void appendDocumentEnd(LineBuffer& buffer, const FrameOptions& options, const std::string& name,
                       const DataTable& table) {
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

FinishedCode finishingPass(const LineBuffer& buffer, std::string polygonLabel) {
    polygonLabel = replaceAllIgnoreCase(polygonLabel, "linecolor", "fillcolor");
    FinishedCode result;
    // No rule reaches over the end of a line, so the whole buffer is
    // finished in one scan.
    result.text.reserve(buffer.text().size() + polygonLabel.size());
    finishLine(buffer.text(), polygonLabel, result.text);
    result.polygonLabel = std::move(polygonLabel);
    return result;
}

std::vector<std::string> FinishedCode::lines() const {
    return splitLines(text);
}

} // namespace grafolin
