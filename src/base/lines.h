#pragma once
// Lines of text as every file of Grafolin holds them: read with any line
// break, written with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// Splits content into lines at CR LF, LF or CR; one line break at the end
// makes no extra line.
std::vector<std::string> splitLines(std::string_view content);

// Joins lines, each ended by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);
// Joins lines, each ended by LF.
std::string joinLinesLf(const std::vector<std::string>& lines);

// The text with every line ended by CR LF, whatever ended it before (CR LF,
// LF or CR, or nothing at the very end): joinLinesCrLf(splitLines(text)) in
// one pass.
std::string toCrLf(std::string_view text);

} // namespace grafolin
