// The handlers of the window: chart tabs, table size, option rules, axis
// captions and menus. "Generieren!" is in form_generation.cpp.

#include "app/form.h"

#include "app/chart_tabs.h"
#include "app/control_table.h"
#include "base/errors.h"
#include "base/text.h"
#include "latex/numbers.h"
#include "latex/palette.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace grafolin {

// --- Start and activation ------------------------------------------------

void Form::FormShow() {
    (this->*chartTabInfo(m_currentTab).show)();
}

// Each activation of the window opens the Diagrammdaten page, whatever page was showing before.
void Form::FormActivate() {
    showPage(Page::Diagrammdaten);
}

// --- Chart tabs ------------------------------------------------------------

void Form::clickChartTab(ChartTab tab) {
    // A click on the tab that is already current does nothing. Its show handler therefore does not
    // run again and reset the texts the user has typed into "balken", "abstand" or "separator".
    if (tab == m_currentTab)
        return;
    makeCurrent(tab);
}

// The order matters. m_currentTab is set first so that observers, the tab's show handler (called
// through the member pointer from chartTabInfo) and PageControl2Change all see the new tab.
void Form::makeCurrent(ChartTab tab) {
    m_currentTab = tab;
    notify(&FormObserver::chartTabsChanged);
    (this->*chartTabInfo(tab).show)();
    PageControl2Change();
}

// Leaving the state unchanged sends no notification. Observers hear of the row only when a tab
// actually enters or leaves it.
void Form::setChartTabInRow(ChartTab tab, bool inRow) {
    if (m_tabInRow[tab] == inRow)
        return;
    m_tabInRow[tab] = inRow;
    notify(&FormObserver::chartTabsChanged);
    // While m_holdCurrentTab is set, the current tab stays current even outside the row. The
    // generate command relies on this after holdCurrentChartTab.
    if (!inRow && tab == m_currentTab && !m_holdCurrentTab) {
        // The tab that now stands in its place (or the last one) takes over.
        const auto row = chartTabRow();
        // With an empty row there is nothing to switch to, so m_currentTab still names the removed
        // tab.
        if (row.empty())
            return;
        // The replacement is the first tab in row order whose enum value is above the removed one,
        // otherwise the last tab. Example: removing B from row [A, C, D], where C and D rank above
        // B, makes C current; if none ranks above, the last tab is chosen.
        ChartTab next = row.back();
        for (const ChartTab candidate : row)
            if (static_cast<int>(candidate) > static_cast<int>(tab)) {
                next = candidate;
                break;
            }
        makeCurrent(next);
    }
}

void Form::PageControl2Change() {
    // The "gitter" control is hidden only while Kuchen is the current tab.
    setVisible("gitter", m_currentTab != ChartTab::Kuchen);
}

void Form::TabSheet4Show() {
    // These four controls are only hidden here; their texts keep whatever values they had.
    for (const char* name : {"anzahlreihen", "separator", "abstand", "balken"})
        setVisible(name, false);
}

void Form::TabSheet5Show() {
    // The colour list is refilled and reset to its first entry on every show, so an earlier choice
    // is lost.
    m_controls.setEntries("farben", colourSchemeNames());
    setIndex("farben", 0);
    setVisible("anzahlreihen", true);
    setVisible("balken", true);
    setText("balken", "1");
    // "abstand" is shown only from three columns on. Example: colCount 3 gives 1 > 0; colCount 2
    // gives 0, and "abstand" keeps its earlier visibility and text.
    if (m_table.colCount() - 2 > 0) {
        setVisible("abstand", true);
        setText("abstand", "0,2");
    }
    setVisible("separator", true);
    setText("separator", "0,5");
}

void Form::TabSheet6Show() {
    // Texts use the decimal comma. Each hidden field gets the text "0", and each shown field gets
    // its default.
    setVisible("anzahlreihen", true);
    setVisible("abstand", true);
    setText("abstand", "1,0");
    setVisible("balken", false);
    setText("balken", "0");
    setVisible("separator", false);
    setText("separator", "0");
}

void Form::TabSheet7Show() {
    setVisible("anzahlreihen", true);
    setVisible("balken", true);
    setText("balken", "1,2");
    setVisible("abstand", false);
    setText("abstand", "0");
    setVisible("separator", true);
    setText("separator", "0,5");
}

void Form::TabSheet8Show() {
    // Forces four columns and runs the full column-count rules. It then names column 1 "min",
    // column 2 "max" and column 3 "Reihe 1", and hides "anzahlreihen" so the count cannot be
    // changed on this tab.
    setText("anzahlreihen", "4");
    anzahlreihenChange();
    setCell(1, 0, "min");
    setCell(2, 0, "max");
    setCell(3, 0, "Reihe 1");
    setVisible("anzahlreihen", false);
    setVisible("balken", true);
    setText("balken", "1,2");
    setVisible("abstand", false);
    setVisible("separator", true);
    setText("separator", "0,5");
}

// --- Table size ----------------------------------------------------------------

void Form::anzahlChange() {
    try {
        const long long rows = parseInt(editRef("anzahl").text);
        // The count is clamped to 1..maxRows. Example: "0" gives 1. If parseInt throws, the
        // message is reported and the table keeps its row count.
        m_table.setRowCount(static_cast<int>(std::clamp(rows, 1LL, 1LL * DataTable::maxRows)));
        notify(&FormObserver::tableChanged);
    } catch (const GrafolinError& e) {
        report(e.what());
    }
}

void Form::anzahlreihenChange() {
    // The box holds the column count; no whole number of at least 1 gives 1.
    int cols = 1;
    try {
        // Clamped to 1..maxCols, as with the row count.
        cols = static_cast<int>(
            std::clamp(parseInt(editRef("anzahlreihen").text), 1LL, 1LL * DataTable::maxCols));
    } catch (const GrafolinError&) {
        cols = 1;
    }
    m_table.setColCount(cols);
    // Only empty headers of columns 2 and up get a default name. Example: with cols 4, columns 2
    // and 3 become "Reihe 2" and "Reihe 3" unless already named; columns 0 and 1 are never
    // touched.
    for (int j = 2; j < cols; ++j)
        if (m_table.cell(j, 0).empty())
            m_table.setCell(j, 0, "Reihe " + std::to_string(j));
    notify(&FormObserver::tableChanged);

    // index counts the columns beyond the first two. Example: cols 2 gives 0, which takes the
    // first branch: Kuchen joins the row and Balken3 leaves it.
    const int index = cols - 2;
    // A lambda rather than a stored bool. setChartTabInRow below may call makeCurrent and change
    // m_currentTab, so every check must read the tab anew.
    const auto pointTabShown = [this] {
        return m_currentTab == ChartTab::Punkt;
    };
    if (index <= 0) {
        setChartTabInRow(ChartTab::Kuchen, true);
        setChecked("flaechefuellen", false);
        setVisible("flaechefuellen", true);
        setChartTabInRow(ChartTab::Balken3, false);
        if (!pointTabShown()) {
            setVisible("abstand", false);
            setText("abstand", "0");
            setVisible("separator", true);
            setText("separator", "0,5");
        }
    } else {
        if (pointTabShown()) {
            setVisible("separator", false);
            setText("separator", "0");
        } else {
            setVisible("separator", true);
            setText("separator", "0,5");
        }
        // Taking Kuchen out of the row can switch the current tab, which runs that tab's show
        // handler before the lines below override its settings.
        setChartTabInRow(ChartTab::Kuchen, false);
        setChecked("flaechefuellen", false);
        setVisible("flaechefuellen", false);
        setChartTabInRow(ChartTab::Balken3, true);
        setVisible("abstand", true);
        setText("abstand", pointTabShown() ? "1" : "0,2");
    }
    // This has the last word on Balken3. Example: cols 3 gives index 1, so the branch above adds
    // Balken3 and this line removes it again; Balken3 stays in the row only from four columns on.
    setChartTabInRow(ChartTab::Balken3, index > 1);
    // On both Balken2 and Balken3, "abstand" is always hidden, whatever the branches above set.
    if (m_currentTab == ChartTab::Balken2 || m_currentTab == ChartTab::Balken3)
        setVisible("abstand", false);
}

// --- Option rules of the check boxes -------------------------------------------

void Form::dreidClick() {
    // 3D and "saeulen" exclude each other. The depth field appears with "0,15" when 3D is ticked
    // and is reset to "0" when it is unticked.
    if (checkRef("dreid").checked) {
        setVisible("dreidtiefe", true);
        setText("dreidtiefe", "0,15");
        setChecked("saeulen", false);
    } else {
        setVisible("dreidtiefe", false);
        setText("dreidtiefe", "0");
    }
}

void Form::saeulenClick() {
    if (checkRef("saeulen").checked)
        setChecked("dreid", false);
}

// The same rule as dreidClick for the second pair of controls, "dreidII" and "saeulen2".
void Form::dreidIIClick() {
    if (checkRef("dreidII").checked) {
        setVisible("dreidIItiefe", true);
        setText("dreidIItiefe", "0,15");
        setChecked("saeulen2", false);
    } else {
        setVisible("dreidIItiefe", false);
        setText("dreidIItiefe", "0");
    }
}

void Form::saeulen2Click() {
    if (checkRef("saeulen2").checked)
        setChecked("dreidII", false);
}

void Form::flaechefuellenClick() {
    // Filling the area switches off both connecting the points and the curve.
    if (checkRef("flaechefuellen").checked) {
        setChecked("verbindenpunkt", false);
        setChecked("kurve", false);
    }
}

void Form::datenpunkteClick() {
    // Unticking the data points forces "verbindenpunkt" on and hides the point shape. Ticking them
    // again shows the shape but leaves "verbindenpunkt" as it is.
    if (!checkRef("datenpunkte").checked) {
        setChecked("verbindenpunkt", true);
        setVisible("punktform", false);
    } else {
        setVisible("punktform", true);
    }
}

void Form::kurveClick() {
    // A curve needs connected points and excludes the area fill.
    if (checkRef("kurve").checked) {
        setChecked("verbindenpunkt", true);
        setChecked("flaechefuellen", false);
    }
}

void Form::verbindenpunktClick() {
    // A curve cannot be switched off by unticking "Punkte verbinden".
    if (checkRef("kurve").checked)
        setChecked("verbindenpunkt", true);
}

void Form::balken2werteChange() {
    // Only entry index 2 changes the separator, to "0,7"; other entries leave it as it was.
    if (listRef("balken2werte").index == 2)
        setText("separator", "0,7");
}

// --- Axis captions ---------------------------------------------------------------

// The X caption is not mirrored into the table: the cell it would go to
// holds the name of the second series.
void Form::xachseChange() {}
void Form::xachsepunktChange() {}

void Form::yachseChange() {
    // Both Y caption fields write the same cell (0, 0) of the table.
    setCell(0, 0, editRef("yachse").text);
}
void Form::yachsepunktChange() {
    setCell(0, 0, editRef("yachsepunkt").text);
}

// The text is read once and copied into every target field.
void Form::copyCaption(const std::string& from, std::initializer_list<const char*> to) {
    const std::string text = editRef(from).text;
    for (const char* target : to)
        setText(target, text);
}

void Form::xachseExit() {
    // Each Exit handler copies its field into the three fields of the same axis on the other tabs,
    // so the window holds one X caption and one Y caption.
    copyCaption("xachse", {"balken2xachse", "xachsepunkt", "kursxachse"});
}
void Form::yachseExit() {
    copyCaption("yachse", {"balken2yachse", "yachsepunkt", "kursyachse"});
}
void Form::balken2xachseExit() {
    copyCaption("balken2xachse", {"xachse", "xachsepunkt", "kursxachse"});
}
void Form::balken2yachseExit() {
    copyCaption("balken2yachse", {"yachse", "yachsepunkt", "kursyachse"});
}
void Form::xachsepunktExit() {
    copyCaption("xachsepunkt", {"xachse", "balken2xachse", "kursxachse"});
}
void Form::yachsepunktExit() {
    copyCaption("yachsepunkt", {"yachse", "balken2yachse", "kursyachse"});
}
void Form::kursxachseExit() {
    copyCaption("kursxachse", {"xachse", "balken2xachse", "xachsepunkt"});
}
void Form::kursyachseExit() {
    copyCaption("kursyachse", {"yachse", "balken2yachse", "yachsepunkt"});
}

// --- Menus -----------------------------------------------------------------------

void Form::Beenden1Click() {
    notify(&FormObserver::closeRequested);
}

void Form::Info1Click() {
    // m_aboutVisible tracks the about box, so Form2Deactivate can tell whether there is anything
    // to close.
    m_aboutVisible = true;
    notify(&FormObserver::aboutBoxChanged);
}

void Form::Form2Deactivate() {
    // A deactivation while no about box is shown sends no notification.
    if (!m_aboutVisible)
        return;
    m_aboutVisible = false;
    notify(&FormObserver::aboutBoxChanged);
}

} // namespace grafolin
