#pragma once
// The one description of the window's controls.
//
// Each row names a control and says everything the program knows of it: its
// kind, caption, start value, entries, key rule, the handlers its change and
// exit events run, the field of `Settings` it fills and whether
// `grafolin generate --set` takes it. The Form builds its controls from this
// table, the window binds its widgets by it, `Form::settings()` reads the
// values through it and `generate` takes its keys from it. A new setting is
// one new row.

#include "app/controls.h"
#include "charts/settings.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace grafolin {

class Form;
using FormHandler = void (Form::*)();

// Where a control's value goes in the settings of a generation. A list fills
// an int field with its index and a string field with its entry's text.
using SettingsField = std::variant<std::monostate, std::string Settings::*, int Settings::*,
                                   bool Settings::*, bool FrameOptions::*>;

struct ControlInfo {
    const char* name;
    ControlKind kind;
    const char* caption;                   // UTF-8, as the window labels the control
    std::string text = {};                 // edits: the start text (Latin-1)
    std::vector<std::string> entries = {}; // lists: the entries; size boxes: the suggestions
    int index = -1;                        // lists: the start entry
    bool checked = false;                  // check boxes: the start state
    KeyRule keyRule = KeyRule::Any;
    int maxLength = 0;
    bool visible = true;
    bool enabled = true;
    FormHandler change = nullptr; // OnChange, or OnClick of a check box
    FormHandler exit = nullptr;   // OnExit
    SettingsField field = {};
    bool generateKey = true; // `grafolin generate --set` takes it
};

const std::vector<ControlInfo>& controlTable();
// The row of a control, or nullptr.
const ControlInfo* findControl(std::string_view name);

// The names that `generate --set` takes, in table order, for each group of
// its help: edits and size boxes, lists and radio groups, check boxes and
// menu items.
std::vector<std::string> generateKeys();

} // namespace grafolin
