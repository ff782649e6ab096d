#pragma once
// The engine behind the window's controls: their values, the key rules of
// edits, one setter per kind of control, and handler chaining.
//
// A setter runs the control's change (or click) handler only when the value
// really changes, exactly as the window's own controls do; the handler chains
// of the window follow from that one rule. Lookups from outside are
// read-only, so nothing gets around the setters.

#include "app/controls.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace grafolin {

class ControlEngine {
public:
    using Handler = std::function<void()>;
    using Notify = std::function<void(const std::string& name)>;

    void addEdit(EditControl control);
    void addList(ListControl control);
    void addCheck(CheckControl control);
    void onChange(const std::string& name, Handler handler);
    void onExit(const std::string& name, Handler handler);
    // Told of every change of a control's value, entries, visibility or state.
    void setNotify(Notify notify) { m_notify = std::move(notify); }

    const EditControl* edit(const std::string& name) const;
    const ListControl* list(const std::string& name) const;
    const CheckControl* check(const std::string& name) const;
    const EditControl& editRef(const std::string& name) const { return m_edits.at(name); }
    const ListControl& listRef(const std::string& name) const { return m_lists.at(name); }
    const CheckControl& checkRef(const std::string& name) const { return m_checks.at(name); }
    std::vector<std::string> names() const;

    // Each returns whether the value changed.
    bool setText(const std::string& name, const std::string& text);
    bool setIndex(const std::string& name, int index);
    bool setChecked(const std::string& name, bool checked);
    // Sets the text without running the change handler (the view is told).
    void setTextQuietly(const std::string& name, const std::string& text);
    // Sets the text and runs the change handler also when the text stays.
    void setTextAndRun(const std::string& name, const std::string& text);
    void setEntries(const std::string& name, std::vector<std::string> entries);
    void setVisible(const std::string& name, bool visible);
    void setEnabled(const std::string& name, bool enabled);

    // What a typed character becomes in the edit, or nothing.
    std::optional<char> keyPress(const std::string& name, char typed) const;
    // The text an edit keeps when `typed` replaces it: every character
    // through the key rule, cut to the length limit.
    std::string keptText(const std::string& name, const std::string& typed) const;
    void runChange(const std::string& name);
    void runExit(const std::string& name);

private:
    Control& control(const std::string& name);
    void notify(const std::string& name) {
        if (m_notify)
            m_notify(name);
    }
    // Stores a new state of a control and tells the observers; false when
    // the control already had it.
    template <typename T> bool store(const std::string& name, T& state, const T& value) {
        if (state == value)
            return false;
        state = value;
        notify(name);
        return true;
    }

    std::map<std::string, EditControl> m_edits;
    std::map<std::string, ListControl> m_lists;
    std::map<std::string, CheckControl> m_checks;
    std::map<std::string, Handler> m_change;
    std::map<std::string, Handler> m_exit;
    Notify m_notify;
};

} // namespace grafolin
