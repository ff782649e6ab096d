/*
 * Passes typing in the data grid through Form::gridKeyPress on two paths: before an editor opens
 * (GridView::keyPressEvent) and inside an open line edit (GridDelegate::eventFilter). Enter on
 * either path ends any edit, sends '\r' to the Form and then moves the current cell to the Form's
 * spalte and Zeile. Cell moves by the user are reported to the Form in currentChanged, which stays
 * silent when the Form already names that cell, so following the Form does not echo back. Column
 * widths are recomputed on every resize.
 */
#include "gui/grid_view.h"

#include "app/form.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace grafolin {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

GridView::GridView(Form& form, QWidget* parent) : QTableView(parent), m_form(form) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setItemDelegate(new GridDelegate(this));
    setTabKeyNavigation(false);
}

bool GridView::filterTyped(QString& text) {
    QString kept;
    // Characters above 0xFF are dropped outright; each other one goes to the Form as a char, and
    // the Form's answer replaces it or, when empty, drops it.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            continue;
        if (const auto out = m_form.gridKeyPress(static_cast<char>(c.unicode())))
            kept += QChar(static_cast<unsigned char>(*out));
    }
    text = kept;
    return !kept.isEmpty();
}

void GridView::enterPressed() {
    // The Form decides the next cell on '\r'; the view only mirrors that choice.
    m_form.gridKeyPress('\r');
    followSelection();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Outside editing, Enter never reaches QTableView, so the table's own Enter handling does not
    // run.
    if (isEnter(event) && state() != QAbstractItemView::EditingState) {
        enterPressed();
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && state() != QAbstractItemView::EditingState) {
        QString kept = text;
        // When every typed character is dropped the key is swallowed, so the any-key edit trigger
        // opens no editor for it.
        if (!filterTyped(kept)) {
            event->accept();
            return;
        }
        // The rebuilt event carries only the kept text, so an editor opened by this key starts
        // with the filtered characters.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept);
        QTableView::keyPressEvent(&replaced);
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The Form holds spalte and Zeile as text, so positions are compared as decimal strings; when
    // followSelection sets the index, the strings already match and nothing is sent back.
    if (current.isValid() && (std::to_string(current.column()) != m_form.spalte() ||
                              std::to_string(current.row()) != m_form.Zeile()))
        m_form.gridSelectCell(current.column(), current.row());
}

void GridView::followSelection() {
    bool okCol = false, okRow = false;
    const int col = QString::fromStdString(m_form.spalte()).toInt(&okCol);
    const int row = QString::fromStdString(m_form.Zeile()).toInt(&okRow);
    // A non-numeric spalte or Zeile, or no model, leaves the current cell unchanged; a target
    // outside the grid gives an invalid index and is ignored as well.
    if (!okCol || !okRow || !model())
        return;
    const QModelIndex target = model()->index(row, col);
    if (target.isValid() && target != currentIndex())
        setCurrentIndex(target);
}

void GridView::fitColumns() {
    if (!model())
        return;
    const int cols = model()->columnCount();
    if (cols <= 0)
        return;
    // The label column is half the grid with one series and never narrower
    // than its labels; the value columns share the rest.
    const int width = viewport()->width();
    // Example: a width of 600 with 2 columns gives the labels max(300, hint) and the one value
    // column at least 40; with 4 columns the labels get at least 150 and each value column (600 -
    // 150) / 3 = 150. With one column the loop below does not run, so cols - 1 is never zero
    // there.
    const int labels = std::max(cols == 2 ? width / 2 : width / cols, sizeHintForColumn(0));
    setColumnWidth(0, labels);
    for (int c = 1; c < cols; ++c)
        setColumnWidth(c, std::max(40, (width - labels) / (cols - 1)));
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // createEditor is const, but installing an event filter needs a non-const object; the delegate
    // then sees the editor's key presses before it does.
    editor->installEventFilter(const_cast<GridDelegate*>(this));
    return editor;
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Only line edits are filtered; any other editor type falls through to the base class.
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            // Committing before closing writes the text through the model's setData; only then
            // does the Form get '\r', so it acts on the edited cell.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_view->enterPressed();
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            QString kept = text;
            if (m_view->filterTyped(kept))
                editor->insert(kept);
            // A printable key is always consumed: the filtered text, if any, is inserted by hand,
            // so the raw key never reaches the line edit. Non-printable keys such as arrows and
            // Backspace pass on.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace grafolin
