/*
 * The dialog turns clicks into a choice of table, fields and place, and ends exec() with
 * BuildRequested once Attributes holds the page's settings. A table click hands over to
 * FreeAllFields and FillTableFieldsList, a field click toggles a mark, and the marks live in the
 * list rows themselves. ItmSelected, the two place options, the title and the number of open
 * documents together rule Build and Save Definition, so the marks must be counted before the
 * buttons are set. UZUrlBdr1 answers through signals, which fill HDataFilename and the background
 * box.
 */
#include "database/frmDbcDataBase.h"

#include "database/DatabaseConnection.h"
#include "database/DialogTabHelp.h"
#include "database/DatabaseEngine.h"
#include "database/DatabaseOpeners.h"
#include "database/DatabaseRows.h"
#include "database/TableDefinitionFile.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/PagePropertiesBlock.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// Both lists are flat and choose by marks kept on the rows, so Qt's own selection is switched off
// and the headers take no clicks. The first column takes whatever width the others leave.
QTreeWidget *NewList(QWidget *parent, const char *name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    InstallHoverSelection(*list);
    return list;
}

QIcon ListPicture(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

bool DocumentOpen()
{
    return App().gDocCount > 0;
}

// Null unless the active form is a document window. The static_cast rests on IsDocumentWindow
// having recognised the form first.
frmTavDocument *ActiveDocumentWindow()
{
    EditorWindow *editor = TheEditor();
    QWidget *active = editor ? editor->ActiveForm() : nullptr;
    return IsDocumentWindow(active) ? static_cast<frmTavDocument *>(active) : nullptr;
}

// A read-only document is active: it takes no table at the caret.
bool ActiveDocumentLocked()
{
    // With no document open this yields false, the same as for a writable one, so a caller that
    // needs a usable caret must test DocumentOpen() as well, as Reopen does.
    const frmTavDocument *document = DocumentOpen() ? ActiveDocumentWindow() : nullptr;
    return document && document->Texte->Locked();
}

} // namespace

// The initialisers follow the order of declaration, which matters: the lists need PicData, the
// options need Frame1, and CBackGround is taken out of the finished Block. The three pages start
// without a parent and get one when addTab takes them into TabStrip1.
frmDbcDataBase::frmDbcDataBase(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), PicData(new QWidget),
      PicDocument(new QWidget), PicTable(new TablePropertiesPage), Label1(new QLabel(PicData)),
      CDataBase(new QLineEdit(PicData)), CmdOpen(new QToolButton(PicData)),
      CTables(NewList(PicData, "CTables")), CFields(NewList(PicData, "CFields")),
      Frame1(new QGroupBox(PicDocument)), CCursor(new QRadioButton(Frame1)),
      CNewDocument(new QRadioButton(Frame1)), Frame2(new QGroupBox(PicDocument)),
      CDocumentTitle(new QLineEdit(Frame2)), Frame3(new QGroupBox(PicDocument)),
      Block(new PagePropertiesBlock(PagePropertiesBlock::Background::Typed, Frame3)),
      CBackGround(Block->CBackGround), cmdSaveDefinition(new QPushButton(this)),
      cmdBuild(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmDbcDataBase"));
    setWindowTitle(QStringLiteral("Uvo.Z Pax.Data"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    new DefaultPointerWhileShown(*this);
    CDataBase->setObjectName(QStringLiteral("CDataBase"));
    CDataBase->setReadOnly(true);
    Label1->setBuddy(CDataBase);
    CmdOpen->setObjectName(QStringLiteral("CmdOpen"));
    CmdOpen->setIcon(ListPicture(QStyle::SP_DialogOpenButton));
    CCursor->setObjectName(QStringLiteral("CCursor"));
    CNewDocument->setObjectName(QStringLiteral("CNewDocument"));
    CDocumentTitle->setObjectName(QStringLiteral("CDocumentTitle"));
    cmdSaveDefinition->setObjectName(QStringLiteral("cmdSaveDefinition"));
    cmdBuild->setObjectName(QStringLiteral("cmdBuild"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Block->fraBackground->setFlat(true);

    // "Selected Data"
    auto *data = new QGridLayout(PicData);
    data->addWidget(Label1, 0, 0);
    data->addWidget(CDataBase, 0, 1);
    data->addWidget(CmdOpen, 0, 2);
    data->addWidget(CTables, 1, 0, 1, 3);
    data->addWidget(CFields, 2, 0, 1, 3);
    // "Document Property"
    auto *where = new QVBoxLayout(Frame1);
    where->addWidget(CCursor);
    where->addWidget(CNewDocument);
    auto *title = new QVBoxLayout(Frame2);
    title->addWidget(CDocumentTitle);
    auto *look = new QVBoxLayout(Frame3);
    look->setContentsMargins(0, 0, 0, 0);
    look->addWidget(Block);
    auto *document = new QGridLayout(PicDocument);
    document->addWidget(Frame1, 0, 0);
    document->addWidget(Frame2, 0, 1);
    document->addWidget(Frame3, 1, 0, 1, 2);
    TabStrip1->addTab(PicData, QString());
    TabStrip1->addTab(PicDocument, QString());
    TabStrip1->addTab(PicTable, QString());

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdSaveDefinition, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdBuild, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(buttons);

    // start states
    CCursor->setChecked(true);
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    cmdSaveDefinition->setEnabled(false);
    cmdBuild->setEnabled(false);
    cmdBuild->setDefault(true);
    InstallEntityKeys(*CDocumentTitle);

    // Mouse presses in an item view reach its viewport, not the view, so the filter has to sit
    // there to see them.
    CTables->viewport()->installEventFilter(this);
    CFields->viewport()->installEventFilter(this);
    connect(CTables, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row) { TableClicked(row); });
    connect(CFields, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row) { FieldClicked(row); });
    // clicked comes from the user's click and not from setChecked(), so code that switches an
    // option itself must also call the matching Choose or Apply method.
    connect(CCursor, &QRadioButton::clicked, this, [this] { ChooseCursor(); });
    connect(CNewDocument, &QRadioButton::clicked, this, [this] { ChooseNewDocument(); });
    connect(&UZUrlBdr1, &UZUrlBdr::FileSaved, this, &frmDbcDataBase::OnFileSaved);
    connect(&UZUrlBdr1, &UZUrlBdr::NewLinkCreated, this,
            [this](const QString &url) { CBackGround->setText(url); });
    // textChanged also fires when code changes the title, for instance when FreeAllFields empties
    // it.
    connect(CDocumentTitle, &QLineEdit::textChanged, this, [this] { OnTitleChanged(); });
    connect(Block->cmdSelect, &QPushButton::clicked, this, [this] { PickBackground(); });
    connect(cmdBuild, &QPushButton::clicked, this, [this] { Build(); });
    connect(cmdSaveDefinition, &QPushButton::clicked, this, [this] { SaveDefinition(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdOpen, &QToolButton::clicked, this, [this] { Reopen(); });

    SetCaptions();
    TabStrip1->setCurrentWidget(PicData);
    InstallTabHelp(*this, *TabStrip1, {176, 177, 178});

    const CurrentProject &project = App().project;
    // An open project lends its watermark and five colours as start values. Only a stored 1 checks
    // the watermark box; any other number leaves it unchecked. Without a project the block keeps
    // its own start values.
    if (project.gProjectOpen) {
        Block->CWaterMark->setChecked(project.gProjectBackgroundWatermark == 1);
        using C = PagePropertiesBlock;
        Block->SetColourText(C::BackColor, project.gProjectBackColor);
        Block->SetColourText(C::TextColor, project.gProjectTextColor);
        Block->SetColourText(C::LinkColor, project.gProjectLinkColor);
        Block->SetColourText(C::VisitedLinkColor, project.gProjectVisitedLinkColor);
        Block->SetColourText(C::ActiveLinkColor, project.gProjectActiveLinkColor);
    }
    // a fixed dialog as large as its contents need in the language shown
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToContents(*this);
}

void frmDbcDataBase::SetCaptions()
{
    const TextProvider &t = Texts();
    cmdBuild->setText(t.Text(u"DbTableBuildButton"));
    cmdCancel->setText(t.Text(u"DbTableCancelButton"));
    cmdSaveDefinition->setText(t.Text(u"DbTableSaveDefinitionButton"));
    TabStrip1->setTabText(0, t.Text(u"DbTableTabData"));
    TabStrip1->setTabText(1, t.Text(u"DbTableTabDocument"));
    TabStrip1->setTabText(2, t.Text(u"DbTableTabTable"));
    Label1->setText(t.Text(u"DbTableNameLabel"));
    CmdOpen->setToolTip(t.Text(u"DbTableOpenTip"));
    // The button shows an icon and no text, so its tip doubles as the name that assistive tools
    // read. The tip is read back here and must be set first.
    CmdOpen->setAccessibleName(CmdOpen->toolTip());
    CTables->setHeaderLabels({t.Text(u"DbTablesColumnTable"), t.Text(u"DbTablesColumnFields"),
                              t.Text(u"DbTablesColumnRecords")});
    CFields->setHeaderLabels({t.Text(u"DbTablesColumnFields"), t.Text(u"DbFieldsColumnType"),
                              t.Text(u"DbFieldsColumnSize")});
    Frame1->setTitle(t.Text(u"DbTableInsertFrame"));
    Frame2->setTitle(t.Text(u"DbTableDocumentFrame"));
    Frame3->setTitle(t.Text(u"PageBackgroundImage"));
    CCursor->setText(t.Text(u"DbTableAtCursor"));
    CNewDocument->setText(t.Text(u"DbTableInNewDocument"));
    Block->SetCaptions();
    // the frame around the block already names the background picture
    Block->fraBackground->setTitle(QString());
    PicTable->SetCaptions();
    // The columns are fitted after the header labels are in place, so that the widths can follow
    // the words of the language shown.
    FitListToColumns(*CTables);
    FitListToColumns(*CFields);
}

bool frmDbcDataBase::IsMarked(const QTreeWidgetItem *row)
{
    return IsMarkedRow(row);
}

void frmDbcDataBase::SetMarked(QTreeWidgetItem *row, bool marked)
{
    SetMarkedRow(row, marked);
}

// Walks the rows from the top and stops at the first marked one, taking the name from column 0.
QString frmDbcDataBase::MarkedTable() const
{
    for (int i = 0; i < CTables->topLevelItemCount(); ++i) {
        if (IsMarked(CTables->topLevelItem(i)))
            return CTables->topLevelItem(i)->text(0);
    }
    return {};
}

QStringList frmDbcDataBase::MarkedFields() const
{
    QStringList names;
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        if (IsMarked(CFields->topLevelItem(i)))
            names << CFields->topLevelItem(i)->text(0);
    }
    return names;
}

// The list is emptied before the title, because emptying a filled title runs OnTitleChanged at
// once, and that must already count no marks. With zero marks neither the new page nor the caret
// qualifies, so both buttons go off.
void frmDbcDataBase::FreeAllFields()
{
    Connection().CloseRecordset();
    ItmSelected = 0;
    CFields->clear();
    CDocumentTitle->clear();
    OnTitleChanged(); // also when it was empty already
    cmdBuild->setEnabled(false);
}

void frmDbcDataBase::FillTablesList(db::Database &database)
{
    FillDatabaseTablesList(*CTables, database);
}

// The recordset is left open in the shared connection after the listing; FreeAllFields closes it
// when another table is chosen. With no open database the list just ends up empty.
void frmDbcDataBase::FillTableFieldsList(const QString &table)
{
    DatabaseConnection &c = Connection();
    CFields->clear();
    if (!c.gDatabase)
        return;
    try {
        c.gRecordset = c.gDatabase->OpenRecordset(table);
    } catch (const db::DatabaseError &) {
        return; // a table that cannot be opened lists no fields
    }
    QList<db::Field> fields;
    // When the fields cannot be read, the list stays empty and the error goes no further, but the
    // recordset remains open in the connection.
    try {
        fields = c.gRecordset->Fields();
    } catch (const db::DatabaseError &) {
    }
    for (const db::Field &field : std::as_const(fields)) {
        // A field of this type gets no row, so it cannot be marked and MarkedFields cannot return
        // it.
        if (field.Type == db::dbLongBinary)
            continue;
        auto *row = new QTreeWidgetItem(
            CFields, {field.Name, FieldTypeName(field.Type), QString::number(field.Size)});
        row->setIcon(0, ListPicture(QStyle::SP_FileIcon));
        row->setTextAlignment(2, Qt::AlignRight);
    }
}

// Notes at the press whether the click that may follow counts: a plain left press arms
// ItemClickArmed, any other press in either list disarms it. The event is passed on in both cases,
// so the list still handles it and raises itemClicked.
bool frmDbcDataBase::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == CTables->viewport() || watched == CFields->viewport()) &&
        event->type() == QEvent::MouseButtonPress) {
        ItemClickArmed = IsPlainLeftPress(*static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void frmDbcDataBase::TableClicked(QTreeWidgetItem *row)
{
    // std::exchange reads the flag and clears it in one step, so one press is good for one click.
    // A click signal with no fresh plain press behind it does nothing.
    if (!std::exchange(ItemClickArmed, false) || !row)
        return;
    // The two steps go in as callbacks: one drops the former table's recordset, fields and title,
    // the other opens the named table and lists its fields.
    ChooseTableRow(
        *CTables, *row, [this] { FreeAllFields(); },
        [this](const QString &table) { FillTableFieldsList(table); });
}

// Toggles the row's mark and then looks only for whether some mark is left. With three fields
// marked, a click that unmarks one leaves ItmSelected at 1, where CountMarkedFields would give 2;
// code that needs the true number must count again.
void frmDbcDataBase::FieldClicked(QTreeWidgetItem *row)
{
    if (!std::exchange(ItemClickArmed, false) || !row)
        return;
    ItmSelected = 0;
    SetMarked(row, !IsMarked(row));
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        if (IsMarked(CFields->topLevelItem(i))) {
            ItmSelected = 1;
            break;
        }
    }
    // No mark left switches both buttons off. When marks remain but the chosen place is not ready,
    // as with a new page that has no title or the caret with no document open, no branch applies
    // and the buttons keep their state.
    if (ItmSelected == 0) {
        cmdBuild->setEnabled(false);
        cmdSaveDefinition->setEnabled(false);
    } else if (CNewDocument->isChecked() && !CDocumentTitle->text().isEmpty()) {
        cmdBuild->setEnabled(true);
        cmdSaveDefinition->setEnabled(true);
    } else if (CCursor->isChecked() && DocumentOpen()) {
        cmdBuild->setEnabled(true);
        // A definition can be saved for a new page but not for a table at the caret.
        cmdSaveDefinition->setEnabled(false);
    }
}

// Sets ItmSelected to the exact number of marked rows, replacing the 0 or 1 that a field click
// leaves.
void frmDbcDataBase::CountMarkedFields()
{
    ItmSelected = 0;
    ItmSelected = int(MarkedFields().size());
}

// Reads the option instead of assuming it, since SetDbNewDoc can call this without changing it. If
// the new page is still checked then, cursor is false: both frames stay usable and Build goes off.
void frmDbcDataBase::ChooseCursor()
{
    CountMarkedFields();
    const bool cursor = CCursor->isChecked();
    Frame2->setEnabled(!cursor);
    Frame3->setEnabled(!cursor);
    cmdBuild->setEnabled(ItmSelected > 0 && DocumentOpen() && cursor);
    cmdSaveDefinition->setEnabled(false);
}

// Uses ItmSelected as it stands, so CountMarkedFields has to run just before. With the new page
// chosen and two fields marked, a title switches both buttons on; an empty title leaves the frames
// usable and the buttons off.
void frmDbcDataBase::ApplyNewDocumentEnabling()
{
    const bool newDocument = CNewDocument->isChecked();
    Frame2->setEnabled(newDocument);
    Frame3->setEnabled(newDocument);
    const bool ready = !CDocumentTitle->text().isEmpty() && newDocument && ItmSelected > 0;
    cmdBuild->setEnabled(ready);
    cmdSaveDefinition->setEnabled(ready);
}

// In a project the page's file is asked for first. NewFileInProject answers through OnFileSaved,
// which has set HDataFilename by the time it is tested here; an empty name means no file was
// given, and the state OnFileSaved has set must stand. Outside a project no file is asked for.
void frmDbcDataBase::ChooseNewDocument()
{
    // the new page works whatever the active document: a read-only one takes no table at the
    // caret, so the new page is then the only way left
    ItmSelected = 0;
    if (App().project.gProjectOpen) {
        UZUrlBdr1.Language = App().gLangue;
        UZUrlBdr1.NewFileInProject(App().project.gProjectLocalFolder, 0);
        if (HDataFilename.isEmpty())
            return; // the answer has put the dialog back to the caret
    }
    CountMarkedFields();
    ApplyNewDocumentEnabling();
}

void frmDbcDataBase::OnFileSaved(const QString &path)
{
    // Stored before anything else, an empty path included, because ChooseNewDocument and
    // PickBackground judge by it whether the new page has a file.
    HDataFilename = path;
    if (path.isEmpty()) {
        // back to the caret, where it can take the table; else the page's file is asked again
        // when the page is built
        if (CCursor->isEnabled()) {
            // setChecked() raises no clicked signal, so ChooseCursor is called by hand to bring
            // the frames and buttons into line.
            CCursor->setChecked(true);
            ChooseCursor();
        } else {
            CountMarkedFields();
            ApplyNewDocumentEnabling();
        }
        // The address in the box may be relative to the page file just given up, so it is dropped
        // along with it.
        CBackGround->clear();
        return;
    }
    // The project's background is rewritten relative to the new page's file, which is why
    // HDataFilename must be set by now. A project without one leaves the box as it is.
    const QString background = App().project.gProjectBackgroundImage;
    if (!background.isEmpty())
        CBackGround->setText(UZUrlBdr::RelativeUrl(HDataFilename, background));
    CountMarkedFields();
    ApplyNewDocumentEnabling();
}

void frmDbcDataBase::OnTitleChanged()
{
    // The rule of the whole dialog: a title typed while the caret is chosen (a project's
    // opener leaves the title box enabled) does not take Build away from the caret.
    CountMarkedFields();
    // The options exclude each other, so at most one of the two conditions holds. With the caret
    // chosen, a document open and one field marked, newPage is false and caret true: Build is on
    // and Save Definition off, whatever the title says.
    const bool newPage =
        CNewDocument->isChecked() && !CDocumentTitle->text().isEmpty() && ItmSelected > 0;
    const bool caret = CCursor->isChecked() && DocumentOpen() && ItmSelected > 0;
    cmdBuild->setEnabled(newPage || caret);
    cmdSaveDefinition->setEnabled(newPage);
}

// A value other than -1 and 0 changes nothing.
void frmDbcDataBase::SetDbNewDoc(int lpNewDoc)
{
    if (lpNewDoc == -1)
        ChooseNewDocument();
    else if (lpNewDoc == 0)
        ChooseCursor();
}

bool frmDbcDataBase::event(QEvent *event)
{
    // The active document can differ from one showing to the next, so its lock is looked at each
    // time the dialog is activated. The event still goes to QDialog afterwards.
    if (event->type() == QEvent::WindowActivate)
        OnActivate();
    return QDialog::event(event);
}

// Moves the choice to the new page when the active document is locked. The disabled caret option
// also serves as the note that this has been done, so further activations return at once; Reopen
// can enable the option again.
void frmDbcDataBase::OnActivate()
{
    if (!ActiveDocumentLocked() || !CCursor->isEnabled())
        return;
    CCursor->setEnabled(false);
    // Checking this option unchecks the caret, since the two share a parent and exclude each
    // other.
    CNewDocument->setChecked(true);
    // the frames and buttons of the new page; in a project its file is asked when the page is
    // built, not each time the dialog comes to the front
    CountMarkedFields();
    ApplyNewDocumentEnabling();
}

// Attributes must be filled before done(), because the caller of exec() goes on from there. The
// dialog object and its marks survive, so it can be shown again as it was left.
void frmDbcDataBase::Build()
{
    Attributes = BuildPageTableAttributes(CBackGround->text(), Block->CWaterMark->isChecked(),
                                          *Block, *PicTable);
    done(BuildRequested);
}

// Works while the dialog stays open, as nothing here calls done(). A cancelled file dialog or an
// empty name writes nothing.
void frmDbcDataBase::SaveDefinition()
{
    CommonDialog dialog;
    dialog.InitDir = App().settings.gDatabaseDefinition;
    dialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
    dialog.DialogTitle = Texts().Text(u"DbSaveDefinitionTitle");
    dialog.Filter = Texts().Text(u"DbDefinitionFilter");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("tdc");
    if (!Dialogs().ShowSave(dialog, this) || dialog.FileName.isEmpty())
        return;
    // the new definition replaces the old one whole, and only once it is written
    SaveTableDefinitionFile(dialog.FileName, DefinitionOf(*this));
}

void frmDbcDataBase::Reopen()
{
    {
        // The inner block bounds the hourglass: it is destroyed as soon as the opening returns,
        // before the options are set.
        HourglassPointer hourglass;
        OpenerCall call;
        call.Refresh = true;
        OpenDatabaseForTablePages(call);
    }
    // The caret is offered again only when a document is open and not locked; this also undoes
    // what OnActivate did for an earlier locked one.
    const bool cursor = DocumentOpen() && !ActiveDocumentLocked();
    CCursor->setEnabled(cursor);
    CCursor->setChecked(cursor);
    // Qt ignores setChecked(false) on the checked button of an exclusive pair, so checking the
    // other option is what really moves the choice.
    if (!cursor)
        CNewDocument->setChecked(true);
    // the new page stays within reach after another database is opened
    CNewDocument->setEnabled(true);
    // the option chosen here rules the frames and the buttons as a click on it would
    if (cursor) {
        ChooseCursor();
    } else {
        CountMarkedFields();
        ApplyNewDocumentEnabling();
    }
}

// Sets the picker up afresh each time, since ChooseNewDocument uses the same object. The chosen
// address comes back through NewLinkCreated, which puts it in the background box.
void frmDbcDataBase::PickBackground()
{
    UZUrlBdr1.Language = App().gLangue;
    UZUrlBdr1.AnchorsFile = App().settings.gDataFiles + QStringLiteral("Anchors.Tav");
    UZUrlBdr1.UrlListFile = App().settings.gDataFiles + QStringLiteral("Url.Tmn");
    UZUrlBdr1.StartFolder = App().settings.gPictureFiles;
    UZUrlBdr1.LinkKind = 7;
    bool projectForm = false;
    // The project form of the picker needs the page's file. With a file and the new page chosen it
    // is used while a project is open; with the caret chosen it is used when the active form is
    // not a document window. With no file the plain form runs.
    if (!HDataFilename.isEmpty()) {
        if (CNewDocument->isChecked())
            projectForm = App().project.gProjectOpen;
        else
            projectForm = !IsDocumentWindow(TheEditor() ? TheEditor()->ActiveForm() : nullptr);
    }
    if (projectForm)
        UZUrlBdr1.EditLinkInProject(App().project.gProjectLocalFolder, HDataFilename, true, false);
    else
        UZUrlBdr1.EditLink(true, false);
    CBackGround->setFocus();
}

} // namespace tav
