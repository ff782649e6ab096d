/*
 * Stores controls by name in three maps, one per value kind, and keeps change and exit handlers in
 * two more maps keyed by the same names. Every value change goes through store, which compares,
 * assigns and tells the observer; only after that does a setter decide whether to run the change
 * handler. So observers already see the new value when a handler runs, and handlers run only on a
 * real change. Name lookups through at() throw std::out_of_range for an unknown name or a name of
 * the wrong kind.
 */
#include "app/control_engine.h"

namespace grafolin {

// A later add under the same name replaces the earlier control in that map. One name can still sit
// in two different maps, and names() would then list it twice.
void ControlEngine::addEdit(EditControl control) {
    const std::string name = control.name;
    m_edits[name] = std::move(control);
}

void ControlEngine::addList(ListControl control) {
    const std::string name = control.name;
    m_lists[name] = std::move(control);
}

void ControlEngine::addCheck(CheckControl control) {
    const std::string name = control.name;
    m_checks[name] = std::move(control);
}

// One handler per name; registering again replaces the earlier one.
void ControlEngine::onChange(const std::string& name, Handler handler) {
    m_change[name] = std::move(handler);
}

void ControlEngine::onExit(const std::string& name, Handler handler) {
    m_exit[name] = std::move(handler);
}

const EditControl* ControlEngine::edit(const std::string& name) const {
    const auto it = m_edits.find(name);
    return it == m_edits.end() ? nullptr : &it->second;
}

const ListControl* ControlEngine::list(const std::string& name) const {
    const auto it = m_lists.find(name);
    return it == m_lists.end() ? nullptr : &it->second;
}

const CheckControl* ControlEngine::check(const std::string& name) const {
    const auto it = m_checks.find(name);
    return it == m_checks.end() ? nullptr : &it->second;
}

// Names come grouped as edits, then lists, then checks, each group in std::map's sorted order
// rather than table order.
std::vector<std::string> ControlEngine::names() const {
    std::vector<std::string> names;
    for (const auto& [name, c] : m_edits)
        names.push_back(name);
    for (const auto& [name, c] : m_lists)
        names.push_back(name);
    for (const auto& [name, c] : m_checks)
        names.push_back(name);
    return names;
}

// An unknown name or an empty handler does nothing, so calling this for a control without a
// handler is allowed.
void ControlEngine::runChange(const std::string& name) {
    const auto it = m_change.find(name);
    if (it != m_change.end() && it->second)
        it->second();
}

void ControlEngine::runExit(const std::string& name) {
    const auto it = m_exit.find(name);
    if (it != m_exit.end() && it->second)
        it->second();
}

// at() throws when the name is not an edit. The observer has already been told inside store before
// the change handler runs.
bool ControlEngine::setText(const std::string& name, const std::string& text) {
    if (!store(name, m_edits.at(name).text, text))
        return false;
    runChange(name);
    return true;
}

bool ControlEngine::setIndex(const std::string& name, int index) {
    ListControl& l = m_lists.at(name);
    // Any index outside -1 to size-1 becomes -1 (no selection). For example, 5 on a two-entry list
    // stores -1, and the call returns false if the list already had no selection.
    if (index < -1 || index >= static_cast<int>(l.entries.size()))
        index = -1;
    if (!store(name, l.index, index))
        return false;
    runChange(name);
    return true;
}

bool ControlEngine::setChecked(const std::string& name, bool checked) {
    CheckControl& c = m_checks.at(name);
    if (!store(name, c.checked, checked))
        return false;
    // A menu item's handler is its click; setting its tick runs nothing.
    if (c.kind != ControlKind::MenuCheck)
        runChange(name);
    return true;
}

// store still tells the observer when the text differs; only the change handler is skipped.
void ControlEngine::setTextQuietly(const std::string& name, const std::string& text) {
    store(name, m_edits.at(name).text, text);
}

// When the text changed, setText already ran the handler; otherwise it runs here. Either way it
// runs exactly once.
void ControlEngine::setTextAndRun(const std::string& name, const std::string& text) {
    if (!setText(name, text))
        runChange(name);
}

void ControlEngine::setEntries(const std::string& name, std::vector<std::string> entries) {
    ListControl& l = m_lists.at(name);
    // Identical entries do nothing. New entries never run the change handler, and index is kept as
    // it is; if it now lies past the end, selectedText gives an empty string.
    if (l.entries == entries)
        return;
    l.entries = std::move(entries);
    notify(name);
}

// Searches edits, then lists, then checks. A name in none of them makes the final at() throw.
Control& ControlEngine::control(const std::string& name) {
    if (const auto e = m_edits.find(name); e != m_edits.end())
        return e->second;
    if (const auto l = m_lists.find(name); l != m_lists.end())
        return l->second;
    return m_checks.at(name);
}

void ControlEngine::setVisible(const std::string& name, bool visible) {
    Control& c = control(name);
    if (c.visible != visible) {
        c.visible = visible;
        notify(name);
    }
}

void ControlEngine::setEnabled(const std::string& name, bool enabled) {
    Control& c = control(name);
    if (c.enabled != enabled) {
        c.enabled = enabled;
        notify(name);
    }
}

// Digits drops everything but 0 to 9, DecimalComma turns '.' into ',' and passes all else, and Any
// passes all. For example, 'a' under Digits gives nullopt and '.' under DecimalComma gives ','.
std::optional<char> ControlEngine::keyPress(const std::string& name, char typed) const {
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

// Each character passes through keyPress, then the text is cut to maxLength when that is positive.
// For example, Digits with maxLength 3 turns "12a345" into "12345" and then "123".
std::string ControlEngine::keptText(const std::string& name, const std::string& typed) const {
    const EditControl& e = m_edits.at(name);
    std::string text;
    for (const char c : typed) {
        if (const auto kept = keyPress(name, c))
            text += *kept;
    }
    if (e.maxLength > 0 && static_cast<int>(text.size()) > e.maxLength)
        text.resize(static_cast<std::size_t>(e.maxLength));
    return text;
}

} // namespace grafolin
