#pragma once
// Small text helpers shared by the core. Core text is std::string holding
// Latin-1 bytes; literals in the sources are UTF-8 and pass through latin1().

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// UTF-8 to Latin-1; characters outside Latin-1 become '?'.
std::string latin1(std::string_view utf8);
std::string utf8FromLatin1(std::string_view latin1Text);

// Replaces every occurrence scanning once from left to right, continuing
// after each replaced occurrence; ASCII letters match ignoring case.
std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// A comma inside user text travels through the code as "|||".
inline std::string userText(std::string_view text) {
    return replaceAll(text, ",", "|||");
}

} // namespace grafolin
