/*
 * Sets up the connector page dialog: the constructor creates the widgets, has buildLayout nest
 * them, fills in captions, settings and project defaults, and connects the signals near the end.
 * That order matters, because the connected handlers act on widgets and shared state that must
 * already hold their starting values. Two outer tabs separate the database page from the documents
 * page, and the latter holds three inner tabs. The page set kind lives in Connection() and the
 * data source name in App().settings, so both outlast the dialog object and are matched to it
 * here.
 */
#include "database/frmDisDataBase.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseRows.h"
#include "database/DialogTabHelp.h"

#include "core/AppState.h"
#include "core/HistoryLists.h"
#include "documents/PagePropertiesBlock.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// Makes a flat list owned by its parent. The column count must agree with the header labels that
// SetCaptions sets and with the column numbers the handlers use.
QTreeWidget *NewList(QWidget *parent, const QString &name, int columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setColumnCount(columns);
    list->setUniformRowHeights(true);
    list->header()->setSectionsClickable(false);
    InstallHoverSelection(*list);
    return list;
}

// A locked line is read-only, not disabled: code can still fill it and the user can still select
// and copy its text. The database name and the two paths use this, since they are set from choices
// and not typed.
QLineEdit *NewLine(QWidget *parent, const char *name, bool locked = false)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(locked);
    return box;
}

// The picture comes from the application's style, so it follows the look of the platform and no
// image file is needed.
QToolButton *NewButton(QWidget *parent, const char *name, QStyle::StandardPixmap picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QApplication::style()->standardIcon(picture));
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// Each parent must therefore be declared before its children: PicData before lblName, Block before
// CBackGround, fraSearch before the two frames inside it. Qt's parent ownership deletes the
// widgets, so the raw pointers need no clean-up.
frmDisDataBase::frmDisDataBase(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), PicData(new QWidget(TabStrip1)),
      PicDocType(new QWidget(TabStrip1)), lblName(new QLabel(PicData)),
      CDataBase(NewLine(PicData, "CDataBase", true)),
      CmdOpen(NewButton(PicData, "CmdOpen", QStyle::SP_DialogOpenButton)),
      CTables(NewList(PicData, QStringLiteral("CTables"), 3)),
      CFields(NewList(PicData, QStringLiteral("CFields"), 7)), lblDns(new QLabel(PicData)),
      lblUserName(new QLabel(PicData)), lblPassword(new QLabel(PicData)),
      CDNS(NewLine(PicData, "CDNS")), CUserName(NewLine(PicData, "CUserName")),
      CPassword(NewLine(PicData, "CPassword")), fraKind(new QGroupBox(PicDocType)),
      SSTab1(new QTabWidget(PicDocType)), tabDocument(new QWidget(SSTab1)),
      lblHtmlDocument(new QLabel(tabDocument)), lblScriptFolder(new QLabel(tabDocument)),
      CHtmlDocument(NewLine(tabDocument, "CHtmlDocument", true)),
      CmdHtmlDoc(NewButton(tabDocument, "CmdHtmlDoc", QStyle::SP_DialogSaveButton)),
      CScriptFolder(NewLine(tabDocument, "CScriptFolder", true)),
      CmdScriptFolder(NewButton(tabDocument, "CmdScriptFolder", QStyle::SP_DirOpenIcon)),
      Label18(new QLabel(tabDocument)), CDocumentTitle(NewLine(tabDocument, "CDocumentTitle")),
      Frame3(new QGroupBox(tabDocument)),
      Block(new PagePropertiesBlock(PagePropertiesBlock::Background::Typed, Frame3)),
      CBackGround(new QComboBox(Block->fraBackground)), tabSearch(new QWidget(SSTab1)),
      fraSearch(new QGroupBox(tabSearch)), fraAllFields(new QGroupBox(fraSearch)),
      fraSelectedFields(new QGroupBox(fraSearch)),
      FieldsList{NewList(fraAllFields, QStringLiteral("FieldsList0"), 4),
                 NewList(fraSelectedFields, QStringLiteral("FieldsList1"), 4)},
      cmdIn(NewButton(fraSearch, "cmdIn", QStyle::SP_ArrowRight)),
      cmdOut(NewButton(fraSearch, "cmdOut", QStyle::SP_ArrowLeft)),
      PicTable(new TablePropertiesPage(SSTab1)), cmdBuild(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmDisDataBase"));
    setWindowTitle(QStringLiteral("Uvo.Z Pax.Data-IDC"));
    // CustomizeWindowHint switches the default window decorations off, which is why the title bar
    // and close button are asked for by name. The fixed-size hint matches the fixed size
    // constraint set in buildLayout.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    PicData->setObjectName(QStringLiteral("PicData"));
    PicDocType->setObjectName(QStringLiteral("PicDocType"));
    cmdBuild->setObjectName(QStringLiteral("cmdBuild"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    CPassword->setEchoMode(QLineEdit::Password);
    // The position in Option1 is the kind itself: 0 dynamic display, 1 query, 2 input. The same
    // number goes to ChooseKind and into gIdcKind, so the order must not change. Sharing one
    // parent makes the buttons exclude each other.
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(fraKind);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1 << option;
    }
    // the background box is a sorted combo box around the block's own line, so that the
    // block's watermark rule keeps following its text
    CBackGround->setObjectName(QStringLiteral("CBackGroundList"));
    // The swap has to come before setLineEdit, which moves the line into the combo box. After that
    // move the layout would no longer hold the line, and there would be nothing to replace.
    Block->fraBackground->layout()->replaceWidget(Block->CBackGround, CBackGround);
    CBackGround->setLineEdit(Block->CBackGround);
    // Enter in the box must not add the typed text to the list; the history is updated in done()
    // instead.
    CBackGround->setInsertPolicy(QComboBox::NoInsert);
    buildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    LoadHistoryList(*CBackGround, QStringLiteral("BackGround Image.Tav"));
    CBackGround->model()->sort(0);
    // A combo box that was empty selects its first entry once items are added. Index and text are
    // both cleared so that the background starts blank and not as some earlier picture.
    CBackGround->setCurrentIndex(-1);
    CBackGround->setEditText(QString());
    SetCaptions();
    // Has to follow the font and the captions, because the room the contents need depends on both.
    FitToContents(*this);
    // The search page belongs to kind 1 alone, and the dialog starts with kind 0; ChooseKind
    // enables it later.
    SSTab1->setTabEnabled(1, false);
    // Set before textChanged is connected, so that showing the stored name does not write it back
    // or run the button rules.
    CDNS->setText(App().settings.gSystemDSN);
    TabStrip1->setCurrentIndex(0);
    InstallTabHelp(*this, *TabStrip1, {133, 134});
    // The kind may still be that of an earlier dialog, so it is reset together with the radio
    // button. setChecked does not raise clicked, hence ChooseKind does not run here and both must
    // be set by hand.
    Connection().gIdcKind = 0;
    Option1[0]->setChecked(true);
    const CurrentProject &p = App().project;
    // An open project supplies the starting look; otherwise the block keeps its own values.
    if (p.gProjectOpen) {
        Block->CWaterMark->setChecked(p.gProjectBackgroundWatermark == 1);
        Block->SetColourText(PagePropertiesBlock::BackColor, p.gProjectBackColor);
        Block->SetColourText(PagePropertiesBlock::TextColor, p.gProjectTextColor);
        Block->SetColourText(PagePropertiesBlock::LinkColor, p.gProjectLinkColor);
        Block->SetColourText(PagePropertiesBlock::VisitedLinkColor, p.gProjectVisitedLinkColor);
        Block->SetColourText(PagePropertiesBlock::ActiveLinkColor, p.gProjectActiveLinkColor);
    }
    // Controls wake up in stages. Both paths enable the title (ApplyPathsEnabling), a title
    // enables the look frame (OnTitleChanged), and Build waits for the full set of conditions in
    // UpdateIdcBuildButton.
    Label18->setEnabled(false);
    CDocumentTitle->setEnabled(false);
    Frame3->setEnabled(false);
    Block->cmdSelect->setEnabled(false);
    cmdBuild->setEnabled(false);
    cmdIn->setEnabled(false);
    cmdOut->setEnabled(false);
    InstallEntityKeys(*CDocumentTitle);

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdBuild, &QPushButton::clicked, this, &frmDisDataBase::Build);
    connect(CmdOpen, &QToolButton::clicked, this, &frmDisDataBase::Reopen);
    // An item view receives its mouse presses on the viewport, so the filter goes there. It sees
    // the press before the view raises itemClicked, which lets it arm the click in time.
    for (QTreeWidget *list : {CTables, CFields})
        list->viewport()->installEventFilter(this);
    connect(CTables, &QTreeWidget::itemClicked, this, &frmDisDataBase::TableClicked);
    connect(CFields, &QTreeWidget::itemClicked, this, &frmDisDataBase::FieldClicked);
    // Each edit goes straight into the application settings, so the name stays changed even when
    // the dialog is cancelled. GatherBuild reads it from there and not from the box.
    connect(CDNS, &QLineEdit::textChanged, this, [this](const QString &text) {
        App().settings.gSystemDSN = text;
        CountSelectedIdcFields();
        UpdateIdcBuildButton();
    });
    // clicked is raised by the user and not by setChecked, so ChooseKind can check its button
    // without being called again.
    for (int i = 0; i < 3; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { ChooseKind(i); });
    connect(CmdHtmlDoc, &QToolButton::clicked, this, &frmDisDataBase::ChooseHtmlDocument);
    // With a project open, the front page's path comes back through this signal and not from
    // ChooseHtmlDocument itself.
    connect(&UZUrlBdr1, &UZUrlBdr::FileSaved, this, &frmDisDataBase::OnFileSaved);
    connect(CmdScriptFolder, &QToolButton::clicked, this, &frmDisDataBase::ChooseScriptFolder);
    // Both path boxes are read-only, so these signals come from the code that fills them.
    connect(CHtmlDocument, &QLineEdit::textChanged, this, &frmDisDataBase::ApplyPathsEnabling);
    connect(CScriptFolder, &QLineEdit::textChanged, this, &frmDisDataBase::ApplyPathsEnabling);
    connect(CDocumentTitle, &QLineEdit::textChanged, this, &frmDisDataBase::OnTitleChanged);
    for (QTreeWidget *list : FieldsList)
        connect(list, &QTreeWidget::itemSelectionChanged, this,
                &frmDisDataBase::UpdateSearchButtons);
    connect(cmdIn, &QToolButton::clicked, this, &frmDisDataBase::MoveSearchFieldsIn);
    connect(cmdOut, &QToolButton::clicked, this, &frmDisDataBase::MoveSearchFieldOut);
    connect(Block->cmdSelect, &QPushButton::clicked, this, &frmDisDataBase::PickBackground);
    connect(&UZUrlBdr1, &UZUrlBdr::NewLinkCreated, this,
            [this](const QString &url) { CBackGround->setEditText(url); });
    // Several fields can be moved in at once. The other list keeps Qt's single selection, which
    // suits MoveSearchFieldOut taking out one row.
    FieldsList[0]->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Runs once, before SetCaptions, which reaches the tabs by index and so needs them added already.
void frmDisDataBase::buildLayout()
{
    // the Database page
    auto *data = new QGridLayout(PicData);
    auto *name = new QHBoxLayout;
    lblName->setBuddy(CDataBase);
    name->addWidget(lblName);
    name->addWidget(CDataBase, 1);
    name->addWidget(CmdOpen);
    data->addLayout(name, 0, 0, 1, 2);
    data->addWidget(CTables, 1, 0);
    data->addWidget(CFields, 1, 1);
    // Spare width is shared 2 to 5, in favour of the fields list with its seven columns.
    data->setColumnStretch(0, 2);
    data->setColumnStretch(1, 5);
    auto *source = new QHBoxLayout;
    for (auto [label, box] : {std::pair{lblDns, CDNS}, std::pair{lblUserName, CUserName},
                              std::pair{lblPassword, CPassword}}) {
        label->setBuddy(box);
        source->addWidget(label);
        source->addWidget(box, 1);
    }
    data->addLayout(source, 2, 0, 1, 2);

    // the Documents page: the kind, then the document, search and table tabs
    auto *kinds = new QHBoxLayout(fraKind);
    for (QRadioButton *option : Option1)
        kinds->addWidget(option);
    auto *documentPage = new QGridLayout(tabDocument);
    const auto pathRow = [documentPage](int row, QLabel *label, QLineEdit *box,
                                        QToolButton *button) {
        // The buddy is the button, because the box is read-only: the label's shortcut leads to the
        // control that can change the path.
        label->setBuddy(button);
        documentPage->addWidget(label, row, 0);
        documentPage->addWidget(box, row, 1);
        documentPage->addWidget(button, row, 2);
    };
    pathRow(0, lblHtmlDocument, CHtmlDocument, CmdHtmlDoc);
    pathRow(1, lblScriptFolder, CScriptFolder, CmdScriptFolder);
    Label18->setBuddy(CDocumentTitle);
    documentPage->addWidget(Label18, 2, 0);
    // Spans the box and button columns, as the title has no button of its own.
    documentPage->addWidget(CDocumentTitle, 2, 1, 1, 2);
    auto *look = new QVBoxLayout(Frame3);
    look->addWidget(Block);
    documentPage->addWidget(Frame3, 3, 0, 1, 3);
    documentPage->setColumnStretch(1, 1);

    auto *search = new QVBoxLayout(tabSearch);
    search->addWidget(fraSearch);
    auto *lists = new QHBoxLayout(fraSearch);
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QVBoxLayout(i == 0 ? fraAllFields : fraSelectedFields);
        frame->addWidget(FieldsList[i]);
    }
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdIn);
    arrows->addWidget(cmdOut);
    arrows->addStretch();
    lists->addWidget(fraAllFields, 1);
    lists->addLayout(arrows);
    lists->addWidget(fraSelectedFields, 1);

    // The order fixes the indexes used elsewhere: 1 must stay the search page, which ChooseKind
    // enables, disables and leaves by that number.
    SSTab1->addTab(tabDocument, QString());
    SSTab1->addTab(tabSearch, QString());
    SSTab1->addTab(PicTable, QString());
    auto *documents = new QVBoxLayout(PicDocType);
    documents->addWidget(fraKind);
    documents->addWidget(SSTab1, 1);

    TabStrip1->addTab(PicData, QString());
    TabStrip1->addTab(PicDocType, QString());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBuild);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);
    // Push buttons in a dialog are automatic defaults, so Enter in a text box could otherwise
    // press Build or Cancel.
    cmdBuild->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    // a fixed dialog as large as its contents need in the language shown
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDisDataBase::SetCaptions()
{
    const TextProvider &t = Texts();
    cmdBuild->setText(t.Text(u"IdcBuildButton"));
    cmdCancel->setText(t.Text(u"IdcCancelButton"));
    TabStrip1->setTabText(0, t.Text(u"IdcDatabaseTab"));
    TabStrip1->setTabText(1, t.Text(u"IdcDocumentsTab"));
    lblName->setText(t.Text(u"IdcNameLabel"));
    CTables->setHeaderLabels({t.Text(u"DbTablesColumnTable"), t.Text(u"DbTablesColumnFields"),
                              t.Text(u"DbTablesColumnRecords")});
    const QString type = t.Text(u"IdcColumnType");
    const QString sourceTable = t.Text(u"IdcColumnSourceTable");
    const QString sourceField = t.Text(u"IdcColumnSourceField");
    // Seven labels in the order of the column enum used by the handlers. The search lists below
    // take four, in the order SearchRow fills them.
    CFields->setHeaderLabels({t.Text(u"DbTablesColumnFields"), type, t.Text(u"IdcColumnSize"),
                              t.Text(u"IdcColumnDefault"), t.Text(u"IdcColumnRequired"),
                              sourceTable, sourceField});
    SSTab1->setTabText(0, t.Text(u"IdcDocumentTab"));
    SSTab1->setTabText(1, t.Text(u"IdcSearchTab"));
    SSTab1->setTabText(2, t.Text(u"IdcTableTab"));
    lblDns->setText(t.Text(u"IdcDsnLabel"));
    lblUserName->setText(t.Text(u"IdcUserLabel"));
    lblPassword->setText(t.Text(u"IdcPasswordLabel"));
    Block->SetCaptions();
    PicTable->SetCaptions();
    Frame3->setTitle(t.Text(u"IdcLookFrame"));
    Label18->setText(t.Text(u"IdcTitleLabel"));
    lblHtmlDocument->setText(t.Text(u"IdcHtmlDocumentLabel"));
    lblScriptFolder->setText(t.Text(u"IdcScriptFolderLabel"));
    fraKind->setTitle(t.Text(u"IdcKindFrame"));
    Option1[0]->setText(t.Text(u"IdcKindDynamic"));
    Option1[1]->setText(t.Text(u"IdcKindQuery"));
    Option1[2]->setText(t.Text(u"IdcKindInput"));
    fraSearch->setTitle(t.Text(u"IdcSearchFrame"));
    fraAllFields->setTitle(t.Text(u"IdcAllFieldsFrame"));
    fraSelectedFields->setTitle(t.Text(u"IdcSelectedFieldsFrame"));
    for (QTreeWidget *list : FieldsList)
        list->setHeaderLabels({t.Text(u"IdcColumnName"), type, sourceTable, sourceField});
    CmdOpen->setToolTip(t.Text(u"IdcOpenTip"));
    // Borrowed from the labels, so these must already have their text.
    CmdHtmlDoc->setToolTip(lblHtmlDocument->text());
    CmdScriptFolder->setToolTip(lblScriptFolder->text());
    cmdIn->setToolTip(t.Text(u"IdcInTip"));
    cmdOut->setToolTip(t.Text(u"IdcOutTip"));
    // Comes last because the header texts have to be in place before the lists are fitted to their
    // columns.
    for (QTreeWidget *list : {CTables, CFields, FieldsList[0], FieldsList[1]})
        FitListToColumns(*list);
}

} // namespace tav
