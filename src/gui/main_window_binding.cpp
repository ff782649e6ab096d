// The binding between the widgets and the Form's controls: user actions go
// to the Form, Form changes come back to the widgets under a QSignalBlocker.

#include "app/chart_tabs.h"
#include "app/control_table.h"
#include "gui/about_box.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/main_window.h"
#include "gui/memo_display.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace grafolin {

// Dispatches on the control's kind from the control table. Each of the five widget kinds builds a
// widget and records it in m_widgets. The menu kinds MenuCheck and MenuRadio get no widget here
// and yield nullptr.
QWidget* MainWindow::bind(const char* name) {
    const ControlInfo* info = findControl(name);
    switch (info->kind) {
    case ControlKind::Edit:
        return bindEdit(name);
    case ControlKind::SizeBox:
        return bindSizeBox(name);
    case ControlKind::List:
        return bindList(name);
    case ControlKind::RadioGroup:
        return bindRadioGroup(name);
    case ControlKind::Check:
        return bindCheck(name);
    case ControlKind::MenuCheck:
    case ControlKind::MenuRadio:
        break;
    }
    return nullptr;
}

// The label becomes the widget's buddy only if the control is already in m_widgets, so bind the
// control before asking for its caption. The label is registered as a companion, so refreshControl
// shows and hides it along with the control.
QLabel* MainWindow::captionOf(const char* name) {
    auto* label = new QLabel(QString::fromUtf8(findControl(name)->caption));
    if (const auto widget = m_widgets.find(name); widget != m_widgets.end())
        label->setBuddy(widget->second);
    addCompanion(name, label);
    return label;
}

QLineEdit* MainWindow::bindEdit(const std::string& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromStdString(name));
    bindEditor(name, edit);
    m_widgets[name] = edit;
    return edit;
}

// The box is editable: its line edit gets the same typing rules as a plain edit through
// bindEditor, while picking an entry goes to chooseChoice. NoInsert keeps typed text out of the
// list, so the entries stay the Form's choices.
QComboBox* MainWindow::bindSizeBox(const std::string& name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromStdString(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& choice : m_form.editRef(name).choices)
        box->addItem(fromLatin1(choice));
    box->setMinimumContentsLength(3);
    bindEditor(name, box->lineEdit());
    // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so
    // refreshControl never echoes back into the Form.
    connect(box, &QComboBox::activated, this, [this, box, name](int index) {
        m_form.chooseChoice(name, toLatin1(box->itemText(index)));
    });
    m_widgets[name] = box;
    return box;
}

// Typing into an edit: the Form's key rule applies to every character, and
// leaving the field runs its exit handler.
void MainWindow::bindEditor(const std::string& name, QLineEdit* editor) {
    // A maxLength of zero or less sets no limit and leaves QLineEdit's default in place.
    const EditControl& control = m_form.editRef(name);
    if (control.maxLength > 0)
        editor->setMaxLength(control.maxLength);
    // The event filter and the formControl property together let eventFilter map a focus loss back
    // to this control's name and call leaveEdit.
    editor->installEventFilter(this);
    editor->setProperty("formControl", QString::fromStdString(name));
    // textEdited fires only for user edits, not for setText, so the correction below does not
    // re-enter this handler. The text is narrowed to Latin-1 before the Form's key rule sees it.
    connect(editor, &QLineEdit::textEdited, this, [this, editor, name](const QString& typed) {
        m_form.typeText(name, toLatin1(onlyLatin1(typed)));
        // Show what the Form kept of the typed text.
        const QString kept = fromLatin1(m_form.editRef(name).text);
        // Suppose the Form refuses a letter typed after "12". Then kept is "12" and typed is
        // "12a", so the editor is reset to "12" and the cursor at 3 is clamped to 2.
        if (kept != typed) {
            const int cursor = editor->cursorPosition();
            const QSignalBlocker blocker(editor);
            editor->setText(kept);
            editor->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
        }
    });
}

// Entries are not filled here. refreshControl fills the box from the Form's list when the item
// count differs. The activated index goes straight to setIndex.
QComboBox* MainWindow::bindList(const std::string& name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromStdString(name));
    connect(box, &QComboBox::activated, this,
            [this, name](int index) { m_form.setIndex(name, index); });
    m_widgets[name] = box;
    return box;
}

// Button ids are the entry indices 0 to n-1, so idClicked's id is the Form's list index and
// refreshControl can find the button by l->index. The entries are read once, when the group is
// built.
QWidget* MainWindow::bindRadioGroup(const std::string& name) {
    auto* group = new QGroupBox(QString::fromUtf8(findControl(name)->caption));
    group->setObjectName(QString::fromStdString(name));
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    const auto& entries = m_form.listRef(name).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* radio = new QRadioButton(fromLatin1(entries[i]));
        buttons->addButton(radio, static_cast<int>(i));
        layout->addWidget(radio);
    }
    connect(buttons, &QButtonGroup::idClicked, this,
            [this, name](int id) { m_form.setIndex(name, id); });
    // m_widgets holds only the group box; this map lets refreshControl reach the buttons
    // themselves.
    m_radioGroups[name] = buttons;
    m_widgets[name] = group;
    return group;
}

// clicked, unlike toggled, fires only for the user's clicks, so setChecked in refreshControl does
// not report back to the Form.
QWidget* MainWindow::bindCheck(const std::string& name) {
    auto* box = new QCheckBox(QString::fromUtf8(findControl(name)->caption));
    box->setObjectName(QString::fromStdString(name));
    connect(box, &QCheckBox::clicked, this,
            [this, name](bool checked) { m_form.setChecked(name, checked); });
    m_widgets[name] = box;
    return box;
}

void MainWindow::addCompanion(const std::string& name, QWidget* companion) {
    m_companions[name].push_back(companion);
}

// Widgets without the formControl property yield an empty name and are skipped. The event is
// always passed on and never consumed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const QString name = watched->property("formControl").toString();
        if (!name.isEmpty())
            m_form.leaveEdit(name.toStdString());
    }
    return QMainWindow::eventFilter(watched, event);
}

// Looks for the name in three places in turn: menu radio groups, menu check actions, then bound
// widgets. A name in none of them is ignored. Only the widget branch applies visibility, the
// enabled state and companions.
void MainWindow::refreshControl(const std::string& name) {
    if (const auto group = m_menuRadios.find(name); group != m_menuRadios.end()) {
        const int index = m_form.listRef(name).index;
        const auto actions = group->second->actions();
        // An index outside the actions, such as -1, leaves the current check as it is.
        if (index >= 0 && index < actions.size()) {
            const QSignalBlocker blocker(actions[index]);
            actions[index]->setChecked(true);
        }
        return;
    }
    if (const auto action = m_menuChecks.find(name); action != m_menuChecks.end()) {
        const CheckControl& c = m_form.checkRef(name);
        const QSignalBlocker blocker(action->second);
        action->second->setChecked(c.checked);
        action->second->setEnabled(c.enabled);
        return;
    }
    const auto found = m_widgets.find(name);
    if (found == m_widgets.end())
        return;
    QWidget* widget = found->second;
    // The blocker lasts for the whole function, so no update made here reaches the Form's
    // handlers.
    const QSignalBlocker blocker(widget);
    const Control* control = nullptr;

    if (const EditControl* e = m_form.edit(name)) {
        control = e;
        QLineEdit* line = qobject_cast<QLineEdit*>(widget);
        // A size box keeps its text in its line edit, which needs its own blocker. Comparing first
        // leaves the cursor where it is when the text already matches.
        if (auto* box = qobject_cast<QComboBox*>(widget))
            line = box->lineEdit();
        const QString text = fromLatin1(e->text);
        if (line && line->text() != text) {
            const QSignalBlocker lineBlocker(line);
            line->setText(text);
        }
    } else if (const ListControl* l = m_form.list(name)) {
        control = l;
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // The items are refilled only when the count differs; with the same count the existing
            // item texts are kept.
            if (box->count() != static_cast<int>(l->entries.size())) {
                box->clear();
                for (const auto& entry : l->entries)
                    box->addItem(fromLatin1(entry));
            }
            box->setCurrentIndex(l->index);
        } else if (auto group = m_radioGroups.find(name); group != m_radioGroups.end()) {
            // button() returns null for an index with no button, such as -1, and then nothing is
            // checked.
            if (QAbstractButton* button = group->second->button(l->index))
                button->setChecked(true);
        }
    } else if (const CheckControl* c = m_form.check(name)) {
        control = c;
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setChecked(c->checked);
    }
    // A name in m_widgets that the Form has as neither edit, list nor check keeps its current
    // visibility.
    if (!control)
        return;
    widget->setVisible(control->visible);
    widget->setEnabled(control->enabled);
    // Companions follow only the visibility, not the enabled state.
    for (QWidget* companion : m_companions[name])
        companion->setVisible(control->visible);
}

void MainWindow::refreshAll() {
    for (const auto& name : m_form.controlNames())
        refreshControl(name);
}

void MainWindow::controlChanged(const std::string& name) {
    refreshControl(name);
    schedulePreview();
}

// Starts the preview at once, skipping the delay of schedulePreview.
void MainWindow::codeGenerated() {
    startPreview();
}

// The first change in an event-loop pass queues a zero-delay commit; later changes see
// m_commitPending and add nothing. All of one action's changes thus become one undo step. Changes
// made while an undo step is restored have m_restoring set and are not committed.
void MainWindow::tableChanged() {
    schedulePreview();
    // Everything one action changes becomes one step of undo.
    if (m_undo && !m_commitPending && !m_restoring) {
        m_commitPending = true;
        QTimer::singleShot(0, this, [this] { commitTableChange(); });
    }
    m_gridModel->refresh();
    m_grid->fitColumns();
    m_grid->followSelection();
}

void MainWindow::selectionChanged() {
    m_grid->followSelection();
}

// The bar is rebuilt from the Form's current tab row under a blocker, so removing and adding tabs
// reports no tab switch. Each tab's data holds its ChartTab value.
void MainWindow::chartTabsChanged() {
    const QSignalBlocker blocker(m_chartTabs);
    while (m_chartTabs->count() > 0)
        m_chartTabs->removeTab(0);
    for (const ChartTab tab : m_form.chartTabRow()) {
        const int index = m_chartTabs->addTab(QString::fromUtf8(chartTabInfo(tab).caption));
        m_chartTabs->setTabData(index, static_cast<int>(tab));
        if (tab == m_form.currentChartTab())
            m_chartTabs->setCurrentIndex(index);
    }
    // Tabs added while the bar is not yet shown leave the layout with the
    // bar's old height: it is told the new one.
    m_chartTabs->setMinimumHeight(m_chartTabs->sizeHint().height());
    m_chartTabs->updateGeometry();
    const ChartTab current = m_form.currentChartTab();
    // The page index is the ChartTab's numeric value, not its position in the bar.
    m_chartPages->setCurrentIndex(static_cast<int>(current));
    // Without a preview panel no preview is scheduled.
    if (m_preview)
        schedulePreview();
    m_sizeCaption->setText(current == ChartTab::Kuchen ? "Durchm. [cm]"
                                                       : QString::fromUtf8("Höhe [cm]"));
}

void MainWindow::pageChanged() {
    const QSignalBlocker blocker(m_pages);
    // There are two pages: the LaTeX code is page 1 and every other Form page shows page 0.
    m_pages->setCurrentIndex(m_form.page() == Page::LatexCode ? 1 : 0);
}

void MainWindow::memoChanged() {
    // m_updatingMemo is true only while the Form's text is put into the view, so a change signal
    // during setPlainText can be told apart from typing.
    m_updatingMemo = true;
    const std::string& text = m_form.memoText();
    MemoDisplay shown = memoDisplay(text);
    // A cut text cannot be edited: the Form's whole text stays what counts.
    m_memo->setReadOnly(shown.cut);
    // With the default 32 MB cap, a 40 MB memo comes back cut. The view then turns read-only and
    // shows the cut text with its note.
    m_memo->setPlainText(shown.cut ? QString::fromLatin1(shown.text.data(),
                                                         static_cast<qsizetype>(shown.text.size()))
                                   : fromLatin1(text));
    m_updatingMemo = false;
}

void MainWindow::aboutBoxChanged() {
    if (m_form.aboutBoxVisible()) {
        m_aboutWasShown = true;
        // Centres the box on the main window before showing it; m_aboutWasShown records that it
        // was opened at least once.
        m_about->move(geometry().center() - m_about->rect().center());
        m_about->show();
        m_about->raise();
        m_about->activateWindow();
    } else {
        m_about->hide();
    }
}

// close() goes through closeEvent, where the unsaved-changes question can still cancel it.
void MainWindow::closeRequested() {
    close();
}

} // namespace grafolin
