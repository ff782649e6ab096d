/*
 * Presents the Form's table to Qt views as a flat grid whose row and column counts are cached
 * copies of the table's, so refresh must be called after every table change before views see new
 * counts or texts. Reads pass cell(column, row) to the Form's table, column first, and edits go
 * back through Form::setCell, so cell texts are held only by the Form.
 */
#include "gui/grid_model.h"

#include "app/form.h"
#include "gui/qt_services.h"

#include <QApplication>
#include <QPalette>

namespace grafolin {

GridModel::GridModel(Form& form, QObject* parent)
    : QAbstractTableModel(parent), m_form(form), m_rows(form.table().rowCount()),
      m_cols(form.table().colCount()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would mean the children of a cell; the grid is flat, so only the root has
    // rows and columns.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // A cell shows at most a few hundred characters: laying out more
        // than a screen can hold would only cost time. The editor gets all.
        constexpr std::size_t shown = 500;
        const std::string& text = m_form.table().cell(index.column(), index.row());
        // Example: a 700-character cell shows its first 500 characters followed by one ellipsis
        // character, while the edit role below still hands all 700 to the editor.
        if (text.size() <= shown)
            return fromLatin1(text);
        return fromLatin1(text.substr(0, shown)) + QChar(0x2026);
    }
    case Qt::EditRole:
        return fromLatin1(m_form.table().cell(index.column(), index.row()));
    case Qt::BackgroundRole:
        // Row 0 and column 0 take the palette's button colour; any other cell returns no value, so
        // the view's default background is used.
        if (index.row() == 0 || index.column() == 0)
            return QApplication::palette().color(QPalette::Button);
        return {};
    case Qt::TextAlignmentRole:
        if (index.row() > 0 && index.column() > 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The text goes through onlyLatin1 and toLatin1 before the Form stores it, and true is
    // reported for every valid index in the edit role.
    m_form.setCell(index.column(), index.row(), toLatin1(onlyLatin1(value.toString())));
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Every cell is editable, row 0 and column 0 included.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void GridModel::refresh() {
    const int rows = m_form.table().rowCount();
    const int cols = m_form.table().colCount();
    // Changed counts need a full reset, because views hold indexes and selections that may lie
    // past the new bounds; with equal counts, one dataChanged over the whole rectangle repaints
    // every cell.
    if (rows != m_rows || cols != m_cols) {
        beginResetModel();
        m_rows = rows;
        m_cols = cols;
        endResetModel();
        return;
    }
    // An empty table has no corner index, so no signal is sent.
    if (rows > 0 && cols > 0)
        emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
}

} // namespace grafolin
