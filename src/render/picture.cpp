/*
 * Turns LaTeX code into a preview PNG or an exported picture by running latex, dvips, ghostscript
 * and pdftocairo inside a private temporary folder. compile frames a fragment into a complete
 * document, writes doc.tex, uses a cached preamble format where it can, and runs latex and then
 * dvips to get doc.ps. previewPage rasterises that page. exportPicture measures what is drawn,
 * cuts a PDF with a 1 mm margin and converts it to the chosen format. Every program goes through
 * run with the same environment, time limit and cancellation, and interrupted turns timeouts,
 * cancellation and programs that fail to start into PictureResult problems.
 */
#include "render/picture.h"

#include "render/process.h"

#include "base/text.h"
#include "latex/code_buffer.h"
#include "latex/preamble.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace grafolin {

// Shown whenever latex, dvips or gs is missing or a program cannot be started; it names the
// packages to install.
const char* const missingTexMessage =
    "Für Vorschau und Bilder fehlt TeX Live oder ghostscript. Bitte installieren: "
    "texlive-latex-recommended texlive-latex-extra texlive-pstricks texlive-science "
    "texlive-lang-german ghostscript poppler-utils";

namespace fs = std::filesystem;

namespace {

// A private folder for one run, removed with everything in it afterwards.
class TemporaryFolder {
public:
    // mkdtemp replaces the XXXXXX in place, hence the writable buffer; on failure m_path stays
    // empty, which compile reports and the destructor skips.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "grafolin-tex-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TemporaryFolder() {
        // Removal errors are dropped so the destructor never throws.
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    // Not copyable, since two copies would each remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The whole file as bytes; a missing or unreadable file yields an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True only if the file opened and all bytes were written.
bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

// A 64-bit FNV-1a hash as lowercase hex, used to name cached formats; equal text always gives the
// same name.
std::string hashHex(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ULL; // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char hex[17];
    // %016llx pads to 16 digits, e.g. 0xff becomes "00000000000000ff"; the 17th char holds the
    // terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

PictureResult failed(PictureResult::Problem problem, std::string message, int line = 0) {
    PictureResult result;
    result.problem = problem;
    result.message = std::move(message);
    result.line = line;
    return result;
}

// TeX, dvips and ghostscript each with the same confinement.
ProcessResult run(const std::string& folder, std::vector<std::string> argv,
                  const PictureSettings& settings) {
    ProcessRequest request;
    request.argv = std::move(argv);
    request.folder = folder;
    // The kpathsea settings "p" restrict which files TeX may read and write, and shell_escape f
    // keeps \write18 off.
    request.extraEnvironment = {{"openin_any", "p"}, {"openout_any", "p"}, {"shell_escape", "f"}};
    request.timeLimit = settings.timeLimit;
    request.cancel = settings.cancel;
    return runProcess(request);
}

// Gives a result only when the process did not simply exit; for Exited, whether it succeeded or
// not, the caller checks ok() itself.
std::optional<PictureResult> interrupted(const ProcessResult& process, const char* program,
                                         const PictureSettings& settings) {
    switch (process.end) {
    case ProcessResult::End::TimedOut:
        // The limit is divided by 1000 to print seconds, e.g. 30000 gives "30 s"; the remainder is
        // dropped.
        return failed(PictureResult::Problem::TimedOut,
                      std::string(program) + " brauchte länger als " +
                          std::to_string(settings.timeLimit.count() / 1000) +
                          " s und wurde abgebrochen (eine Schleife im Code?).");
    case ProcessResult::End::Cancelled:
        return failed(PictureResult::Problem::Cancelled, "Abgebrochen.");
    case ProcessResult::End::NotStarted:
        return failed(PictureResult::Problem::NoTex, missingTexMessage);
    case ProcessResult::End::Exited:
        break;
    }
    return std::nullopt;
}

// The first error of TeX's log: its message and the line of the code.
PictureResult texError(const fs::path& log) {
    // TeX begins an error with "! " and names the source line as "l.<number>"; only the first "! "
    // counts, and the first "l." after it ends the scan.
    std::istringstream lines(readFile(log));
    std::string line, message;
    int number = 0;
    while (std::getline(lines, line)) {
        if (message.empty() && line.rfind("! ", 0) == 0) {
            message = line.substr(2);
        } else if (!message.empty() && line.rfind("l.", 0) == 0) {
            // atoi reads the leading digits, e.g. "l.42 \foo" gives 42.
            number = std::atoi(line.c_str() + 2);
            break;
        }
    }
    // Without a "! " line a general message is used and the line stays 0.
    if (message.empty())
        message = "LaTeX hat das Diagramm nicht übersetzt.";
    // TeX writes Latin-1 text of the document into its messages.
    return failed(PictureResult::Problem::TexError,
                  "LaTeX-Fehler" + (number > 0 ? " in Zeile " + std::to_string(number) : "") +
                      ": " + utf8FromLatin1(message),
                  number);
}

// Order: the explicit setting, $XDG_CACHE_HOME/grafolin, $HOME/.cache/grafolin, then the temp
// folder; an empty variable counts as unset.
std::string cacheFolderOf(const PictureSettings& settings) {
    if (!settings.cacheFolder.empty())
        return settings.cacheFolder;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/grafolin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/grafolin";
    return (fs::temp_directory_path() / "grafolin-cache").string();
}

// What changes when TeX Live changes: its version and its LaTeX format.
const std::string& texIdentity(const std::string& folder, const PictureSettings& settings) {
    // Static, so this runs on the first call only, with that call's folder and settings. The
    // format's path and modification time are added so that a rebuilt format changes the identity
    // even when the version text does not.
    static const std::string identity = [&] {
        std::string id = run(folder, {"latex", "--version"}, settings).output;
        const ProcessResult format =
            run(folder, {"kpsewhich", "-engine=pdftex", "latex.fmt"}, settings);
        std::string path = format.output;
        // kpsewhich ends its output with a line break that is not part of the path.
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
            path.pop_back();
        std::error_code error;
        const auto time = fs::last_write_time(path, error);
        // If the format file cannot be found, the version text alone identifies TeX.
        if (!error)
            id += path + std::to_string(time.time_since_epoch().count());
        return id;
    }();
    return identity;
}

// The format of the document's preamble, built once and kept in the cache;
// linked into the run's folder, as TeX reads only there. Empty where none
// can be had: the document is then compiled as it is.
std::string formatFor(const std::string& document, const std::string& folder,
                      const PictureSettings& settings) {
    // Everything before \begin{document} is the preamble that goes into the format.
    const std::size_t begin = document.find("\\begin{document}");
    if (!settings.useFormat || begin == std::string::npos)
        return {};
    // The name depends on the TeX identity and the preamble text, so a new preamble or TeX Live
    // gets a new file instead of reusing a stale one.
    const std::string name =
        "grafolin-" + hashHex(texIdentity(folder, settings) + document.substr(0, begin));
    const fs::path cached = fs::path(cacheFolderOf(settings)) / (name + ".fmt");
    std::error_code error;
    if (!fs::exists(cached, error)) {
        const fs::path building = fs::path(folder) / "format";
        // A subfolder keeps the format build's files apart from doc.*.
        fs::create_directory(building, error);
        if (!writeFile(building / "preamble.tex", document))
            return {};
        // mylatexformat.ltx dumps the preamble of preamble.tex into a format named by -jobname,
        // starting from the LaTeX format given by &latex.
        const ProcessResult made =
            run(building.string(),
                {"latex", "-ini", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                 "-jobname=" + name, "&latex", "mylatexformat.ltx", "preamble.tex"},
                settings);
        // Any failure here falls back to compiling without a format.
        if (!made.ok())
            return {};
        fs::create_directories(cached.parent_path(), error);
        // The copy gets a name with the process id and is then renamed, so another run reading the
        // cache never meets a half-written format.
        const fs::path partial = cached.string() + "." + std::to_string(::getpid());
        fs::copy_file(building / (name + ".fmt"), partial, fs::copy_options::overwrite_existing,
                      error);
        if (error)
            return {};
        fs::rename(partial, cached, error);
        if (error)
            return {};
    }
    // If the link cannot be made, the empty name makes compile run without a format.
    fs::create_symlink(cached, fs::path(folder) / (name + ".fmt"), error);
    return error ? std::string() : name;
}

// The document to PostScript in `folder`: doc.ps, or what went wrong.
std::optional<PictureResult> compile(const std::string& code, const std::string& folder,
                                     const PictureSettings& settings) {
    // The temporary folder could not be created.
    if (folder.empty())
        return failed(PictureResult::Problem::Failed,
                      "Kein temporärer Ordner für die Übersetzung.");
    // Checked before any run, so missing tools give the install message instead of a process
    // error.
    if (!programAvailable("latex") || !programAvailable("dvips") || !programAvailable("gs"))
        return failed(PictureResult::Problem::NoTex, missingTexMessage);
    const std::string document = pictureDocument(code);
    // A UTF-8 preamble wants UTF-8 bytes; the code is held as Latin-1.
    const bool utf8 = document.find("\\usepackage[utf8]{inputenc}") != std::string::npos;
    if (!writeFile(fs::path(folder) / "doc.tex", utf8 ? utf8FromLatin1(document) : document))
        return failed(PictureResult::Problem::Failed,
                      "Die Datei doc.tex kann nicht erstellt werden.");
    std::vector<std::string> latex = {"latex", "-no-shell-escape", "-interaction=nonstopmode",
                                      "-halt-on-error"};
    // With a format latex no longer processes the preamble; -fmt finds the file linked into the
    // folder.
    if (const std::string format = formatFor(document, folder, settings); !format.empty())
        latex.push_back("-fmt=" + format);
    latex.push_back("doc.tex");
    const ProcessResult tex = run(folder, latex, settings);
    if (auto stop = interrupted(tex, "LaTeX", settings))
        return stop;
    if (!tex.ok()) {
        PictureResult error = texError(fs::path(folder) / "doc.log");
        // The line in the code as given, not in the frame around a fragment.
        const int frameLines = linesBeforeCode(code);
        if (error.line > frameLines)
            error.line -= frameLines;
        return error;
    }
    const ProcessResult dvips = run(folder, {"dvips", "-q", "doc.dvi", "-o", "doc.ps"}, settings);
    if (auto stop = interrupted(dvips, "dvips", settings))
        return stop;
    if (!dvips.ok())
        return failed(PictureResult::Problem::Failed, "dvips: " + dvips.output);
    return std::nullopt;
}

// Shared ghostscript options: -dSAFER restricts file access, batch mode without pauses, and only
// page 1 is processed; the caller's options follow, the input file last.
std::vector<std::string> ghostscript(std::initializer_list<std::string> options) {
    std::vector<std::string> argv = {"gs",
                                     "-q",
                                     "-dSAFER",
                                     "-dBATCH",
                                     "-dNOPAUSE",
                                     "-dALLOWPSTRANSPARENCY",
                                     "-dFirstPage=1",
                                     "-dLastPage=1"};
    argv.insert(argv.end(), options);
    return argv;
}

// Runs one conversion step; step names the program in its messages.
std::optional<PictureResult> produce(const std::string& folder, std::vector<std::string> argv,
                                     const PictureSettings& settings, const char* step) {
    const ProcessResult made = run(folder, std::move(argv), settings);
    if (auto stop = interrupted(made, step, settings))
        return stop;
    if (!made.ok())
        return failed(PictureResult::Problem::Failed, std::string(step) + ": " + made.output);
    return std::nullopt;
}

} // namespace

// How many lines the frame puts before the code, used to map TeX's line numbers back; a complete
// document is not framed, so 0.
int linesBeforeCode(const std::string& latin1Code) {
    if (latin1Code.find("\\documentclass") != std::string::npos)
        return 0;
    const std::string frame = pictureDocument("");
    return static_cast<int>(std::count(frame.begin(), frame.end(), '\n')) - 2;
}

// The suffix after the last dot, in any case, e.g. "Bild.PNG" gives Png; no dot, a dot only in a
// folder name like "a.b/c", or an unknown suffix gives nullopt.
std::optional<PictureFormat> pictureFormatOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    std::string suffix = path.substr(dot + 1);
    for (auto& c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (suffix == "pdf")
        return PictureFormat::Pdf;
    if (suffix == "png")
        return PictureFormat::Png;
    if (suffix == "svg")
        return PictureFormat::Svg;
    if (suffix == "eps")
        return PictureFormat::Eps;
    return std::nullopt;
}

std::string pictureDocument(const std::string& latin1Code) {
    std::string document;
    if (latin1Code.find("\\documentclass") == std::string::npos) {
        // The frame of a complete document, as Grafolin writes it.
        LineBuffer frame;
        FrameOptions options;
        options.figureEnvironment = false;
        WriteDocumentHead(frame, options);
        // The head goes through finishingPass like Grafolin's own output, then the code and
        // \end{document} follow.
        document = finishingPass(frame, "").text + latin1Code + "\n\\end{document}\n";
    } else {
        document = latin1Code;
    }
    // No page number: the picture is what is drawn, nothing else.
    const std::size_t begin = document.find("\\begin{document}");
    // 16 is the length of "\begin{document}", so the commands land right after it.
    if (begin != std::string::npos)
        document.insert(begin + 16, "\\pagestyle{empty}\\thispagestyle{empty}");
    return document;
}

PictureResult previewPage(const std::string& latin1Code, const PictureSettings& settings) {
    // Each call gets its own folder, removed with its files when the function returns.
    const TemporaryFolder folder;
    if (auto stop = compile(latin1Code, folder.path(), settings))
        return *stop;
    if (auto stop = produce(folder.path(),
                            ghostscript({"-sDEVICE=png16m", "-r" + std::to_string(settings.dpi),
                                         "-dTextAlphaBits=4", "-dGraphicsAlphaBits=4",
                                         "-sOutputFile=page.png", "doc.ps"}),
                            settings, "ghostscript"))
        return *stop;
    PictureResult result;
    // Empty if ghostscript wrote no page.png.
    result.bytes = readFile(fs::path(folder.path()) / "page.png");
    return result;
}

PictureResult exportPicture(const std::string& latin1Code, PictureFormat format,
                            const PictureSettings& settings) {
    const TemporaryFolder folder;
    if (auto stop = compile(latin1Code, folder.path(), settings))
        return *stop;
    // What is drawn, labels and captions outside the picture's box included.
    const ProcessResult box =
        run(folder.path(), ghostscript({"-sDEVICE=bbox", "doc.ps"}), settings);
    if (auto stop = interrupted(box, "ghostscript", settings))
        return *stop;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const std::size_t at = box.output.find("%%HiResBoundingBox:");
    // "%%%%" in the sscanf format matches a literal "%%"; fewer than four numbers, as when nothing
    // is drawn, counts as empty.
    if (at == std::string::npos ||
        std::sscanf(box.output.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1,
                    &y1) != 4)
        return failed(PictureResult::Problem::Failed, "Das Diagramm ist leer.");
    // 72 points per inch divided by 25.4 mm per inch, about 2.835 pt.
    constexpr double margin = 72.0 / 25.4; // 1 mm in points
    const auto points = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return std::string(text);
    };
    // The page is the box plus a margin on each side, and PageOffset moves the box's lower left
    // corner to (margin, margin). Example: box 100 200 300 250 gives a page of 205.669 × 55.669 pt
    // and an offset of -97.165 -197.165.
    if (auto stop =
            produce(folder.path(),
                    ghostscript({"-sDEVICE=pdfwrite", "-dAutoRotatePages=/None", "-dFIXEDMEDIA",
                                 "-dDEVICEWIDTHPOINTS=" + points(x1 - x0 + 2 * margin),
                                 "-dDEVICEHEIGHTPOINTS=" + points(y1 - y0 + 2 * margin),
                                 "-sOutputFile=cut.pdf", "-c",
                                 "<</PageOffset [" + points(margin - x0) + " " +
                                     points(margin - y0) + "]>> setpagedevice",
                                 "-f", "doc.ps"}),
                    settings, "ghostscript"))
        return *stop;
    std::string output = "cut.pdf";
    std::optional<PictureResult> stop;
    // PDF is the cut itself; the other formats are converted from cut.pdf, so all share the same
    // cut.
    switch (format) {
    case PictureFormat::Pdf:
        break;
    case PictureFormat::Png:
        output = "cut.png";
        stop = produce(folder.path(),
                       ghostscript({"-sDEVICE=png16m", "-r" + std::to_string(settings.dpi),
                                    "-dTextAlphaBits=4", "-dGraphicsAlphaBits=4",
                                    "-sOutputFile=cut.png", "cut.pdf"}),
                       settings, "ghostscript");
        break;
    case PictureFormat::Svg:
        output = "cut.svg";
        stop = produce(folder.path(), {"pdftocairo", "-svg", "cut.pdf", "cut.svg"}, settings,
                       "pdftocairo");
        break;
    case PictureFormat::Eps:
        output = "cut.eps";
        stop = produce(folder.path(),
                       ghostscript({"-sDEVICE=eps2write", "-sOutputFile=cut.eps", "cut.pdf"}),
                       settings, "ghostscript");
        break;
    }
    if (stop)
        return *stop;
    PictureResult result;
    result.bytes = readFile(fs::path(folder.path()) / output);
    // Also catches a conversion that exits normally but writes nothing.
    if (result.bytes.empty())
        return failed(PictureResult::Problem::Failed, "Das Bild ist leer geblieben.");
    return result;
}

} // namespace grafolin
