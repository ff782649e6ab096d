/*
 * Implements the `generate` subcommand. runGenerateCommand first looks for --help, --output and
 * --dpi itself; generateCode then parses the other arguments and drives a Form in the window's
 * order: FormShow, load data or the example, click and hold the chart tab, apply each --set, press
 * generate. A CollectingSink stands in for message boxes, and its first error becomes status 1.
 * UsageError yields status 2, RefusedSetting status 1. runGenerateCommand writes the resulting
 * code with CR LF to standard output or a file, or turns it into a picture when the output suffix
 * asks for one.
 */
#include "app/generate_command.h"

#include "app/chart_tabs.h"
#include "app/control_table.h"
#include "app/form.h"
#include "base/lines.h"
#include "base/text.h"
#include "render/picture.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace grafolin {

namespace {

// The help text is split in two so that usage() can put the generated key lists between the parts.
const char* const usageHead =
    R"(Usage: grafolin generate CHART [--data FILE | --example] [--set KEY=VALUE]... [--output FILE]

Writes the LaTeX code of one chart, exactly as "Latex-Datei exportieren" would
save it right after pressing "Generieren!" in the window (Latin-1, CR LF).

CHART        Kuchen, Balken, Balken2, Balken3 or Punkt (letter case ignored).
             It stays the current chart tab for the whole run, also where a
             setting takes it out of the window's tab row.
--data FILE  load a data file as "Datei öffnen" does.
--example    load the example table as "Beispieldaten" does.
--set K=V    give the control K the value V as a user would, in the given
             order; every handler of the window runs:
)";

const char* const usageTail =
    R"(--output F   write to F instead of standard output. With the suffix .pdf,
             .png, .svg or .eps, F is the chart as a picture, cut to what is
             drawn (TeX Live, dvips and ghostscript do the work).
--dpi N      the resolution of a .png picture (300).

Steps, as in the window: start, load the data, show the chart tab, set the
controls, press "Generieren!".

Exit status: 0 written; 1 the generation failed, a setting was refused or TeX
stopped on the code (the message and line on standard error, nothing
written); 2 unknown chart, key or entry, a data file that cannot be read or
is empty, or no TeX Live for a picture.

Examples:
  grafolin generate Kuchen --data umsatz.txt --set Werte=absolut
  grafolin generate Balken --example --set orientierung=horizontal --output balken.tex
)";

// The keys of one group, wrapped as the help shows them.
std::string keyList(const std::string& heading, std::initializer_list<ControlKind> kinds) {
    // Key lines are wrapped at 78 columns and indented by 17 spaces, under a heading indented by
    // 15.
    constexpr std::size_t width = 78;
    const std::string indent(17, ' ');
    std::string out = std::string(15, ' ') + heading + "\n";
    std::string line = indent;
    for (const ControlInfo& info : controlTable()) {
        // Only controls marked generateKey and of one of the given kinds are listed, in
        // controlTable order.
        if (!info.generateKey || std::find(kinds.begin(), kinds.end(), info.kind) == kinds.end())
            continue;
        const std::string name = info.name;
        // A name goes to a new line only if the current line already holds one. Example: a
        // 70-character line and a 9-letter name give 70 + 1 + 9 = 80 > 78, so the name starts a
        // new line. A single name wider than the line still fits on its own line.
        if (line.size() > indent.size() && line.size() + 1 + name.size() > width) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + name;
    }
    return out + line + "\n";
}

std::string usage() {
    using K = ControlKind;
    return usageHead +
           keyList("edits (V as typed, decimal comma; the field is then left):",
                   {K::Edit, K::SizeBox}) +
           keyList("lists and radio groups (V is the entry's text as shown):",
                   {K::List, K::RadioGroup, K::MenuRadio}) +
           keyList("check boxes and menu check items (V is 1 or 0):", {K::Check, K::MenuCheck}) +
           usageTail;
}

// Collects what the Form reports instead of showing message boxes.
struct CollectingSink : ErrorSink {
    std::optional<std::string> error;
    std::vector<std::string> warnings;
    // Only the first error is kept, so messages from handlers that run afterwards do not replace
    // the cause.
    void showError(const std::string& utf8Message) override {
        if (!error)
            error = utf8Message;
    }
    void showWarning(const std::string& utf8Message) override { warnings.push_back(utf8Message); }
    // The command keeps the window's message and names the place below it.
    void showErrorAt(const std::string& utf8Place, const std::string& utf8Message) override {
        showError(utf8Message + "\n" + utf8Place);
    }
};

// Thrown for bad arguments; generateCode turns it into status 2.
struct UsageError {
    std::string text;
};

// A value the window would answer with its message box (status 1).
struct RefusedSetting {
    std::string text;
};

// Gives one control its value as a user of the window would.
void applySetting(Form& form, const std::string& key, const std::string& value) {
    const ControlInfo* info = findControl(key);
    if (!info || !info->generateKey)
        throw UsageError{"unknown key '" + key + "' (see grafolin generate --help)"};
    // GenerateResult::text is Latin-1, so the UTF-8 value is converted before it reaches the Form.
    const std::string text = latin1(value);
    // An empty size box is answered with the window's own message (status 1), and the Form is not
    // touched.
    if (info->kind == ControlKind::SizeBox && text.empty())
        throw RefusedSetting{"'' ist kein gültiger Integerwert"};
    // An edit is typed into and then left, so both its Change and its Exit handlers run. For
    // captions, the Exit handler also fills the other tabs' fields.
    if (form.edit(key)) {
        form.typeText(key, text);
        form.leaveEdit(key);
    } else if (form.list(key)) {
        if (!form.selectEntry(key, text))
            throw UsageError{"'" + value + "' is no entry of " + key};
    } else if (const CheckControl* c = form.check(key)) {
        if (value != "1" && value != "0")
            throw UsageError{key + " takes 1 or 0, not '" + value + "'"};
        // The box is clicked only when its state must change, so the click handler runs just as
        // for a user's toggle.
        if (c->checked != (value == "1"))
            form.clickCheck(key);
    }
}

} // namespace

std::string GenerateResult::fileText() const {
    // Latin-1 is converted to UTF-8 only when the chart's "Zeichensatz" is UTF-8; in both cases LF
    // becomes CR LF.
    return utf8 ? toCrLf(utf8FromLatin1(text)) : toCrLf(text);
}

GenerateResult generateCode(const std::vector<std::string>& args) {
    GenerateResult result;
    result.status = 2;
    try {
        // All arguments are checked for UTF-8 first, so no later message has to print invalid
        // text.
        for (const auto& a : args)
            if (!isUtf8(a))
                throw UsageError{"an argument is not valid UTF-8 text"};
        if (args.empty())
            throw UsageError{"no chart given (see grafolin generate --help)"};
        const auto chart = chartTabFromName(args[0]);
        if (!chart)
            throw UsageError{"unknown chart '" + args[0] +
                             "': use Kuchen, Balken, Balken2, Balken3 or Punkt"};

        std::optional<std::string> dataFile;
        bool example = false;
        std::vector<std::pair<std::string, std::string>> sets;
        for (std::size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            // An option that needs a value but comes last falls through to the "unknown or
            // incomplete argument" error.
            const bool hasValue = i + 1 < args.size();
            if (a == "--data" && hasValue) {
                dataFile = args[++i];
            } else if (a == "--example") {
                example = true;
            } else if (a == "--set" && hasValue) {
                const std::string& kv = args[++i];
                const auto eq = kv.find('=');
                if (eq == std::string::npos)
                    throw UsageError{"--set needs KEY=VALUE, not '" + kv + "'"};
                sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            } else if ((a == "--output" || a == "--dpi") && hasValue) {
                // runGenerateCommand reads these itself; here the value is skipped so it is not
                // taken for an option.
                ++i; // handled by the caller
            } else {
                throw UsageError{"unknown or incomplete argument '" + a +
                                 "' (see grafolin generate --help)"};
            }
        }
        if (dataFile && example)
            throw UsageError{"--data and --example exclude each other"};

        Form form;
        CollectingSink sink;
        form.setErrorSink(&sink);
        // FormShow runs first, as when the window starts, so the initial tab's show handler has
        // set its defaults before data or settings arrive.
        form.FormShow();
        if (dataFile && !form.loadDataFile(*dataFile))
            throw UsageError{sink.error.value_or("cannot load " + *dataFile)};
        result.warnings = sink.warnings;
        if (example)
            form.Beispieldateiladen1Click();
        form.clickChartTab(*chart);
        // Holding keeps the chosen chart current even when a later setting takes its tab out of
        // the row.
        form.holdCurrentChartTab();
        // Any error that has reached the sink turns the run into status 1. It is checked after
        // every setting, so the first failing setting ends the run.
        const auto failed = [&] {
            if (!sink.error)
                return false;
            result.status = 1;
            result.error = *sink.error;
            return true;
        };
        for (const auto& [key, value] : sets) {
            try {
                applySetting(form, key, value);
            } catch (const RefusedSetting& refused) {
                result.status = 1;
                result.error = refused.text;
                return result;
            }
            if (failed())
                return result;
        }
        form.clickGenerate(*chart);
        if (failed())
            return result;
        result.status = 0;
        // The encoding is read after generating, so a "Zeichensatz" set by --set is honoured.
        result.utf8 = form.settings().frame.utf8;
        result.text = form.takeMemoText();
    } catch (const UsageError& e) {
        result.status = 2;
        result.error = e.text;
    }
    return result;
}

int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << usage();
            return 0;
        }
    std::optional<std::string> output;
    std::optional<int> dpi;
    // Only pairs are scanned, so a trailing --output or --dpi is left for generateCode to reject.
    // With repeated options, the last one wins.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--output")
            output = args[i + 1];
        if (args[i] == "--dpi") {
            // atoi accepts a leading number. Example: "300dpi" gives 300 and is accepted, while
            // "abc" gives 0 and is refused with status 2.
            const int value = std::atoi(args[i + 1].c_str());
            if (value < 10 || value > 2400) {
                err << "grafolin generate: --dpi takes 10 to 2400, not '" << args[i + 1] << "'\n";
                return 2;
            }
            dpi = value;
        }
    }

    const GenerateResult result = generateCode(args);
    for (const auto& warning : result.warnings)
        err << warning << "\n";
    // A status-1 message is the window's own text and is printed without the command prefix.
    if (result.status == 1) {
        err << result.error << "\n";
        return 1;
    }
    if (result.status != 0) {
        err << "grafolin generate: " << result.error << "\n";
        return result.status;
    }
    if (output) {
        std::string bytes;
        if (const auto format = pictureFormatOf(*output)) {
            PictureSettings settings;
            if (dpi)
                settings.dpi = *dpi;
            const PictureResult picture = exportPicture(result.text, *format, settings);
            // Missing TeX is a status-2 condition; TeX stopping on the code is status 1.
            if (picture.problem == PictureResult::Problem::NoTex) {
                err << "grafolin generate: " << picture.message << "\n";
                return 2;
            }
            if (!picture.ok()) {
                err << picture.message << "\n";
                return 1;
            }
            bytes = picture.bytes;
        } else {
            bytes = result.fileText();
        }
        LocalFileStore files;
        const WriteResult written = files.write(*output, bytes);
        if (!written.ok) {
            err << "grafolin generate: cannot write " << *output << ": " << written.reason << "\n";
            return 2;
        }
    } else if (result.utf8) {
        // Without --output the code goes to standard output in the same encoding and line ends as
        // a saved file.
        writeCrLf(out, utf8FromLatin1(result.text));
    } else {
        writeCrLf(out, result.text);
        out.flush();
    }
    return 0;
}

} // namespace grafolin
