/*
 * Splits text into lines at any kind of break and writes lines back out with one fixed ending.
 * splitLines scans byte by byte. joinLines sizes its result exactly before appending. toCrLf and
 * writeCrLf share crLfPieces, which yields each line's text and then a CR LF piece: the first
 * gathers the pieces into one string, the second flushes them through a 64 KiB buffer.
 */
#include "base/lines.h"

#include <cstring>
#include <ostream>

namespace grafolin {

std::vector<std::string> LineBuffer::lines() const {
    return splitLines(m_text);
}

// Example: "a\r\nb\rc\n" gives "a", "b", "c", and "a\n\n" gives "a" and "". The break after an
// empty line still ends that line, and empty content gives an empty vector.
std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(content.substr(start, i - start));
        // CR followed directly by LF is one break; without skipping the LF it would end an extra
        // empty line.
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // When start equals the size, the text ended in a break and nothing is added.
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

namespace {

std::string joinLines(const std::vector<std::string>& lines, std::string_view end) {
    // The exact final size is known up front, so the one reserve avoids any regrowth.
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + end.size();
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += end;
    }
    return out;
}

} // namespace

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    return joinLines(lines, "\r\n");
}

std::string joinLinesLf(const std::vector<std::string>& lines) {
    return joinLines(lines, "\n");
}

namespace {

// Calls `piece` with the text's pieces in order, every line ended by CR LF.
template <typename Piece> void crLfPieces(std::string_view text, Piece&& piece) {
    std::size_t start = 0;
    while (start < text.size()) {
        // Lines end mostly in LF; look for the next end of either kind.
        const char* from = text.data() + start;
        // CR is searched only before the next LF, so a nearer CR ends the line first: for "a\rb\n"
        // the piece is "a".
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', text.size() - start));
        std::size_t end = lf ? static_cast<std::size_t>(lf - text.data()) : text.size();
        if (const auto* cr = static_cast<const char*>(std::memchr(from, '\r', end - start)))
            end = static_cast<std::size_t>(cr - text.data());
        piece(text.substr(start, end - start));
        piece(std::string_view("\r\n"));
        // A CR LF pair is consumed as one break. A missing break at the very end still gets CR LF,
        // since every piece is followed by one.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

} // namespace

std::string toCrLf(std::string_view text) {
    std::string out;
    // The spare sixteenth allows for breaks that grow from one byte to two.
    out.reserve(text.size() + text.size() / 16 + 2);
    crLfPieces(text, [&out](std::string_view piece) { out.append(piece); });
    return out;
}

void writeCrLf(std::ostream& out, std::string_view text) {
    // Gathered in a small buffer: few writes, and no second copy of the text.
    std::string chunk;
    chunk.reserve(1 << 16);
    crLfPieces(text, [&](std::string_view piece) {
        // The chunk is flushed before a piece would overflow its capacity; a piece larger than the
        // whole capacity is appended after the flush, and the string grows.
        if (chunk.size() + piece.size() > chunk.capacity()) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
        chunk.append(piece);
    });
    // The pieces still held after the last line are written here.
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

} // namespace grafolin
