// Opening the program's dialogs and windows from their menu items in a loaded main window with a
// page open (goal: each under 0.25 s, the built-in viewer under 1 s), the language switch beside
// setText on the same menu items (goal: at most 3 times), and a typed key in a 20 MiB page of
// the main window beside the bare QPlainTextEdit holding the same page (goal: at most 1.5 times).
// EveryDialog opens each menu item whose caption ends with "..." once and prints the slowest.
#include "bench/BenchEditor.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "documents/CommandStates.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/CaptionTable.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/frmTavEditor.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace tav;

// The loaded main window with one page open, made once for the whole run.
frmTavEditor &Editor()
{
    static std::unique_ptr<frmTavEditor> editor;
    if (!editor) {
        editor = bench::LoadedEditor();
        // a saved page, so that the viewers can show it
        const QString path = QDir::home().filePath(QStringLiteral("page.htm"));
        QFile page(path);
        if (page.open(QIODevice::WriteOnly))
            page.write("<html><head><title>Page</title></head>\r\n"
                       "<body>\r\n<p>Some text</p>\r\n</body></html>\r\n");
        page.close();
        OpenDocumentFile(path);
        UpdateCommandStates();
        QCoreApplication::processEvents();
        // the window is kept to the end of the process: the application goes first at exit
        qAddPostRoutine([] {
            editor->CanUnload = true;
            SetTheEditor(nullptr);
            editor.release();
        });
    }
    return *editor;
}

QAction *Item(const QString &array, int index)
{
    return Editor().ControlArrays().value(array).value(index);
}

struct Opening
{
    double openMs = -1; // until the window is shown and its first events are done
    double closeMs = 0; // from its close to the return of the command
};

// Runs the item; the first window it shows (a modal dialog, or a new top-level window) is timed
// from the click to the moment its event loop has shown it, then closed.
Opening OpenAndClose(QAction &item)
{
    Opening result;
    QElapsedTimer clock;
    auto closedAt = std::make_shared<qint64>(-1);
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    auto poll = std::make_shared<std::function<void()>>();
    // the queued polls go through the shared function, which is emptied when the command returns
    const auto queue = [poll] {
        QTimer::singleShot(0, qApp, [poll] {
            if (*poll)
                (*poll)();
        });
    };
    *poll = [&result, &clock, closedAt, queue] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (result.openMs < 0)
                result.openMs = double(clock.nsecsElapsed()) / 1e6;
            *closedAt = clock.nsecsElapsed();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        // until the command returns: a question that the closing asks is closed too
        queue();
    };
    clock.start();
    queue();
    item.trigger();
    if (*closedAt >= 0) {
        result.closeMs = double(clock.nsecsElapsed() - *closedAt) / 1e6;
        *poll = nullptr;
        return result;
    }
    *poll = nullptr;
    // a modeless window: shown by the command, its first events processed
    QCoreApplication::processEvents();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !before.contains(widget) && widget->isWindow()) {
            result.openMs = double(clock.nsecsElapsed()) / 1e6;
            const qint64 closing = clock.nsecsElapsed();
            widget->close();
            QCoreApplication::processEvents();
            result.closeMs = double(clock.nsecsElapsed() - closing) / 1e6;
            return result;
        }
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow() && widget != &Editor() &&
            widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::Popup) {
            // a window kept from an earlier opening and shown again
            result.openMs = double(clock.nsecsElapsed()) / 1e6;
            widget->close();
            QCoreApplication::processEvents();
            return result;
        }
    }
    return result;
}

// Argument: which row of kWindows. The first opening is reported apart: some windows are made
// once and kept.
struct WindowRow
{
    const char *name;
    const char *array;
    int index;
};
const WindowRow kWindows[] = {
    {"Options", "mnuToolsItem", 0},
    {"HomePageWizard", "mnuWizards", 0},
    {"ReplaceOnDisk", "mnuEditionItem", 12},
    {"Find", "mnuEditionItem", 9},
    {"Replace", "mnuEditionItem", 11},
    {"DataFilesManager", "mnuToolsItem", 3},
    {"About", "mnuAideItem", 4},
    {"BuiltInViewer", "mnuViewItem", 0},
    // last: the help window takes the page's place in front
    {"HelpContents", "mnuAideItem", 0},
};

void OpenWindow(benchmark::State &state)
{
    const WindowRow &row = kWindows[state.range(0)];
    // the page in front again after the windows measured before
    Editor().activateWindow();
    if (auto *area = Editor().findChild<QMdiArea *>(); area && !area->subWindowList().isEmpty())
        area->setActiveSubWindow(area->subWindowList().constFirst());
    UpdateCommandStates();
    QCoreApplication::processEvents();
    QAction *item = Item(QLatin1String(row.array), row.index);
    if (!item || !item->isEnabled()) {
        state.SkipWithError("the item is missing or disabled");
        return;
    }
    double first = -1;
    double open = 0;
    double close = 0;
    for (auto _ : state) {
        const Opening o = OpenAndClose(*item);
        if (first < 0)
            first = o.openMs;
        open = std::max(open, o.openMs);
        close = std::max(close, o.closeMs);
        state.SetIterationTime(o.openMs / 1000);
    }
    state.SetLabel(row.name);
    state.counters["first_open_ms"] = first;
    state.counters["max_open_ms"] = open;
    state.counters["max_close_ms"] = close;
}

// Every item of the menus whose caption ends with "..." (a dialog), once each.
void EveryDialog(benchmark::State &state)
{
    Editor();
    struct Timed
    {
        QString name;
        Opening o;
    };
    QList<Timed> timed;
    for (auto _ : state) {
        timed.clear();
        for (const CommandRow &row : Commands().rows) {
            if (row.action != CommandAction::Run || !row.french.endsWith(QLatin1String("...")))
                continue;
            // the browsers start other programs; the page wizards replace the page
            if (row.array == u"mnuViewItem" || row.array == u"mnuQuitter")
                continue;
            QAction *item = Item(row.array, row.index);
            if (!item || !item->isEnabled())
                continue;
            timed.append({row.array + QStringLiteral("(") + QString::number(row.index) +
                              QStringLiteral(") ") + row.french,
                          OpenAndClose(*item)});
        }
    }
    std::sort(timed.begin(), timed.end(),
              [](const Timed &a, const Timed &b) { return a.o.openMs > b.o.openMs; });
    double slowest = 0;
    double slowestClose = 0;
    for (const Timed &t : timed) {
        slowest = std::max(slowest, t.o.openMs);
        slowestClose = std::max(slowestClose, t.o.closeMs);
    }
    for (int i = 0; i < std::min<qsizetype>(12, timed.size()); ++i)
        std::fprintf(stderr, "  open %8.1f ms  close %8.1f ms  %s\n", timed[i].o.openMs,
                     timed[i].o.closeMs, qPrintable(timed[i].name));
    state.counters["dialogs"] = double(timed.size());
    state.counters["max_open_ms"] = slowest;
    state.counters["max_close_ms"] = slowestClose;
}

// ---- The language switch beside setText on the items that it re-captions ------------------------

// The items of the caption rows, each with the property its row sets (an item can be named by
// more than one row).
struct CaptionedItem
{
    QAction *item;
    bool tooltip;
};
QList<CaptionedItem> CaptionedItems()
{
    QList<CaptionedItem> items;
    for (const CaptionRow &row : Captions().rows) {
        if (row.property != u"caption" && row.property != u"tooltip")
            continue;
        if (QAction *item = Item(row.Control(), row.Position()))
            items.append({item, row.property == u"tooltip"});
    }
    return items;
}

void LanguageSwitch(benchmark::State &state)
{
    frmTavEditor &editor = Editor();
    int language = App().gLangue;
    QElapsedTimer clock;
    double switching = 0;
    double events = 0;
    for (auto _ : state) {
        language = language == 1 ? 2 : 1;
        clock.start();
        editor.ChangeLanguage(language);
        switching += double(clock.nsecsElapsed());
        clock.start();
        QCoreApplication::processEvents(); // what the switch posted (Qt's language change)
        events += double(clock.nsecsElapsed());
    }
    const double n = double(state.iterations());
    state.counters["switch_ms"] = switching / 1e6 / n;
    state.counters["events_ms"] = events / 1e6 / n;
    state.counters["items"] = double(CaptionedItems().size());
}

void SetTextOnTheSameItems(benchmark::State &state)
{
    Editor();
    const QList<CaptionedItem> items = CaptionedItems();
    QStringList texts[2];
    for (const CaptionedItem &c : items) {
        texts[0] << (c.tooltip ? c.item->toolTip() : c.item->text());
        texts[1] << texts[0].last() + QStringLiteral(" x");
    }
    const auto set = [&](int turn) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].tooltip)
                items[i].item->setToolTip(texts[turn][i]);
            else
                items[i].item->setText(texts[turn][i]);
        }
    };
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        set(turn);
        QCoreApplication::processEvents();
    }
    set(0);
    state.counters["items"] = double(items.size());
}

// ---- A typed key in a 20 MiB page ------------------------------------------------------------

QString TablePage()
{
    const QString row = QStringLiteral(
        "<tr><td class=\"c\">Cell number one</td><td>Second &amp; cell</td><td>3</td></tr>\n");
    return bench::RepeatedUpTo(row, qsizetype(20) * 1024 * 1024,
                               QStringLiteral("<html><body><table>\n")) +
           QStringLiteral("</table></body></html>\n");
}

void TypeKey(QPlainTextEdit &box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &release);
}

// Argument: 1 for a page of the main window, 0 for the bare widget.
void TypedKey20MiB(benchmark::State &state)
{
    std::unique_ptr<QPlainTextEdit> bare;
    QPlainTextEdit *box = nullptr;
    QPointer<frmTavDocument> doc;
    if (state.range(0)) {
        Editor();
        doc = NewDocument();
        doc->Texte->LoadText(TablePage());
        box = doc->Texte;
    } else {
        // the bare widget as large as a page of the main window, in its font
        Editor();
        QPointer<frmTavDocument> sized = NewDocument();
        QCoreApplication::processEvents();
        const QSize size = sized->Texte->size();
        const QFont font = sized->Texte->font();
        sized->Sauve = true;
        sized->close();
        QCoreApplication::processEvents();
        bare = std::make_unique<QPlainTextEdit>();
        bare->setFont(font);
        bare->setPlainText(TablePage());
        bare->resize(size);
        bare->show();
        box = bare.get();
    }
    QCoreApplication::processEvents();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(box->document()->characterCount() / 2);
    box->setTextCursor(cursor);
    box->window()->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    double key = 0;
    double events = 0;
    for (auto _ : state) {
        clock.start();
        TypeKey(*box);
        key += double(clock.nsecsElapsed());
        clock.start();
        QCoreApplication::processEvents(); // the paint of the changed line
        events += double(clock.nsecsElapsed());
    }
    const double n = double(state.iterations());
    state.counters["key_ms"] = key / 1e6 / n;
    state.counters["events_ms"] = events / 1e6 / n;
    if (doc) {
        doc->Changed = false;
        doc->Sauve = true;
        doc->close();
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(OpenWindow)
    ->DenseRange(0, int(std::size(kWindows)) - 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EveryDialog)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LanguageSwitch)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SetTextOnTheSameItems)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedKey20MiB)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
