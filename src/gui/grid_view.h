#pragma once
// The data grid: typing goes through the Form's key rules (value cells take
// only "-", digits and the decimal comma; "." becomes ","; ";" never enters
// a cell), Enter moves the selection as the Form says, and the selected cell
// is reported to the Form.

#include <QStyledItemDelegate>
#include <QTableView>

namespace grafolin {

class Form;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(Form& form, QWidget* parent = nullptr);

    // The Form's selection changed: follow it.
    void followSelection();
    // Spreads the columns over the width as the table's column count asks.
    void fitColumns();

    // Applies the Form's key rule to a typed text; false when it is dropped.
    bool filterTyped(QString& text);
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Form& m_form;
};

// Editors of the grid apply the same key rules as the view.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridView* m_view;
};

} // namespace grafolin
