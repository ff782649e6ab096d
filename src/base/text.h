#pragma once
// Small text helpers shared by every part of the program. Core text is std::string holding
// Latin-1 bytes; literals in the sources are UTF-8 and pass through latin1().

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// What becomes of a character that Latin-1 cannot hold.
enum class Unmappable { Question, Drop };

// UTF-8 to Latin-1; characters outside Latin-1 become '?' or are left out.
std::string latin1(std::string_view utf8, Unmappable unmappable = Unmappable::Question);
std::string utf8FromLatin1(std::string_view latin1Text);
// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view text);

// Replaces every occurrence scanning once from left to right, continuing
// after each replaced occurrence; ASCII letters match ignoring case.
std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// A comma inside user text travels through the code as "|||".
inline std::string userText(std::string_view text) {
    return replaceAll(text, ",", "|||");
}

} // namespace grafolin
