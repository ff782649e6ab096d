#include "app/generate_command.h"

#include "app/form.h"
#include "latex/text.h"
#include "table/data_file.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

namespace grafolin {

namespace {

const char* const usage =
    R"(Usage: grafolin generate CHART [--data FILE | --example] [--set KEY=VALUE]... [--output FILE]

Writes the LaTeX code of one chart, exactly as "Latex-Datei exportieren" would
save it right after pressing "Generieren!" in the window (Latin-1, CR LF).

CHART        Kuchen, Balken, Balken2, Balken3 or Punkt (letter case ignored).
--data FILE  load a data file as "Datei öffnen" does.
--example    load the example table as "Beispieldaten" does.
--set K=V    give the control K the value V as a user would, in the given
             order; every handler of the window runs:
               edits (V as typed, decimal comma; the field is then left):
                 durchmesser name balken abstand separator dreidtiefe
                 dreidIItiefe xachse yachse balken2xachse balken2yachse
                 kursxachse kursyachse xachsepunkt yachsepunkt anzahl
                 anzahlreihen
               lists and radio groups (V is the entry's text as shown):
                 schriftgradp schriftgradb farben gitter orientierung
                 legende Werte balken2werte punktform intervall
               check boxes and menu check items (V is 1 or 0):
                 werteanzeigen saeulen dreid balken2legende prozentanteile
                 dreidII saeulen2 wertepunkt verbindenpunkt kurve
                 datenpunkte flaechefuellen kurswerteanzeigen
                 figureUmgebung1 komplettelatexdatei prozentunterlegen
                 Tabelleexportieren1
--output F   write to F instead of standard output.

Steps, as in the window: start, load the data, show the chart tab, set the
controls, press "Generieren!".

Exit status: 0 written; 1 the generation failed (the window's message on
standard error, nothing written); 2 unknown chart, key or entry, or a data
file that cannot be read or is empty.

Examples:
  grafolin generate Kuchen --data umsatz.txt --set Werte=absolut
  grafolin generate Balken --example --set orientierung=horizontal --output balken.tex
)";

const std::vector<std::string> generateKeys = {"durchmesser",
                                               "name",
                                               "balken",
                                               "abstand",
                                               "separator",
                                               "dreidtiefe",
                                               "dreidIItiefe",
                                               "xachse",
                                               "yachse",
                                               "balken2xachse",
                                               "balken2yachse",
                                               "kursxachse",
                                               "kursyachse",
                                               "xachsepunkt",
                                               "yachsepunkt",
                                               "anzahl",
                                               "anzahlreihen",
                                               "schriftgradp",
                                               "schriftgradb",
                                               "farben",
                                               "gitter",
                                               "orientierung",
                                               "legende",
                                               "Werte",
                                               "balken2werte",
                                               "punktform",
                                               "intervall",
                                               "werteanzeigen",
                                               "saeulen",
                                               "dreid",
                                               "balken2legende",
                                               "prozentanteile",
                                               "dreidII",
                                               "saeulen2",
                                               "wertepunkt",
                                               "verbindenpunkt",
                                               "kurve",
                                               "datenpunkte",
                                               "flaechefuellen",
                                               "kurswerteanzeigen",
                                               "figureUmgebung1",
                                               "komplettelatexdatei",
                                               "prozentunterlegen",
                                               "Tabelleexportieren1"};

// Collects what the Form reports instead of showing a message box.
struct CollectingSink : ErrorSink {
    std::optional<std::string> message;
    void showError(const std::string& latin1Message) override {
        if (!message)
            message = latin1Message;
    }
};

struct UsageError {
    std::string text;
};

// Gives one control its value as a user of the window would.
void applySetting(Form& form, const std::string& key, const std::string& value) {
    if (std::find(generateKeys.begin(), generateKeys.end(), key) == generateKeys.end())
        throw UsageError{"unknown key '" + key + "' (see grafolin generate --help)"};
    const std::string text = latin1(value);
    if (form.edit(key)) {
        form.typeText(key, text);
        form.leaveEdit(key);
    } else if (form.list(key)) {
        if (!form.selectEntry(key, text))
            throw UsageError{"'" + value + "' is no entry of " + key};
    } else if (CheckControl* c = form.check(key)) {
        if (value != "1" && value != "0")
            throw UsageError{key + " takes 1 or 0, not '" + value + "'"};
        if (c->checked != (value == "1"))
            form.clickCheck(key);
    }
}

} // namespace

GenerateResult generateCode(const std::vector<std::string>& args) {
    GenerateResult result;
    result.status = 2;
    try {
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
            } else if (a == "--output" && hasValue) {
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
        form.FormShow();
        if (dataFile && !form.loadDataFile(*dataFile))
            throw UsageError{utf8FromLatin1(sink.message.value_or("cannot load " + *dataFile))};
        if (example)
            form.Beispieldateiladen1Click();
        form.clickChartTab(*chart);
        for (const auto& [key, value] : sets) {
            applySetting(form, key, value);
            if (sink.message)
                result.warnings.push_back(utf8FromLatin1(*sink.message));
            sink.message.reset();
        }

        form.pressGenerate();
        if (sink.message) {
            result.status = 1;
            result.error = utf8FromLatin1(*sink.message);
            return result;
        }
        result.status = 0;
        result.text = joinLinesCrLf(form.memo());
    } catch (const UsageError& e) {
        result.status = 2;
        result.error = e.text;
    }
    return result;
}

int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << usage;
            return 0;
        }
    std::optional<std::string> output;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--output")
            output = args[i + 1];

    const GenerateResult result = generateCode(args);
    for (const auto& warning : result.warnings)
        err << warning << "\n";
    if (result.status == 1) {
        err << result.error << "\n";
        return 1;
    }
    if (result.status != 0) {
        err << "grafolin generate: " << result.error << "\n";
        return result.status;
    }
    const std::string& text = result.text;
    if (output) {
        LocalFileStore files;
        if (!files.write(*output, text)) {
            err << "grafolin generate: cannot write " << *output << "\n";
            return 2;
        }
    } else {
        out << text;
        out.flush();
    }
    return 0;
}

} // namespace grafolin
