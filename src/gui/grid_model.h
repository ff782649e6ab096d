#pragma once
// The data grid as a table model over the Form's table. Row 0 (series
// names) and column 0 (row labels) are ordinary cells shown in the menu
// background colour. Cell texts live on in the Form when the counts shrink.

#include <QAbstractTableModel>

namespace grafolin {

class Form;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(Form& form, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The Form's table changed: counts and cells are read again.
    void refresh();

private:
    Form& m_form;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace grafolin
