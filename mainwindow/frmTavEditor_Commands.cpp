// The commands of the File, Edit, View, Tools, Window and Help menus and of the standard and
// tag toolbars, the mouse on the bars, and the date and time captions.

#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/ShortcutsHelp.h"
#include "core/frmComAProposDe.h"
#include "core/frmComSupTech.h"
#include "documents/CommandStates.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "documents/RecentFiles.h"
#include "documents/Templates.h"
#include "documents/TextServices.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/DateTimeCaptions.h"
#include "mainwindow/ToolEntryPoints.h"
#include "platform/Clipboard.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

namespace tav {

static const QString kHelpFile = QStringLiteral("Tavelo.hlp");

// ---- Shared checks ----------------------------------------------------------------------------

static frmTavDocument *Active()
{
    return ActiveDocument();
}

// The guard of the menus: while documents are open, a read-only active document refuses the
// guarded items without a word.
static bool RefusedByReadOnlyGuard()
{
    if (App().gDocCount <= 0)
        return false;
    const frmTavDocument *doc = Active();
    return doc && doc->Texte->Locked();
}

// A button whose command would change the active document refuses a read-only one with the
// beep.
static bool RefusedAsReadOnly(const frmTavDocument *doc)
{
    if (doc && doc->Texte->Locked()) {
        Utility().Beep();
        return true;
    }
    return false;
}

static void RestoreDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// ---- Connecting -------------------------------------------------------------------------------

void frmTavEditor::ConnectCommands()
{
    InstallCommandStates();

    ConnectMenuArray(mnuFichierItem, [this](int i) { mnuFichierItemClick(i); });
    ConnectMenuArray(mnuOpen, [this](int i) { mnuOpenClick(i); });
    ConnectMenuArray(mnuSaveAs, [this](int i) { mnuSaveAsClick(i); });
    ConnectMenuArray(mnuFichiersRecents, [this](int i) { mnuFichiersRecentsClick(i); });
    ConnectMenuArray(mnuEditionItem, [this](int i) { mnuEditionItemClick(i); });
    ConnectMenuArray(mnuViewItem, [this](int i) { mnuViewItemClick(i); });
    ConnectMenuArray(mnuToolsItem, [this](int i) { mnuToolsItemClick(i); });
    ConnectMenuArray(mnuExternalApp, [this](int i) { mnuExternalAppClick(i); });
    ConnectMenuArray(mnuFenetreItem, [this](int i) { mnuFenetreItemClick(i); });
    ConnectMenuArray(mnuAideItem, [this](int i) { mnuAideItemClick(i); });
    ConnectMenuArray(mnuGoUrl, [this](int i) { mnuGoUrlClick(i); });
    ConnectMenuArray(StandardButtons, [this](int i) { StandardToolbarButtonClick(i); });
    ConnectMenuArray(HtmlTagsButtons, [this](int i) { HtmlTagsToolbarButtonClick(i); });
    ConnectMenuArray(HtmlTagsButtons2, [this](int i) { HtmlTagsToolbar2ButtonClick(i); });
    // the viewers' buttons run their previews once those are part of the program
    for (QAction *button : std::as_const(ViewersButtons)) {
        if (button && !button->isSeparator() && !button->property("Key").toString().isEmpty() &&
            button->property("Key").toString() != u"ProgressBar")
            button->setProperty(NoCommandProperty, true);
    }

    // the maker's addresses are settings: their items follow them
    RefreshGoUrlStates();
    if (QAction *internet = mnuAideItem.value(12); internet && internet->menu())
        connect(internet->menu(), &QMenu::aboutToShow, this, [this] { RefreshGoUrlStates(); });
    ConnectBars();
    RefreshDateTimeCaptions();

    // the window starts with the states of no document open
    ApplyCommandStates(ComputeDocumentCountStates(CurrentDocumentCountInputs()), ControlArrays(),
                       [this](const QString &name) -> QAction * {
                           auto *menu = findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
                           return menu ? menu->menuAction() : nullptr;
                       });
}

void frmTavEditor::PopupAtPointer(QMenu *menu, QAction *byDefault)
{
    if (!menu)
        return;
    menu->setDefaultAction(byDefault);
    if (byDefault)
        connect(
            menu, &QMenu::aboutToHide, this, [menu] { menu->setDefaultAction(nullptr); },
            Qt::SingleShotConnection);
    menu->popup(QCursor::pos());
}

// ---- File -------------------------------------------------------------------------------------

void frmTavEditor::mnuFichierItemClick(int index)
{
    if ((index == 2 || index == 6 || index == 7 || index == 8) && RefusedByReadOnlyGuard())
        return;
    frmTavDocument *doc = Active();
    switch (index) {
    case 0:
        NewDocument();
        break;
    case 2:
        InsertTextFile();
        break;
    case 3:
        if (doc)
            CloseDocument(*doc);
        break;
    case 4:
        CloseAllDocuments();
        break;
    case 6:
        if (doc)
            SaveDocument(*doc);
        break;
    case 7:
        if (doc)
            SaveDocumentAsTemplate(*doc);
        break;
    case 9:
        SaveAllDocuments();
        break;
    case 11:
        if (doc)
            PrintDocumentText(*doc->Texte, CmDialog1);
        break;
    case 12:
        ShowPrinterSetup(CmDialog1);
        break;
    default:
        break;
    }
}

void frmTavEditor::mnuOpenClick(int index)
{
    switch (index) {
    case 0:
        OpenDocumentFile(QString());
        break;
    case 1:
        ShowOpenFolderDialog();
        break;
    case 2:
        NewDocumentFromTemplate();
        break;
    case 3:
        if (!App().project.gProjectExplorerOpen)
            ShowProjectExplorer();
        // the project is opened in the explorer
        if (App().project.gProjectExplorerOpen)
            OpenProject();
        break;
    case 5:
        OpenFileFromFtpServer();
        break;
    default:
        break;
    }
}

void frmTavEditor::mnuSaveAsClick(int index)
{
    frmTavDocument *doc = Active();
    if (!doc)
        return;
    if (index == 0)
        SaveDocumentAs(*doc);
    else if (index == 1)
        SaveDocumentToFtp(doc->CompletePath);
}

void frmTavEditor::mnuFichiersRecentsClick(int index)
{
    ReopenRecentFile(index);
}

// ---- Edit -------------------------------------------------------------------------------------

void frmTavEditor::mnuEditionItemClick(int index)
{
    if (index >= 0 && index <= 11 && RefusedByReadOnlyGuard())
        return;
    frmTavDocument *doc = Active();
    switch (index) {
    case 0:
        if (doc)
            UndoLastChange(*doc);
        break;
    case 1:
        RepeatCommandOnActiveDocument();
        break;
    case 3:
        if (doc)
            CutToClipboard(*doc);
        break;
    case 4:
        if (doc)
            CopyToClipboard(*doc);
        break;
    case 5:
        if (doc)
            PasteFromClipboard(*doc);
        break;
    case 6:
        if (doc)
            DeleteSelection(*doc);
        break;
    case 7:
        if (doc)
            SelectAllText(*doc);
        break;
    case 9:
        ShowFindDialog();
        break;
    case 10:
        FindNextOrAsk();
        break;
    case 11:
        ShowReplaceDialog();
        break;
    case 12:
        ShowReplaceOnDiskDialog();
        break;
    default:
        break;
    }
}

// ---- View -------------------------------------------------------------------------------------

void frmTavEditor::mnuViewItemClick(int index)
{
    frmTavDocument *doc = Active();
    if (index == 0) {
        // a preview that was shown is not followed by the refusal beep
        if (doc)
            ViewInBuiltInBrowser(doc->CompletePath);
        return;
    }
    const GeneralSettings &s = App().settings;
    const QString *paths[] = {&s.gViewerNetscape, &s.gViewerMicrosoft,  &s.gViewerNCSA,
                              &s.gViewerOracle,   &s.gViewerQuaterdeck, &s.gViewerNetManage,
                              &s.gViewerSun,      &s.gViewerCello,      &s.gViewerOther};
    if (index < 2 || index > 10)
        return;
    const QString &path = *paths[index - 2];
    if (path.isEmpty()) {
        Utility().Beep();
        return;
    }
    ViewInExternalBrowser(path, doc);
}

// ---- Tools ------------------------------------------------------------------------------------

void frmTavEditor::mnuToolsItemClick(int index)
{
    if ((index == 5 || index == 6) && RefusedByReadOnlyGuard())
        return;
    switch (index) {
    case 0:
        ShowOptionsDialog();
        break;
    case 1:
        ChooseEditorFont();
        break;
    case 3:
        ShowFilesManager();
        break;
    case 5:
        if (frmTavDocument *doc = Active())
            StripAllTags(*doc);
        break;
    case 6:
        ShowUrlManager();
        break;
    case 7:
        RegisterActiveXComponent(CmDialog1);
        break;
    default:
        break;
    }
}

void frmTavEditor::mnuExternalAppClick(int index)
{
    if (index <= 0)
        return;
    QAction *entry = mnuExternalApp.value(index);
    if (!entry)
        return;
    const QString program = entry->data().toString();
    HourglassPointer hourglass;
    // the path is one program name, whatever blanks it holds; nothing is said when it fails
    Shell().StartDetached(program, {}, Utility().FolderOf(program));
}

// ---- Window -----------------------------------------------------------------------------------

// Tiles the open document windows side by side (Qt::Horizontal) or one above the other
// (Qt::Vertical); minimised windows keep their place.
static void TileDocumentWindows(QMdiArea &area, Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    const QRect space = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *sub = windows.at(i);
        if (sub->isMaximized())
            sub->showNormal();
        QRect cell;
        if (orientation == Qt::Horizontal) {
            const int left = space.width() * i / count;
            const int right = space.width() * (i + 1) / count;
            cell = QRect(left, 0, right - left, space.height());
        } else {
            const int top = space.height() * i / count;
            const int bottom = space.height() * (i + 1) / count;
            cell = QRect(0, top, space.width(), bottom - top);
        }
        sub->setGeometry(cell);
    }
}

// Lines the minimised document windows up along the bottom of the area, from the left, each
// full row pushing the next one up.
static void ArrangeDocumentIcons(QMdiArea &area)
{
    const QRect space = area.viewport()->rect();
    int x = 0;
    int rowBottom = space.height();
    int rowHeight = 0;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        sub->move(x, rowBottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void frmTavEditor::mnuFenetreItemClick(int index)
{
    switch (index) {
    case 0:
        TileDocumentWindows(*mdiArea, Qt::Horizontal);
        break;
    case 1:
        TileDocumentWindows(*mdiArea, Qt::Vertical);
        break;
    case 2:
        mdiArea->cascadeSubWindows();
        break;
    case 3:
        ArrangeDocumentIcons(*mdiArea);
        break;
    default:
        break;
    }
}

// ---- Help -------------------------------------------------------------------------------------

void frmTavEditor::mnuAideItemClick(int index)
{
    switch (index) {
    case 0:
        Utility().HelpContents(kHelpFile);
        break;
    case 1:
        Utility().HelpSearch(kHelpFile);
        break;
    case 2:
        Utility().HelpOnHelp(kHelpFile);
        break;
    case 4:
        ShowAboutBox(this);
        break;
    case 8: {
        HourglassPointer hourglass;
        ShowSupTech();
        break;
    }
    case 10:
        ShowShortcutsHelp();
        break;
    default:
        break;
    }
}

QString frmTavEditor::GoUrlAddress(int index)
{
    switch (index) {
    case 0:
        return Texts().HomeSiteUrl();
    case 1:
        return Texts().NewsPageUrl();
    case 3:
        return QStringLiteral("https://www.java.com/");
    case 4:
        return QStringLiteral("https://www.microsoft.com/");
    case 5:
        return QStringLiteral("https://www.ncsa.illinois.edu/");
    case 6:
        // the organisations that are gone are shown as their pages were
        return QStringLiteral("https://web.archive.org/web/1998/http://home.netscape.com/");
    case 8:
        return QStringLiteral("https://web.archive.org/web/1998/http://www.sun.com/");
    case 9:
        return QStringLiteral("https://web.archive.org/web/1998/http://www.activex.org/");
    case 10:
        return QStringLiteral("https://www.w3.org/");
    case 12:
        return QStringLiteral("https://www.w3.org/MarkUp/");
    case 14:
        return QStringLiteral("https://www.w3.org/Provider/Style/");
    case 15:
        return QStringLiteral("https://web.archive.org/web/1998/"
                              "http://www.ncsa.uiuc.edu/General/Internet/WWW/HTMLPrimer.html");
    default:
        // no address is known for the other entries
        return {};
    }
}

void frmTavEditor::RefreshGoUrlStates()
{
    for (int index = 0; index < mnuGoUrl.size(); ++index) {
        QAction *item = mnuGoUrl.at(index);
        if (item && !item->isSeparator())
            item->setEnabled(!GoUrlAddress(index).isEmpty());
    }
}

void frmTavEditor::mnuGoUrlClick(int index)
{
    const QString address = GoUrlAddress(index);
    if (address.isEmpty())
        return;
    ShellOpen(QStringLiteral("open"), address, QDir::rootPath());
}

// ---- Standard toolbar ---------------------------------------------------------------------------

void frmTavEditor::StandardToolbarButtonClick(int index)
{
    frmTavDocument *doc = Active();
    const bool hasSelection = doc && doc->Texte->SelLength() > 0;
    const bool hasText = doc && doc->Texte->Length() > 0;
    auto refuse = [] { Utility().Beep(); };
    switch (index) {
    case 2:
        NewDocument();
        break;
    case 3:
        NewPageFromWizard();
        break;
    case 5:
        OpenDocumentFile(QString());
        break;
    case 6:
        if (!RefusedAsReadOnly(doc))
            InsertTextFile();
        break;
    case 7:
        if (doc && doc->Changed)
            SaveDocument(*doc);
        else
            refuse();
        break;
    case 9:
        if (hasText)
            PrintDocumentText(*doc->Texte, CmDialog1);
        else
            refuse();
        break;
    case 11:
        if (RefusedAsReadOnly(doc))
            break;
        if (hasSelection)
            CutToClipboard(*doc);
        else
            refuse();
        break;
    case 12:
        if (hasSelection)
            CopyToClipboard(*doc);
        else
            refuse();
        break;
    case 13:
        if (RefusedAsReadOnly(doc))
            break;
        if (doc && TheClipboard().HasText())
            PasteFromClipboard(*doc);
        else
            refuse();
        break;
    case 14:
        if (RefusedAsReadOnly(doc))
            break;
        if (hasSelection)
            DeleteSelection(*doc);
        else
            refuse();
        break;
    case 16:
        if (RefusedAsReadOnly(doc))
            break;
        if (doc && doc->HInitUndo)
            UndoLastChange(*doc);
        else
            refuse();
        break;
    case 17:
        if (RefusedAsReadOnly(doc))
            break;
        if (doc && doc->HInitRedo)
            RepeatCommandOnActiveDocument();
        else
            refuse();
        break;
    case 19:
        if (hasText)
            ShowFindDialog();
        else
            refuse();
        break;
    case 20:
        if (RefusedAsReadOnly(doc))
            break;
        if (App().gDocCount == 1 && !hasText)
            refuse();
        else
            ShowReplaceDialog();
        break;
    case 22:
        ChooseEditorFont();
        break;
    case 24:
        ShowOptionsDialog();
        break;
    case 25:
        mnuToolsItemClick(3);
        break;
    case 26:
        mnuAideItemClick(0);
        break;
    case 27:
        ShowAboutBox(this);
        break;
    case 28:
        mnuAideItemClick(8);
        break;
    default:
        break;
    }
}

// ---- Tag toolbars -------------------------------------------------------------------------------

namespace {

struct TagButton
{
    int index;
    void (*command)();
};

// The buttons that insert into the page.
const TagButton kHtmlTagsCommands[] = {
    {4, &InsertTagHtml},           {5, &InsertTagHead},       {6, &InsertTagTitle},
    {7, &InsertTagBody},           {8, &InsertTagFrameSet},   {9, &InsertTagFrame},
    {10, &InsertTagFloatingFrame}, {12, &InsertTagAddress},   {13, &InsertTagComment},
    {14, &InsertTagAnchorName},    {15, &InsertTagHyperlink}, {16, &InsertTagMailTo},
    {18, &InsertTagBold},          {19, &InsertTagItalic},    {20, &InsertTagUnderline},
    {21, &InsertTagStrike},        {22, &InsertTagCenter},    {24, &InsertTagBaseFont},
    {25, &InsertTagFont},
};
const TagButton kHtmlTags2Commands[] = {
    {2, &InsertTagImage},        {4, &InsertTagAviVideo},     {5, &InsertTagBgSound},
    {6, &InsertTagMarquee},      {8, &InsertTagStyleSheet},   {10, &InsertTagApplet},
    {11, &InsertTagObject},      {12, &InsertTagObjectParam}, {13, &OpenScriptPad},
    {16, &InsertHtmlCharacters},
};

// Runs the button's insertion; false when the button is not one of them.
template <std::size_t N> bool RunTagButton(const TagButton (&buttons)[N], int index)
{
    for (const TagButton &button : buttons) {
        if (button.index != index)
            continue;
        // an insertion never reaches a read-only page, whatever state the button shows
        if (!RefusedAsReadOnly(Active()))
            button.command();
        return true;
    }
    return false;
}

} // namespace

void frmTavEditor::HtmlTagsToolbarButtonClick(int index)
{
    if (RunTagButton(kHtmlTagsCommands, index))
        return;
    switch (index) {
    case 2:
        PopupAtPointer(mnuAssistants);
        break;
    case 27:
        PopupAtPointer(mnuTablePopup);
        break;
    case 28:
        PopupAtPointer(mnuFormPopup);
        break;
    case 29:
        PopupAtPointer(mnuListPopup);
        break;
    default:
        break;
    }
}

void frmTavEditor::HtmlTagsToolbar2ButtonClick(int index)
{
    if (RunTagButton(kHtmlTags2Commands, index))
        return;
    switch (index) {
    case 17:
        PopupAtPointer(mnuMathematiques);
        break;
    case 18:
        PopupAtPointer(mnuDateTimePopup);
        break;
    case 19:
        ShowUserTagsWindow();
        break;
    case 21: {
        frmTavDocument *doc = Active();
        if (RefusedAsReadOnly(doc))
            break;
        if (doc && doc->Texte->Length() > 0)
            StripAllTags(*doc);
        else
            Utility().Beep();
        break;
    }
    case 23:
        ShowUrlManager();
        break;
    case 24:
        ShowImageMapEditor();
        break;
    case 25:
        PopupAtPointer(mnuDpMakerPopup);
        break;
    case 26:
        PopupAtPointer(mnuDfMakerPopup);
        break;
    case 27:
        ShowProjectExplorer();
        break;
    case 29:
        RegisterActiveXComponent(CmDialog1);
        break;
    default:
        break;
    }
}

// ---- The bars under the mouse
// ---------------------------------------------------------------------

namespace {

// The four toolbars and the status bar share their mouse handling: a click on the bar gives the
// document the focus back, a move over it brings the default pointer back, and the right button
// opens the Tools menu (the Wizards menu on the status bar) in place of the toolbars' own menu.
class BarMouse final : public QObject
{
public:
    BarMouse(frmTavEditor &editor, std::function<void(QWidget *bar)> rightClick)
        : QObject(&editor), m_rightClick(std::move(rightClick))
    {
    }

    void Watch(QWidget *bar)
    {
        m_bars << bar;
        QList<QWidget *> widgets = bar->findChildren<QWidget *>();
        widgets << bar;
        for (QWidget *widget : std::as_const(widgets)) {
            widget->installEventFilter(this);
            widget->setMouseTracking(true);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *bar = BarOf(watched);
        if (!bar)
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu:
            m_rightClick(bar);
            return true;
        case QEvent::MouseMove:
            RestoreDefaultPointer();
            break;
        case QEvent::MouseButtonRelease:
            // a button's click is its own command
            if (watched == bar && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                GiveFocusToDocument();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *BarOf(QObject *object) const
    {
        for (QObject *o = object; o; o = o->parent()) {
            if (auto *widget = qobject_cast<QWidget *>(o); widget && m_bars.contains(widget))
                return widget;
        }
        return nullptr;
    }

    static void GiveFocusToDocument()
    {
        if (App().gDocCount <= 0)
            return;
        if (frmTavDocument *doc = ActiveDocument())
            doc->Texte->setFocus();
    }

    QList<QWidget *> m_bars;
    std::function<void(QWidget *)> m_rightClick;
};

} // namespace

void frmTavEditor::ConnectBars()
{
    QStatusBar *status = statusBar();
    auto *mouse = new BarMouse(*this, [this, status](QWidget *bar) {
        if (bar == status)
            PopupAtPointer(mnuAssistants, mnuWizards.value(0));
        else
            PopupAtPointer(mnuTools, mnuToolsItem.value(0));
    });
    for (QWidget *bar :
         {static_cast<QWidget *>(StandardToolbar), static_cast<QWidget *>(HtmlTagsToolbar),
          static_cast<QWidget *>(HtmlTagsToolbar2), static_cast<QWidget *>(ViewersToolbar),
          static_cast<QWidget *>(status)})
        mouse->Watch(bar);
}

// ---- Date and time captions ---------------------------------------------------------------------

void frmTavEditor::RefreshDateTimeCaptions()
{
    const int langue = App().gLangue;
    auto caption = [langue](int index, bool withAccessKey) {
        // each caption reads the clock anew
        return DateTimeCaption(index, withAccessKey, langue, CurrentDateTime());
    };
    auto set = [](const ControlArray &array, int index, const QString &text) {
        if (QAction *item = array.value(index))
            item->setText(text);
    };
    if (langue == 1 || langue == 2) {
        set(mnuDateTime, 0, caption(0, true));
        set(mnuDateTime, 2, caption(2, true));
        set(mnuDateTimePopupItem, 0, caption(0, false));
        set(mnuDateTimePopupItem, 2, caption(2, false));
    }
    for (int index : {1, 3, 5, 6, 7})
        set(mnuDateTime, index, caption(index, true));
    for (int index : {1, 3, 5, 6, 7})
        set(mnuDateTimePopupItem, index, caption(index, false));
}

} // namespace tav
