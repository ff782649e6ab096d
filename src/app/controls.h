#pragma once
// The window's controls as plain values: what the Form holds for every edit,
// list, check box and menu tick, without any widget.

#include <string>
#include <vector>

namespace grafolin {

// What a typed character becomes in a control: the character itself, another
// one, or nothing (dropped).
enum class KeyRule {
    Any,         // every character passes
    Digits,      // only "0" to "9" (`anzahlKeyPress`)
    DecimalComma // "." becomes "," (`balkenKeyPress`)
};

enum class ControlKind {
    Edit,       // a line edit
    SizeBox,    // an editable combo box of numbers (`anzahl`, `anzahlreihen`)
    List,       // a drop-down list
    RadioGroup, // a group of radio buttons
    Check,      // a check box
    MenuCheck,  // a check item of the menu "Sonstige Einstellungen"
    MenuRadio   // a group of radio items of that menu: one of fixed entries
};

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Edit;
    bool visible = true;
    bool enabled = true;
};

// An edit, or an editable combo box with suggested entries.
struct EditControl : Control {
    std::string text;
    std::vector<std::string> choices; // entries of an editable combo box
    int maxLength = 0;                // 0: no limit
    KeyRule keyRule = KeyRule::Any;
};

// A drop-down list or a radio group: one of fixed entries, or none (-1).
struct ListControl : Control {
    std::vector<std::string> entries;
    int index = -1;
    std::string selectedText() const {
        return index >= 0 && index < static_cast<int>(entries.size())
                   ? entries[static_cast<std::size_t>(index)]
                   : std::string();
    }
};

// A check box or a check item of the menu.
struct CheckControl : Control {
    bool checked = false;
};

} // namespace grafolin
