/*
 * Builds the data-form dialog, gives it its texts and starting values, and runs it. The
 * constructor makes the widgets, lays them out, connects them and then lists the tables of the
 * open database. ShowDataFormDialog keeps one dialog object through repeated builds and closes the
 * connection when the user leaves. While it runs, the dialog is registered in ShownDialog, which
 * is how RefreshDataFormDialog reaches it after another database has been opened.
 */
#include "database/frmDfmDatabase.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseOpeners.h"
#include "database/UpDownBox.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HistoryLists.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// The constructor loads the action history under this name and Build saves it under an equal
// constant in frmDfmDatabase_Rows.cpp. Change both together, or saved actions no longer come back.
const QString kFormActionList = QStringLiteral("Form Action.Tav");

// The captions follow the interface language of the settings.
QString T(QStringView entry)
{
    return Texts().TextIn(entry, App().gLangue);
}

// The first name the desktop theme knows wins, so order the names by preference. The fallback is a
// resource path; an empty one gives a null icon, leaving the button without a picture.
QIcon ThemeIcon(std::initializer_list<const char *> names, const QString &fallback)
{
    for (const char *name : names) {
        const QString themed = QString::fromLatin1(name);
        if (QIcon::hasThemeIcon(themed))
            return QIcon::fromTheme(themed);
    }
    return QIcon(fallback);
}

QTreeWidget *NewList(QWidget *parent, const char *name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Returns the box with its own type, so that a widget can be created and named inside the
// constructor's initializer list.
template <class Box> Box *Named(Box *box, const char *name)
{
    box->setObjectName(QLatin1String(name));
    return box;
}

// Null except while ShowDataFormDialog runs its dialog. The QPointer also turns null by itself if
// the dialog is destroyed, so no dangling pointer stays behind.
QPointer<frmDfmDatabase> &ShownDialog()
{
    static QPointer<frmDfmDatabase> dialog;
    return dialog;
}

} // namespace

// Members are initialized in the order the header declares them, not in the order written here. A
// container such as PicData or TabStrip2 must therefore stay declared before the widgets that take
// it as parent. Qt's parent ownership deletes them all with the dialog.
frmDfmDatabase::frmDfmDatabase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      TabStrip1(Named(new QTabWidget(this), "TabStrip1")),
      PicData(Named(new QWidget(TabStrip1), "PicData")),
      lblDataBase(Named(new QLabel(PicData), "lblDataBase")),
      CDataBase(Named(new QLineEdit(PicData), "CDataBase")),
      cmdOpen(Named(new QToolButton(PicData), "cmdOpen")), CTables(NewList(PicData, "CTables")),
      CFields(NewList(PicData, "CFields")), TabStrip2(Named(new QTabWidget(PicData), "TabStrip2")),
      PicProperties(Named(new QWidget(TabStrip2), "PicProperties")),
      PicFormAction(Named(new QWidget(TabStrip2), "PicFormAction")),
      lblName(Named(new QLabel(PicProperties), "lblName")),
      CName(Named(new QLineEdit(PicProperties), "CName")),
      lblText(Named(new QLabel(PicProperties), "lblText")),
      CText(Named(new QLineEdit(PicProperties), "CText")),
      lblSize(Named(new QLabel(PicProperties), "lblSize")),
      CSize(Named(new UpDownBox(0, 255, PicProperties), "CSize")),
      lblCols(Named(new QLabel(PicProperties), "lblCols")),
      CCols(Named(new UpDownBox(1, 15000, PicProperties), "CCols")),
      lblRows(Named(new QLabel(PicProperties), "lblRows")),
      CRows(Named(new UpDownBox(1, 15000, PicProperties), "CRows")),
      lblType(Named(new QLabel(PicProperties), "lblType")),
      CType(Named(new QComboBox(PicProperties), "CType")),
      lblValue(Named(new QLabel(PicProperties), "lblValue")),
      CValue(Named(new QLineEdit(PicProperties), "CValue")),
      lblError(Named(new QLabel(PicProperties), "lblError")),
      CError(Named(new QLineEdit(PicProperties), "CError")),
      lblAction(Named(new QLabel(PicFormAction), "lblAction")),
      CAction(Named(new QComboBox(PicFormAction), "CAction")),
      CmdAction(Named(new QToolButton(PicFormAction), "CmdAction")),
      lblMethod(Named(new QLabel(PicFormAction), "lblMethod")),
      CMethod(Named(new QComboBox(PicFormAction), "CMethod")),
      lblEncType(Named(new QLabel(PicFormAction), "lblEncType")),
      CEncType(Named(new QComboBox(PicFormAction), "CEncType")),
      cmdBuild(Named(new QPushButton(this), "cmdBuild")),
      cmdCancel(Named(new QPushButton(this), "cmdCancel")), UZUrlBdr1(new UZUrlBdr(this))
{
    setObjectName(QStringLiteral("frmDfmDatabase"));
    m_images[0] =
        ThemeIcon({"x-office-spreadsheet", "table"}, QStringLiteral(":/icons/tag-table.svg"));
    m_images[1] =
        ThemeIcon({"insert-text", "text-x-generic"}, QStringLiteral(":/icons/tag-form.svg"));
    m_images[2] =
        ThemeIcon({"dialog-ok-apply", "dialog-ok"}, QStringLiteral(":/icons/tag-form.svg"));
    // Layout comes before the connections, so filling and emptying the boxes there does not yet
    // run the change handlers.
    buildLayout();
    connectBoxes();
    const AppState &app = App();

    // Load
    Utility().ApplyFont(*this, app.settings.gFontName);
    for (QTreeWidget *list : {CTables, CFields}) {
        FlattenListViewHeader(*list, *this);
        for (int style : {lvs::OneClickActivate, lvs::TrackSelect, lvs::UnderlineHot})
            SetListViewExStyle(*list, style);
    }
    LoadHistoryList(*CAction, kFormActionList);
    applyCaptions();
    PicData->show();
    // The dialog may open with no database; the name is then empty.
    CDataBase->setText(Connection().gDatabase ? Connection().gDatabase->Name() : QString());
    CTables->clear();
    CFields->clear();
    FillDataFormTablesList(*this);

    // Creation
    UZUrlBdr1->Language = app.gLangue;
    // The file names are appended without a separator, so the gDataFiles setting has to end with
    // one.
    UZUrlBdr1->AnchorsFile = app.settings.gDataFiles + QStringLiteral("Anchors.Tav");
    UZUrlBdr1->UrlListFile = app.settings.gDataFiles + QStringLiteral("Url.Tmn");
    UZUrlBdr1->StartFolder = app.settings.gHtmlFiles;
    // With the user default on, the form starts as a mail form: index 1 is Post and index 2 is
    // text/plain in the lists filled by buildLayout. Reordering those lists changes what is preset
    // here.
    if (app.settings.gUserDefault) {
        CAction->setEditText(QStringLiteral("mailto:") + app.settings.gUserEMail);
        CMethod->setCurrentIndex(1);
        CEncType->setCurrentIndex(2);
    }
}

// Arranges the widgets and connects the buttons and lists; the property boxes are connected in
// connectBoxes. Tabs are added without text because applyCaptions names them, so it has to run
// afterwards.
void frmDfmDatabase::buildLayout()
{
    CDataBase->setReadOnly(true);
    cmdOpen->setIcon(ThemeIcon({"document-open"}, {}));
    cmdOpen->setAutoRaise(false);
    // the chosen table shows as its dimmed row alone, never as a selection
    CTables->setSelectionMode(QAbstractItemView::NoSelection);
    CTables->setColumnCount(2);
    CTables->setMinimumSize(220, 260);
    CTables->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    CFields->setColumnCount(ColumnCount);
    CFields->setMinimumSize(440, 260);
    for (int column = 0; column < ColumnCount; ++column)
        CFields->setColumnWidth(column, column == ColName || column == ColText ? 110 : 70);
    CFields->installEventFilter(this);
    // Mouse presses in an item view arrive at its viewport, not at the tree itself. Without this
    // filter ItemClickArmed would stay false and no click could choose a table.
    CTables->viewport()->installEventFilter(this);

    CType->setEditable(false);
    // These boxes take free text as well as the listed entries. NoInsert keeps Enter from adding
    // the typed text to the list.
    for (QComboBox *box : {CAction, CMethod, CEncType}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(22);
        // a long entry of the history list must not widen the dialog
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    CMethod->addItems({QStringLiteral("Get"), QStringLiteral("Post")});
    CEncType->addItems({QStringLiteral("application/x-www-form-urlencoded"),
                        QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    // Nothing is preselected. An empty box makes Build leave its attribute out, so the user gets
    // method or enctype only by choosing one.
    for (QComboBox *box : {CAction, CMethod, CEncType})
        box->setCurrentIndex(-1);
    CmdAction->setIcon(ThemeIcon({"insert-link", "internet-web-browser"}, {}));

    // the property boxes, each under its label; Size, Cols and Rows side by side
    auto *properties = new QGridLayout(PicProperties);
    int row = 0;
    // Each call uses two grid rows, label above box, across all three columns, and moves row on
    // for the next call. Name takes rows 0 and 1, Text rows 2 and 3.
    const auto put = [&](QLabel *label, QWidget *box) {
        label->setBuddy(box);
        properties->addWidget(label, row++, 0, 1, 3);
        properties->addWidget(box, row++, 0, 1, 3);
    };
    put(lblName, CName);
    put(lblText, CText);
    int column = 0;
    // The three number boxes share rows 4 and 5, one column each. As row stays fixed inside the
    // loop, it is advanced by 2 afterwards, which puts Type at rows 6 and 7.
    for (auto [label, box] :
         {std::pair<QLabel *, UpDownBox *>{lblSize, CSize}, {lblCols, CCols}, {lblRows, CRows}}) {
        label->setBuddy(box);
        properties->addWidget(label, row, column);
        properties->addWidget(box, row + 1, column);
        ++column;
    }
    row += 2;
    put(lblType, CType);
    put(lblValue, CValue);
    put(lblError, CError);
    // By now row is 12, one past the error box; the empty row takes the spare height and keeps the
    // boxes together at the top.
    properties->setRowStretch(row, 1);

    auto *action = new QGridLayout(PicFormAction);
    lblAction->setBuddy(CAction);
    action->addWidget(lblAction, 0, 0, 1, 2);
    action->addWidget(CAction, 1, 0);
    action->addWidget(CmdAction, 1, 1);
    lblMethod->setBuddy(CMethod);
    action->addWidget(lblMethod, 2, 0, 1, 2);
    action->addWidget(CMethod, 3, 0, 1, 2);
    lblEncType->setBuddy(CEncType);
    action->addWidget(lblEncType, 4, 0, 1, 2);
    action->addWidget(CEncType, 5, 0, 1, 2);
    action->setRowStretch(6, 1);

    TabStrip2->addTab(PicProperties, QString());
    TabStrip2->addTab(PicFormAction, QString());
    TabStrip2->setMinimumWidth(260);

    auto *data = new QHBoxLayout(PicData);
    auto *tables = new QVBoxLayout;
    lblDataBase->setBuddy(CDataBase);
    tables->addWidget(lblDataBase);
    auto *name = new QHBoxLayout;
    name->addWidget(CDataBase, 1);
    name->addWidget(cmdOpen);
    tables->addLayout(name);
    tables->addWidget(CTables, 1);
    data->addLayout(tables);
    data->addWidget(CFields, 2);
    data->addWidget(TabStrip2);
    TabStrip1->addTab(PicData, QString());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBuild);
    buttons->addWidget(cmdCancel);
    auto *page = new QVBoxLayout(this);
    page->addWidget(TabStrip1, 1);
    page->addLayout(buttons);
    // The window follows the layout's size hint and cannot be resized by hand, so minimum sizes
    // and column contents decide how large it is.
    page->setSizeConstraint(QLayout::SetFixedSize);

    cmdBuild->setDefault(true);
    // Accepting only ends exec. ShowDataFormDialog then calls Build and shows the dialog again.
    connect(cmdBuild, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // the wait pointer comes with the opening and the listing, not over the file dialog
    connect(cmdOpen, &QToolButton::clicked, this, [] {
        OpenDatabaseForDataForm({false, false, true});
    });
    connect(CmdAction, &QToolButton::clicked, this, [this] { CmdActionClick(); });
    // The link dialog's result arrives through this signal, whichever of the two calls in
    // CmdActionClick started it. It replaces the whole action text.
    connect(UZUrlBdr1, &UZUrlBdr::NewLinkCreated, this,
            [this](const QString &url, const QString &) { CAction->setEditText(url); });
    connect(CTables, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { CTablesItemClick(item); });
    // Two signals lead to the same handler: currentItemChanged follows the keyboard too, and
    // itemClicked catches a click on the row that is already current. A click on a new row loads
    // it twice with the same values.
    connect(CFields, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { CFieldsItemClick(item); });
    connect(CFields, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { CFieldsItemClick(item); });
    // Starts with the property boxes and Build disabled, as no table has been chosen yet.
    FreeAllFields();
}

void frmDfmDatabase::applyCaptions()
{
    setWindowTitle(T(u"DfmCaption"));
    TabStrip1->setTabText(0, T(u"DfmTabDataBase"));
    lblDataBase->setText(T(u"DfmDataBaseLabel"));
    cmdOpen->setToolTip(T(u"DfmOpenButtonTip"));
    // The button shows just a picture, so a screen reader needs the tip's text as its name.
    cmdOpen->setAccessibleName(cmdOpen->toolTip());
    CTables->setHeaderLabels({T(u"DfmColumnTables"), T(u"DfmColumnFields")});
    CFields->setHeaderLabels({T(u"DfmColumnName"), T(u"DfmColumnText"), T(u"DfmColumnSize"),
                              T(u"DfmColumnCols"), T(u"DfmColumnRows"), T(u"DfmColumnType"),
                              T(u"DfmColumnValue"), T(u"DfmColumnError"),
                              T(u"DfmColumnSourceTable"), T(u"DfmColumnSourceField")});
    // a column is never narrower than its title
    for (int column = 0; column < CFields->columnCount(); ++column)
        CFields->setColumnWidth(
            column, qMax(CFields->columnWidth(column), CFields->header()->sectionSizeHint(column)));
    TabStrip2->setTabText(0, T(u"DfmTabProperties"));
    TabStrip2->setTabText(1, T(u"DfmTabFormAction"));
    lblName->setText(T(u"DfmNameLabel"));
    lblText->setText(T(u"DfmTextLabel"));
    lblSize->setText(T(u"DfmSizeLabel"));
    lblCols->setText(T(u"DfmColsLabel"));
    lblRows->setText(T(u"DfmRowsLabel"));
    lblType->setText(T(u"DfmTypeLabel"));
    lblValue->setText(T(u"DfmValueLabel"));
    lblError->setText(T(u"DfmErrorLabel"));
    lblAction->setText(T(u"DfmActionLabel"));
    CmdAction->setToolTip(T(u"DfmActionButtonTip"));
    CmdAction->setAccessibleName(CmdAction->toolTip());
    lblMethod->setText(T(u"DfmMethodLabel"));
    lblEncType->setText(T(u"DfmEncTypeLabel"));
    cmdBuild->setText(T(u"DfmBuildButton"));
    cmdCancel->setText(T(u"DfmCancelButton"));
}

// Pictures count from 1 and the array from 0: PictureTable, 1, reads m_images[0]. A value outside
// 1 to 3 would read beyond the array.
QIcon frmDfmDatabase::DataImage(Picture picture) const
{
    return m_images[int(picture) - 1];
}

// Starts the link dialog from the current action text. With a project open it also passes the
// project folder and the active document's path, or an empty path when no document is active.
void frmDfmDatabase::CmdActionClick()
{
    const AppState &app = App();
    if (app.project.gProjectOpen) {
        const frmTavDocument *document = ActiveDocument();
        UZUrlBdr1->EditLinkInProject(app.project.gProjectLocalFolder,
                                     document ? document->CompletePath : QString(), true, false,
                                     CAction->currentText());
    } else {
        UZUrlBdr1->EditLink(true, false, CAction->currentText());
    }
}

// The dialog lives on the stack for the whole loop, so the chosen table, edited rows and action
// survive each build. Cancel or the close box ends the loop.
void ShowDataFormDialog()
{
    EditorWindow *editor = TheEditor();
    frmDfmDatabase dialog(editor ? &editor->Frame() : nullptr);
    // Must be set before exec, since the open button works during it and the refresh finds the
    // dialog only through this pointer.
    ShownDialog() = &dialog;
    // Build hides the dialog: the form goes in, and the dialog comes back as it was
    while (dialog.exec() == QDialog::Accepted) {
        // The position is read before the next exec shows the hidden window again, which might
        // otherwise appear elsewhere.
        const QPoint place = dialog.pos();
        dialog.Build();
        dialog.move(place);
    }
    // Unregistered before the connection closes, so a refresh from then on does nothing.
    ShownDialog() = nullptr;
    Connection().Close();
}

void RefreshDataFormDialog()
{
    frmDfmDatabase *dialog = ShownDialog();
    if (!dialog)
        return;
    // The listed fields belong to a table of the former database, so they go first. This also
    // disables Build, which CTablesItemClick enables again once a table is chosen.
    dialog->FreeAllFields();
    dialog->CDataBase->setText(Connection().gDatabase ? Connection().gDatabase->Name() : QString());
    FillDataFormTablesList(*dialog);
}

} // namespace tav
