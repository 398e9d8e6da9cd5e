/*
 * Builds the seven-page options dialog, fills it from the general settings and runs its viewer and
 * folder lists. The constructor creates the controls, lays them out, connects the handlers and
 * loads the values, in that order. The lists serve as edit buffers: column 0 holds a caption,
 * column 1 a path, and the row number ties a viewer or folder row to the tables below and to the
 * pointer lists over the settings. The viewer and folder buttons work on the selected row and
 * change its text, not the settings.
 */
#include "core/frmTavSettings.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/EditorWindow.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/MenuCaptions.h"
#include "core/ProgramFileChoice.h"
#include "core/ProgramImages.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tav {

namespace {

// The parent owns the new widget, so nothing here deletes it. Names are read as UTF-8 because one
// of them, PicGénéral, is not plain ASCII.
template <typename Widget> Widget *Named(QWidget *parent, const char *name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// A flat list with a caption column and a path column. Single selection is what lets SelectedRow
// treat the first selected item as the only one.
QTreeWidget *NamedList(QWidget *parent, const char *name)
{
    QTreeWidget *list = Named<QTreeWidget>(parent, name);
    list->setColumnCount(2);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->setIconSize(QSize(16, 16));
    return list;
}

// The pictures of the two language options: a flag each.
QPixmap LanguagePicture(int langue)
{
    // A new QPixmap has undefined contents, so both branches have to paint the full 24 by 16
    // pixels: three bands of 8 do it in the first, a full fill in the second.
    QPixmap flag(24, 16);
    QPainter painter(&flag);
    if (langue == 1) {
        painter.fillRect(0, 0, 8, 16, QColor(0, 35, 149));
        painter.fillRect(8, 0, 8, 16, Qt::white);
        painter.fillRect(16, 0, 8, 16, QColor(237, 41, 57));
    } else {
        painter.fillRect(0, 0, 24, 16, QColor(1, 33, 105));
        painter.setPen(QPen(Qt::white, 4));
        painter.drawLine(0, 0, 24, 16);
        painter.drawLine(24, 0, 0, 16);
        // White goes down before red, and the red bars are one pixel narrower on each side. The
        // upright white bar covers x 9 to 14 and the red one 10 to 13, which leaves a white edge.
        painter.fillRect(9, 0, 6, 16, Qt::white);
        painter.fillRect(0, 5, 24, 6, Qt::white);
        painter.fillRect(10, 0, 4, 16, QColor(200, 16, 46));
        painter.fillRect(0, 6, 24, 4, QColor(200, 16, 46));
    }
    return flag;
}

// Indexed by tab from 0. The numbers do not rise evenly with the tabs: tab 3 gives 18 and tab 4
// gives 17.
const int kHelpTopics[frmTavSettings::TabCount] = {14, 15, 16, 18, 17, 129, 130};

// Text keys in tab order. They must stay in step with kHelpTopics and with the order in which
// BuildControls adds the pages, because one index serves all three.
const char16_t *const kTabTexts[frmTavSettings::TabCount] = {
    u"OptionsTabGeneral", u"OptionsTabViewers", u"OptionsTabFolders",     u"OptionsTabMenus",
    u"OptionsTabUser",    u"OptionsTabHosts",   u"OptionsTabApplications"};

// The fixed part of a viewer row. Its path comes from the entry of ViewerValues with the same
// index.
struct ViewerRow
{
    const char *text; // null: the other viewer
    // Key for ViewerIcon: the first letter is drawn on the tile, and the whole key decides the
    // colour.
    const char *icon;
    const char *search; // the program the Locate button looks for on the disks; null: a file
                        // dialog (or the other-viewer dialog for the last row)
};
// Load pairs this table with ViewerValues by index, so a row added or moved here needs the same
// change there, and the row loops that run to 9 must follow.
const ViewerRow kViewerRows[9] = {
    {"Netscape Navigator", "Netscape", "Netscape.exe"},
    {"Microsoft Internet Explorer", "IExplore", "IExplore.exe"},
    {"NCSA Mosaic", "Mosaic", nullptr},
    {"Oracle PowerBrowser", "Oracle", nullptr},
    {"Quaterdeck Mosaic", "Quaterdeck", nullptr},
    {"NetManage WebSurfer", "NetManage", nullptr},
    {"Sun HotJava", "Sun", nullptr},
    {"Cello", "Cello", nullptr},
    {nullptr, "Other", nullptr},
};
// Index of the last entry of kViewerRows. LocateViewer and RemoveViewer recognise the other viewer
// by this number, not by its null text, so it has to move with the entry.
constexpr int kOtherViewerRow = 8;

// Pairs with FolderValues by index, so entry 4 is the picture folder in both. Load runs over the
// length of FolderValues, which therefore must not be longer than this array.
const char16_t *const kFolderTexts[13] = {
    u"FolderHtmlDocuments", u"FolderSsiDocuments", u"FolderDataFiles", u"FolderDatabaseDefinitions",
    u"FolderPictures",      u"FolderSounds",       u"FolderMovies",    u"FolderApplets",
    u"FolderImageMaps",     u"FolderShortcuts",    u"FolderTemplates", u"FolderOtherFiles",
    u"FolderDownloads"};

// Highest index Load reads from the external application menu entries, which it counts from 1.
constexpr int kMaxApplications = 10;

QIcon ViewerIcon(const char *key)
{
    // one picture per viewer kind: a coloured tile with its initials
    QPixmap tile(16, 16);
    // The rounded rectangle leaves the corners unpainted, so they need a defined, transparent
    // start.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    const uint hash = qHash(QLatin1String(key));
    // The hash modulo 360 gives a hue from 0 to 359. Saturation and value are fixed, so the tiles
    // differ in hue only and the white letter stays readable.
    painter.setBrush(QColor::fromHsv(int(hash % 360), 140, 200));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    // Netscape, NetManage and other keys that share a first letter differ only by the tile colour.
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QLatin1Char(key[0])));
    return QIcon(tile);
}

} // namespace

// A number outside 0 to 6 falls back to the first tab's topic, so -1 and 7 both give 14.
int frmTavSettings::HelpTopicOfTab(int tab)
{
    return tab >= 0 && tab < TabCount ? kHelpTopics[tab] : kHelpTopics[0];
}

// The pointers lead into the live settings, so a write through one of them changes the setting at
// once. Load only reads through them. The order has to match kViewerRows.
QList<QString *> frmTavSettings::ViewerValues()
{
    GeneralSettings &s = App().settings;
    return {&s.gViewerNetscape, &s.gViewerMicrosoft,  &s.gViewerNCSA,
            &s.gViewerOracle,   &s.gViewerQuaterdeck, &s.gViewerNetManage,
            &s.gViewerSun,      &s.gViewerCello,      &s.gViewerOther};
}

// Live pointers as in ViewerValues, here in the order of kFolderTexts.
QList<QString *> frmTavSettings::FolderValues()
{
    GeneralSettings &s = App().settings;
    return {&s.gHtmlFiles,    &s.gSsiFiles,         &s.gDataFiles,  &s.gDatabaseDefinition,
            &s.gPictureFiles, &s.gSoundFiles,       &s.gMovieFiles, &s.gAppletFiles,
            &s.gCgiImageMap,  &s.gInternetShortcut, &s.gTemplates,  &s.gOtherFiles,
            &s.gDownload};
}

// Members are initialised in the order the class declares them, not in the order written here. A
// parent must therefore be declared before its children: PicGeneral before LabelStartUp, and
// LabelStartUp before CNewDocOnStartup. FindExecutable starts out as the real disk search and can
// be replaced afterwards.
frmTavSettings::frmTavSettings(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FindExecutable([](const QString &name) { return FindExecutableOnDisks(name); }),
      TabStrip1(Named<QTabBar>(this, "TabStrip1")), Pages(Named<QStackedWidget>(this, "Pages")),
      cmdOk(Named<QPushButton>(this, "cmdOk")), cmdCancel(Named<QPushButton>(this, "cmdCancel")),
      UZRfc1(new UZRfc(this)), PicGeneral(Named<QFrame>(this, "PicGénéral")),
      LabelStartUp(Named<QGroupBox>(PicGeneral, "LabelStartUp")),
      CNewDocOnStartup(Named<QCheckBox>(LabelStartUp, "CNewDocOnStartup")),
      CUserDefTags(Named<QCheckBox>(LabelStartUp, "CUserDefTags")),
      LabelToolbars(Named<QGroupBox>(PicGeneral, "LabelToolbars")),
      CStandardToolbar(Named<QCheckBox>(LabelToolbars, "CStandardToolbar")),
      CHtmlToolbar(Named<QCheckBox>(LabelToolbars, "CHtmlToolbar")),
      CViewersToolbar(Named<QCheckBox>(LabelToolbars, "CViewersToolbar")),
      Frame1(Named<QGroupBox>(PicGeneral, "Frame1")),
      CharSetList(Named<QComboBox>(Frame1, "CharSetList")),
      Frame3(Named<QGroupBox>(PicGeneral, "Frame3")),
      CSaveFormat(Named<QComboBox>(Frame3, "CSaveFormat")),
      Frame2(Named<QGroupBox>(PicGeneral, "Frame2")),
      CFullPath(Named<QCheckBox>(Frame2, "CFullPath")),
      LabelLanguage(Named<QGroupBox>(PicGeneral, "LabelLanguage")),
      CVersionFrancaise(Named<QRadioButton>(LabelLanguage, "CVersionFrancaise")),
      CVersionAnglaise(Named<QRadioButton>(LabelLanguage, "CVersionAnglaise")),
      Image1_0(Named<QLabel>(LabelLanguage, "Image1(0)")),
      Image1_1(Named<QLabel>(LabelLanguage, "Image1(1)")),
      PicNavigateurs(Named<QFrame>(this, "PicNavigateurs")),
      BrowserList(NamedList(PicNavigateurs, "BrowserList")),
      cmdLocate(Named<QPushButton>(PicNavigateurs, "cmdLocate")),
      cmdRemove(Named<QPushButton>(PicNavigateurs, "cmdRemove")),
      PicDirectory(Named<QFrame>(this, "PicDirectory")),
      PathList(NamedList(PicDirectory, "PathList")),
      cmdChange(Named<QPushButton>(PicDirectory, "cmdChange")),
      PicMenus(Named<QFrame>(this, "PicMenus")), CShowMath(Named<QCheckBox>(PicMenus, "CShowMath")),
      CShowWizards(Named<QCheckBox>(PicMenus, "CShowWizards")),
      PicUser(Named<QFrame>(this, "PicUser")), LabelUser(Named<QGroupBox>(PicUser, "LabelUser")),
      Label8(Named<QLabel>(LabelUser, "Label8")),
      CUserName(Named<QLineEdit>(LabelUser, "CUserName")),
      Label9(Named<QLabel>(LabelUser, "Label9")),
      CEmailAddress(Named<QLineEdit>(LabelUser, "CEmailAddress")),
      CUserDefault(Named<QCheckBox>(LabelUser, "CUserDefault")),
      PicHosts(Named<QFrame>(this, "PicHosts")), LabelHTTP(Named<QGroupBox>(PicHosts, "LabelHTTP")),
      lblHTTPName(Named<QLabel>(LabelHTTP, "lblHTTPName")),
      CHTTPName(Named<QLineEdit>(LabelHTTP, "CHTTPName")),
      lblHTTPUrl(Named<QLabel>(LabelHTTP, "lblHTTPUrl")),
      CHostProtocol_0(Named<QLineEdit>(LabelHTTP, "CHostProtocol(0)")),
      CHTTPUrl(Named<QLineEdit>(LabelHTTP, "CHTTPUrl")),
      lblHTTPPort(Named<QLabel>(LabelHTTP, "lblHTTPPort")),
      CHTTPPort(Named<QLineEdit>(LabelHTTP, "CHTTPPort")),
      CHTTPDefault(Named<QCheckBox>(LabelHTTP, "CHTTPDefault")),
      LabelFTP(Named<QGroupBox>(PicHosts, "LabelFTP")),
      lblFTPName(Named<QLabel>(LabelFTP, "lblFTPName")),
      CFTPName(Named<QLineEdit>(LabelFTP, "CFTPName")),
      lblFTPUrl(Named<QLabel>(LabelFTP, "lblFTPUrl")),
      CHostProtocol_1(Named<QLineEdit>(LabelFTP, "CHostProtocol(1)")),
      CFTPUrl(Named<QLineEdit>(LabelFTP, "CFTPUrl")),
      lblFTPLogin(Named<QLabel>(LabelFTP, "lblFTPLogin")),
      CFTPLogin(Named<QLineEdit>(LabelFTP, "CFTPLogin")),
      lblFTPPort(Named<QLabel>(LabelFTP, "lblFTPPort")),
      CFTPPort(Named<QLineEdit>(LabelFTP, "CFTPPort")),
      PicApplications(Named<QFrame>(this, "PicApplications")),
      ApplicationsList(NamedList(PicApplications, "ApplicationsList")),
      cmdAppAdd(Named<QPushButton>(PicApplications, "cmdAppAdd")),
      cmdAppEdit(Named<QPushButton>(PicApplications, "cmdAppEdit")),
      cmdAppRemove(Named<QPushButton>(PicApplications, "cmdAppRemove"))
{
    setObjectName(QStringLiteral("frmTavSettings"));
    UZRfc1->setObjectName(QStringLiteral("UZRfc1"));
    // The port texts and first enabled states are set while no handler is connected. Load comes
    // after ConnectHandlers on purpose: it needs the NextCharSet handler to fill the character set
    // list, and a saved host address must reach UpdateHttpStates through textChanged.
    BuildControls();
    ConnectHandlers();
    new DefaultPointerWhileShown(*this);
    Load();
}

frmTavSettings::~frmTavSettings() = default;

// Covers what depends neither on the settings nor on the language: enabled states, fixed texts,
// event filters, layouts and empty tabs. Load supplies the translated texts.
void frmTavSettings::BuildControls()
{
    // the design state of the controls, before the load gives them their values
    CUserDefTags->setEnabled(false);
    // The row buttons start disabled because no row is selected yet; the list handlers enable
    // them.
    cmdLocate->setEnabled(false);
    cmdRemove->setEnabled(false);
    cmdChange->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label9, CEmailAddress, CUserDefault, lblHTTPPort, CHTTPPort, CHTTPDefault, lblFTPLogin,
             CFTPLogin, lblFTPPort, CFTPPort, cmdAppEdit, cmdAppRemove})
        w->setEnabled(false);
    // The usual HTTP and FTP ports. They remain in the boxes when no host address is saved, since
    // Load writes a saved port only together with an address.
    CHTTPPort->setText(QStringLiteral("80"));
    CFTPPort->setText(QStringLiteral("21"));
    for (QLineEdit *port : {CHTTPPort, CFTPPort}) {
        // Five characters are enough for the largest port, 65535. A larger number of five digits
        // still fits and is dealt with by the textChanged handler.
        port->setMaxLength(5);
        port->installEventFilter(this);
    }
    CHostProtocol_0->setText(QStringLiteral("http://"));
    CHostProtocol_1->setText(QStringLiteral("ftp://"));
    for (QLineEdit *protocol : {CHostProtocol_0, CHostProtocol_1}) {
        // These boxes only display the prefix in front of the address. Without focus they are
        // skipped by the Tab key.
        protocol->setReadOnly(true);
        protocol->setFocusPolicy(Qt::NoFocus);
        protocol->setMaximumWidth(56);
    }
    // The item data is the format number, always one more than the index. Load depends on this
    // order: a saved format of 2 selects index 1, the LF entry.
    CSaveFormat->addItem(QStringLiteral("Dos Format (CR/LF)"), 1);
    CSaveFormat->addItem(QStringLiteral("Unix Format (LF)"), 2);
    CSaveFormat->addItem(QStringLiteral("Macintosh Format (CR)"), 3);
    Frame2->setTitle(QStringLiteral("Documents"));
    cmdOk->setText(QStringLiteral("&Ok"));
    cmdOk->setDefault(true);
    CVersionFrancaise->setText(QStringLiteral("&Français / French"));
    CVersionAnglaise->setText(QStringLiteral("&English / Anglais"));
    // Qt delivers mouse events to a list's viewport and key events to the list itself. PathList
    // needs the filter on both, because its presses decide IsFolderClick; the other lists are
    // watched only on the list itself.
    PathList->viewport()->installEventFilter(this);
    for (QTreeWidget *list : {BrowserList, PathList, ApplicationsList})
        list->installEventFilter(this);
    // Push buttons in a QDialog are auto-default, so a focused one would take the Enter key from
    // cmdOk. Switching that off for the row buttons prevents it.
    for (QPushButton *b : {cmdLocate, cmdRemove, cmdChange, cmdAppAdd, cmdAppEdit, cmdAppRemove})
        b->setAutoDefault(false);
    // A label cannot take focus; the buddy is the box that receives it when the label's shortcut
    // key is pressed.
    const QList<std::pair<QLabel *, QWidget *>> buddies = {
        {Label8, CUserName},    {Label9, CEmailAddress},  {lblHTTPName, CHTTPName},
        {lblHTTPUrl, CHTTPUrl}, {lblHTTPPort, CHTTPPort}, {lblFTPName, CFTPName},
        {lblFTPUrl, CFTPUrl},   {lblFTPLogin, CFTPLogin}, {lblFTPPort, CFTPPort}};
    for (const auto &[label, box] : buddies)
        label->setBuddy(box);

    // General
    {
        auto *startUp = new QVBoxLayout(LabelStartUp);
        startUp->addWidget(CNewDocOnStartup);
        startUp->addWidget(CUserDefTags);
        auto *bars = new QVBoxLayout(LabelToolbars);
        bars->addWidget(CStandardToolbar);
        bars->addWidget(CHtmlToolbar);
        bars->addWidget(CViewersToolbar);
        (new QVBoxLayout(Frame1))->addWidget(CharSetList);
        (new QVBoxLayout(Frame3))->addWidget(CSaveFormat);
        (new QVBoxLayout(Frame2))->addWidget(CFullPath);
        auto *language = new QGridLayout(LabelLanguage);
        language->addWidget(Image1_0, 0, 0);
        language->addWidget(CVersionFrancaise, 0, 1);
        language->addWidget(Image1_1, 1, 0);
        language->addWidget(CVersionAnglaise, 1, 1);
        language->setColumnStretch(1, 1);
        auto *grid = new QGridLayout(PicGeneral);
        grid->addWidget(LabelStartUp, 0, 0);
        // Spans rows 0 and 1, so the toolbar group stands beside both the start-up and the
        // character set groups.
        grid->addWidget(LabelToolbars, 0, 1, 2, 1);
        grid->addWidget(Frame1, 1, 0);
        grid->addWidget(Frame3, 2, 0);
        grid->addWidget(Frame2, 2, 1);
        grid->addWidget(LabelLanguage, 3, 0, 1, 2);
        // Row 4 is empty and takes up any spare height, which keeps the groups together at the
        // top.
        grid->setRowStretch(4, 1);
    }
    // Html Viewers, Folders, External Applications: a list with its buttons below
    auto listPage = [](QFrame *page, QTreeWidget *list, std::initializer_list<QPushButton *> bs) {
        auto *buttons = new QHBoxLayout;
        // The stretch comes first and pushes the buttons to the right edge.
        buttons->addStretch();
        for (QPushButton *b : bs)
            buttons->addWidget(b);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(list);
        layout->addLayout(buttons);
    };
    listPage(PicNavigateurs, BrowserList, {cmdLocate, cmdRemove});
    listPage(PicDirectory, PathList, {cmdChange});
    listPage(PicApplications, ApplicationsList, {cmdAppAdd, cmdAppEdit, cmdAppRemove});
    // Menus
    {
        auto *layout = new QVBoxLayout(PicMenus);
        layout->addWidget(CShowMath);
        layout->addWidget(CShowWizards);
        layout->addStretch();
    }
    // User
    {
        auto *grid = new QGridLayout(LabelUser);
        grid->addWidget(Label8, 0, 0);
        grid->addWidget(CUserName, 0, 1);
        grid->addWidget(Label9, 1, 0);
        grid->addWidget(CEmailAddress, 1, 1);
        grid->addWidget(CUserDefault, 2, 0, 1, 2);
        auto *layout = new QVBoxLayout(PicUser);
        layout->addWidget(LabelUser);
        layout->addStretch();
    }
    // Hosts
    {
        // Column 0 holds the labels, column 1 the prefix or the port, and columns 2 and 3 the
        // address. The name box spans 1 to 3, so it ends at the same right edge as the address
        // box.
        auto *http = new QGridLayout(LabelHTTP);
        http->addWidget(lblHTTPName, 0, 0);
        http->addWidget(CHTTPName, 0, 1, 1, 3);
        http->addWidget(lblHTTPUrl, 1, 0);
        http->addWidget(CHostProtocol_0, 1, 1);
        http->addWidget(CHTTPUrl, 1, 2, 1, 2);
        http->addWidget(lblHTTPPort, 2, 0);
        http->addWidget(CHTTPPort, 2, 1);
        http->addWidget(CHTTPDefault, 2, 2, 1, 2);
        auto *ftp = new QGridLayout(LabelFTP);
        ftp->addWidget(lblFTPName, 0, 0);
        ftp->addWidget(CFTPName, 0, 1, 1, 3);
        ftp->addWidget(lblFTPUrl, 1, 0);
        ftp->addWidget(CHostProtocol_1, 1, 1);
        ftp->addWidget(CFTPUrl, 1, 2, 1, 2);
        ftp->addWidget(lblFTPLogin, 2, 0);
        ftp->addWidget(CFTPLogin, 2, 1, 1, 3);
        ftp->addWidget(lblFTPPort, 3, 0);
        ftp->addWidget(CFTPPort, 3, 1);
        for (QGridLayout *grid : {http, ftp})
            grid->setColumnStretch(2, 1);
        for (QLineEdit *port : {CHTTPPort, CFTPPort})
            port->setMaximumWidth(72);
        auto *layout = new QVBoxLayout(PicHosts);
        layout->addWidget(LabelHTTP);
        layout->addWidget(LabelFTP);
        layout->addStretch();
    }

    // The order here sets each page's index in Pages, and SelectTab uses the tab number as that
    // index. Changing it means changing kTabTexts and kHelpTopics as well.
    for (QFrame *page :
         {PicGeneral, PicNavigateurs, PicDirectory, PicMenus, PicUser, PicHosts, PicApplications})
        Pages->addWidget(page);
    // The first tab added becomes current straight away. No handler is connected at this point, so
    // SelectTab does not run yet.
    for (int tab = 0; tab < TabCount; ++tab)
        TabStrip1->addTab(QString());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(Pages);
    layout->addLayout(buttons);
    // a fixed border: the window keeps the size its pages need
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With a fixed-size layout the window follows its size hint, so this minimum gives the pages
    // their room; calling resize on the dialog would not last.
    Pages->setMinimumSize(640, 360);
    FitToContents(*this);
}

// Every connection uses the dialog as its receiver or context, so none of them outlives it. It
// must run only once per dialog, or each click would be handled twice.
void frmTavSettings::ConnectHandlers()
{
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { SelectTab(tab); });
    connect(UZRfc1, &UZRfc::NextCharSet, this, [this](const QString &charSet) {
        // the list keeps its entries sorted, whatever the order they come in
        int at = 0;
        // Passes all entries that sort before the new one or equal it, ignoring case, so an equal
        // name lands after the existing one. With iso-8859-1 and utf-8 in the list, koi8-r passes
        // the first, stops at the second and goes in at index 1.
        while (at < CharSetList->count() &&
               QString::compare(CharSetList->itemText(at), charSet, Qt::CaseInsensitive) <= 0)
            ++at;
        CharSetList->insertItem(at, charSet);
    });
    connect(CNewDocOnStartup, &QCheckBox::toggled, this,
            [this](bool on) { CUserDefTags->setEnabled(on); });
    connect(PathList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { cmdChange->setEnabled(current != nullptr); });
    connect(PathList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click on the row that is already current sends no currentItemChanged, so the button is
        // updated here too.
        cmdChange->setEnabled(item != nullptr);
        if (item && IsFolderClick) {
            // The flag is used up before the chooser opens, so one press on the list leads to one
            // chooser at most.
            IsFolderClick = false;
            ChooseFolder();
        }
    });
    connect(cmdChange, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    connect(BrowserList, &QTreeWidget::currentItemChanged, this, [this] { UpdateViewerButtons(); });
    // A mouse press makes a row current before it selects it, and UpdateViewerButtons reads the
    // selection. The click arrives once the selection is in place and brings the buttons up to
    // date.
    connect(BrowserList, &QTreeWidget::itemClicked, this, [this] { UpdateViewerButtons(); });
    connect(cmdLocate, &QPushButton::clicked, this, [this] { LocateViewer(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveViewer(); });
    connect(ApplicationsList, &QTreeWidget::currentItemChanged, this,
            [this] { UpdateApplicationButtons(); });
    connect(ApplicationsList, &QTreeWidget::itemClicked, this,
            [this] { UpdateApplicationButtons(); });
    connect(cmdAppAdd, &QPushButton::clicked, this, [this] { AddApplication(); });
    connect(cmdAppEdit, &QPushButton::clicked, this, [this] { EditApplication(); });
    connect(cmdAppRemove, &QPushButton::clicked, this, [this] { RemoveApplication(); });
    connect(CUserName, &QLineEdit::textChanged, this, [this] { UpdateUserStates(); });
    connect(CEmailAddress, &QLineEdit::textChanged, this, [this] { UpdateUserStates(); });
    connect(CHTTPUrl, &QLineEdit::textChanged, this, [this] { UpdateHttpStates(); });
    connect(CFTPUrl, &QLineEdit::textChanged, this, [this] { UpdateFtpStates(); });
    for (QLineEdit *port : {CHTTPPort, CFTPPort}) {
        connect(port, &QLineEdit::textChanged, this, [port](const QString &text) {
            // Writing the limited text sends textChanged again. The second pass finds nothing left
            // to limit and ends the recursion: 70000 becomes 65535, which stays as it is.
            const QString limited = LimitPortText(text);
            if (limited != text)
                port->setText(limited);
        });
    }
    // OK is not connected to accept, because AcceptChanges can refuse and keep the dialog open.
    connect(cmdOk, &QPushButton::clicked, this, [this] { AcceptChanges(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the settings into the controls and reads the application rows from the editor's menu.
// Several steps depend on earlier ones: the character sets must be listed before one is selected,
// and the viewer rows must exist before their paths are written.
void frmTavSettings::Load()
{
    const GeneralSettings &s = App().settings;
    Utility().ApplyFont(*this, s.gFontName);
    // Has to precede the vbAddFileItem calls further down, since no application row is added while
    // this is false.
    IconListsAttached = AttachFileIconLists(3);
    for (QTreeWidget *list : {BrowserList, PathList, ApplicationsList}) {
        FlattenListViewHeader(*list, *this);
        for (int style : {lvs::OneClickActivate, lvs::TrackSelect, lvs::UnderlineHot})
            SetListViewExStyle(*list, style);
    }
    CharSetList->clear();
    // The names come back through the NextCharSet signal, whose handler inserts them into the list
    // just cleared.
    UZRfc1->ListCharSets();
    Image1_0->setPixmap(LanguagePicture(1));
    Image1_1->setPixmap(LanguagePicture(2));

    const TextProvider &t = Texts();
    PathList->setHeaderLabels({t.Text(u"OptionsFoldersColumn"), t.Text(u"OptionsPathColumn")});
    // Rows are added in index order, so row n of PathList belongs to entry n of FolderValues.
    const QList<QString *> folders = FolderValues();
    for (int row = 0; row < folders.size(); ++row)
        AddPathToList(t.Text(kFolderTexts[row]), *folders[row]);

    setWindowTitle(t.Text(u"OptionsCaption"));
    for (int tab = 0; tab < TabCount; ++tab)
        TabStrip1->setTabText(tab, t.Text(kTabTexts[tab]));
    // Controls absent from these three tables, such as Frame2, cmdOk and the two language buttons,
    // keep the fixed text from BuildControls.
    const QList<std::pair<QGroupBox *, const char16_t *>> frames = {
        {LabelStartUp, u"OptionsStartUp"},   {LabelToolbars, u"OptionsToolbars"},
        {Frame1, u"OptionsCharacterSet"},    {Frame3, u"OptionsSaveFormat"},
        {LabelLanguage, u"OptionsLanguage"}, {LabelUser, u"OptionsUserInformation"},
        {LabelHTTP, u"OptionsHttpServer"},   {LabelFTP, u"OptionsFtpServer"}};
    for (const auto &[frame, entry] : frames)
        frame->setTitle(t.Text(entry));
    const QList<std::pair<QAbstractButton *, const char16_t *>> buttons = {
        {CNewDocOnStartup, u"OptionsNewDocument"},
        {CUserDefTags, u"OptionsShowUserTags"},
        {CStandardToolbar, u"OptionsStandardToolbar"},
        {CHtmlToolbar, u"OptionsHtmlToolbar"},
        {CViewersToolbar, u"OptionsViewersToolbar"},
        {CFullPath, u"OptionsFullPath"},
        {cmdLocate, u"OptionsLocate"},
        {cmdRemove, u"OptionsRemove"},
        {cmdChange, u"OptionsSelectFolder"},
        {CShowMath, u"OptionsShowMath"},
        {CShowWizards, u"OptionsShowWizards"},
        {CUserDefault, u"OptionsUserDefault"},
        {CHTTPDefault, u"OptionsHttpDefault"},
        {cmdAppAdd, u"OptionsAdd"},
        {cmdAppEdit, u"OptionsEdit"},
        {cmdAppRemove, u"OptionsAppRemove"},
        {cmdCancel, u"OptionsCancel"}};
    for (const auto &[button, entry] : buttons)
        button->setText(t.Text(entry));
    const QList<std::pair<QLabel *, const char16_t *>> labels = {
        {Label8, u"OptionsUserName"},       {Label9, u"OptionsEmail"},
        {lblHTTPName, u"OptionsHostName"},  {lblHTTPUrl, u"OptionsHostAddress"},
        {lblHTTPPort, u"OptionsHostPort"},  {lblFTPName, u"OptionsHostName"},
        {lblFTPUrl, u"OptionsHostAddress"}, {lblFTPPort, u"OptionsHostPort"},
        {lblFTPLogin, u"OptionsFtpLogin"}};
    for (const auto &[label, entry] : labels)
        label->setText(t.Text(entry));
    BrowserList->setHeaderLabels({t.Text(u"OptionsBrowserColumn"), t.Text(u"OptionsPathColumn")});
    ApplicationsList->setHeaderLabels(
        {t.Text(u"OptionsAppNameColumn"), t.Text(u"OptionsPathColumn")});

    const QList<QString *> viewers = ViewerValues();
    for (int row = 0; row < 9; ++row) {
        const ViewerRow &r = kViewerRows[row];
        // The last row has no fixed name. It shows the saved name only when a path is saved with
        // it, otherwise the general caption for another viewer.
        QString text = r.text ? QString::fromLatin1(r.text) : t.Text(u"OptionsOtherViewer");
        if (!r.text && !s.gViewerOther.isEmpty())
            text = s.gViewerOtherName;
        auto *item = new QTreeWidgetItem(BrowserList, {text, QString()});
        item->setIcon(0, ViewerIcon(r.icon));
    }

    CNewDocOnStartup->setChecked(s.gNewDocOnStartUp);
    // setChecked sends no toggled signal when the box already has that state, so the dependent box
    // is set here in any case.
    CUserDefTags->setEnabled(CNewDocOnStartup->isChecked());
    CUserDefTags->setChecked(s.gShowUserTags);
    CStandardToolbar->setChecked(s.gShowMainToolbar);
    CHtmlToolbar->setChecked(s.gShowHtmlTagsToolbar);
    CViewersToolbar->setChecked(s.gShowViewersToolbar);
    CFullPath->setChecked(s.gShowFullPath);
    // The choice shown is gNewLangue, whereas ChooseFolder words its title by gLangue. A value
    // other than 1 or 2 checks neither button.
    if (App().gNewLangue == 1)
        CVersionFrancaise->setChecked(true);
    else if (App().gNewLangue == 2)
        CVersionAnglaise->setChecked(true);

    SelectCharacterSet(s.gCharacterSet);
    // A number outside 1 to 3 leaves the first entry selected. Without the check, 0 would become
    // index -1 and empty the box.
    if (s.gSaveFormat >= 1 && s.gSaveFormat <= CSaveFormat->count())
        CSaveFormat->setCurrentIndex(s.gSaveFormat - 1);
    for (int row = 0; row < 9; ++row)
        BrowserList->topLevelItem(row)->setText(1, *viewers[row]);

    // The three values build on each other: the e-mail is loaded only with a user name, and the
    // default mark only with an e-mail.
    CUserName->setText(s.gUserName);
    if (!s.gUserName.isEmpty()) {
        CEmailAddress->setText(s.gUserEMail);
        if (!s.gUserEMail.isEmpty())
            CUserDefault->setChecked(s.gUserDefault);
    }
    // The address decides about the rest. When it is empty, the name stays blank, the port keeps
    // 80 and the default box stays unchecked. When it is not, textChanged runs UpdateHttpStates
    // before the other values are filled in.
    CHTTPUrl->setText(s.gHTTPUrl);
    if (!s.gHTTPUrl.isEmpty()) {
        CHTTPName->setText(s.gHTTPName);
        CHTTPPort->setText(QString::number(s.gHTTPPort));
        CHTTPDefault->setChecked(s.gHTTPDefault);
    }
    // Same rule as for HTTP: without an address the name and login stay blank and the port keeps
    // 21.
    CFTPUrl->setText(s.gFTPUrl);
    if (!s.gFTPUrl.isEmpty()) {
        CFTPName->setText(s.gFTPName);
        CFTPLogin->setText(s.gFTPLogin);
        CFTPPort->setText(QString::number(s.gFTPPort));
    }
    CShowWizards->setChecked(s.gShowWizardsMenu);
    CShowMath->setChecked(s.gShowMathMenu);

    // Without an editor window there is no menu to read, and the application list stays empty.
    if (EditorWindow *editor = TheEditor()) {
        const UtilityLibrary &u = Utility();
        const QList<QAction *> apps =
            editor->ControlArrays().value(QStringLiteral("mnuExternalApp"));
        for (int i = 1; i <= kMaxApplications; ++i) {
            // value gives null for an index past the end, so a shorter menu array is simply
            // skipped over. Index 0 is never read.
            QAction *item = apps.value(i);
            if (!item || !item->isVisible())
                continue;
            const QString name = MenuEntryName(*item);
            const QString path = MenuEntryPath(*item);
            // An entry becomes a row only with both a name and a path. vbAddFileItem takes folder
            // and file name separately, so the path is split; the final true asks it to append.
            if (!name.isEmpty() && !path.isEmpty())
                vbAddFileItem(u.WithBackslash(u.FolderOf(path)), u.DisplayName(path), name, true);
        }
    }
    UpdateApplicationButtons();
    // The first column is sized last because its width depends on the captions now in the rows.
    for (QTreeWidget *list : {BrowserList, PathList, ApplicationsList})
        list->resizeColumnToContents(0);
    // Tab 0 is already current, so no currentChanged will come; the direct call brings the page
    // and help topic into line.
    SelectTab(0);
}

void frmTavSettings::SelectTab(int tab)
{
    // QTabBar reports -1 when it has no current tab. Such a number changes neither the page nor
    // the help topic.
    if (tab < 0 || tab >= TabCount)
        return;
    // The nested call finds the tab already current and goes no deeper. The outer call then
    // repeats the same two assignments.
    if (TabStrip1->currentIndex() != tab)
        TabStrip1->setCurrentIndex(tab); // comes back here through currentChanged
    Pages->setCurrentIndex(tab);
    m_helpTopic = HelpTopicOfTab(tab);
}

void frmTavSettings::keyPressEvent(QKeyEvent *event)
{
    // Only F1 without modifier keys opens help, at the topic of the tab last selected. Other keys
    // go on to QDialog, which handles Esc and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Utility().HelpTopic(QStringLiteral("Tavelo.hlp"), m_helpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Tries the name itself first, ignoring case, then falls back to iso-8859-1. If the list lacks
// both, found stays -1 and the box shows no entry.
void frmTavSettings::SelectCharacterSet(const QString &charSet)
{
    int found = CharSetList->findText(charSet, Qt::MatchFixedString);
    // The match is checked again by comparing lower-case texts, and a full scan follows if it does
    // not hold.
    if (found < 0 || CharSetList->itemText(found).toLower() != charSet.toLower()) {
        found = -1;
        for (int i = 0; i < CharSetList->count() && found < 0; ++i) {
            if (CharSetList->itemText(i).toLower() == charSet.toLower())
                found = i;
        }
    }
    // The found < 0 condition keeps this fallback from replacing a match made above.
    for (int i = 0; i < CharSetList->count() && found < 0; ++i) {
        if (CharSetList->itemText(i).toLower() == u"iso-8859-1")
            found = i;
    }
    CharSetList->setCurrentIndex(found);
}

// Reads the selection, not the current item, because a row can be current without being selected.
// The result is null when nothing is selected, so callers must check it.
QTreeWidgetItem *frmTavSettings::SelectedRow(QTreeWidget &list) const
{
    const QList<QTreeWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void frmTavSettings::AddPathToList(const QString &CtlPathName, const QString &CtlPath)
{
    // Giving the list as parent appends the item and makes the list its owner.
    auto *item = new QTreeWidgetItem(PathList, {CtlPathName, StripTrailingBackslash(CtlPath)});
    item->setIcon(0, StandardIcon(QStyle::SP_DirIcon));
}

void frmTavSettings::ChooseFolder()
{
    QTreeWidgetItem *row = SelectedRow(*PathList);
    if (!row)
        return;
    const QString title = App().gLangue == 1 ? QStringLiteral("Sélectionnez un dossier")
                                             : QStringLiteral("Select a folder");
    // The chooser starts from the path now in the row.
    const QString chosen = Folders().BrowseForFolderFrom(this, QString(), row->text(1), title);
    // the chooser ends every answer with "/": blanks alone come back as "  /"
    const QString trimmed = chosen.trimmed();
    // An answer without content leaves the row unchanged. The text "  /" trims to "/" but differs
    // from it, so it counts as blank, while a plain "/" is the root folder and is accepted.
    if (trimmed.isEmpty() || (trimmed == u"/" && chosen != u"/"))
        return;
    // The answer is stored untrimmed, so blanks that belong to a folder name survive. The setting
    // itself is not touched here.
    row->setText(1, StripTrailingBackslash(chosen));
}

// ---- Viewers --------------------------------------------------------------------------------

void frmTavSettings::UpdateViewerButtons()
{
    QTreeWidgetItem *row = SelectedRow(*BrowserList);
    if (!row) {
        cmdLocate->setEnabled(false);
        cmdRemove->setEnabled(false);
        return;
    }
    // One button does two jobs: its caption speaks of changing when the row has a path and of
    // locating when it has none. Remove needs a path to work on.
    const bool hasPath = !row->text(1).isEmpty();
    cmdLocate->setText(Texts().Text(hasPath ? u"OptionsChangeViewer" : u"OptionsLocate"));
    cmdLocate->setEnabled(true);
    cmdRemove->setEnabled(hasPath);
}

// The selected row decides the way. The other viewer gets its own dialog. Rows 0 and 1 have a
// search name and are looked for on the disks first; if that finds nothing, or only this program
// itself, the file dialog opens as it does directly for rows 2 to 7.
void frmTavSettings::LocateViewer()
{
    QTreeWidgetItem *row = SelectedRow(*BrowserList);
    if (!row)
        return;
    const int number = BrowserList->indexOfTopLevelItem(row);
    if (number == kOtherViewerRow) {
        ShowOtherViewerDialog();
        return;
    }
    if (const char *search = kViewerRows[number].search) {
        QString found;
        {
            // The inner block ends the hourglass object's life with the search, before a file
            // dialog can open.
            HourglassPointer hourglass;
            found = FindExecutable(QString::fromLatin1(search));
        }
        // a search that finds nothing keeps the path and lets the user look for the program
        if (!found.isEmpty() && !IsOwnProgram(found)) {
            row->setText(1, found);
            return;
        }
    }
    SelectBrowserFile();
}

void frmTavSettings::SelectBrowserFile()
{
    QTreeWidgetItem *row = SelectedRow(*BrowserList);
    if (!row)
        return;
    // ChooseProgramFile gets a copy that it may change; the row takes it over only when the call
    // returns true.
    QString path = row->text(1);
    if (ChooseProgramFile(CmDialog1, this, path))
        row->setText(1, path);
}

void frmTavSettings::RemoveViewer()
{
    QTreeWidgetItem *row = SelectedRow(*BrowserList);
    if (!row)
        return;
    // The row is emptied but never deleted, because its number links it to kViewerRows and
    // ViewerValues.
    row->setText(1, QString());
    cmdRemove->setEnabled(false);
    // The other viewer also loses its saved name and shows the general caption again, as Load does
    // for an empty path.
    if (BrowserList->indexOfTopLevelItem(row) == kOtherViewerRow)
        row->setText(0, Texts().Text(u"OptionsOtherViewer"));
    // Changing a row's text triggers none of the list handlers, so both buttons are set by hand to
    // what UpdateViewerButtons gives for a row without a path.
    cmdLocate->setText(Texts().Text(u"OptionsLocate"));
}

// frmTavSelectViewer calls this when its OK is clicked. The values go to whichever row is selected
// at that moment, and without a selection they are dropped.
void frmTavSettings::SetSelectedViewer(const QString &name, const QString &path)
{
    if (QTreeWidgetItem *row = SelectedRow(*BrowserList)) {
        row->setText(0, name);
        row->setText(1, path);
    }
}

} // namespace tav
