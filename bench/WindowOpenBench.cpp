// Opening the program's dialogs and windows from their menu items in a loaded main window with a
// page open (goal: each under 0.25 s, the built-in viewer under 1 s), the language switch beside
// setText on the same menu items (goal: at most 3 times), and a typed key in a 20 MiB page of
// the main window beside the bare QPlainTextEdit holding the same page (goal: at most 1.5 times).
// EveryDialog opens each menu item whose caption ends with "..." once and prints the slowest.
#include "bench/BenchEditor.h"
#include "bench/Peers.h"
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
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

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
    double openMs = -1; // from the click until the window is mapped (first exposed)
    double closeMs = 0; // from its close to the return of the command
};

// Notes when a window other than the main window is first exposed after the clock started: on
// a display, when it is mapped and can be seen; offscreen, when it is shown.
class ExposeWatch final : public QObject
{
public:
    ExposeWatch(const QElapsedTimer &clock, const QWidget &mainWindow)
        : m_clock(clock), m_main(mainWindow.windowHandle())
    {
        qApp->installEventFilter(this);
    }
    ~ExposeWatch() override { qApp->removeEventFilter(this); }
    qint64 exposedAt = -1;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (exposedAt < 0 && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window != m_main && window->isExposed())
                exposedAt = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    QWindow *m_main;
};

// Longest wait for a window to be mapped before it is closed anyway.
constexpr qint64 kMapTimeoutNs = qint64(10) * 1000 * 1000 * 1000;

// Runs the item; the first window it shows (a modal dialog, or a new top-level window) is timed
// from the click to the moment it is mapped, then closed.
Opening OpenAndClose(QAction &item)
{
    Opening result;
    QElapsedTimer clock;
    const ExposeWatch watch(clock, Editor());
    auto closedAt = std::make_shared<qint64>(-1);
    // the windows shown before the click: a window the command shows is none of them, whether
    // it is new or one kept from an earlier opening and shown again
    QList<QWidget *> shownBefore;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shownBefore << widget;
    }
    auto poll = std::make_shared<std::function<void()>>();
    // the queued polls go through the shared function, which is emptied when the command returns
    const auto queue = [poll] {
        QTimer::singleShot(0, qApp, [poll] {
            if (*poll)
                (*poll)();
        });
    };
    *poll = [&result, &clock, &watch, closedAt, queue] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && (watch.exposedAt >= 0 || clock.nsecsElapsed() > kMapTimeoutNs)) {
            if (result.openMs < 0)
                result.openMs =
                    double(watch.exposedAt >= 0 ? watch.exposedAt : clock.nsecsElapsed()) / 1e6;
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
    // a modeless window: shown by the command, timed until it is mapped
    while (watch.exposedAt < 0 && clock.nsecsElapsed() < kMapTimeoutNs) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const double mapped =
        double(watch.exposedAt >= 0 ? watch.exposedAt : clock.nsecsElapsed()) / 1e6;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !shownBefore.contains(widget) && widget->isWindow() &&
            widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::Popup) {
            result.openMs = mapped;
            const qint64 closing = clock.nsecsElapsed();
            widget->close();
            QCoreApplication::processEvents();
            result.closeMs = double(clock.nsecsElapsed() - closing) / 1e6;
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
    bench::ReportAlone(state, open, std::string_view(row.name) == "BuiltInViewer" ? 1000 : 250);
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
    bench::ReportAlone(state, slowest, 250);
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

// The language switch, in alternate rounds with setText on the items it re-captions (each round
// goes to the other language, or the other text, and includes the events it posted).
void LanguageSwitch(benchmark::State &state)
{
    frmTavEditor &editor = Editor();
    const QList<CaptionedItem> items = CaptionedItems();
    QStringList texts[2];
    for (const CaptionedItem &c : items) {
        texts[0] << (c.tooltip ? c.item->toolTip() : c.item->text());
        texts[1] << texts[0].last() + QStringLiteral(" x");
    }
    int turn = 0;
    const auto set = [&](int which) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].tooltip)
                items[i].item->setToolTip(texts[which][i]);
            else
                items[i].item->setText(texts[which][i]);
        }
    };
    const int start = App().gLangue;
    int language = start;
    bench::AlternateWithPeer(
        state, "setText on the same menu items", bench::Goal{3, 0},
        [&] {
            language = language == 1 ? 2 : 1;
            return bench::TimedMs([&] {
                editor.ChangeLanguage(language);
                QCoreApplication::processEvents(); // what the switch posted
            });
        },
        [&] {
            turn = 1 - turn;
            return bench::TimedMs([&] {
                set(turn);
                QCoreApplication::processEvents();
            });
        });
    // every caption back in the language of the start
    editor.ChangeLanguage(start == 1 ? 2 : 1);
    editor.ChangeLanguage(start);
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

// A key typed in the middle of a 20 MiB page of the main window and in a bare widget of the same
// size and font holding the same page, in alternate rounds; each round is the key's handling and
// the turn of the event loop that follows it (the paint of the changed line).
void TypedKey20MiB(benchmark::State &state)
{
    Editor();
    QPointer<frmTavDocument> doc = NewDocument();
    doc->Texte->LoadText(TablePage());
    QCoreApplication::processEvents();
    auto bare = std::make_unique<QPlainTextEdit>();
    bare->setFont(doc->Texte->font());
    bare->setPlainText(TablePage());
    bare->resize(doc->Texte->size());
    bare->show();
    QCoreApplication::processEvents();
    for (QPlainTextEdit *box : {static_cast<QPlainTextEdit *>(doc->Texte), bare.get()}) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(box->document()->characterCount() / 2);
        box->setTextCursor(cursor);
    }
    QCoreApplication::processEvents();
    double keys[2] = {0, 0};
    int rounds[2] = {0, 0};
    // each holds the focus of its own window; the keys go to each box directly
    doc->Texte->setFocus(Qt::OtherFocusReason);
    bare->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const auto round = [&](QPlainTextEdit &box, int which) {
        QElapsedTimer clock;
        clock.start();
        TypeKey(box);
        keys[which] += double(clock.nsecsElapsed());
        ++rounds[which];
        QCoreApplication::processEvents();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    bench::AlternateWithPeer(
        state, "bare QPlainTextEdit, same page, size and font", bench::Goal{1.5, 20},
        [&] { return round(*doc->Texte, 0); }, [&] { return round(*bare, 1); });
    state.counters["key_only_ms"] = keys[0] / 1e6 / std::max(1, rounds[0]);
    state.counters["peer_key_only_ms"] = keys[1] / 1e6 / std::max(1, rounds[1]);
    bare.reset();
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
BENCHMARK(LanguageSwitch)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TypedKey20MiB)->Iterations(800)->UseManualTime()->Unit(benchmark::kMillisecond);
