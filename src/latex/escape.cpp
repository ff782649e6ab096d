/*
 * Escapes LaTeX's ten special characters and undoes that escaping. escapeLatex replaces each
 * special character with its entry in the table below. unescapeLatex scans left to right and, at
 * each position, replaces the first entry in table order that matches there, so "50\%" turns back
 * into "50%".
 */
#include "latex/escape.h"

#include <array>
#include <utility>

namespace grafolin {

namespace {

constexpr std::array<std::pair<char, std::string_view>, 10> escapes = {{
    {'\\', "\\textbackslash{}"},
    {'{', "\\{"},
    {'}', "\\}"},
    {'$', "\\$"},
    {'&', "\\&"},
    {'#', "\\#"},
    {'^', "\\textasciicircum{}"},
    {'_', "\\_"},
    {'%', "\\%"},
    {'~', "\\textasciitilde{}"},
}};

} // namespace

std::string escapeLatex(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        bool special = false;
        for (const auto& [character, escaped] : escapes)
            if (c == character) {
                out += escaped;
                special = true;
                break;
            }
        if (!special)
            out += c;
    }
    return out;
}

std::string unescapeLatex(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const auto& [character, escaped] : escapes)
            if (text.substr(i, escaped.size()) == escaped) {
                out += character;
                i += escaped.size();
                matched = true;
                break;
            }
        // Text that matches no entry is copied one character at a time.
        if (!matched)
            out += text[i++];
    }
    return out;
}

} // namespace grafolin
