/*
 * Turns a colour-scheme index into the option strings that style each series or pie slice.
 * schemeEntries holds the fixed entries of each scheme, LoadStylePalette cuts them to as many
 * series or slices as the table has and, on the point tab, turns fill colours into line colours;
 * StyleCursor then steps through the result and wraps around. Inside an entry the options are
 * joined by "@@@", which fillColourOf searches for.
 */
#include "latex/palette.h"

#include "base/text.h"

namespace grafolin {

// Built once; the position of a name is the farben index that schemeEntries switches on, seven
// names for its cases 0 to 6.
const std::vector<std::string>& colourSchemeNames() {
    static const std::vector<std::string> names = {
        "mehrfarbig",       "einfarbig / grafisch",   "einfarbig / grau",    "einfarbig / rot",
        "einfarbig / blau", "zweifarbig / rot, blau", latin1("ohne Füllung")};
    return names;
}

namespace {

std::vector<std::string> schemeEntries(int farben, bool pointTab) {
    switch (farben) {
    case 0: {
        std::vector<std::string> entries;
        for (int i = 1; i <= 10; ++i)
            entries.push_back("fillstyle=solid@@@fillcolor=f" + std::to_string(i));
        return entries;
    }
    case 1:
        // Nine entries: each of three colours with solid, dotted and dashed lines, colour in the
        // outer loop, so the first three series are all black.
        if (pointTab) {
            std::vector<std::string> entries;
            for (const char* colour : {"black", "gray", "lightgray"})
                for (const char* style : {"solid", "dotted", "dashed"})
                    entries.push_back(std::string("linestyle=") + style + "@@@linecolor=" + colour);
            return entries;
        }
        return {"fillstyle=solid@@@fillcolor=lightgray", "fillstyle=solid@@@fillcolor=darkgray",
                "fillstyle=vlines@@@fillcolor=white",    "fillstyle=solid@@@fillcolor=gray",
                "fillstyle=solid@@@fillcolor=white",     "fillstyle=solid@@@fillcolor=black",
                "fillstyle=hlines@@@fillcolor=white",    "fillstyle=solid@@@fillcolor=gray",
                "fillstyle=solid@@@fillcolor=black",     "fillstyle=vlines@@@fillcolor=white"};
    case 2:
        return {"fillstyle=solid@@@fillcolor=lightgray"};
    case 3:
        return {"fillstyle=solid@@@fillcolor=red"};
    case 4:
        return {"fillstyle=solid@@@fillcolor=blue"};
    case 5:
        return {"fillstyle=solid@@@fillcolor=red", "fillstyle=solid@@@fillcolor=blue"};
    case 6:
        return {""};
    default:
        return {};
    }
}

} // namespace

std::vector<std::string> LoadStylePalette(int farben, ChartTab tab, int rowCount, int colCount) {
    const bool pointTab = tab == ChartTab::Punkt;
    std::vector<std::string> palette = schemeEntries(farben, pointTab);

    // Column 0 holds the row labels, so colCount - 1 is the number of series; a pie has one slice
    // per row instead. With colCount 4 the ten entries of scheme 0 shrink to three. A negative
    // limit leaves the list whole; a limit of 0 empties it.
    int limit = colCount - 1;
    if (tab == ChartTab::Balken3)
        limit = colCount - 3;
    if (tab == ChartTab::Kuchen)
        limit = rowCount - 1;
    while (limit >= 0 && static_cast<int>(palette.size()) > limit)
        palette.pop_back();

    // "fillstyle=solid@@@fillcolor=f1" becomes "fillstyle=solid@@@linecolor=f1".
    if (pointTab) {
        for (auto& entry : palette)
            entry = replaceAll(entry, "fillc", "linec");
    }
    return palette;
}

const std::string& StyleCursor::current() const {
    static const std::string none;
    // An empty palette yields a static empty string, so the returned reference stays valid.
    return m_palette.empty() ? none : m_palette[m_position];
}

void StyleCursor::advance() {
    if (m_palette.empty())
        return;
    // With three entries the position runs 0, 1, 2, 0, 1 and so on.
    m_position = m_position + 1 >= m_palette.size() ? 0 : m_position + 1;
}

std::string fillColourOf(const std::string& style) {
    static const std::string key = "@@@fillcolor=";
    const std::size_t at = style.find(key);
    std::string colour;
    // "fillstyle=solid@@@fillcolor=lightgray" gives "lightgray"; a longer name is cut to its first
    // 10 characters.
    if (at != std::string::npos)
        colour = style.substr(at + key.size(), 10);
    else if (style.size() >= 13)
        colour = style.substr(12, 10);
    return colour.empty() ? "white" : colour;
}

} // namespace grafolin
