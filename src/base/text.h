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

// Text the user typed travels through the code buffer between two marks,
// so that the finishing pass changes in it only what it must: the commas.
// Empty text is left unmarked.
inline constexpr char userTextStart = '\x02';
inline constexpr char userTextEnd = '\x03';

// User text as typed, marked; a comma in it is a decimal comma (values).
std::string asTyped(std::string_view text);
// User text, marked, with each comma as "|||" so that it stays a comma.
std::string userText(std::string_view text);

} // namespace grafolin
