// The interface language: the caption tables of both languages walked from their data, the
// viewers' tooltips, the documents' captions, and the switch to another language while the
// program runs.

#include "projects/ModProject.h"
#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/StringTable.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/CaptionTable.h"
#include "mainwindow/ModAxCtl.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

namespace tav {

void frmTavEditor::ApplyLanguage()
{
    const int language = App().gLangue;
    if (language == 1)
        ApplyFrenchCaptions();
    else if (language == 2)
        ApplyEnglishCaptions();
    TranslateViewerTooltips();
    Texts().FillTagsTree(*TagsList, [this](const QString &key) {
        const auto image = GlobalImages.constFind(key);
        return image != GlobalImages.cend() ? *image : ButtonPicture(key);
    });
    // the program's own line of the status bar, unless something else shows there now
    if (!m_programStatusLine.isEmpty() && StatusBarPanel1->text() == m_programStatusLine)
        ShowProgramStatusLine();
    if (App().project.gProjectExplorerOpen)
        RetranslateProjectExplorer();
}

void frmTavEditor::ApplyFrenchCaptions()
{
    ApplyCaptions(1);
}

void frmTavEditor::ApplyEnglishCaptions()
{
    ApplyCaptions(2);
}

void frmTavEditor::ChangeLanguage(int language)
{
    AppState &app = App();
    if (language == app.gLangue)
        return;
    app.gLangue = language;
    // the texts, the messages and the operation names follow with the engines
    tav::SetEnginesLanguage(Engines());
    ApplyLanguage();
    ResizeLists();
}

void frmTavEditor::ShowProgramStatusLine()
{
    m_programStatusLine = QStringLiteral("Uvo.Z Tavelo Html Editor ") + Texts().VersionText() +
                          QStringLiteral(" - ") + Texts().CopyrightText();
    StatusBarPanel1->setText(m_programStatusLine);
}

namespace {

// Holds back the menu bar's reaction to its menus' new titles while the captions are applied: the
// bar lays every title out again at each one. It is told once at the end. A native menu bar
// follows each title itself and is left alone.
class MenuBarTitlesBatch final : public QObject
{
public:
    explicit MenuBarTitlesBatch(QMenuBar *bar) : m_bar(bar->isNativeMenuBar() ? nullptr : bar)
    {
        if (m_bar)
            m_bar->installEventFilter(this);
    }
    ~MenuBarTitlesBatch() override
    {
        if (!m_bar)
            return;
        m_bar->removeEventFilter(this);
        if (m_changed) {
            QActionEvent changed(QEvent::ActionChanged, m_changed);
            QCoreApplication::sendEvent(m_bar, &changed);
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && event->type() == QEvent::ActionChanged) {
            m_changed = static_cast<QActionEvent *>(event)->action();
            return true;
        }
        return false;
    }

private:
    QMenuBar *m_bar;
    QPointer<QAction> m_changed;
};

} // namespace

void frmTavEditor::ApplyCaptions(int language)
{
    const MenuBarTitlesBatch titles(menuBar());
    // the loaded windows, looked up once for all their rows: a window that is not loaded is
    // never created here
    m_loadedWindows.clear();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->objectName().isEmpty() && !m_loadedWindows.contains(widget->objectName()))
            m_loadedWindows.insert(widget->objectName(), widget);
    }
    for (const CaptionRow &row : Captions().rows)
        ApplyCaptionRow(row, language);
    m_loadedWindows.clear();
}

static void SetControlText(QWidget &control, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(&control))
        label->setText(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(&control))
        frame->setTitle(text);
    else
        control.setWindowTitle(text);
}

void frmTavEditor::ApplyCaptionRow(const CaptionRow &row, int language)
{
    if (row.property == u"rule") {
        ApplyUndoRepeatRule(row, language);
        return;
    }
    if (row.property == u"run") {
        if (row.target == u"TranslateDocumentCaptions")
            TranslateDocumentCaptions();
        return;
    }
    const QString text = row.Source(language).Resolve();
    const bool tooltip = row.property == u"tooltip";
    const QString control = row.Control();
    const int position = row.Position();

    if (row.target == u"App") {
        SetApplicationTitle(text);
        return;
    }
    if (row.target == u"frmTavEditor") {
        setWindowTitle(text);
        return;
    }
    const QString window = row.Window();
    if (window == u"frmTavDocument") {
        // the caret-line tooltip of every open document, from the last loaded to the first
        if (App().gDocCount <= 0)
            return;
        const QList<QWidget *> windows = DocumentWindows();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (auto *document = qobject_cast<frmTavDocument *>(*it)) {
                if (QLabel *panel = document->StatusDocBar->Panels(position))
                    panel->setToolTip(text);
            }
        }
        return;
    }
    if (!window.isEmpty() || row.target.startsWith(u"frm")) {
        QWidget *form = m_loadedWindows.value(window.isEmpty() ? row.target : window);
        if (!form)
            return;
        if (window.isEmpty()) {
            form->setWindowTitle(text);
        } else if (auto *widget = form->findChild<QWidget *>(row.WindowControl())) {
            SetControlText(*widget, text);
        }
        return;
    }
    if (control == u"TabStrip1") {
        if (tooltip)
            TabStrip1->setTabToolTip(position - 1, text);
        else
            TabStrip1->setTabText(position - 1, text);
        return;
    }
    if (control == u"ListOpenDoc") {
        ListOpenDoc->headerItem()->setText(position - 1, text);
        return;
    }
    if (position < 0) {
        // a top-level menu
        if (auto *menu = findChild<QMenu *>(control))
            menu->setTitle(text);
        return;
    }
    QAction *item = ControlArrays().value(control).value(position);
    if (!item)
        return;
    if (tooltip)
        item->setToolTip(text);
    else
        item->setText(text);
}

// Edit > Undo and Repeat and their buttons. The captions that the previous language left tell
// whether there is something to undo or repeat: the other language's can't-texts.
void frmTavEditor::ApplyUndoRepeatRule(const CaptionRow &row, int language)
{
    const QList<int> &own = row.Rule(language);
    const QList<int> &other = row.Rule(language == 1 ? 2 : 1);
    QAction *undoItem = mnuEditionItem.value(0);
    QAction *repeatItem = mnuEditionItem.value(1);
    QAction *undoButton = StandardButtons.value(16);
    QAction *repeatButton = StandardButtons.value(17);
    const auto set = [](QAction *action, const QString &caption, bool tooltip) {
        if (!action)
            return;
        if (tooltip)
            action->setToolTip(caption);
        else
            action->setText(caption);
    };
    const auto text = [&own](int at) { return ResString(own.value(at)); };

    if (App().gDocCount < 1) {
        set(undoItem, text(NoUndoCaption), false);
        set(repeatItem, text(NoRepeatCaption), false);
        set(undoButton, text(NoUndoTip), true);
        set(repeatButton, text(NoRepeatTip), true);
        return;
    }
    // the name of the code that the Undo and Repeat bookkeeping gave last
    const QString name = Operations().OperationName();
    const auto *document = qobject_cast<const frmTavDocument *>(ActiveForm());
    const bool nothingToUndo = !document || document->UndoValue == CommandCode::Nothing;
    if ((undoItem && undoItem->text() == ResString(other.value(NoUndoCaption))) || nothingToUndo) {
        set(undoItem, text(NoUndoCaption), false);
        set(undoButton, text(NoUndoTip), true);
    } else {
        set(undoItem, text(UndoCaption) + u' ' + name, false);
        set(undoButton, text(UndoTip) + u' ' + name, true);
    }
    if (repeatItem && repeatItem->text() == ResString(other.value(NoRepeatCaption))) {
        set(repeatItem, text(NoRepeatCaption), false);
        set(repeatButton, text(NoRepeatTip), true);
    } else {
        set(repeatItem, text(RepeatCaption) + u' ' + name, false);
        set(repeatButton, text(RepeatTip) + u' ' + name, true);
    }
}

void frmTavEditor::TranslateViewerTooltips()
{
    // the display names are handed over exactly as the viewers have always been called
    static const struct
    {
        const char *key;
        const char *name;
    } viewers[] = {
        {"TaveloViewer", "Pax.Html Explorer"},
        {"Netscape", "Netscape Navigator"},
        {"Microsoft", "Microsoft Internet Explorer"},
        {"NCSA", "NSCA Mosaic"},
        {"Oracle", "Oracle PowerBrowser"},
        {"Quaterdeck", "Quaterdeck Mosaic"},
        {"NetManage", "NetManage WebSurfer"},
        {"Sun", "Sun HotJava"},
        {"Cello", "Cello"},
    };
    for (const auto &viewer : viewers) {
        if (QAction *button = ButtonByKey(ViewersButtons, QLatin1String(viewer.key)))
            button->setToolTip(Texts().Text(u"ViewerTooltipText", {QLatin1String(viewer.name)}));
    }
    const GeneralSettings &s = App().settings;
    const QString configured = Texts().Text(u"ViewerTooltipText", {s.gViewerOtherName});
    const QString none = Texts().Text(u"NoOtherViewerText");
    if (QAction *button = ButtonByKey(ViewersButtons, QStringLiteral("Other")))
        button->setToolTip(s.gViewerOther.isEmpty() ? none : configured);
}

void frmTavEditor::TranslateDocumentCaptions()
{
    if (App().gDocCount <= 0)
        return;
    const QList<QWidget *> windows = DocumentWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto *document = qobject_cast<frmTavDocument *>(*it);
        if (!document)
            continue;
        if (document->Texte->Locked())
            document->setWindowTitle(document->FileWithoutPath + u' ' +
                                     Texts().Text(u"ReadOnlyMark"));
        if (!document->StatusDocBar->PanelText(3).isEmpty())
            document->StatusDocBar->setPanelText(
                3, App().gLangue == 1 ? QString::fromUtf8("Modifié") : QStringLiteral("Modified"));
    }
}

} // namespace tav
