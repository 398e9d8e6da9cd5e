/*
 * Runs the image map editor window: loading a picture, choosing shape and syntax, and settling the
 * map before the picture or the window goes. Apart from the two mode buttons, the toolbar buttons
 * trigger the matching menu action, so both share one path. ImgLoad, ImgMap and ImgSave hold the
 * state from which UpdateMapCommands() enables the commands, so it has to run after they change;
 * BeginMap makes commands refuse while a shape is in progress. LoadImage() starts a map,
 * CloseImage() asks about an unsaved one and removes the picture, and leaving goes through
 * CloseImage() while MapPending() holds.
 */
#include "imagemap/frmImkMain.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/frmTavDocument.h"
#include "imagemap/ImageMapSettings.h"
#include "imagemap/ImageMapValues.h"
#include "imagemap/PicMap.h"
#include "imagemap/frmImkDialogs.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"
#include "projects/frmWpjSelectFile.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace tav {

static const QString kHelpFile = QStringLiteral("Tavelo.hlp");

static QString T(QStringView entry)
{
    return Texts().Text(entry);
}

// The small pictures of the toolbar, drawn here: a shape or a pen on a white square.
static QIcon ShapeIcon(int kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    switch (kind) {
    case 0:
        p.setBrush(QBrush(Qt::black, Qt::VerPattern));
        p.drawRect(2, 3, 11, 9);
        break;
    case 1:
        p.setBrush(QBrush(Qt::black, Qt::VerPattern));
        p.drawEllipse(2, 2, 11, 11);
        break;
    case 2: {
        const QPointF points[] = {{2, 13}, {7, 2}, {14, 8}, {10, 14}};
        p.drawPolygon(points, 4);
        break;
    }
    case 3: // the definition: lines of text
        for (int y = 3; y <= 12; y += 3)
            p.drawLine(2, y, 13, y);
        break;
    case 4: // drawing: a pen
        p.drawLine(2, 13, 12, 3);
        p.drawLine(3, 14, 13, 4);
        break;
    default: // standard: an arrow
        p.setBrush(Qt::black);
        {
            const QPointF points[] = {{4, 2},   {4, 13}, {7, 10}, {11, 14},
                                      {12, 12}, {9, 9},  {13, 9}};
            p.drawPolygon(points, 7);
        }
        break;
    }
    return QIcon(pixmap);
}

frmImkMain::frmImkMain(QWidget *owner, frmTavDocument *page)
    : QDialog(owner), m_page(page), m_urlBuilder(new UZUrlBdr(this))
{
    const AppState &app = App();
    m_urlBuilder->Language = app.gLangue;
    m_urlBuilder->AnchorsFile = app.settings.gDataFiles + QStringLiteral("Anchors.Tav");
    m_urlBuilder->UrlListFile = app.settings.gDataFiles + QStringLiteral("Url.Tmn");

    setObjectName(QStringLiteral("frmImkMain"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(T(u"ImkCaption"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    // The order matters: BuildMenus() creates the menu actions and m_shapeButtons, which
    // BuildToolbar() uses, and BuildToolbar() ends by giving both their texts.
    BuildMenus(*bar);
    BuildToolbar();
    layout->addWidget(StandardToolbar);
    Picture = new PicMap;
    Picture->setObjectName(QStringLiteral("PicMap"));
    Area = new QScrollArea(this);
    Area->setWidget(Picture);
    Area->setWidgetResizable(false);
    Area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(Area, 1);
    Picture->onPress = [this](int b, QPointF at) {
        PictureMouseDown(b, float(at.x()), float(at.y()));
    };
    Picture->onMove = [this](int b, QPointF at) {
        PictureMouseMove(b, float(at.x()), float(at.y()));
    };
    Picture->onRelease = [this](int b, QPointF at) {
        PictureMouseUp(b, float(at.x()), float(at.y()));
    };
    // Twips at 15 to the pixel: 762 by 466. The size is then locked, so larger pictures are
    // reached by scrolling.
    resize(11430 / 15, 6990 / 15);
    setFixedSize(size());

    Utility().ApplyFont(*this, app.settings.gFontName);
    LoadImageMapSettings(*this);
    m_map.Clear();
    Fonction = 1;
    ImgLoad = ImgSave = ImgMap = false;
    UpdateMapCommands();
}

frmImkMain::~frmImkMain() = default;

void frmImkMain::BuildMenus(QMenuBar &bar)
{
    // Appends the action to its array, so the order of the calls fixes the indexes used elsewhere.
    // The command is wrapped so that Refused() is asked first, for menu clicks, shortcuts and
    // toolbar buttons that trigger the action.
    auto item = [this](QMenu *menu, QList<QAction *> &array, const QString &shortcut,
                       std::function<void()> run) {
        QAction *action = menu->addAction(QString());
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, [this, run] {
            if (!Refused())
                run();
        });
        array.append(action);
        return action;
    };
    for (QMenu *&menu : m_menus)
        menu = bar.addMenu(QString());
    QMenu *file = m_menus[0];
    item(file, mnuFichierItem, QStringLiteral("Ctrl+O"), [this] { LoadImage(); });
    item(file, mnuFichierItem, QStringLiteral("Ctrl+S"), [this] { SaveMap(); });
    item(file, mnuFichierItem, QStringLiteral("Ctrl+I"), [this] { InsertMapInDocument(); });
    item(file, mnuFichierItem, QStringLiteral("Ctrl+F"), [this] { CloseImage(); });
    // Separators are put in the array too; without this one the recent pictures would start at 4
    // instead of 5 and ApplyLanguage() would label the wrong entries.
    mnuFichierItem.append(file->addSeparator());
    // i is captured by value, so each entry keeps its own index. These entries and the separator
    // above them start hidden.
    for (int i = 5; i <= 8; ++i)
        item(file, mnuFichierItem, {}, [this, i] { OpenRecentPicture(i); })->setVisible(false);
    mnuFichierItem[4]->setVisible(false);
    mnuFichierItem.append(file->addSeparator());
    item(file, mnuFichierItem, QStringLiteral("Ctrl+Q"), [this] { ExitBuilder(); });

    // This group holds only the toolbar's shape buttons; the menu's check marks are kept exclusive
    // by SetShapeTool().
    m_shapeButtons = new QActionGroup(this);
    const char *shapeKeys[] = {"Ctrl+R", "Ctrl+C", "Ctrl+P"};
    for (int n = 1; n <= 3; ++n) {
        QAction *a = item(m_menus[1], mnuFormesItem, QString::fromLatin1(shapeKeys[n - 1]),
                          [this, n] { SetShapeTool(n); });
        a->setCheckable(true);
    }
    mnuFormesItem[0]->setChecked(true);
    const char *syntaxKeys[] = {"Shift+F1", "Shift+F2", "Shift+F3"};
    for (int n = 1; n <= 3; ++n) {
        QAction *a = item(m_menus[2], mnuSyntaxeItem, QString::fromLatin1(syntaxKeys[n - 1]),
                          [this, n] { SetSyntax(n); });
        a->setCheckable(true);
    }
    item(m_menus[3], mnuImageMapItem, QStringLiteral("Ctrl+F1"), [this] { ShowDefinition(); });
    item(m_menus[4], mnuAideItem, QStringLiteral("F1"), [] { Utility().HelpContents(kHelpFile); });
}

void frmImkMain::BuildToolbar()
{
    StandardToolbar = new QToolBar(this);
    StandardToolbar->setObjectName(QStringLiteral("StandardToolbar"));
    StandardToolbar->setIconSize({16, 16});
    // Index 0 is unused, and 1, 5 and 9 stay null for the separators, so those must not be
    // dereferenced.
    Buttons = QList<QAction *>(13, nullptr);
    auto button = [this](int number, const QIcon &icon, std::function<void()> run) {
        QAction *action = StandardToolbar->addAction(icon, QString());
        connect(action, &QAction::triggered, this, [this, run] {
            if (BeginMap)
                Utility().Beep();
            else
                run();
        });
        Buttons[number] = action;
        return action;
    };
    const QStyle *s = style();
    StandardToolbar->addSeparator();
    // trigger() does nothing on a disabled action, so the menu entry's enabled state also holds
    // for the button.
    button(2, s->standardIcon(QStyle::SP_DialogOpenButton),
           [this] { mnuFichierItem[0]->trigger(); });
    button(3, s->standardIcon(QStyle::SP_DialogSaveButton),
           [this] { mnuFichierItem[1]->trigger(); });
    button(4, s->standardIcon(QStyle::SP_DialogCloseButton),
           [this] { mnuFichierItem[3]->trigger(); });
    StandardToolbar->addSeparator();
    for (int n = 1; n <= 3; ++n) {
        QAction *a =
            button(5 + n, ShapeIcon(n - 1), [this, n] { mnuFormesItem[n - 1]->trigger(); });
        a->setCheckable(true);
        m_shapeButtons->addAction(a);
    }
    Buttons[6]->setChecked(true);
    StandardToolbar->addSeparator();
    button(10, ShapeIcon(3), [this] { mnuImageMapItem[0]->trigger(); });
    m_modeButtons = new QActionGroup(this);
    QAction *drawing = button(11, ShapeIcon(4), [this] { DrawingMode = true; });
    QAction *standard = button(12, ShapeIcon(5), [this] { DrawingMode = false; });
    for (QAction *a : {drawing, standard}) {
        a->setCheckable(true);
        m_modeButtons->addAction(a);
    }
    standard->setChecked(true);
    ApplyLanguage();
}

void frmImkMain::ApplyLanguage()
{
    // Texts are matched to actions by position, so these arrays must keep the order in which
    // BuildMenus() appended the entries.
    const char16_t *menus[] = {u"ImkMenuFile", u"ImkMenuShapes", u"ImkMenuSyntax",
                               u"ImkMenuImageMap", u"ImkMenuHelp"};
    for (int i = 0; i < 5; ++i)
        m_menus[i]->setTitle(T(menus[i]));
    const char16_t *file[] = {u"ImkLoadPicture", u"ImkSaveMap", u"ImkInsertMap", u"ImkClose"};
    for (int i = 0; i < 4; ++i)
        mnuFichierItem[i]->setText(T(file[i]));
    for (int i = 5; i <= 8; ++i)
        mnuFichierItem[i]->setText(QStringLiteral("Picture%1").arg(i - 4));
    mnuFichierItem[10]->setText(T(u"ImkExit"));
    const char16_t *shapes[] = {u"ImkRectangle", u"ImkCircle", u"ImkPolygon"};
    for (int i = 0; i < 3; ++i)
        mnuFormesItem[i]->setText(T(shapes[i]));
    mnuSyntaxeItem[0]->setText(QStringLiteral("&Cern"));
    mnuSyntaxeItem[1]->setText(QStringLiteral("&Ncsa"));
    mnuSyntaxeItem[2]->setText(QStringLiteral("&Html"));
    mnuImageMapItem[0]->setText(T(u"ImkDefinition"));
    mnuAideItem[0]->setText(T(u"ImkHelpContents"));
    const std::pair<int, const char16_t *> tips[] = {
        {2, u"ImkTipOpen"},        {3, u"ImkTipSave"},     {4, u"ImkTipClose"},
        {6, u"ImkTipRectangle"},   {7, u"ImkTipCircle"},   {8, u"ImkTipPolygon"},
        {10, u"ImkTipDefinition"}, {11, u"ImkTipDrawing"}, {12, u"ImkTipStandard"},
    };
    for (const auto &[number, entry] : tips) {
        Buttons[number]->setText(T(entry));
        Buttons[number]->setToolTip(T(entry));
    }
}

// While a shape is being drawn every command refuses with a beep.
bool frmImkMain::Refused()
{
    if (!BeginMap)
        return false;
    Utility().Beep();
    return true;
}

void frmImkMain::SetShapeTool(int tool)
{
    // tool runs from 1 to 3. For 2, menu entry 1 and button 7 are checked. setChecked() does not
    // emit triggered, so this does not call itself through the button.
    Fonction = tool;
    for (int i = 0; i < 3; ++i)
        mnuFormesItem[i]->setChecked(i == tool - 1);
    Buttons[5 + tool]->setChecked(true);
}

void frmImkMain::SetSyntax(int syntax)
{
    static const QString words[] = {QStringLiteral("Cern"), QStringLiteral("Ncsa"),
                                    QStringLiteral("Html")};
    Syntax = syntax;
    for (int i = 0; i < 3; ++i)
        mnuSyntaxeItem[i]->setChecked(i == syntax - 1);
    // The stored word has the last say: UpdateMapCommands() reads it back and works Syntax out
    // again, so it must be written first. A choice of Html that is not allowed thus ends as Cern.
    MapValues().gMapMakerSyntax = words[syntax - 1];
    UpdateMapCommands();
}

void frmImkMain::UpdateMapCommands()
{
    ImageMapValues &values = MapValues();
    // Compared in upper case, so the stored spelling does not matter. An unknown word also selects
    // Cern but is left as it is; only a refused Html is rewritten.
    const QString word = values.gMapMakerSyntax.toUpper();
    if (word == u"NCSA")
        Syntax = SyntaxNcsa;
    else if (word == u"HTML" && values.gMapHtmlAllowed)
        Syntax = SyntaxHtml;
    else {
        Syntax = SyntaxCern;
        if (word == u"HTML")
            values.gMapMakerSyntax = QStringLiteral("Cern");
    }
    for (int i = 0; i < 3; ++i)
        mnuSyntaxeItem[i]->setChecked(i == Syntax - 1);

    // A map can be stored while a picture is loaded and not yet saved. The syntax then picks the
    // way: Cern and Ncsa enable Save, Html enables Insert, never both.
    const bool saveable = !ImgSave && ImgLoad;
    mnuFichierItem[0]->setEnabled(!ImgLoad);
    Buttons[2]->setEnabled(!ImgLoad);
    mnuFichierItem[1]->setEnabled(saveable && Syntax != SyntaxHtml);
    Buttons[3]->setEnabled(saveable && Syntax != SyntaxHtml);
    mnuFichierItem[2]->setEnabled(saveable && Syntax == SyntaxHtml);
    mnuFichierItem[3]->setEnabled(ImgLoad);
    Buttons[4]->setEnabled(ImgLoad);
    mnuImageMapItem[0]->setEnabled(!DrawingMode && ImgMap);
    Buttons[10]->setEnabled(!DrawingMode && ImgMap);
    // The syntax is locked while a picture is loaded, so a map cannot change its form halfway.
    mnuSyntaxeItem[0]->setEnabled(!ImgLoad);
    mnuSyntaxeItem[1]->setEnabled(!ImgLoad);
    mnuSyntaxeItem[2]->setEnabled(!ImgLoad && values.gMapHtmlAllowed);
    Buttons[11]->setEnabled(ImgLoad);
    // With a project open LoadImage() ignores a given path and asks for a project picture, so the
    // recent entries are disabled.
    const bool recents = !ImgLoad && !App().project.gProjectOpen;
    for (int i = 5; i <= 8; ++i)
        mnuFichierItem[i]->setEnabled(recents);
}

void frmImkMain::ShowDefinition()
{
    // Turning on drawing mode only sets the flag and does not refresh the commands, so the entry
    // may still be enabled and the mode is tested here.
    if (DrawingMode) {
        Utility().Beep();
        return;
    }
    Buttons[12]->setChecked(true);
    DrawingMode = false;
    frmImkMapDefinition definition(this, m_map.Text(Syntax));
    definition.exec();
}

void frmImkMain::OpenRecentPicture(int index)
{
    // index is the position in mnuFichierItem, 5 to 8; the path is read from the action's data,
    // not its text.
    const QString path = mnuFichierItem[index]->data().toString();
    if (Utility().FileExists(path)) {
        LoadImage(path);
        return;
    }
    Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"ImkPictureMissing", {path}),
                          vbCritical);
}

QString frmImkMain::DocumentPathForLinks() const
{
    // Built from ImkMapPath and gMapName, so both must be set first; outside a project the result
    // is empty.
    return App().project.gProjectOpen ? Utility().WithBackslash(ImkMapPath) + MapValues().gMapName
                                      : QString();
}

void frmImkMain::LoadImage(const QString &myPicture)
{
    const AppState &app = App();
    ImageMapValues &values = MapValues();
    QString path;
    // The path has three sources: the project's picture dialog, the open dialog, or myPicture,
    // which counts only without a project. Cancelling returns before the loaded picture, the flags
    // or the map change.
    if (app.project.gProjectOpen) {
        ImkMapPath.clear();
        const QString word = values.gMapMakerSyntax.toUpper();
        // For a map file the user picks the target folder; for another syntax the active page's
        // path is taken, and without a page ImkMapPath stays empty.
        if (word == u"CERN" || word == u"NCSA") {
            const QString folder = Folders().BrowseForFolderFrom(
                this, app.project.gProjectLocalFolder, app.project.gProjectLocalFolder,
                T(u"ImkSelectMapFolder"));
            if (folder.trimmed().isEmpty())
                return;
            ImkMapPath = StripTrailingBackslash(folder);
        } else if (m_page) {
            ImkMapPath = m_page->CompletePath;
        }
        // the project's pictures only, picked in the project's folder tree
        frmWpjSelectFile picker(1, this);
        picker.setWindowTitle(T(u"ImkSelectPicture"));
        if (picker.exec() != QDialog::Accepted || !picker.HitOk)
            return;
        path = picker.Fichier;
    } else if (myPicture.isEmpty()) {
        CommonDialog dialog;
        dialog.DialogTitle = T(u"ImkOpenPictureTitle");
        dialog.Filter = T(u"ImkPictureFilter");
        dialog.FilterIndex = 1;
        dialog.InitDir = app.settings.gPictureFiles;
        dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNPathMustExist | cdl::OFNFileMustExist;
        if (!Dialogs().ShowOpen(dialog, this))
            return;
        path = dialog.FileName;
    } else {
        path = myPicture;
    }
    m_picturePath = path;
    if (path.isEmpty())
        return;
    // LoadPicture() keeps the old picture on failure, so the flags and map number are left alone
    // too.
    if (!Picture->LoadPicture(path)) {
        Utility().ShowMessage(ApplicationTitle(), T(u"ImkCantLoadPicture"), vbCritical);
        UpdateMapCommands();
        return;
    }
    // Raised only after the load worked: from 0 the first picture gets IMap1, the next IMap2. The
    // name must be set before DocumentPathForLinks() is called below.
    ++MapNumber;
    values.gMapName = QStringLiteral("IMap%1").arg(MapNumber);
    setWindowTitle(T(u"ImkCaption") + QStringLiteral(" [") + values.gMapName + u']');
    ImgLoad = true;
    ImgSave = ImgMap = false;
    m_mapInserted = false;
    ChooseStandardMode();
    {
        // exec() returns once Ok() has put the URL into gMapDefaultUrl, which m_map.Start() takes
        // below.
        frmImkMapDefault dialog(this, m_urlBuilder, DocumentPathForLinks());
        BeginMap = false;
        dialog.exec();
    }
    const MapHeaderInfo info{app.gLangue == 1 ? 1 : 2, Texts().VersionText(),
                             QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)};
    m_map.Start(values.gMapDefaultUrl, info);
    // Emptied after use, so this URL does not carry over to the next picture.
    values.gMapDefaultUrl.clear();
    UpdateMapCommands();
    AddRecentPicture();
}

void frmImkMain::ChooseStandardMode()
{
    DrawingMode = false;
    Buttons[12]->setChecked(true);
}

void frmImkMain::RemovePicture()
{
    // Puts back the blank area and resets picture, map and shape state. The title and the enabled
    // commands are left to CloseImage(), which updates them afterwards.
    Picture->ClearPicture({640, 480});
    m_map.Clear();
    ImgLoad = ImgMap = ImgSave = false;
    m_mapInserted = false;
    // a shape in progress is not recorded
    BeginMap = false;
    StandardToolbar->setEnabled(true);
    Picture->unsetCursor();
}

bool frmImkMain::CloseImage()
{
    // an inserted but unsaved map still asks here
    if (!ImgMap || ImgSave) {
        RemovePicture();
    } else {
        // Question and action follow the syntax: Html inserts into the page, the others save a
        // file.
        const QString question = Syntax == SyntaxHtml ? T(u"ImkAskInsert") : T(u"ImkAskSave");
        const int answer =
            Utility().ShowMessage(ApplicationTitle(), question, vbQuestion + vbYesNoCancel);
        if (answer == vbYes) {
            const bool done = Syntax == SyntaxHtml ? InsertMapInDocument() : SaveMap();
            // a save or insertion that did not happen keeps the map, as Cancel does
            if (!done)
                return false;
            RemovePicture();
        } else if (answer == vbNo) {
            RemovePicture();
            ChooseStandardMode();
        } else {
            return false;
        }
    }
    setWindowTitle(T(u"ImkCaption"));
    UpdateMapCommands();
    return true;
}

void frmImkMain::ExitBuilder()
{
    // An inserted map is not pending, so leaving does not ask about it, although CloseImage()
    // would. A false result means the user cancelled or the map was not stored, and the window
    // stays.
    if (MapPending() && !CloseImage())
        return;
    SaveImageMapSettings(*this);
    // Set before accept(), so that a close event or reject() arriving from it is passed on to
    // QDialog.
    m_closing = true;
    accept();
}

void frmImkMain::closeEvent(QCloseEvent *event)
{
    if (m_closing || !MapPending()) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignored first, because ExitBuilder() decides: it either closes the window itself through
    // accept() or leaves it open.
    event->ignore();
    ExitBuilder();
}

// Escape is the close box.
void frmImkMain::reject()
{
    // The same test as in closeEvent(), since Escape calls reject() without a close event.
    if (m_closing || !MapPending()) {
        QDialog::reject();
        return;
    }
    ExitBuilder();
}

} // namespace tav
