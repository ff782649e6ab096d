#pragma once
// What "Latex-Code" shows of the memo. A text editor lays out a line as a
// whole and keeps every line it holds, so a line of megabytes or a text of
// hundreds of megabytes would stop the window for seconds. Such text is
// shown cut, read-only, with a note; the Form keeps the whole text, which
// the clipboard and the export get.

#include <cstring>
#include <string>
#include <string_view>

namespace grafolin {

struct MemoDisplay {
    std::string text; // Latin-1, what the view shows
    bool cut = false; // whether it is less than the memo holds
};

inline MemoDisplay memoDisplay(std::string_view text, std::size_t maxBytes = 32u << 20,
                               std::size_t maxLine = 100000) {
    MemoDisplay shown;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto* lf =
            static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
        const std::size_t end = lf ? static_cast<std::size_t>(lf - text.data()) : text.size();
        if (shown.text.size() + (end - start) > maxBytes) {
            shown.cut = true;
            break;
        }
        if (end - start > maxLine) {
            shown.text.append(text, start, maxLine);
            shown.text += " ...";
            shown.cut = true;
        } else {
            shown.text.append(text, start, end - start);
        }
        if (lf)
            shown.text += '\n';
        start = end + 1;
    }
    if (!shown.cut) {
        shown.text.assign(text);
        return shown;
    }
    shown.text += "\n% --- Gek\xFCrzt: Diese Ansicht zeigt nur einen Teil. Die Zwischenablage und "
                  "\"Latex-Datei exportieren\" enthalten den ganzen Text. ---\n";
    return shown;
}

} // namespace grafolin
