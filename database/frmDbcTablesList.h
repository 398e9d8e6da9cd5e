#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tav {

namespace db {
class Database;
}

// The window that ends a successful opening until the tools' own dialogs come: the open
// database's name and its tables, each with its number of fields and of records.
class frmDbcTablesList : public QDialog
{
    Q_OBJECT
public:
    explicit frmDbcTablesList(QWidget *parent);

    // Lists the plain tables of the database; a table that cannot be read (locked, gone)
    // stays in the list without counts.
    void Fill(db::Database &database);

    QLabel *const CDataBase;
    QTreeWidget *const CTables;
    QPushButton *const cmdClose;
};

} // namespace tav
