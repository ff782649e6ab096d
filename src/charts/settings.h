#pragma once
// What a generator reads besides the table: the settings as the user typed
// them (edit texts, list entries, check states). A generator converts a
// setting at the moment it uses it, so the first bad value met is the one
// reported.

#include "latex/chart_tab.h"
#include "latex/preamble.h"

#include <string>

namespace grafolin {

struct Settings {
    ChartTab tab = ChartTab::Balken2; // the current chart tab
    FrameOptions frame;
    int ausgabe = 0;                // menu "Ausgabe": 0 PSTricks, 1 pgfplots
    int zeichensatz = 0;            // menu "Zeichensatz": 0 Latin-1, 1 UTF-8 (also frame.utf8)
    bool prozentunterlegen = false; // menu "Werte weiß unterlegen"

    // Shared settings over the chart tabs.
    std::string durchmesser = "8";
    std::string name = "Bitte eingeben";
    std::string schriftgradp = "\\normalsize";
    std::string schriftgradb = "\\normalsize";
    int farben = 0;
    std::string balken = "1";
    std::string abstand = "0,2";
    std::string separator = "0,5";
    std::string gitter = "dotted";
    std::string xachse = "[X]";
    std::string yachse = "[Y]";

    // "Kuchen"
    int werte = 1;

    // "Balken"
    int orientierung = 0;
    int legende = 2;
    bool werteanzeigen = true;
    bool saeulen = false;
    bool dreid = false;
    std::string dreidtiefe = "0,2";

    // "Balken2"
    int balken2werte = 1;
    bool balken2legende = true;
    bool prozentanteile = false;
    bool saeulen2 = false;
    bool dreidII = false;
    std::string dreidIItiefe = "0,2";

    // "Balken3"
    int intervall = 0;
    bool kurswerteanzeigen = true;

    // "Punkt"
    bool wertepunkt = true;
    bool verbindenpunkt = true;
    bool kurve = false;
    bool datenpunkte = true;
    bool flaechefuellen = false;
    std::string punktform = "x";
};

} // namespace grafolin
