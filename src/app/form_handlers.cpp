// The handlers of the window: chart tabs, table size, option rules, axis
// captions and "Generieren!".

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

void Form::FormActivate() {
    showPage(Page::Diagrammdaten);
}

// --- Chart tabs ------------------------------------------------------------

void Form::clickChartTab(ChartTab tab) {
    if (tab == m_currentTab)
        return;
    makeCurrent(tab);
}

void Form::makeCurrent(ChartTab tab) {
    m_currentTab = tab;
    notify(&FormObserver::chartTabsChanged);
    (this->*chartTabInfo(tab).show)();
    PageControl2Change();
}

void Form::setChartTabInRow(ChartTab tab, bool inRow) {
    if (m_tabInRow[tab] == inRow)
        return;
    m_tabInRow[tab] = inRow;
    notify(&FormObserver::chartTabsChanged);
    if (!inRow && tab == m_currentTab && !m_holdCurrentTab) {
        // The tab that now stands in its place (or the last one) takes over.
        const auto row = chartTabRow();
        if (row.empty())
            return;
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
    setVisible("gitter", m_currentTab != ChartTab::Kuchen);
}

void Form::TabSheet4Show() {
    for (const char* name : {"anzahlreihen", "separator", "abstand", "balken"})
        setVisible(name, false);
}

void Form::TabSheet5Show() {
    m_controls.setEntries("farben", colourSchemeNames());
    setIndex("farben", 0);
    setVisible("anzahlreihen", true);
    setVisible("balken", true);
    setText("balken", "1");
    if (m_table.colCount() - 2 > 0) {
        setVisible("abstand", true);
        setText("abstand", "0,2");
    }
    setVisible("separator", true);
    setText("separator", "0,5");
}

void Form::TabSheet6Show() {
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
        cols = static_cast<int>(
            std::clamp(parseInt(editRef("anzahlreihen").text), 1LL, 1LL * DataTable::maxCols));
    } catch (const GrafolinError&) {
        cols = 1;
    }
    m_table.setColCount(cols);
    for (int j = 2; j < cols; ++j)
        if (m_table.cell(j, 0).empty())
            m_table.setCell(j, 0, "Reihe " + std::to_string(j));
    notify(&FormObserver::tableChanged);

    const int index = cols - 2;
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
        setChartTabInRow(ChartTab::Kuchen, false);
        setChecked("flaechefuellen", false);
        setVisible("flaechefuellen", false);
        setChartTabInRow(ChartTab::Balken3, true);
        setVisible("abstand", true);
        setText("abstand", pointTabShown() ? "1" : "0,2");
    }
    setChartTabInRow(ChartTab::Balken3, index > 1);
    if (m_currentTab == ChartTab::Balken2 || m_currentTab == ChartTab::Balken3)
        setVisible("abstand", false);
}

// --- Option rules of the check boxes -------------------------------------------

void Form::dreidClick() {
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
    if (checkRef("flaechefuellen").checked) {
        setChecked("verbindenpunkt", false);
        setChecked("kurve", false);
    }
}

void Form::datenpunkteClick() {
    if (!checkRef("datenpunkte").checked) {
        setChecked("verbindenpunkt", true);
        setVisible("punktform", false);
    } else {
        setVisible("punktform", true);
    }
}

void Form::kurveClick() {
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
    if (listRef("balken2werte").index == 2)
        setText("separator", "0,7");
}

// --- Axis captions ---------------------------------------------------------------

// The X caption is not mirrored into the table: the cell it would go to
// holds the name of the second series.
void Form::xachseChange() {}
void Form::xachsepunktChange() {}

void Form::yachseChange() {
    setCell(0, 0, editRef("yachse").text);
}
void Form::yachsepunktChange() {
    setCell(0, 0, editRef("yachsepunkt").text);
}

void Form::copyCaption(const std::string& from, std::initializer_list<const char*> to) {
    const std::string text = editRef(from).text;
    for (const char* target : to)
        setText(target, text);
}

void Form::xachseExit() {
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

// --- Generation ------------------------------------------------------------------

void Form::Button1Click() {
    generateChart(ChartTab::Kuchen);
}
void Form::Button2Click() {
    generateChart(ChartTab::Balken);
}
void Form::Button3Click() {
    // The stacked chart draws upright bars and says so on the "Balken" tab.
    setIndex("orientierung", 0);
    generateChart(ChartTab::Balken2);
}

std::optional<Form::ErrorPlace> Form::errorPlace(const std::string& latin1Message) const {
    // The conversion messages quote the text: "'x' ist kein gültiger ...".
    const std::size_t end = latin1Message.rfind('\'');
    if (latin1Message.empty() || latin1Message[0] != '\'' || end == 0 || end == std::string::npos)
        return std::nullopt;
    const std::string quoted = latin1Message.substr(1, end - 1);
    for (int r = 1; r < m_table.rowCount(); ++r)
        for (int c = 1; c < m_table.colCount(); ++c) {
            if (m_table.cell(c, r) != quoted)
                continue;
            try {
                parseFloat(quoted);
            } catch (const GrafolinError&) {
                ErrorPlace place;
                place.col = c;
                place.row = r;
                place.description = "Zeile " + std::to_string(r) + ", Spalte \"" +
                                    utf8FromLatin1(m_table.cell(c, 0)) + "\"";
                return place;
            }
        }
    for (const char* name :
         {"durchmesser", "balken", "abstand", "separator", "dreidtiefe", "dreidIItiefe"})
        if (edit(name) && editRef(name).text == quoted) {
            ErrorPlace place;
            place.control = name;
            place.description = std::string("Feld \"") + findControl(name)->caption + "\"";
            return place;
        }
    return std::nullopt;
}

Form::CurrentCode Form::currentCode() const {
    Settings s = settings();
    if (m_currentTab == ChartTab::Balken2)
        s.orientierung = 0; // as its "Generieren!" sets it
    CurrentCode current;
    try {
        current.text = grafolin::generateChart(m_currentTab, m_table, s, m_polygonLabel).text;
    } catch (const GrafolinError& e) {
        current.error = utf8FromLatin1(e.what());
    }
    return current;
}
void Form::Button4Click() {
    generateChart(ChartTab::Punkt);
}
void Form::Button5Click() {
    generateChart(ChartTab::Balken3);
}

void Form::pressGenerate() {
    clickGenerate(m_currentTab);
}

void Form::returnPressed(const std::string& inEdit) {
    if (m_page != Page::Diagrammdaten)
        return;
    if (!inEdit.empty() && edit(inEdit))
        leaveEdit(inEdit);
    pressGenerate();
}

void Form::clickGenerate(ChartTab tab) {
    (this->*chartTabInfo(tab).click)();
}

void Form::runWork(const std::string& utf8Title, std::function<void()> work,
                   std::function<void()> done) {
    if (m_runner) {
        m_runner->run(utf8Title, std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

void Form::generateChart(ChartTab chart) {
    // The generation works on its own copy of the table and settings, so it
    // may run while the window goes on drawing.
    struct Job {
        DataTable table;
        Settings settings;
        std::string polygonLabel;
        FinishedCode code;
        std::optional<std::string> error;
    };
    auto job = std::make_shared<Job>(Job{m_table, settings(), m_polygonLabel, {}, {}});
    runWork(
        "Code wird erzeugt",
        [job, chart] {
            try {
                job->code =
                    grafolin::generateChart(chart, job->table, job->settings, job->polygonLabel);
            } catch (const GrafolinError& e) {
                job->error = e.what();
            }
        },
        [this, job] {
            if (job->error) {
                // The message names where it stands, and the window shows it.
                if (const auto place = errorPlace(*job->error)) {
                    if (m_errorSink)
                        m_errorSink->showErrorAt(place->description, utf8FromLatin1(*job->error));
                    if (place->control.empty())
                        notify(&FormObserver::errorAtCell, place->col, place->row);
                    else
                        notify(&FormObserver::errorAtControl, place->control);
                } else {
                    report(*job->error);
                }
                return;
            }
            m_polygonLabel = std::move(job->code.polygonLabel);
            setMemo(std::move(job->code.text));
            m_memoIsCode = true;
            if (m_clipboard)
                m_clipboard->setText(memoText());
            showPage(Page::LatexCode);
            notify(&FormObserver::codeGenerated);
            status("Code erzeugt und in die Zwischenablage kopiert");
        });
}

// --- Menus -----------------------------------------------------------------------

void Form::Beenden1Click() {
    notify(&FormObserver::closeRequested);
}

void Form::Info1Click() {
    m_aboutVisible = true;
    notify(&FormObserver::aboutBoxChanged);
}

void Form::Form2Deactivate() {
    if (!m_aboutVisible)
        return;
    m_aboutVisible = false;
    notify(&FormObserver::aboutBoxChanged);
}

} // namespace grafolin
