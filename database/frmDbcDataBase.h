#pragma once

#include "database/DatabaseDocumentProperties.h"
#include "platform/UZUrlBdr.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

class PagePropertiesBlock;
class frmTavDocument;

namespace db {
class Database;
}

// The table-page tool's dialog: the open database, its tables and the chosen table's fields,
// where the table goes (at the caret or in a new page, with the page's title, background and
// colours) and the layout of the table. A table or field is chosen by marking its row (drawn
// dimmed), which only a plain left click does; the highlighted row follows the mouse.
// Build and Save Definition end exec() with their result; the opener does the work and shows
// the dialog again, so that the user can build any number of times.
class frmDbcDataBase final : public QDialog
{
    Q_OBJECT
public:
    enum Result { Closed = QDialog::Rejected, BuildRequested = 2 };

    explicit frmDbcDataBase(QWidget *parent = nullptr);

    int ItmSelected = 0;            // marked fields: after a field click only 1 or 0
    PageTableAttributes Attributes; // HBackground ... HHeaderNoWrap, set by Build
    QString HDataFilename;          // the new page's file while a project is open

    QTabWidget *const TabStrip1;
    QWidget *const PicData;
    QWidget *const PicDocument;
    TablePropertiesPage *const PicTable;
    QLabel *const Label1;
    QLineEdit *const CDataBase;
    QToolButton *const CmdOpen;
    QTreeWidget *const CTables;
    QTreeWidget *const CFields;
    QGroupBox *const Frame1;
    QRadioButton *const CCursor;
    QRadioButton *const CNewDocument;
    QGroupBox *const Frame2;
    QLineEdit *const CDocumentTitle;
    QGroupBox *const Frame3;
    PagePropertiesBlock *const Block; // background picture, watermark and the five colours
    QLineEdit *const CBackGround;     // the block's background box
    QPushButton *const cmdSaveDefinition;
    QPushButton *const cmdBuild;
    QPushButton *const cmdCancel;
    UZUrlBdr UZUrlBdr1;

    // Closes the recordset, drops the field marks and the list, empties the title.
    void FreeAllFields();
    // -1: the choice of a new page, 0: the choice of the caret, as a click on the option
    // would, without changing the options themselves.
    void SetDbNewDoc(int lpNewDoc);
    // Lists the plain tables of the database with their counts; a table that is locked or
    // gone is reported by name and left out, and the listing goes on.
    void FillTablesList(db::Database &database);
    // Opens the table's recordset and lists its fields (OLE objects never).
    void FillTableFieldsList(const QString &table);

    // The marked table's name; empty when none.
    QString MarkedTable() const;
    // The marked fields' names, in the list's order.
    QStringList MarkedFields() const;
    static bool IsMarked(const QTreeWidgetItem *row);
    static void SetMarked(QTreeWidgetItem *row, bool marked);

    // After a table at the caret: the document whose undo record is completed (code 20) when
    // the dialog's next showing ends.
    QPointer<frmTavDocument> PendingUndo;

    // The item clicks that the user's plain left clicks raise; tests call them as the lists do.
    void TableClicked(QTreeWidgetItem *row);
    void FieldClicked(QTreeWidgetItem *row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void SetCaptions();
    void CountMarkedFields();
    void ChooseCursor();
    void ChooseNewDocument();
    void ApplyNewDocumentEnabling();
    void OnFileSaved(const QString &path);
    void OnTitleChanged();
    void OnActivate();
    void Build();
    void SaveDefinition();
    void Reopen();
    void PickBackground();

    bool ItemClickArmed = false;
};

} // namespace tav
