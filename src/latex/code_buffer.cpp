#include "latex/code_buffer.h"

#include "base/errors.h"
#include "base/lines.h"
#include "base/text.h"
#include "latex/escape.h"
#include "table/table_export.h"

#include <initializer_list>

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
struct CharacterSet {
    bool table[256] = {};
    constexpr explicit CharacterSet(std::initializer_list<char> members) {
        for (const char c : members)
            table[static_cast<unsigned char>(c)] = true;
    }
    bool operator[](char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr CharacterSet frameOrBrace{'\\', '}', userTextStart, userTextEnd};
constexpr CharacterSet polygonOrComma{'%', ',', '@', '|', userTextStart, userTextEnd};

// The end of the run of characters outside `set` that starts at `i`.
std::size_t runEnd(std::string_view text, std::size_t i, const CharacterSet& set) {
    while (i < text.size() && !set[text[i]])
        ++i;
    return i;
}

// Whether `c` stands three times from `at` on, the marks around user text
// not counting (a placeholder may run across them).
bool tripleAt(std::string_view text, std::size_t at, char c) {
    int found = 0;
    for (std::size_t k = at; k < text.size() && found < 3; ++k) {
        if (text[k] == userTextStart || text[k] == userTextEnd)
            continue;
        if (text[k] != c)
            return false;
        ++found;
    }
    return found == 3;
}

// First scan, on the generator's own text: the value frames "\\psframebox*{"
// go and every "}}" becomes "}", left to right, also where a removed frame
// brought two braces together. Marks and user text pass unchanged.
void frameAndBraceRules(std::string_view text, std::string& out) {
    bool user = false;
    bool braceOpen = false; // the last character written is a "}" that may pair
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = runEnd(text, i, frameOrBrace);
        if (j > i) {
            out.append(text.data() + i, j - i);
            braceOpen = false;
            i = j;
            if (i == text.size())
                break;
        }
        const char c = text[i];
        if (c == '}' && !user) {
            if (!braceOpen)
                out += '}';
            braceOpen = !braceOpen;
            ++i;
        } else if (c == '\\' && !user && startsWithIgnoringCase(text, i, frameBox)) {
            i += frameBox.size();
        } else {
            if (c == userTextStart || c == userTextEnd)
                user = c == userTextStart;
            out += c;
            braceOpen = false;
            ++i;
        }
    }
}

// Second scan, on all text: "%polygonzeile" in the generator's own text
// becomes the polygon, "," becomes "." and "@@@" and "|||" become ","; the
// marks around user text go.
void polygonAndCommaRules(std::string_view text, const std::string& polygon, bool user,
                          std::string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = runEnd(text, i, polygonOrComma);
        out.append(text.data() + i, j - i);
        i = j;
        if (i == text.size())
            break;
        const char c = text[i];
        if (c == ',') {
            out += '.';
            ++i;
        } else if ((c == '@' || c == '|') && tripleAt(text, i, c)) {
            // The marks inside the placeholder go too, and tell where it ends.
            for (int found = 0; found < 3; ++i)
                if (text[i] == userTextStart || text[i] == userTextEnd)
                    user = text[i] == userTextStart;
                else
                    ++found;
            out += ',';
        } else if (c == userTextStart || c == userTextEnd) {
            user = c == userTextStart;
            ++i;
        } else if (c == '%' && !user && startsWithIgnoringCase(text, i, polygonMarker)) {
            polygonAndCommaRules(polygon, {}, true, out); // the polygon gets the comma rules
            i += polygonMarker.size();
        } else {
            out += c;
            ++i;
        }
    }
}

} // namespace

void finishLine(std::string_view line, const std::string& polygon, std::string& out) {
    std::string staged;
    staged.reserve(line.size());
    frameAndBraceRules(line, staged);
    polygonAndCommaRules(staged, polygon, false, out);
}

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
    // finished at once.
    result.text.reserve(buffer.text().size() + polygonLabel.size());
    finishLine(buffer.text(), polygonLabel, result.text);
    result.polygonLabel = std::move(polygonLabel);
    return result;
}

std::vector<std::string> FinishedCode::lines() const {
    return splitLines(text);
}

} // namespace grafolin
