#pragma once
// Text that is not LaTeX source, written so that it prints as it reads: a
// chart name the program takes from a file name, for example.

#include <string>
#include <string_view>

namespace grafolin {

// Escapes the LaTeX special characters \ { } $ & # ^ _ % ~ (Latin-1 text).
std::string escapeLatex(std::string_view text);
// The text escapeLatex was given, for text that it wrote.
std::string unescapeLatex(std::string_view text);

} // namespace grafolin
