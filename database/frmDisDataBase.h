#pragma once

#include "database/DatabaseDocumentProperties.h"
#include "database/IdcFileSet.h"
#include "platform/CommonDialogs.h"
#include "platform/UZUrlBdr.h"

#include <QDialog>
#include <QList>

class QComboBox;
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

// The template and query file of a front page in a script folder: the folder, the front page's
// base name, ".htx" and ".idc".
IdcFileSet DeriveIdcPaths(const QString &scriptFolder, const QString &frontPage);

// The connector page tool's dialog: the open database's tables and the chosen table's fields
// (required ones marked and kept marked, related ones with their source), the web server's
// data source, the kind of page set, the front page and the script folder that name the files,
// the page's title, look and table, and for the query kind the search fields. A table or field
// is chosen by marking its row (drawn dimmed), which only a plain left click does.
// Build of the dynamic display writes its files at once; the two kinds with a front page end
// exec() with BuildRequested so that the opener makes an empty document ready, writes the set
// and shows the dialog again.
class frmDisDataBase final : public QDialog
{
    Q_OBJECT
public:
    enum Result { Closed = QDialog::Rejected, BuildRequested = 2 };

    explicit frmDisDataBase(QWidget *parent = nullptr);

    int ItmSelected = 0;
    PageTableAttributes Attributes; // HBackground ... HHeaderNoWrap, set by Build
    QString myIISHtmFile;
    QString myIISHtxFile;
    QString myIISIdcFile;

    QTabWidget *const TabStrip1;
    QWidget *const PicData;
    QWidget *const PicDocType;
    QLabel *const lblName;
    QLineEdit *const CDataBase;
    QToolButton *const CmdOpen;
    QTreeWidget *const CTables;
    QTreeWidget *const CFields;
    QLabel *const lblDns, *const lblUserName, *const lblPassword;
    QLineEdit *const CDNS;
    QLineEdit *const CUserName;
    QLineEdit *const CPassword;
    QGroupBox *const fraKind;
    QList<QRadioButton *> Option1;
    QTabWidget *const SSTab1;
    QWidget *const tabDocument;
    QLabel *const lblHtmlDocument, *const lblScriptFolder;
    QLineEdit *const CHtmlDocument;
    QToolButton *const CmdHtmlDoc;
    QLineEdit *const CScriptFolder;
    QToolButton *const CmdScriptFolder;
    QLabel *const Label18;
    QLineEdit *const CDocumentTitle;
    QGroupBox *const Frame3;
    PagePropertiesBlock *const Block; // background picture, watermark and the five colours
    QComboBox *const CBackGround;     // sorted, its list the background pictures used before
    QWidget *const tabSearch;
    QGroupBox *const fraSearch;
    QGroupBox *const fraAllFields, *const fraSelectedFields;
    QList<QTreeWidget *> FieldsList; // 0 "All Fields", 1 "Selected Field(s)"
    QToolButton *const cmdIn;
    QToolButton *const cmdOut;
    TablePropertiesPage *const PicTable;
    QPushButton *const cmdBuild;
    QPushButton *const cmdCancel;
    UZUrlBdr UZUrlBdr1;

    // Closes the recordset, empties the fields, both search lists and the title.
    void FreeAllFields();
    // The plain tables with their counts; a table locked or gone is reported by name and left
    // out, and the listing goes on.
    void FillIdcTablesList();
    // Opens the table's recordset and lists its fields with their source through a relation.
    void FillIdcFieldsList(const QString &table);
    // Shows the database's name and its tables afresh after another database was opened.
    void ShowReopenedDatabase();

    static bool IsMarked(const QTreeWidgetItem *row);
    static void SetMarked(QTreeWidgetItem *row, bool marked);
    // What Build hands to the writers: the dialog's current settings.
    IdcBuild GatherBuild() const;
    // Build as its button runs it; tests call it directly.
    void Build();

    // The item clicks that the user's plain left clicks raise; tests call them as the lists do.
    void TableClicked(QTreeWidgetItem *row);
    void FieldClicked(QTreeWidgetItem *row);
    void ChooseKind(int index);
    void ChooseHtmlDocument();
    void ChooseScriptFolder();
    void MoveSearchFieldsIn();
    void MoveSearchFieldOut();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildLayout();
    void SetCaptions();
    void UpdateIdcBuildButton();
    bool IdcOutputPathsChosen() const;
    void FillSearchFieldCandidates();
    void CountSelectedIdcFields();
    void DerivePaths(const QString &folder);
    void ApplyPathsEnabling();
    void OnTitleChanged();
    void OnFileSaved(const QString &path);
    void PickBackground();
    void Reopen();
    void UpdateSearchButtons();

    bool ItemClickArmed = false;
    CommonDialog m_saveDialog;
};

// The dialog while it is open; null otherwise.
frmDisDataBase *ShownIdcDialog();
// Shows the dialog over the open database until the user closes it, writing the page sets it
// asks for; the connection is closed afterwards.
void ShowIdcDialog(QWidget *owner);

} // namespace tav
