#pragma once
// From generated code to a picture: the preview of the window and the
// picture export of the window and of `grafolin generate --output x.pdf`.
//
//   code --(frame)--> document --latex--> DVI --dvips--> PostScript
//        --ghostscript--> page image (preview)
//        --ghostscript bbox, pdfwrite--> PDF cut to what is drawn
//        --> PNG (ghostscript), SVG (pdftocairo), EPS (ghostscript)
//
// LaTeX runs with a format of the fixed preamble, built once and kept in the
// user's cache folder (rebuilt when TeX Live or the preamble changes). Every
// run happens in a private temporary folder that is removed afterwards,
// without shell escape, reading and writing only there, and ends after a
// time limit with its whole process group. Plain POSIX, no Qt.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace grafolin {

enum class PictureFormat { Pdf, Png, Svg, Eps };

// The format a file name asks for by its suffix (letter case ignored).
std::optional<PictureFormat> pictureFormatOf(const std::string& path);

struct PictureSettings {
    std::string cacheFolder; // empty: $XDG_CACHE_HOME/grafolin or ~/.cache/grafolin
    bool useFormat = true;   // the cached format of the preamble
    std::chrono::milliseconds timeLimit{10000}; // for each program
    const std::atomic<bool>* cancel = nullptr;  // a newer request cancels this one
    int dpi = 300;                              // for PNG and the preview
};

struct PictureResult {
    enum class Problem { None, NoTex, TexError, TimedOut, Cancelled, Failed };
    Problem problem = Problem::None;
    std::string bytes;   // the picture: PNG, PDF, SVG or EPS
    std::string message; // UTF-8, German, when there is a problem
    int line = 0;        // the line of the code that TeX stopped at, if known
    bool ok() const { return problem == Problem::None; }
};

// The document a picture is made from: complete code as it is, a fragment in
// the complete-document frame. Latin-1.
std::string pictureDocument(const std::string& latin1Code);
// How many lines of that document stand before the code.
int linesBeforeCode(const std::string& latin1Code);

// The page with the chart as a PNG image, for the preview.
PictureResult previewPage(const std::string& latin1Code, const PictureSettings& settings);

// The chart as a picture file, cut to everything drawn with a margin of 1 mm.
PictureResult exportPicture(const std::string& latin1Code, PictureFormat format,
                            const PictureSettings& settings);

// What to install when TeX Live or ghostscript is missing.
extern const char* const missingTexMessage;

} // namespace grafolin
