#pragma once
// Lines of text as every file of Grafolin holds them: read with any line
// break, written with CR LF.

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// An ordered list of text lines that is only appended to, held as one text
// with each line ended by "\n": appending a line costs a copy of its bytes,
// and no line needs a string of its own.
class LineBuffer {
public:
    LineBuffer() = default;
    LineBuffer(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines)
            push_back(line);
    }

    void push_back(std::string_view line) {
        m_text.append(line);
        m_text += '\n';
        ++m_count;
    }
    void emplace_back() { push_back({}); }
    void emplace_back(std::string_view line) { push_back(line); }
    void clear() {
        m_text.clear();
        m_count = 0;
    }
    // Room for about `bytes` of text: growing a large text by doubling
    // would copy it again and again.
    void reserve(std::size_t bytes) { m_text.reserve(bytes); }

    std::size_t size() const { return m_count; }
    const std::string& text() const { return m_text; }
    std::vector<std::string> lines() const;

private:
    std::string m_text;
    std::size_t m_count = 0;
};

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
// The same, written to `out` piece by piece instead of built as a whole.
void writeCrLf(std::ostream& out, std::string_view text);

} // namespace grafolin
