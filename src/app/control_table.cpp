/*
 * Builds, on first use, one static list of control descriptions, and answers name lookups and the
 * key list of the generate command from it. Each row joins a control's start state with the Form
 * handlers it runs and the Settings or FrameOptions member its value fills. Rows use designated
 * initializers, so their members must appear in ControlInfo's declaration order. Row order is kept
 * as written and sets the order of generateKeys and of every loop over the table.
 */
#include "app/control_table.h"

#include "app/form.h"
#include "base/text.h"
#include "latex/palette.h"

#include <algorithm>

namespace grafolin {

namespace {

// Ten LaTeX size commands from smallest to largest. Lists store an index, so index 4 in the rows
// below selects \normalsize.
std::vector<std::string> fontSizes() {
    return {"\\tiny",  "\\scriptsize", "\\footnotesize", "\\small", "\\normalsize",
            "\\large", "\\Large",      "\\LARGE",        "\\huge",  "\\Huge"};
}

// Both ends are included: numberChoices(1, 20) gives the twenty strings "1" to "20", and from
// greater than to gives an empty list.
std::vector<std::string> numberChoices(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(std::to_string(i));
    return out;
}

using K = ControlKind;
using F = Form;
using S = Settings;

// Each row fixes a control's start value: edits and size boxes start from text, lists, radio
// groups and menu radios from index, and check boxes and menu checks from checked. Decimal edits
// start with a comma, as in "0,2", matching what DecimalComma makes of a typed point. Two menu
// radios matter elsewhere: ausgabe index 1 (pgfplots) picks the pgfplots writer in generateChart,
// and zeichensatz index 1 (UTF-8) sets frame.utf8 in Form::settings(). Rows without a field, such
// as the axis edits of Balken2, Balken3 and Punkt, are built and handled but never copied into
// Settings.
std::vector<ControlInfo> buildTable() {
    // The size boxes run anzahlChange or anzahlreihenChange on each changed text. They offer 1 to
    // 20 rows and 2 to 10 columns as suggestions, but being edits they accept any digits up to
    // three characters. Several edits share a change handler while keeping their own exit handler:
    // xachse and kursxachse both run xachseChange, and balken2xachse and xachsepunkt both run
    // xachsepunktChange. The two comparison menu items carry generateKey false and no field, so
    // generateKeys leaves them out and settings never reads them.
    return {
        // Shared settings over the chart tabs.
        {.name = "durchmesser",
         .kind = K::Edit,
         .caption = "Höhe [cm]",
         .text = "8",
         .keyRule = KeyRule::DecimalComma,
         .field = &S::durchmesser},
        {.name = "name",
         .kind = K::Edit,
         .caption = "Name",
         .text = "Bitte eingeben",
         .field = &S::name},
        {.name = "schriftgradp",
         .kind = K::List,
         .caption = "Schriftgrad Werte",
         .entries = fontSizes(),
         .index = 4,
         .field = &S::schriftgradp},
        {.name = "schriftgradb",
         .kind = K::List,
         .caption = "Schriftgrad Beschriftung",
         .entries = fontSizes(),
         .index = 4,
         .field = &S::schriftgradb},
        {.name = "farben",
         .kind = K::List,
         .caption = "Farben",
         .entries = colourSchemeNames(),
         .index = 0,
         .field = &S::farben},
        {.name = "gitter",
         .kind = K::List,
         .caption = "Gitter:",
         .entries = {"none", "solid", "dashed", "dotted"},
         .index = 3,
         .field = &S::gitter},
        {.name = "balken",
         .kind = K::Edit,
         .caption = "Balkenbreite [cm]",
         .text = "1",
         .keyRule = KeyRule::DecimalComma,
         .field = &S::balken},
        {.name = "abstand",
         .kind = K::Edit,
         .caption = "Abstand [cm]",
         .text = "0,2",
         .keyRule = KeyRule::DecimalComma,
         .visible = false,
         .field = &S::abstand},
        {.name = "separator",
         .kind = K::Edit,
         .caption = "Separator [cm]",
         .text = "0,5",
         .keyRule = KeyRule::DecimalComma,
         .visible = false,
         .field = &S::separator},

        // Size of the table.
        {.name = "anzahl",
         .kind = K::SizeBox,
         .caption = "Zeilen:",
         .text = "4",
         .entries = numberChoices(1, 20),
         .keyRule = KeyRule::Digits,
         .maxLength = 3,
         .change = &F::anzahlChange},
        {.name = "anzahlreihen",
         .kind = K::SizeBox,
         .caption = "Spalten:",
         .text = "2",
         .entries = numberChoices(2, 10),
         .keyRule = KeyRule::Digits,
         .maxLength = 3,
         .change = &F::anzahlreihenChange},

        // "Kuchen"
        {.name = "Werte",
         .kind = K::RadioGroup,
         .caption = "Werte",
         .entries = {"keine", "als Prozentangabe", "absolut", "absolut und Prozentangabe"},
         .index = 1,
         .field = &S::werte},

        // "Balken"
        {.name = "orientierung",
         .kind = K::List,
         .caption = "Orientierung:",
         .entries = {"vertikal", "horizontal"},
         .index = 0,
         .field = &S::orientierung},
        {.name = "legende",
         .kind = K::List,
         .caption = "Legende:",
         .entries = {"keine", "Balken", "Achse"},
         .index = 2,
         .field = &S::legende},
        {.name = "werteanzeigen",
         .kind = K::Check,
         .caption = "Werte über Balken anzeigen",
         .checked = true,
         .field = &S::werteanzeigen},
        {.name = "saeulen",
         .kind = K::Check,
         .caption = "3D-Säulen",
         .change = &F::saeulenClick,
         .field = &S::saeulen},
        {.name = "dreid",
         .kind = K::Check,
         .caption = "3D-Balken [cm]:",
         .change = &F::dreidClick,
         .field = &S::dreid},
        {.name = "dreidtiefe",
         .kind = K::Edit,
         .caption = "Tiefe [cm]",
         .text = "0,2",
         .visible = false,
         .field = &S::dreidtiefe},
        {.name = "xachse",
         .kind = K::Edit,
         .caption = "X-Achse:",
         .text = "[X]",
         .change = &F::xachseChange,
         .exit = &F::xachseExit,
         .field = &S::xachse},
        {.name = "yachse",
         .kind = K::Edit,
         .caption = "Y-Achse:",
         .text = "[Y]",
         .change = &F::yachseChange,
         .exit = &F::yachseExit,
         .field = &S::yachse},

        // "Balken2"
        {.name = "balken2werte",
         .kind = K::List,
         .caption = "Werte anzeigen:",
         .entries = {"nicht anzeigen", "in den Balken", "neben den Balken"},
         .index = 1,
         .change = &F::balken2werteChange,
         .field = &S::balken2werte},
        {.name = "balken2legende",
         .kind = K::Check,
         .caption = "Legende anzeigen",
         .checked = true,
         .field = &S::balken2legende},
        {.name = "prozentanteile",
         .kind = K::Check,
         .caption = "Prozentualer vergleichen (Balken gleich hoch)",
         .field = &S::prozentanteile},
        {.name = "dreidII",
         .kind = K::Check,
         .caption = "3D-Balken [cm]:",
         .change = &F::dreidIIClick,
         .field = &S::dreidII},
        {.name = "saeulen2",
         .kind = K::Check,
         .caption = "3D-Säulen",
         .change = &F::saeulen2Click,
         .field = &S::saeulen2},
        {.name = "dreidIItiefe",
         .kind = K::Edit,
         .caption = "Tiefe [cm]",
         .text = "0,2",
         .visible = false,
         .field = &S::dreidIItiefe},
        {.name = "balken2xachse",
         .kind = K::Edit,
         .caption = "X-Achse:",
         .text = "[X]",
         .change = &F::xachsepunktChange,
         .exit = &F::balken2xachseExit},
        {.name = "balken2yachse",
         .kind = K::Edit,
         .caption = "Y-Achse:",
         .text = "[Y]",
         .change = &F::yachsepunktChange,
         .exit = &F::balken2yachseExit},

        // "Balken3"
        {.name = "intervall",
         .kind = K::List,
         .caption = "Darstellung Intervall:",
         .entries = {"Kasten", "Pfeil", "Strich", "Pfeil und Strich", "Punkte", "Balken"},
         .index = 0,
         .field = &S::intervall},
        {.name = "kurswerteanzeigen",
         .kind = K::Check,
         .caption = "Werte über Balken anzeigen",
         .checked = true,
         .field = &S::kurswerteanzeigen},
        {.name = "kursxachse",
         .kind = K::Edit,
         .caption = "X-Achse:",
         .text = "[X]",
         .change = &F::xachseChange,
         .exit = &F::kursxachseExit},
        {.name = "kursyachse",
         .kind = K::Edit,
         .caption = "Y-Achse:",
         .text = "[Y]",
         .change = &F::yachseChange,
         .exit = &F::kursyachseExit},

        // "Punkt"
        {.name = "wertepunkt",
         .kind = K::Check,
         .caption = "Werte über Balken anzeigen",
         .checked = true,
         .field = &S::wertepunkt},
        {.name = "verbindenpunkt",
         .kind = K::Check,
         .caption = "Punkte verbinden",
         .checked = true,
         .change = &F::verbindenpunktClick,
         .field = &S::verbindenpunkt},
        {.name = "kurve",
         .kind = K::Check,
         .caption = "Graph als Kurve",
         .change = &F::kurveClick,
         .field = &S::kurve},
        {.name = "datenpunkte",
         .kind = K::Check,
         .caption = "Datenpunkte",
         .checked = true,
         .change = &F::datenpunkteClick,
         .field = &S::datenpunkte},
        {.name = "punktform",
         .kind = K::List,
         .caption = "Punktform",
         .entries = {"*", "o", "x", "asterisk", "oplus", "otimes", "|", "square", "square*",
                     "diamond", "diamond*", "triangle", "triangle*", "pentagon", "pentagon*"},
         .index = 2,
         .field = &S::punktform},
        {.name = "flaechefuellen",
         .kind = K::Check,
         .caption = "Fläche unter Graph füllen",
         .change = &F::flaechefuellenClick,
         .field = &S::flaechefuellen},
        {.name = "xachsepunkt",
         .kind = K::Edit,
         .caption = "X-Achse:",
         .text = "[X]",
         .change = &F::xachsepunktChange,
         .exit = &F::xachsepunktExit},
        {.name = "yachsepunkt",
         .kind = K::Edit,
         .caption = "Y-Achse:",
         .text = "[Y]",
         .change = &F::yachsepunktChange,
         .exit = &F::yachsepunktExit},

        // Menu "Sonstige Einstellungen". The two comparison items stand
        // disabled: nothing reads them.
        {.name = "AbsoluterVergleichUrsprunganzeigen1",
         .kind = K::MenuCheck,
         .caption = "Absoluter Vergleich (Ursprung anzeigen)",
         .checked = true,
         .enabled = false,
         .generateKey = false},
        {.name = "RelativerVergleichUrsprungNICHTanzeigen1",
         .kind = K::MenuCheck,
         .caption = "Relativer  Vergleich (Ursprung NICHT anzeigen)",
         .enabled = false,
         .generateKey = false},
        {.name = "figureUmgebung1",
         .kind = K::MenuCheck,
         .caption = "figure-Umgebung",
         .checked = true,
         .field = &FrameOptions::figureEnvironment},
        {.name = "komplettelatexdatei",
         .kind = K::MenuCheck,
         .caption = "Komplette Latex-Datei schreiben",
         .checked = true,
         .field = &FrameOptions::completeDocument},
        {.name = "prozentunterlegen",
         .kind = K::MenuCheck,
         .caption = "Werte weiß unterlegen",
         .field = &S::prozentunterlegen},
        {.name = "Tabelleexportieren1",
         .kind = K::MenuCheck,
         .caption = "Tabelle exportieren",
         .field = &FrameOptions::exportTable},
        // Which code is written, and in which encoding.
        {.name = "ausgabe",
         .kind = K::MenuRadio,
         .caption = "Ausgabe",
         .entries = {"PSTricks", "pgfplots"},
         .index = 0,
         .field = &S::ausgabe},
        {.name = "zeichensatz",
         .kind = K::MenuRadio,
         .caption = "Zeichensatz",
         .entries = {"Latin-1", "UTF-8"},
         .index = 0,
         .field = &S::zeichensatz},
    };
}

} // namespace

// A function-local static is built once, on the first call, and its initialisation is thread-safe
// under C++11 rules. The vector is never changed afterwards, so the reference and the row pointers
// from findControl stay valid for the program's life.
const std::vector<ControlInfo>& controlTable() {
    static const std::vector<ControlInfo> table = buildTable();
    return table;
}

// Linear search by exact, case-sensitive name. It returns the first row with that name, or nullptr
// if there is none. The const char* member is compared through string_view's operator==.
const ControlInfo* findControl(std::string_view name) {
    const auto& table = controlTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [name](const ControlInfo& info) { return info.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// Keeps table order and skips rows with generateKey false; here that leaves out the two comparison
// menu items. Rows without a field, such as balken2xachse, are still listed because their
// generateKey stays at its default of true.
std::vector<std::string> generateKeys() {
    std::vector<std::string> keys;
    for (const auto& info : controlTable())
        if (info.generateKey)
            keys.emplace_back(info.name);
    return keys;
}

} // namespace grafolin
