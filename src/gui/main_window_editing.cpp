// Editing as in a spreadsheet and files as in every editor: the grid's block
// commands and context menu, undo and redo of every table change, the title
// with the file name and "*", the question about unsaved changes, recently
// opened files, dropped files and the status bar.

#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

namespace grafolin {

namespace {

// One change of the table: its state before and after.
class TableChange : public QUndoCommand {
public:
    // restore writes a table state back into the Form. QUndoStack::push calls redo at once; that
    // first redo does nothing because the change has already happened. Later redos restore the
    // after state.
    TableChange(Form::TableState before, Form::TableState after,
                std::function<void(const Form::TableState&)> restore)
        : QUndoCommand(QString::fromUtf8("Tabelle ändern")), m_before(std::move(before)),
          m_after(std::move(after)), m_restore(std::move(restore)) {}
    void undo() override { m_restore(m_before); }
    void redo() override {
        if (m_done) // the change itself has happened already
            m_restore(m_after);
        m_done = true;
    }

private:
    Form::TableState m_before, m_after;
    std::function<void(const Form::TableState&)> m_restore;
    bool m_done = false;
};

// The settings list keeps at most this many recent files.
constexpr int recentCount = 8;

} // namespace

// m_grid must exist already, since the grid actions are added to it. The first committed state is
// the table as it is now, so nothing before this call can be undone.
void MainWindow::buildEditing(QMenu* edit) {
    m_undo = new QUndoStack(this);
    m_committed = m_form.tableState();
    QAction* undo = m_undo->createUndoAction(this, QString::fromUtf8("Rückgängig"));
    undo->setObjectName("Rueckgaengig1");
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, "Wiederholen");
    redo->setObjectName("Wiederholen1");
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // cleanChanged fires whenever undo reaches or leaves the saved state, which adds or removes
    // the "*" in the title.
    connect(m_undo, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });

    const auto gridAction = [this](const QString& caption, const char* name,
                                   const QKeySequence& keys, auto&& run) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        // WidgetWithChildrenShortcut makes these keys act only while focus is inside the grid, so
        // line edits elsewhere keep their own cut, copy and paste.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, run);
        m_grid->addAction(action);
        return action;
    };
    // Cut is copy followed by clear over the same block. The block's right and bottom are
    // inclusive.
    QAction* cut = gridAction("Ausschneiden", "Ausschneiden1", QKeySequence::Cut, [this] {
        const QRect b = selectedBlock();
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(m_form.copyBlock(b.left(), b.top(), b.right(), b.bottom())));
        m_form.clearBlock(b.left(), b.top(), b.right(), b.bottom());
    });
    QAction* copy = gridAction("Kopieren", "Kopieren1", QKeySequence::Copy, [this] {
        const QRect b = selectedBlock();
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(m_form.copyBlock(b.left(), b.top(), b.right(), b.bottom())));
    });
    QAction* paste =
        gridAction(QString::fromUtf8("Einfügen"), "Einfuegen1", QKeySequence::Paste, [this] {
            const QRect b = selectedBlock();
            m_form.pasteBlock(b.left(), b.top(),
                              QGuiApplication::clipboard()->text().toStdString());
        });
    QAction* clear =
        gridAction(QString::fromUtf8("Inhalte löschen"), "Loeschen1", QKeySequence::Delete, [this] {
            const QRect b = selectedBlock();
            m_form.clearBlock(b.left(), b.top(), b.right(), b.bottom());
        });
    for (QAction* action : {cut, copy, paste})
        edit->addAction(action);
    // In the menu it is "Löschen", in the grid's context menu "Inhalte löschen".
    QAction* remove = edit->addAction(QString::fromUtf8("Löschen"));
    remove->setObjectName("Loeschen2");
    // The menu entry triggers the grid's clear action, so both run the same code.
    connect(remove, &QAction::triggered, clear, &QAction::trigger);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    m_grid->addAction(separator);
    // std::max(1, …) keeps row and column 0 out of insert and delete. For example, with the
    // current cell in row 0, the new row goes in at row 1.
    gridAction(QString::fromUtf8("Zeile einfügen"), "Zeileeinfuegen1", {},
               [this] { m_form.insertRow(std::max(1, selectedBlock().top())); });
    gridAction(QString::fromUtf8("Zeile löschen"), "Zeileloeschen1", {},
               [this] { m_form.deleteRow(std::max(1, selectedBlock().top())); });
    gridAction(QString::fromUtf8("Spalte einfügen"), "Spalteeinfuegen1", {},
               [this] { m_form.insertColumn(std::max(1, selectedBlock().left())); });
    gridAction(QString::fromUtf8("Spalte löschen"), "Spalteloeschen1", {},
               [this] { m_form.deleteColumn(std::max(1, selectedBlock().left())); });
    // ActionsContextMenu turns the actions added to the grid into its context menu, in the order
    // they were added.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Returns the bounding rectangle of every selected cell. With no selection it returns the current
// cell as a 1x1 block, or cell (0,0) when no cell is current. Selected cells (2,3) and (4,1) give
// left 2, top 1, right 4, bottom 3; right and bottom are the last column and row.
QRect MainWindow::selectedBlock() const {
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        current = m_gridModel->index(0, 0);
    if (selected.isEmpty())
        return QRect(current.column(), current.row(), 1, 1);
    int left = selected.front().column(), right = left;
    int top = selected.front().row(), bottom = top;
    for (const QModelIndex& index : selected) {
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs from the zero-delay timer or directly from dataFileChanged. The pending flag is cleared
// first so later changes can queue again. A state equal to the last committed one pushes nothing.
void MainWindow::commitTableChange() {
    m_commitPending = false;
    if (m_restoring)
        return;
    const Form::TableState now = m_form.tableState();
    if (now == m_committed)
        return;
    // The restore sets m_committed to the state it restores, so the next commit compares against
    // that state. m_restoring keeps the tableChanged calls it causes from queuing a commit.
    m_undo->push(new TableChange(m_committed, now, [this](const Form::TableState& state) {
        m_restoring = true;
        m_committed = state;
        m_form.restoreTableState(state);
        m_restoring = false;
    }));
    m_committed = now;
}

void MainWindow::updateTitle() {
    const std::string& path = m_form.dataFilePath();
    const QString file = QFileInfo(QString::fromStdString(path)).fileName();
    // "[*]" marks where Qt puts the modified marker. A modified "data.csv" shows "data.csv* - "
    // followed by the title.
    setWindowTitle((file.isEmpty() ? QString("[*]") : file + "[*] - ") +
                   QString::fromUtf8(Form::title));
    setWindowModified(!m_undo->isClean());
}

// A clean stack needs no question. After Save it returns true only if the stack is clean
// afterwards, so a save that did not reach setClean counts as a cancel.
bool MainWindow::maySetTableAside() {
    if (m_undo->isClean())
        return true;
    switch (m_questions->askSave("Die Daten wurden geändert. Speichern?")) {
    case Questions::SaveAnswer::Save:
        m_form.Datenspeichern1Click();
        return m_undo->isClean();
    case Questions::SaveAnswer::Discard:
        return true;
    case Questions::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::openDataFile(const std::string& path) {
    if (maySetTableAside())
        m_form.loadDataFile(path);
}

void MainWindow::statusMessage(const std::string& utf8) {
    // The message disappears after 8000 ms.
    statusBar()->showMessage(QString::fromStdString(utf8), 8000);
}

void MainWindow::errorAtCell(int col, int row) {
    m_form.showPage(Page::Diagrammdaten);
    m_form.gridSelectCell(col, row);
    m_grid->setFocus();
}

void MainWindow::errorAtControl(const std::string& name) {
    m_form.showPage(Page::Diagrammdaten);
    if (const auto widget = m_widgets.find(name); widget != m_widgets.end())
        widget->second->setFocus();
}

// Any pending change is committed first, as an undo step of its own. Then the stack is marked
// clean, so undoing after a load or save leaves the file's state and brings back the "*".
void MainWindow::dataFileChanged() {
    // The table now is what the file holds: nothing unsaved.
    commitTableChange();
    m_undo->setClean();
    rememberRecentFile(m_form.dataFilePath());
    updateTitle();
}

// An empty path is not stored. The path moves to the front and any older copy is dropped: with [a,
// b, c], remembering b gives [b, a, c]. The list is cut to recentCount.
void MainWindow::rememberRecentFile(const std::string& path) {
    if (path.empty())
        return;
    QSettings settings;
    QStringList recent = settings.value("recentFiles").toStringList();
    const QString file = QString::fromStdString(path);
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > recentCount)
        recent.removeLast();
    settings.setValue("recentFiles", recent);
    fillRecentFiles();
}

// The menu is rebuilt from the settings each time. Each action shows the file name, holds the full
// path as its tooltip and opens that path. The menu is disabled when the list is empty.
void MainWindow::fillRecentFiles() {
    m_recentMenu->clear();
    const QStringList recent = QSettings().value("recentFiles").toStringList();
    for (const QString& file : recent) {
        QAction* action = m_recentMenu->addAction(QFileInfo(file).fileName());
        action->setToolTip(file);
        connect(action, &QAction::triggered, this,
                [this, file] { openDataFile(file.toStdString()); });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A cancelled question keeps the window open. The geometry is saved only when the window
    // really closes.
    if (!maySetTableAside()) {
        event->ignore();
        return;
    }
    QSettings().setValue("window/geometry", saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when its first URL is a local file, since the drop uses only that
    // one.
    if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty() &&
        event->mimeData()->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // encodeName turns the path into the local 8-bit file-name encoding for the std::string path.
    openDataFile(QFile::encodeName(urls.front().toLocalFile()).toStdString());
}

} // namespace grafolin
