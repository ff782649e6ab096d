// The Form's controls, table, pages and memo, and its start state (FormCreate).

#include "app/form.h"

#include "app/control_table.h"
#include "base/lines.h"
#include "base/text.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace grafolin {

// Builds one engine control per table row and sorts kinds into the three stores: edits and size
// boxes hold text, lists, radio groups and menu radios hold an index, and check boxes and menu
// checks hold a tick. The handler lambdas capture this, so they always call into this very Form
// object.
Form::Form() {
    for (const ControlInfo& info : controlTable()) {
        const Control base{info.name, info.kind, info.visible, info.enabled};
        switch (info.kind) {
        case ControlKind::Edit:
        case ControlKind::SizeBox:
            // For a size box, the table's entries become the edit's choices, which are
            // suggestions, not a list's fixed entries.
            m_controls.addEdit({base, info.text, info.entries, info.maxLength, info.keyRule});
            break;
        case ControlKind::List:
        case ControlKind::RadioGroup:
        case ControlKind::MenuRadio:
            m_controls.addList({base, info.entries, info.index});
            break;
        case ControlKind::Check:
        case ControlKind::MenuCheck:
            m_controls.addCheck({base, info.checked});
            break;
        }
        if (info.change)
            m_controls.onChange(info.name, [this, handler = info.change] { (this->*handler)(); });
        if (info.exit)
            m_controls.onExit(info.name, [this, handler = info.exit] { (this->*handler)(); });
    }
    // Every change in the engine, whether value, entries, visibility or enabled state, reaches the
    // Form's observers as controlChanged with the control's name.
    m_controls.setNotify(
        [this](const std::string& name) { notify(&FormObserver::controlChanged, name); });

    m_table = DataTable::startState();
    // Every chart tab starts in the tab row.
    for (const ChartTab tab : allChartTabs)
        m_tabInRow[tab] = true;
}

// The typed text first passes through the edit's key rule and length limit.
void Form::typeText(const std::string& name, const std::string& typed) {
    const std::string kept = m_controls.keptText(name, typed);
    // A size box the user empties while typing keeps its table size; it
    // takes back its last number when left empty.
    if (editRef(name).kind == ControlKind::SizeBox && kept.empty()) {
        // An already empty box keeps the number saved before. For example, a box holding "4" that
        // is emptied saves "4" and blanks quietly, so anzahlChange never sees an empty number.
        if (!editRef(name).text.empty())
            m_lastNumber[name] = editRef(name).text;
        m_controls.setTextQuietly(name, kept);
        return;
    }
    setText(name, kept);
}

// Restoring goes through setText, so the change handler runs for the restored number before the
// exit handler runs.
void Form::leaveEdit(const std::string& name) {
    if (editRef(name).kind == ControlKind::SizeBox && editRef(name).text.empty()) {
        const auto last = m_lastNumber.find(name);
        if (last != m_lastNumber.end())
            setText(name, last->second);
    }
    m_controls.runExit(name);
}

// Matches the entry text exactly; with duplicate entries the first wins. A text not among the
// entries leaves the index alone and returns false.
bool Form::selectEntry(const std::string& name, const std::string& entryText) {
    const ListControl& l = listRef(name);
    const auto it = std::find(l.entries.begin(), l.entries.end(), entryText);
    if (it == l.entries.end())
        return false;
    setIndex(name, static_cast<int>(it - l.entries.begin()));
    return true;
}

// The change handler runs even when the chosen suggestion equals the current text.
void Form::chooseChoice(const std::string& name, const std::string& entryText) {
    m_controls.setTextAndRun(name, entryText);
}

void Form::clickCheck(const std::string& name) {
    const CheckControl& c = checkRef(name);
    // Disabled checks, such as the two comparison menu items, ignore clicks.
    if (!c.enabled)
        return;
    // A check box toggles and runs its handler; a menu check item's click
    // handler inverts its own tick.
    setChecked(name, !c.checked);
}

// A cell with col and row above 0 is a value cell. There only digits, '-' and a comma (from '.' or
// ',') are kept, and every other character is dropped. Header cells keep their text but turn tabs
// and line breaks into spaces. ';' is removed everywhere. For example, "1.5 kg" in a value cell
// becomes "1,5".
void Form::setCell(int col, int row, const std::string& text) {
    const bool valueCell = col > 0 && row > 0;
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c == ';')
            continue; // the data file separates fields by ";"
        if (c == '\t' || c == '\r' || c == '\n') {
            if (!valueCell)
                clean += ' ';
            continue;
        }
        if (valueCell) {
            if (c == '.' || c == ',')
                clean += ',';
            else if ((c >= '0' && c <= '9') || c == '-')
                clean += c;
            continue;
        }
        clean += c;
    }
    // An unchanged cell tells no observer.
    if (m_table.cell(col, row) == clean)
        return;
    m_table.setCell(col, row, std::move(clean));
    notify(&FormObserver::tableChanged);
}

void Form::gridSelectCell(int col, int row) {
    m_spalte = std::to_string(col);
    m_zeile = std::to_string(row);
    notify(&FormObserver::selectionChanged);
}

// In a value cell, only digits, '-', ',', '.', backspace and Enter pass. Enter moves one column
// right; past the last column it wraps to column 1 of the next row, and after the last row back to
// row 1. For example, with colCount 3 and rowCount 5 at (2,4), Enter selects (1,1).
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
        // A selection text that is not a number counts as 0 instead of throwing.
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
    // Enter is still returned after the move, so the caller also gets the key.
    return typed;
}

void Form::showPage(Page page) {
    if (m_page == page)
        return;
    m_page = page;
    notify(&FormObserver::pageChanged);
}

std::vector<ChartTab> Form::chartTabRow() const {
    std::vector<ChartTab> row;
    for (const ChartTab tab : allChartTabs)
        if (m_tabInRow.at(tab))
            row.push_back(tab);
    return row;
}

// setMemo tells the observers and setMemoText does not. Both drop any pending edited memo, so the
// new text replaces what the user typed.
void Form::setMemo(std::string latin1Text) {
    m_memoText = std::move(latin1Text);
    m_editedMemo = nullptr;
    notify(&FormObserver::memoChanged);
}

void Form::setMemoText(const std::string& latin1Text) {
    m_memoText = latin1Text;
    m_editedMemo = nullptr;
}

void Form::memoEdited(std::function<std::string()> latin1Text) {
    m_editedMemo = std::move(latin1Text);
}

// Reads the edited text lazily: the callback from memoEdited runs once on the next read, and its
// result is cached in m_memoText, which must be mutable for this const method.
const std::string& Form::memoText() const {
    if (m_editedMemo) {
        m_memoText = m_editedMemo();
        m_editedMemo = nullptr;
    }
    return m_memoText;
}

void Form::report(const std::string& latin1Message) {
    reportUtf8(utf8FromLatin1(latin1Message));
}

void Form::reportUtf8(const std::string& utf8Message) {
    // With no error sink, the message is dropped.
    if (m_errorSink)
        m_errorSink->showError(utf8Message);
}

void Form::warn(const std::string& utf8Message) {
    if (m_errorSink)
        m_errorSink->showWarning(utf8Message);
}

// Walks the table and fills each row's field by its type. A string field takes an edit's text, or
// the selected entry's text if the control is a list. An int field takes the list index, and bool
// fields take the tick, into Settings itself or into its frame. Rows holding monostate are
// skipped.
Settings Form::settings() const {
    Settings s;
    s.tab = m_currentTab;
    for (const ControlInfo& info : controlTable()) {
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, std::string Settings::*>) {
                    if (const EditControl* e = edit(info.name))
                        s.*field = e->text;
                    else
                        s.*field = listRef(info.name).selectedText();
                } else if constexpr (std::is_same_v<Field, int Settings::*>) {
                    s.*field = listRef(info.name).index;
                } else if constexpr (std::is_same_v<Field, bool Settings::*>) {
                    s.*field = checkRef(info.name).checked;
                } else if constexpr (std::is_same_v<Field, bool FrameOptions::*>) {
                    s.frame.*field = checkRef(info.name).checked;
                }
            },
            info.field);
    }
    // Derived after the loop because zeichensatz is filled inside it; index 1 of Latin-1 and UTF-8
    // means UTF-8.
    s.frame.utf8 = s.zeichensatz == 1;
    return s;
}

} // namespace grafolin
