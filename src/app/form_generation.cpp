// "Generieren!": the five buttons, Enter, the generation itself (on its own
// copy of the table, through the work runner), the code the preview and the
// picture export see, and where a message stands.

#include "app/form.h"

#include "app/chart_tabs.h"
#include "app/control_table.h"
#include "base/errors.h"
#include "base/text.h"
#include "latex/numbers.h"

#include <memory>
#include <optional>

namespace grafolin {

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
    // (The orientation that "Generieren!" of Balken2 sets upright is read
    // by the bar chart alone.)
    CurrentCode current;
    try {
        current.text =
            grafolin::generateChart(m_currentTab, m_table, settings(), m_polygonLabel).text;
    } catch (const GrafolinError& e) {
        // Named with its place, as "Generieren!" names it.
        const auto place = errorPlace(e.what());
        current.error =
            (place ? place->description + ": " : std::string()) + utf8FromLatin1(e.what());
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

} // namespace grafolin
