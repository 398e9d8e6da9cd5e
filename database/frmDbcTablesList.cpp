/*
 * Shows the name of an open database and a sorted list of its tables with their field and record
 * counts. The constructor only lays out an empty dialog; Fill has to be called with an open
 * database to put anything in it. Fill may be called again, since it empties the list first.
 */
#include "database/frmDbcTablesList.h"

#include "database/DatabaseEngine.h"

#include "core/AppState.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

frmDbcTablesList::frmDbcTablesList(QWidget *parent)
    : QDialog(parent), CDataBase(new QLabel(this)), CTables(new QTreeWidget(this)),
      cmdClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmDbcTablesList"));
    setWindowTitle(Texts().Text(u"DbTablesListCaption"));
    CDataBase->setObjectName(QStringLiteral("CDataBase"));
    CDataBase->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CTables->setObjectName(QStringLiteral("CTables"));
    CTables->setRootIsDecorated(false);
    CTables->setHeaderLabels({Texts().Text(u"DbTablesColumnTable"),
                              Texts().Text(u"DbTablesColumnFields"),
                              Texts().Text(u"DbTablesColumnRecords")});
    CTables->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setText(Texts().Text(u"DbTablesCloseButton"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CDataBase);
    layout->addWidget(CTables);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdClose, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    resize(520, 360);
}

// Failures are caught at two levels: a failed table listing leaves the list empty, while a failure
// on one table costs that row its counts and the loop goes on.
void frmDbcTablesList::Fill(db::Database &database)
{
    HourglassPointer hourglass;
    CTables->clear();
    CDataBase->setText(database.Name());
    QList<db::TableDef> tables;
    try {
        tables = database.TableDefs();
    } catch (const db::DatabaseError &) {
        // the catalogue could not be read: an empty list says so
    }
    for (const db::TableDef &table : std::as_const(tables)) {
        if (table.Attributes != 0)
            continue;
        // Giving the tree as parent adds the row at once, so it is already in the list if the next
        // step throws.
        auto *row = new QTreeWidgetItem(CTables, {table.Name});
        try {
            row->setText(1, QString::number(database.TableFields(table.Name).size()));
            // A negative count means no number to show: 4 fields and a RecordCount of -1 give "4"
            // and a blank cell.
            if (table.RecordCount >= 0)
                row->setText(2, QString::number(table.RecordCount));
        } catch (const db::DatabaseError &e) {
            row->setToolTip(0, QStringLiteral("Err.%1 : %2").arg(e.Number()).arg(e.Description()));
        }
        row->setTextAlignment(1, Qt::AlignRight);
        row->setTextAlignment(2, Qt::AlignRight);
    }
    CTables->sortItems(0, Qt::AscendingOrder);
}

} // namespace tav
