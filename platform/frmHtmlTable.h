#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace tav {

// The HTML engine's table dialog: rows, columns, border and width of a new TABLE.
class frmHtmlTable final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English.
    frmHtmlTable(QWidget *parent, int language);

    QSpinBox *const Rows;
    QSpinBox *const Columns;
    QSpinBox *const TableBorder;
    QComboBox *const TableWidth; // offers the widths used before
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;
};

} // namespace tav
