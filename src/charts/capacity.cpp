// What LaTeX can set: the limits named in charts/generator.h, found by
// compiling ever larger charts with TeX Live's default memory.

#include "base/errors.h"
#include "base/text.h"
#include "charts/generator.h"
#include "latex/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace grafolin {

namespace {

// This is the largest width or height in cm allowed for the bounds that pictureLine records.
constexpr Real mostCm = 575;
// This is the most empty lines allowed between the begin and end markers of the picture.
constexpr std::size_t mostEmptyLines = 1000;
// This is the most parts allowed in the estimate that weighs points and cells.
constexpr std::size_t mostParts = 10000;

// Builds one GrafolinError from a fixed opening, the finding and the help text, and throws it.
[[noreturn]] void tooMany(const std::string& what, const std::string& help) {
    throw GrafolinError(latin1("Das Diagramm ist zu groß für LaTeX: ") + what + " " + help);
}

} // namespace

// The checks run in the order width, height, empty lines, parts. The first limit exceeded throws,
// so the message names only that one; when everything fits, the function just returns.
void requireTexCapacity(const ChartCode& code) {
    const PictureBounds& p = code.picture;
    const auto cm = [](Real size) {
        return formatGeneral(round2(size)) + " cm";
    };
    if (p.x1 - p.x0 > mostCm)
        tooMany(latin1("Es wäre ") + cm(p.x1 - p.x0) +
                    latin1(" breit, TeX kann höchstens 575 cm darstellen."),
                latin1("Weniger Zeilen, schmalere Balken oder kleinere Abstände helfen."));
    if (p.y1 - p.y0 > mostCm)
        tooMany(latin1("Es wäre ") + cm(p.y1 - p.y0) +
                    latin1(" hoch, TeX kann höchstens 575 cm darstellen."),
                latin1("Eine kleinere Höhe hilft."));

    // Inside the picture: its empty lines, and its parts: each drawing
    // command, and each point of a long line and each cell of the exported
    // table at five twelfths of one.
    const std::string& text = code.buffer.text();
    const std::size_t begin = text.find("\\begin{pspicture}");
    const std::size_t end = text.find("\\end{pspicture}");
    // Without both markers in this order, only the two size checks apply.
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return;
    std::size_t emptyLines = 0, commands = 0, points = 0, cells = 0;
    // Lines before the end marker count toward the picture, and lines from it on toward the
    // exported table. The loop stops once next + 1 passes the end of the text.
    for (std::size_t at = begin; at < text.size();) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(text.data() + at, '\n', text.size() - at));
        const std::size_t next =
            lineEnd ? static_cast<std::size_t>(lineEnd - text.data()) : text.size();
        const std::string_view line(text.data() + at, next - at);
        // The begin line itself counts as one command; its two "(" add no points.
        if (at < end) {
            if (line.empty()) {
                ++emptyLines;
            } else if (line[0] == '\\') {
                ++commands;
                const auto opening =
                    static_cast<std::size_t>(std::count(line.begin(), line.end(), '('));
                // Each "(" after the first two counts as one point: a polygon line with four
                // corners gives 2.
                points += opening > 2 ? opening - 2 : 0;
            }
        } else if (line.size() >= 2 && line.substr(line.size() - 2) == "\\\\") {
            // A table row has one cell more than its ampersands: "a & b & c \\" gives 3.
            cells += 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '&'));
        }
        at = next + 1;
    }
    if (emptyLines > mostEmptyLines)
        tooMany(latin1("Sein Code hätte ") + std::to_string(emptyLines) +
                    latin1(" Leerzeilen im Bild, PSTricks verträgt höchstens ") +
                    std::to_string(mostEmptyLines) +
                    latin1(" (etwa 330 Balken oder Kuchenstücke)."),
                latin1("Weniger Zeilen oder Reihen helfen."));
    // Points and cells each weigh five twelfths of a command, and integer division rounds down.
    // Example: 4000 commands, 9000 points and 3600 cells give 4000 + 12600 * 5 / 12 = 9250 parts,
    // which passes.
    const std::size_t parts = commands + (points + cells) * 5 / 12;
    if (parts > mostParts)
        tooMany(latin1("Es hätte etwa ") + std::to_string(parts) +
                    latin1(" Teile, TeX hat Speicher für etwa ") + std::to_string(mostParts) + ".",
                latin1("Weniger Zeilen oder Reihen, keine Werte an den Punkten oder keine "
                       "exportierte Tabelle helfen."));
}

} // namespace grafolin
