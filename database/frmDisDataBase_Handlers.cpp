/*
 * Carries out what the user does in the connector page dialog, from marking a table to writing the
 * page set. A mouse press arms a flag, the click that follows spends it, and the marks left on the
 * rows are the record from which counts, search candidates and build data are read. Kind, database
 * and recordset are shared through Connection(). UpdateIdcBuildButton is the one place that can
 * enable Build, and it relies on ItmSelected having been refreshed. ShowIdcDialog loops around
 * exec(): kinds with a front page leave with BuildRequested, the set is written, and the same
 * dialog object appears again.
 */
#include "database/frmDisDataBase.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/DatabaseOpeners.h"
#include "database/DatabaseRows.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HistoryLists.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/PagePropertiesBlock.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace tav {

namespace {

// Both roles are the same number. They do not clash because the type code sits in column 1 and the
// size in column 0; kept in one column, the second would overwrite the first.
constexpr int kTypeRole = Qt::UserRole; // column 1: the field's type code
constexpr int kSizeRole = Qt::UserRole; // column 0 of the search lists: the size text

// Columns of the field list.
enum { ColName, ColType, ColSize, ColDefault, ColRequired, ColSourceTable, ColSourceField };

// Returns a reference to the pointer, so ShowIdcDialog can both set and clear it through this
// call.
frmDisDataBase *&Shown()
{
    static frmDisDataBase *dialog = nullptr;
    return dialog;
}

// The type a field is listed and written with: its own when it has a name, else text.
int ListedType(int type)
{
    switch (type) {
    case db::dbBoolean:
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
    case db::dbCurrency:
    case db::dbSingle:
    case db::dbDouble:
    case db::dbDate:
    case db::dbMemo:
        return type;
    default:
        return db::dbText;
    }
}

// Copies a field row into the four-column form of the search lists. Size has no column there and
// travels under a role, as does the type code, since the type column shows only its name;
// GatherBuild reads both back. The caller passes the new row to a list, which then owns it.
QTreeWidgetItem *SearchRow(const QTreeWidgetItem &field)
{
    auto *row = new QTreeWidgetItem({field.text(ColName), field.text(ColType),
                                     field.text(ColSourceTable), field.text(ColSourceField)});
    row->setData(0, kSizeRole, field.text(ColSize));
    row->setData(1, kTypeRole, field.data(ColType, kTypeRole));
    row->setIcon(0, field.icon(0));
    return row;
}

// Runs a build; whatever fails in it is told, so that the dialog never just goes away.
void BuildShowingErrors(const std::function<void()> &build)
{
    // A database error is caught apart from the rest because it carries a number: number 5 is
    // shown as "Err.5 : " and its description, any other standard exception as "Err. : " and its
    // text.
    try {
        build();
    } catch (const db::DatabaseError &e) {
        Utility().ShowMessage(ApplicationTitle(),
                              QStringLiteral("Err.") + QString::number(e.Number()) +
                                  QStringLiteral(" : ") + e.Description(),
                              vbCritical);
    } catch (const std::exception &e) {
        Utility().ShowMessage(ApplicationTitle(),
                              QStringLiteral("Err. : ") + QString::fromLocal8Bit(e.what()),
                              vbCritical);
    }
}

// Stands in when ShowIdcDialog is given no owner; null while there is no editor window, which
// leaves the dialog without a parent.
QWidget *Owner()
{
    EditorWindow *editor = TheEditor();
    return editor ? &editor->Frame() : nullptr;
}

} // namespace

IdcFileSet DeriveIdcPaths(const QString &scriptFolder, const QString &frontPage)
{
    const UtilityLibrary &u = Utility();
    // Example: folder C:\scripts and front page D:\web\list.htm give C:\scripts\list.htx and
    // C:\scripts\list.idc, while the front page keeps its own path.
    const QString stem = u.WithBackslash(scriptFolder) + u.BaseName(frontPage);
    return {frontPage, stem + QStringLiteral(".htx"), stem + QStringLiteral(".idc")};
}

frmDisDataBase *ShownIdcDialog()
{
    return Shown();
}

bool frmDisDataBase::IsMarked(const QTreeWidgetItem *row)
{
    return IsMarkedRow(row);
}

void frmDisDataBase::SetMarked(QTreeWidgetItem *row, bool marked)
{
    SetMarkedRow(row, marked);
}

// ---- The lists -------------------------------------------------------------------------------

void frmDisDataBase::FreeAllFields()
{
    // Drops everything that hangs on the chosen table, so it must run before another table's
    // fields are listed.
    Connection().CloseRecordset();
    ItmSelected = 0;
    CFields->clear();
    FieldsList[0]->clear();
    FieldsList[1]->clear();
    // If there was a title, this raises OnTitleChanged, which disables the look frame and recounts
    // the marks; the fields are already gone by then, so the count is 0.
    CDocumentTitle->clear();
    // Clearing a title that is already empty raises no signal, so Build is switched off here in
    // any case.
    cmdBuild->setEnabled(false);
}

void frmDisDataBase::FillIdcTablesList()
{
    CTables->clear();
    if (Connection().gDatabase)
        FillDatabaseTablesList(*CTables, *Connection().gDatabase);
    CTables->header()->resizeSections(QHeaderView::ResizeToContents);
}

void frmDisDataBase::FillIdcFieldsList(const QString &table)
{
    DatabaseConnection &c = Connection();
    CFields->clear();
    if (!c.gDatabase)
        return;
    QList<db::Field> fields;
    QList<db::Relation> relations;
    try {
        // The recordset is kept in the shared connection and stays open after this method, until
        // FreeAllFields or the closing of the connection.
        c.gRecordset = c.gDatabase->OpenRecordset(table);
        fields = c.gRecordset->Fields();
        relations = c.gDatabase->Relations();
    } catch (const db::DatabaseError &) {
        // Three calls can fail above. If opening or reading the fields failed, the list is empty
        // and there is nothing to show. If only the relations failed, the fields are still listed,
        // just without their source columns.
        if (fields.isEmpty())
            return;
    }
    for (const db::Field &field : std::as_const(fields)) {
        // Long binary fields are never listed, so they cannot be marked or reach a build.
        if (field.Type == db::dbLongBinary)
            continue;
        const int type = ListedType(field.Type);
        auto *row = new QTreeWidgetItem(CFields);
        row->setText(ColName, field.Name);
        row->setText(ColType, FieldTypeName(type));
        row->setData(ColType, kTypeRole, type);
        row->setText(ColSize, QString::number(field.Size));
        // Tests the field's own type, not the listed one; a date's default value is left blank,
        // and GatherBuild then passes on an empty text.
        if (field.Type != db::dbDate)
            row->setText(ColDefault, field.DefaultValue);
        row->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_FileIcon));
        for (const db::Relation &relation : std::as_const(relations)) {
            // Only relations in which this table is the foreign side count. With Orders.CustomerId
            // pointing to Customers.Id, the CustomerId row of Orders gets Customers and Id as its
            // source. Names are compared without regard to case.
            if (relation.ForeignTable.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            for (const db::RelationField &rf : relation.Fields) {
                if (rf.ForeignName.compare(field.Name, Qt::CaseInsensitive) == 0) {
                    row->setText(ColSourceTable, relation.Table);
                    row->setText(ColSourceField, rf.Name);
                    // Leaves only this relation's fields; the outer loop goes on, so if two
                    // relations cover the same field the later one is shown.
                    break;
                }
            }
        }
        // Either condition makes a field compulsory. The X is more than display: FieldClicked
        // tests it to refuse unmarking, and GatherBuild reads Required from it.
        if (field.Required || !field.AllowZeroLength) {
            row->setText(ColRequired, QStringLiteral("X"));
            SetMarked(row, true);
        }
    }
    CFields->header()->resizeSections(QHeaderView::ResizeToContents);
}

void frmDisDataBase::ShowReopenedDatabase()
{
    // Goes first, so that no fields, search rows or title from the earlier database remain beside
    // the new table list.
    FreeAllFields();
    DatabaseConnection &c = Connection();
    CDataBase->setText(c.gDatabase ? c.gDatabase->Name() : QString());
    FillIdcTablesList();
}

bool frmDisDataBase::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == CTables->viewport() || watched == CFields->viewport()) &&
        event->type() == QEvent::MouseButtonPress) {
        // Each press on either list overwrites the flag, so a right click or a click with a
        // modifier also disarms it. The event is passed on, and the view handles it as usual.
        ItemClickArmed = IsPlainLeftPress(*static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

bool frmDisDataBase::event(QEvent *event)
{
    // each activation gives the default pointer back
    if (event->type() == QEvent::WindowActivate) {
        // One call removes one pointer from a stack, so it is repeated until none is left,
        // including any set elsewhere in the program.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    return QDialog::event(event);
}

void frmDisDataBase::TableClicked(QTreeWidgetItem *row)
{
    // Reads and clears the flag in one step, so one press allows one click at most. An itemClicked
    // without an armed press does nothing.
    if (!std::exchange(ItemClickArmed, false) || !row)
        return;
    // The two callbacks are this dialog's own part of choosing a table: emptying what belonged to
    // the previous one and listing the new one's fields.
    ChooseTableRow(
        *CTables, *row, [this] { FreeAllFields(); },
        [this](const QString &table) { FillIdcFieldsList(table); });
}

void frmDisDataBase::FieldClicked(QTreeWidgetItem *row)
{
    if (!std::exchange(ItemClickArmed, false) || !row)
        return;
    ItmSelected = 0;
    // A compulsory field keeps its mark whatever the user clicks; others change over.
    if (row->text(ColRequired) != u"X")
        SetMarked(row, !IsMarked(row));
    // Only finds out whether anything is marked: three marked fields give 1 here but 3 in
    // CountSelectedIdcFields. The Build rule tests for more than zero, so either value serves.
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        if (IsMarked(CFields->topLevelItem(i))) {
            ItmSelected = 1;
            break;
        }
    }
    // Rebuilding the candidates also empties the selected search fields, so these have to be
    // picked again after a change of marks.
    if (Connection().gIdcKind == 1)
        FillSearchFieldCandidates();
    UpdateIdcBuildButton();
}

// Needed besides the check in FieldClicked, because FillIdcFieldsList marks compulsory fields
// without touching ItmSelected. Editing the title or data source name runs this, so a table with
// compulsory fields can be built without a click on any field.
void frmDisDataBase::CountSelectedIdcFields()
{
    ItmSelected = 0;
    for (int i = 0; i < CFields->topLevelItemCount(); ++i)
        ItmSelected += IsMarked(CFields->topLevelItem(i)) ? 1 : 0;
}

// ---- Search fields ---------------------------------------------------------------------------

void frmDisDataBase::FillSearchFieldCandidates()
{
    // Both lists go, as a field selected earlier may no longer be marked.
    FieldsList[0]->clear();
    FieldsList[1]->clear();
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *field = CFields->topLevelItem(i);
        if (IsMarked(field))
            FieldsList[0]->addTopLevelItem(SearchRow(*field));
    }
    UpdateSearchButtons();
}

void frmDisDataBase::UpdateSearchButtons()
{
    // For the other kinds the arrows stay disabled, as ChooseKind left them.
    if (Connection().gIdcKind != 1)
        return;
    cmdIn->setEnabled(!FieldsList[0]->selectedItems().isEmpty());
    cmdOut->setEnabled(!FieldsList[1]->selectedItems().isEmpty());
}

// Copies rows and leaves the originals in the first list. Names already selected are skipped: with
// Name selected before, moving Name and City adds only City.
void frmDisDataBase::MoveSearchFieldsIn()
{
    QTreeWidget &all = *FieldsList[0];
    QTreeWidget &chosen = *FieldsList[1];
    for (int i = 0; i < all.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = all.topLevelItem(i);
        if (!row->isSelected())
            continue;
        bool there = false;
        for (int j = 0; j < chosen.topLevelItemCount() && !there; ++j)
            there = chosen.topLevelItem(j)->text(0) == row->text(0);
        if (!there) {
            // A row can belong to one list only, so a clone is added; it takes the type and size
            // roles along, which GatherBuild needs.
            QTreeWidgetItem *copy = row->clone();
            copy->setSelected(false);
            chosen.addTopLevelItem(copy);
        }
    }
    UpdateIdcBuildButton();
}

void frmDisDataBase::MoveSearchFieldOut()
{
    QTreeWidget &chosen = *FieldsList[1];
    for (int j = 0; j < chosen.topLevelItemCount(); ++j) {
        if (chosen.topLevelItem(j)->isSelected()) {
            // Taking a row out hands its ownership to the caller, so it must be deleted here. One
            // row goes per call.
            delete chosen.takeTopLevelItem(j);
            break;
        }
    }
    UpdateIdcBuildButton();
    cmdOut->setEnabled(false);
}

// ---- Kind, paths and title -------------------------------------------------------------------

void frmDisDataBase::ChooseKind(int index)
{
    Connection().gIdcKind = quint8(index);
    // Leaves the search page before it is disabled, so that the user is not left on a page that
    // cannot be used.
    if (SSTab1->currentIndex() == 1 && index != 1)
        SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, index == 1);
    Option1[index]->setChecked(true);
    UpdateIdcBuildButton();
    if (index == 1) {
        FillSearchFieldCandidates();
    } else {
        FieldsList[0]->clear();
        FieldsList[1]->clear();
        cmdIn->setEnabled(false);
        cmdOut->setEnabled(false);
    }
}

void frmDisDataBase::ChooseHtmlDocument()
{
    const CurrentProject &p = App().project;
    if (p.gProjectOpen) {
        UZUrlBdr1.NewFileInProject(p.gProjectLocalFolder, 0);
    } else {
        // Starts from a fresh set of options, so nothing from an earlier use carries over.
        m_saveDialog = CommonDialog{};
        m_saveDialog.InitDir = App().settings.gHtmlFiles;
        m_saveDialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
        m_saveDialog.DialogTitle = Texts().Text(u"IdcHtmlDocumentTitle");
        m_saveDialog.Filter = Texts().Text(u"IdcHtmlDocumentFilter");
        m_saveDialog.FilterIndex = 1;
        // Cancelling keeps the earlier path and the files derived from it.
        if (!Dialogs().ShowSave(m_saveDialog, this))
            return;
        myIISHtmFile = m_saveDialog.FileName;
        CHtmlDocument->setText(myIISHtmFile);
        CBackGround->setEditText(
            p.gProjectBackgroundImage.isEmpty()
                ? QString()
                : UZUrlBdr::RelativeUrl(myIISHtmFile, p.gProjectBackgroundImage));
        // The files need both the front page and the folder. Whichever is chosen second triggers
        // the derivation, so the user may pick them in either order.
        if (!CScriptFolder->text().isEmpty())
            DerivePaths(CScriptFolder->text());
    }
    UpdateIdcBuildButton();
}

void frmDisDataBase::OnFileSaved(const QString &path)
{
    if (path.isEmpty())
        return;
    // Must be set before DerivePaths, which takes the front page from this member and not from the
    // box.
    myIISHtmFile = path;
    CHtmlDocument->setText(path);
    if (!CScriptFolder->text().isEmpty())
        DerivePaths(CScriptFolder->text());
}

void frmDisDataBase::ChooseScriptFolder()
{
    const QString title = App().gLangue == 1 ? QStringLiteral("Sélectionnez un dossier")
                                             : QStringLiteral("Select a folder");
    const CurrentProject &p = App().project;
    const QString current = CScriptFolder->text();
    if (p.gProjectOpen) {
        const QString folder = Folders().BrowseForFolderFrom(
            this, p.gProjectLocalFolder, current.isEmpty() ? p.gProjectLocalFolder : current,
            title);
        // A blank answer means no folder was chosen, and the earlier one stays.
        if (!folder.trimmed().isEmpty()) {
            CScriptFolder->setText(folder);
            if (!CHtmlDocument->text().isEmpty())
                DerivePaths(folder);
        }
    } else {
        const QString folder = current.isEmpty()
                                   ? Folders().BrowseForFolder(this, title)
                                   : Folders().BrowseForFolderFrom(this, {}, current, title);
        // The folder is shown without its closing backslash; DeriveIdcPaths puts one back when it
        // joins the names.
        if (!folder.trimmed().isEmpty())
            CScriptFolder->setText(StripTrailingBackslash(folder));
        if (!CScriptFolder->text().isEmpty() && !CHtmlDocument->text().isEmpty())
            DerivePaths(CScriptFolder->text());
    }
    UpdateIdcBuildButton();
}

void frmDisDataBase::DerivePaths(const QString &folder)
{
    const IdcFileSet set = DeriveIdcPaths(folder, myIISHtmFile);
    myIISHtxFile = set.myIISHtxFile;
    myIISIdcFile = set.myIISIdcFile;
}

// Judges by the text boxes, not by the path members, so code that sets a path must fill its box as
// well.
bool frmDisDataBase::IdcOutputPathsChosen() const
{
    return !CHtmlDocument->text().isEmpty() && !CScriptFolder->text().isEmpty();
}

void frmDisDataBase::ApplyPathsEnabling()
{
    const bool chosen = IdcOutputPathsChosen();
    Label18->setEnabled(chosen);
    CDocumentTitle->setEnabled(chosen);
}

void frmDisDataBase::OnTitleChanged()
{
    const bool titled = !CDocumentTitle->text().isEmpty();
    Frame3->setEnabled(titled);
    Block->cmdSelect->setEnabled(titled);
    CountSelectedIdcFields();
    UpdateIdcBuildButton();
}

void frmDisDataBase::UpdateIdcBuildButton()
{
    // Does not count by itself: callers whose change affects the marks must refresh ItmSelected
    // first.
    if (ItmSelected <= 0) {
        cmdBuild->setEnabled(false);
        return;
    }
    const bool ready =
        !CDNS->text().isEmpty() && !CDocumentTitle->text().isEmpty() && IdcOutputPathsChosen();
    switch (Connection().gIdcKind) {
    case 0:
    case 2:
        cmdBuild->setEnabled(ready);
        break;
    case 1:
        // A query page needs something to search by, so with data source, title and both paths
        // given Build still stays off until one search field is selected.
        cmdBuild->setEnabled(ready && FieldsList[1]->topLevelItemCount() > 0);
        break;
    default:
        break;
    }
}

// The picked link is not returned here; it arrives through the NewLinkCreated connection, which
// writes it into the background box.
void frmDisDataBase::PickBackground()
{
    const GeneralSettings &s = App().settings;
    UZUrlBdr1.Language = App().gLangue;
    UZUrlBdr1.AnchorsFile = s.gDataFiles + QStringLiteral("Anchors.Tav");
    UZUrlBdr1.UrlListFile = s.gDataFiles + QStringLiteral("Url.Tmn");
    UZUrlBdr1.StartFolder = s.gPictureFiles;
    UZUrlBdr1.LinkKind = 7;
    const CurrentProject &p = App().project;
    if (p.gProjectOpen)
        UZUrlBdr1.EditLinkInProject(p.gProjectLocalFolder, myIISHtmFile, true, false);
    else
        UZUrlBdr1.EditLink(true, false);
    CBackGround->setFocus();
}

void frmDisDataBase::Reopen()
{
    const HourglassPointer hourglass;
    OpenerCall call;
    call.Refresh = true;
    OpenDatabaseForIdcPages(call);
}

// ---- Build and closing -----------------------------------------------------------------------

IdcBuild frmDisDataBase::GatherBuild() const
{
    IdcBuild b;
    b.Kind = Connection().gIdcKind;
    b.Title = CDocumentTitle->text();
    b.Caption = PicTable->CTableCaption->text();
    for (int i = 0; i < CTables->topLevelItemCount(); ++i) {
        // The marked row names the table; with none marked the name stays empty.
        if (IsMarked(CTables->topLevelItem(i)))
            b.TableName = CTables->topLevelItem(i)->text(0);
    }
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = CFields->topLevelItem(i);
        if (!IsMarked(row))
            continue;
        IdcField f;
        f.Name = row->text(ColName);
        // Taken from the role, because the column text is only the type's name.
        f.Type = row->data(ColType, kTypeRole).toInt();
        f.Size = row->text(ColSize);
        f.DefaultValue = row->text(ColDefault);
        f.Required = row->text(ColRequired) == u"X";
        f.SourceTable = row->text(ColSourceTable);
        f.SourceField = row->text(ColSourceField);
        b.Fields << f;
    }
    const QTreeWidget &chosen = *FieldsList[1];
    for (int i = 0; i < chosen.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = chosen.topLevelItem(i);
        // Default value and Required are not carried by the search rows, so these fields keep
        // whatever IdcField starts with.
        IdcField f;
        f.Name = row->text(0);
        f.Type = row->data(1, kTypeRole).toInt();
        f.Size = row->data(0, kSizeRole).toString();
        f.SourceTable = row->text(2);
        f.SourceField = row->text(3);
        b.SearchFields << f;
    }
    // Holds what the last Build stored, so this method gives the current look only after Build has
    // set Attributes.
    b.H = Attributes;
    b.Datasource = App().settings.gSystemDSN;
    b.UserName = CUserName->text();
    b.Password = CPassword->text();
    b.Files = {myIISHtmFile, myIISHtxFile, myIISIdcFile};
    // A borrowed pointer: the connection keeps ownership, so the result must not be used once the
    // database has been closed.
    b.Database = Connection().gDatabase.get();
    return b;
}

void frmDisDataBase::Build()
{
    // Stored in a member because, for the kinds with a front page, the files are written after
    // this method has ended, when ShowIdcDialog calls GatherBuild.
    Attributes = BuildPageTableAttributes(CBackGround->currentText(),
                                          Block->CWaterMark->isChecked(), *Block, *PicTable);
    // A front page that is open in the editor is refused with a message, and the dialog stays up
    // with its entries.
    if (App().gDocCount > 0 && IsDocumentOpen(myIISHtmFile)) {
        Utility().ShowMessage(ApplicationTitle(),
                              myIISHtmFile + QStringLiteral(".\n") +
                                  Texts().Text(u"IdcDocumentOpenText"),
                              vbExclamation);
        return;
    }
    // The dynamic display has no front page document, hence the null; the dialog stays open and a
    // failure is shown over it.
    if (Connection().gIdcKind == 0) {
        BuildShowingErrors([this] { BuildIdcFiles(GatherBuild(), nullptr); });
        return;
    }
    // the front page goes into an empty document: the opener makes it ready with the dialog
    // off the screen, writes the set and shows the dialog again
    done(BuildRequested);
}

void frmDisDataBase::done(int result)
{
    // Cancel and the close button also end here. A build request must leave the connection open,
    // since the loop in ShowIdcDialog still reads from the database and then shows the dialog
    // again.
    if (result != BuildRequested) {
        AddToHistoryList(*CBackGround, QStringLiteral("BackGround Image.Tav"));
        Connection().Close();
    }
    QDialog::done(result);
}

void ShowIdcDialog(QWidget *owner)
{
    DatabaseConnection &c = Connection();
    frmDisDataBase dialog(owner ? owner : Owner());
    Shown() = &dialog;
    dialog.CDataBase->setText(c.gDatabase ? c.gDatabase->Name() : QString());
    dialog.FillIdcTablesList();
    // The same object is shown on each round, so the user's entries survive a build. For kind 1,
    // Build makes exec() return 2, the files are written and the dialog returns; Cancel makes it
    // return 0 and ends the loop.
    while (dialog.exec() == frmDisDataBase::BuildRequested) {
        // whatever fails here is told, and the dialog comes back
        BuildShowingErrors([&dialog] {
            // a name the files cannot hold is refused before a front page is made
            if (IdcFilesCanHoldNames(dialog.GatherBuild()) && PrepareEmptyDocument())
                BuildIdcFiles(dialog.GatherBuild(), ActiveDocument());
        });
    }
    // Cleared while the local dialog still exists, so ShownIdcDialog cannot hand out a pointer to
    // a destroyed one.
    Shown() = nullptr;
    c.Close();
}

} // namespace tav
