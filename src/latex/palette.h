#pragma once
// Colour schemes and the style palette `schraffur`: one PSTricks option
// string per series (or pie slice), used cyclically by the generators.

#include "latex/chart_tab.h"

#include <string>
#include <vector>

namespace grafolin {

// The entries of the list `farben`, in order.
const std::vector<std::string>& colourSchemeNames();

// Fills the palette for the scheme with index `farben`, cut to the entries
// the chart on `tab` can use with the given table size.
std::vector<std::string> LoadStylePalette(int farben, ChartTab tab, int rowCount, int colCount);

// The palette with its current position, as the generators step through it.
class StyleCursor {
public:
    explicit StyleCursor(const std::vector<std::string>& palette) : m_palette(palette) {}
    const std::string& current() const;
    void advance();

private:
    const std::vector<std::string>& m_palette;
    std::size_t m_position = 0;
};

// The colour name after the first "@@@fillcolor=" (at most 10 characters);
// without one, characters 13 to 22 of the style. "white" where this would
// leave no colour, since LaTeX stops at an option without a value.
std::string fillColourOf(const std::string& style);

} // namespace grafolin
