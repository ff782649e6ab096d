// The Form's controls, setters and start state (FormCreate).

#include "app/form.h"

#include "latex/errors.h"
#include "latex/palette.h"
#include "latex/text.h"
#include "table/data_file.h"

#include <algorithm>
#include <stdexcept>

namespace grafolin {

namespace {

std::vector<std::string> fontSizes() {
    return {"\\tiny",  "\\scriptsize", "\\footnotesize", "\\small", "\\normalsize",
            "\\large", "\\Large",      "\\LARGE",        "\\huge",  "\\Huge"};
}

std::vector<std::string> numberChoices(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(std::to_string(i));
    return out;
}

} // namespace

Form::Form() {
    // Shared settings over the chart tabs.
    addEdit("durchmesser", "8", KeyRule::DecimalComma);
    addEdit("name", "Bitte eingeben");
    addList("schriftgradp", fontSizes(), 4);
    addList("schriftgradb", fontSizes(), 4);
    addList("farben", colourSchemeNames(), 0);
    addEdit("balken", "1", KeyRule::DecimalComma);
    addEdit("abstand", "0,2", KeyRule::DecimalComma);
    addEdit("separator", "0,5", KeyRule::DecimalComma);
    addList("gitter", {"none", "solid", "dashed", "dotted"}, 3);
    m_edits["abstand"].visible = false;
    m_edits["separator"].visible = false;

    // Size of the table.
    addEdit("anzahl", "4", KeyRule::Digits);
    addEdit("anzahlreihen", "2", KeyRule::Digits);
    m_edits["anzahl"].choices = numberChoices(1, 20);
    m_edits["anzahlreihen"].choices = numberChoices(2, 10);
    m_edits["anzahl"].maxLength = 3;
    m_edits["anzahlreihen"].maxLength = 3;

    // "Kuchen"
    addList("Werte", {"keine", "als Prozentangabe", "absolut", "absolut und Prozentangabe"}, 1,
            true);

    // "Balken"
    addList("orientierung", {"vertikal", "horizontal"}, 0);
    addList("legende", {"keine", "Balken", "Achse"}, 2);
    addCheck("werteanzeigen", true);
    addCheck("saeulen", false);
    addCheck("dreid", false);
    addEdit("dreidtiefe", "0,2");
    m_edits["dreidtiefe"].visible = false;
    addEdit("xachse", "[X]");
    addEdit("yachse", "[Y]");

    // "Balken2"
    addList("balken2werte", {"nicht anzeigen", "in den Balken", "neben den Balken"}, 1);
    addCheck("balken2legende", true);
    addCheck("prozentanteile", false);
    addCheck("dreidII", false);
    addCheck("saeulen2", false);
    addEdit("dreidIItiefe", "0,2");
    m_edits["dreidIItiefe"].visible = false;
    addEdit("balken2xachse", "[X]");
    addEdit("balken2yachse", "[Y]");

    // "Balken3"
    addList("intervall", {"Kasten", "Pfeil", "Strich", "Pfeil und Strich", "Punkte", "Balken"}, 0);
    addCheck("kurswerteanzeigen", true);
    addEdit("kursxachse", "[X]");
    addEdit("kursyachse", "[Y]");

    // "Punkt"
    addCheck("wertepunkt", true);
    addCheck("verbindenpunkt", true);
    addCheck("kurve", false);
    addCheck("datenpunkte", true);
    addList("punktform",
            {"*", "o", "x", "asterisk", "oplus", "otimes", "|", "square", "square*", "diamond",
             "diamond*", "triangle", "triangle*", "pentagon", "pentagon*"},
            2);
    addCheck("flaechefuellen", false);
    addEdit("xachsepunkt", "[X]");
    addEdit("yachsepunkt", "[Y]");

    // Menu "Sonstige Einstellungen"
    addCheck("AbsoluterVergleichUrsprunganzeigen1", true, true);
    addCheck("RelativerVergleichUrsprungNICHTanzeigen1", false, true);
    m_checks["AbsoluterVergleichUrsprunganzeigen1"].enabled = false;
    m_checks["RelativerVergleichUrsprungNICHTanzeigen1"].enabled = false;
    addCheck("figureUmgebung1", true, true);
    addCheck("komplettelatexdatei", true, true);
    addCheck("prozentunterlegen", false, true);
    addCheck("Tabelleexportieren1", false, true);

    m_table = DataTable::startState();
    for (const ChartTab tab : allChartTabs)
        m_tabInRow[tab] = true;
    bind();
}

void Form::addEdit(const std::string& name, std::string text, KeyRule rule) {
    EditControl& e = m_edits[name];
    e.name = name;
    e.text = std::move(text);
    e.keyRule = rule;
}

void Form::addList(const std::string& name, std::vector<std::string> entries, int index,
                   bool radio) {
    ListControl& l = m_lists[name];
    l.name = name;
    l.entries = std::move(entries);
    l.index = index;
    l.radioGroup = radio;
}

void Form::addCheck(const std::string& name, bool checked, bool menuItem) {
    CheckControl& c = m_checks[name];
    c.name = name;
    c.checked = checked;
    c.menuItem = menuItem;
}

// Which handler each control's change (or click) and exit events run.
void Form::bind() {
    const auto on = [this](const char* name, void (Form::*handler)()) {
        m_handlers[name].change = [this, handler] {
            (this->*handler)();
        };
    };
    const auto onExit = [this](const char* name, void (Form::*handler)()) {
        m_handlers[name].exit = [this, handler] {
            (this->*handler)();
        };
    };
    on("anzahl", &Form::anzahlChange);
    on("anzahlreihen", &Form::anzahlreihenChange);
    on("farben", &Form::farbenChange);
    on("balken2werte", &Form::balken2werteChange);
    on("xachse", &Form::xachseChange);
    on("kursxachse", &Form::xachseChange);
    on("yachse", &Form::yachseChange);
    on("kursyachse", &Form::yachseChange);
    on("xachsepunkt", &Form::xachsepunktChange);
    on("balken2xachse", &Form::xachsepunktChange);
    on("yachsepunkt", &Form::yachsepunktChange);
    on("balken2yachse", &Form::yachsepunktChange);
    onExit("xachse", &Form::xachseExit);
    onExit("yachse", &Form::yachseExit);
    onExit("balken2xachse", &Form::balken2xachseExit);
    onExit("balken2yachse", &Form::balken2yachseExit);
    onExit("xachsepunkt", &Form::xachsepunktExit);
    onExit("yachsepunkt", &Form::yachsepunktExit);
    onExit("kursxachse", &Form::kursxachseExit);
    onExit("kursyachse", &Form::kursyachseExit);
    on("dreid", &Form::dreidClick);
    on("saeulen", &Form::saeulenClick);
    on("dreidII", &Form::dreidIIClick);
    on("saeulen2", &Form::saeulen2Click);
    on("flaechefuellen", &Form::flaechefuellenClick);
    on("datenpunkte", &Form::datenpunkteClick);
    on("kurve", &Form::kurveClick);
    on("verbindenpunkt", &Form::verbindenpunktClick);
}

EditControl* Form::edit(const std::string& name) {
    const auto it = m_edits.find(name);
    return it == m_edits.end() ? nullptr : &it->second;
}

ListControl* Form::list(const std::string& name) {
    const auto it = m_lists.find(name);
    return it == m_lists.end() ? nullptr : &it->second;
}

CheckControl* Form::check(const std::string& name) {
    const auto it = m_checks.find(name);
    return it == m_checks.end() ? nullptr : &it->second;
}

const EditControl& Form::editRef(const std::string& name) const {
    return m_edits.at(name);
}
const ListControl& Form::listRef(const std::string& name) const {
    return m_lists.at(name);
}
const CheckControl& Form::checkRef(const std::string& name) const {
    return m_checks.at(name);
}

std::vector<std::string> Form::controlNames() const {
    std::vector<std::string> names;
    for (const auto& [name, c] : m_edits)
        names.push_back(name);
    for (const auto& [name, c] : m_lists)
        names.push_back(name);
    for (const auto& [name, c] : m_checks)
        names.push_back(name);
    return names;
}

void Form::runChange(const std::string& name) {
    const auto it = m_handlers.find(name);
    if (it != m_handlers.end() && it->second.change)
        it->second.change();
}

bool Form::setText(const std::string& name, const std::string& text) {
    EditControl& e = m_edits.at(name);
    if (e.text == text)
        return false;
    e.text = text;
    notifyControl(name);
    runChange(name);
    return true;
}

bool Form::setIndex(const std::string& name, int index) {
    ListControl& l = m_lists.at(name);
    if (index < -1 || index >= static_cast<int>(l.entries.size()))
        index = -1;
    if (l.index == index)
        return false;
    l.index = index;
    notifyControl(name);
    runChange(name);
    return true;
}

bool Form::setChecked(const std::string& name, bool checked) {
    CheckControl& c = m_checks.at(name);
    if (c.checked == checked)
        return false;
    c.checked = checked;
    notifyControl(name);
    // A menu item's handler is its click; setting its tick runs nothing.
    if (!c.menuItem)
        runChange(name);
    return true;
}

Control& Form::control(const std::string& name) {
    if (auto* e = edit(name))
        return *e;
    if (auto* l = list(name))
        return *l;
    return m_checks.at(name);
}

void Form::setVisible(const std::string& name, bool visible) {
    Control& c = control(name);
    if (c.visible != visible) {
        c.visible = visible;
        notifyControl(name);
    }
}

void Form::setEnabled(const std::string& name, bool enabled) {
    Control& c = control(name);
    if (c.enabled != enabled) {
        c.enabled = enabled;
        notifyControl(name);
    }
}

void Form::setTextAndRun(const std::string& name, const std::string& text) {
    if (!setText(name, text))
        runChange(name);
}

std::optional<char> Form::keyPress(const std::string& name, char typed) const {
    switch (m_edits.at(name).keyRule) {
    case KeyRule::Digits:
        if (typed >= '0' && typed <= '9')
            return typed;
        return std::nullopt;
    case KeyRule::DecimalComma:
        return typed == '.' ? ',' : typed;
    case KeyRule::Any:
        break;
    }
    return typed;
}

void Form::typeText(const std::string& name, const std::string& typed) {
    const EditControl& e = m_edits.at(name);
    std::string text;
    for (const char c : typed) {
        if (const auto kept = keyPress(name, c))
            text += *kept;
    }
    if (e.maxLength > 0 && static_cast<int>(text.size()) > e.maxLength)
        text.resize(static_cast<std::size_t>(e.maxLength));
    setText(name, text);
}

void Form::leaveEdit(const std::string& name) {
    const auto it = m_handlers.find(name);
    if (it != m_handlers.end() && it->second.exit)
        it->second.exit();
}

bool Form::selectEntry(const std::string& name, const std::string& entryText) {
    const ListControl& l = m_lists.at(name);
    const auto it = std::find(l.entries.begin(), l.entries.end(), entryText);
    if (it == l.entries.end())
        return false;
    setIndex(name, static_cast<int>(it - l.entries.begin()));
    return true;
}

void Form::chooseChoice(const std::string& name, const std::string& entryText) {
    setTextAndRun(name, entryText);
}

void Form::clickCheck(const std::string& name) {
    CheckControl& c = m_checks.at(name);
    if (!c.enabled)
        return;
    // A check box toggles and runs its handler; a menu check item's click
    // handler inverts its own tick.
    setChecked(name, !c.checked);
}

void Form::setCell(int col, int row, const std::string& text) {
    // The data file separates fields by ";": a cell cannot hold one.
    std::string clean = replaceAll(text, ";", "");
    if (m_table.cell(col, row) == clean)
        return;
    m_table.setCell(col, row, std::move(clean));
    notifyTable();
}

void Form::gridSelectCell(int col, int row) {
    m_spalte = std::to_string(col);
    m_zeile = std::to_string(row);
    if (m_observer)
        m_observer->selectionChanged();
}

std::optional<char> Form::gridKeyPress(char typed) {
    const bool valueCell = m_spalte != "0" && m_zeile != "0";
    const bool enter = typed == '\r' || typed == '\n';
    if (typed == ';')
        return std::nullopt;
    if (valueCell && !enter && typed != '\b' && typed != '-' && typed != ',' && typed != '.' &&
        !(typed >= '0' && typed <= '9'))
        return std::nullopt;
    if (typed == ',' || typed == '.')
        return ',';
    if (enter) {
        const auto number = [](const std::string& text) {
            try {
                return static_cast<int>(std::stoi(text));
            } catch (const std::exception&) {
                return 0;
            }
        };
        int col = number(m_spalte);
        int row = number(m_zeile);
        if (col < m_table.colCount() - 1) {
            ++col;
        } else {
            col = 1;
            row = row < m_table.rowCount() - 1 ? row + 1 : 1;
        }
        gridSelectCell(col, row);
    }
    return typed;
}

void Form::showPage(Page page) {
    if (m_page == page)
        return;
    m_page = page;
    if (m_observer)
        m_observer->pageChanged();
}

bool Form::chartTabInRow(ChartTab tab) const {
    return m_tabInRow.at(tab);
}

std::vector<ChartTab> Form::chartTabRow() const {
    std::vector<ChartTab> row;
    for (const ChartTab tab : allChartTabs)
        if (m_tabInRow.at(tab))
            row.push_back(tab);
    return row;
}

void Form::setMemo(std::vector<std::string> lines) {
    m_memo = std::move(lines);
    if (m_observer)
        m_observer->memoChanged();
}

void Form::setMemoText(const std::string& latin1Text) {
    m_memo = splitLines(latin1Text);
}

std::string Form::memoText() const {
    std::string text;
    for (const auto& line : m_memo)
        text += line + "\n";
    return text;
}

void Form::report(const std::string& latin1Message) {
    if (m_errorSink)
        m_errorSink->showError(latin1Message);
}

Settings Form::settings() const {
    Settings s;
    s.tab = m_currentTab;
    s.frame.figureEnvironment = checkRef("figureUmgebung1").checked;
    s.frame.completeDocument = checkRef("komplettelatexdatei").checked;
    s.frame.exportTable = checkRef("Tabelleexportieren1").checked;
    s.prozentunterlegen = checkRef("prozentunterlegen").checked;
    s.durchmesser = editRef("durchmesser").text;
    s.name = editRef("name").text;
    s.schriftgradp = listRef("schriftgradp").selectedText();
    s.schriftgradb = listRef("schriftgradb").selectedText();
    s.farben = listRef("farben").index;
    s.balken = editRef("balken").text;
    s.abstand = editRef("abstand").text;
    s.separator = editRef("separator").text;
    s.gitter = listRef("gitter").selectedText();
    s.xachse = editRef("xachse").text;
    s.yachse = editRef("yachse").text;
    s.werte = listRef("Werte").index;
    s.orientierung = listRef("orientierung").index;
    s.legende = listRef("legende").index;
    s.werteanzeigen = checkRef("werteanzeigen").checked;
    s.saeulen = checkRef("saeulen").checked;
    s.dreid = checkRef("dreid").checked;
    s.dreidtiefe = editRef("dreidtiefe").text;
    s.balken2werte = listRef("balken2werte").index;
    s.balken2legende = checkRef("balken2legende").checked;
    s.prozentanteile = checkRef("prozentanteile").checked;
    s.saeulen2 = checkRef("saeulen2").checked;
    s.dreidII = checkRef("dreidII").checked;
    s.dreidIItiefe = editRef("dreidIItiefe").text;
    s.intervall = listRef("intervall").index;
    s.kurswerteanzeigen = checkRef("kurswerteanzeigen").checked;
    s.wertepunkt = checkRef("wertepunkt").checked;
    s.verbindenpunkt = checkRef("verbindenpunkt").checked;
    s.kurve = checkRef("kurve").checked;
    s.datenpunkte = checkRef("datenpunkte").checked;
    s.flaechefuellen = checkRef("flaechefuellen").checked;
    s.punktform = listRef("punktform").selectedText();
    return s;
}

} // namespace grafolin
