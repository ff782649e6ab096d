/*
 * Converts text between UTF-8 and Latin-1, tests whether bytes are well-formed UTF-8, replaces
 * substrings, and wraps text the user typed in the two marks. latin1 decodes only two-byte
 * sequences, the only ones whose values can reach 0xFF; every other non-ASCII sequence becomes one
 * unmappable character. utf8FromLatin1 writes each byte from 0x80 up as two bytes. replaceAll and
 * replaceAllIgnoreCase both run replaceScan, which jumps between candidate first characters and
 * checks each one with matchesAt. userText runs replaceAll before asTyped.
 */
#include "base/text.h"

#include <cctype>

namespace grafolin {

std::string latin1(std::string_view utf8, Unmappable unmappable) {
    // Under Drop the lambda adds nothing, so the character simply vanishes.
    const auto unmapped = [&](std::string& out) {
        if (unmappable == Unmappable::Question)
            out += '?';
    };
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Example: C3 A4 gives (3 << 6) | 0x24 = 0xE4, a single Latin-1 byte; C5 93 gives
            // 0x153, which is above 0xFF and so unmappable.
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (code < 0x100)
                out += static_cast<char>(code);
            else
                unmapped(out);
            ++i;
        } else {
            // Longer sequences lie outside Latin-1: skip their continuation bytes.
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
                ++i;
            unmapped(out);
        }
    }
    return out;
}

std::string utf8FromLatin1(std::string_view latin1Text) {
    std::string out;
    out.reserve(latin1Text.size());
    for (const char ch : latin1Text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Example: 0xE4 becomes 0xC3 0xA4.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The leads 0xC0 and 0xC1 could only encode values below 0x80, which is why two-byte
        // overlongs need no later check. Leads from 0xF5 up start values beyond U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07u;
        } else {
            return false;
        }
        // The lead needs `more` bytes after it, so index i + more must still lie inside the text.
        if (i + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

namespace {

bool matchesAt(std::string_view text, std::size_t pos, std::string_view pattern, bool ignoreCase) {
    // A pattern that would run past the end cannot match there.
    if (pos + pattern.size() > text.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const auto a = static_cast<unsigned char>(text[pos + k]);
        const auto b = static_cast<unsigned char>(pattern[k]);
        if (a == b)
            continue;
        // Bytes from 0x80 up match only when they are equal; ASCII bytes are compared through
        // tolower.
        if (!ignoreCase || a >= 0x80 || b >= 0x80 || std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

std::string replaceScan(std::string_view text, std::string_view from, std::string_view to,
                        bool ignoreCase) {
    // An empty pattern would match at every position, so the text is returned unchanged.
    if (from.empty())
        return std::string(text);
    // Only positions that start with the pattern's first character (in
    // either case) can match; jump from one to the next.
    const auto first = static_cast<unsigned char>(from[0]);
    // starts is read as a C string, so its zeros end it: it holds one candidate character, or both
    // cases of an ASCII letter when case is ignored.
    char starts[3] = {static_cast<char>(first), 0, 0};
    if (ignoreCase && first < 0x80 && std::isalpha(first)) {
        starts[0] = static_cast<char>(std::tolower(first));
        starts[1] = static_cast<char>(std::toupper(first));
    }
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    std::size_t i = text.find_first_of(starts, 0);
    while (i != std::string_view::npos) {
        if (matchesAt(text, i, from, ignoreCase)) {
            out.append(text, done, i - done);
            out += to;
            // Scanning resumes after the replaced text, so occurrences never overlap: replacing
            // "aa" by "X" turns "aaa" into "Xa".
            done = i + from.size();
            i = text.find_first_of(starts, done);
        } else {
            i = text.find_first_of(starts, i + 1);
        }
    }
    // This appends the text after the last occurrence, or the whole text when nothing matched.
    out.append(text, done, std::string_view::npos);
    return out;
}

} // namespace

std::string replaceAllIgnoreCase(std::string_view text, std::string_view from,
                                 std::string_view to) {
    return replaceScan(text, from, to, true);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return replaceScan(text, from, to, false);
}

std::string asTyped(std::string_view text) {
    if (text.empty())
        return {};
    std::string out;
    out.reserve(text.size() + 2);
    out += userTextStart;
    // Marks already inside the text are dropped, so the pair added here is the only one: "a",
    // start mark, "b" becomes start mark, "ab", end mark.
    for (const char c : text)
        if (c != userTextStart && c != userTextEnd)
            out += c;
    out += userTextEnd;
    return out;
}

std::string userText(std::string_view text) {
    // Example: "1,5" becomes start mark, "1|||5", end mark.
    return asTyped(replaceAll(text, ",", "|||"));
}

} // namespace grafolin
