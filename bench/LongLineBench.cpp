// A page of 2 MiB with no line break: a typed key in the middle of the line, and one second of
// the idle editor (the processor time the whole process spends while its event loop runs for a
// second with the page shown and focused). Each is measured on the document window and on a bare
// QPlainTextEdit holding the same page, in the same run: the key should cost the document no more
// than the bare widget's own relayout, and the idle second should cost it nothing.
#include "documents/frmTavDocument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

using namespace tav;

// About 2 MiB of markup on one line.
QString OneLinePage()
{
    const QString cell = QStringLiteral("<td class=\"c\">Cell &amp; number</td>");
    const qsizetype size = qsizetype(2) * 1024 * 1024;
    QString page;
    page.reserve(size + cell.size());
    while (page.size() < size)
        page += cell;
    return page;
}

// The window of each kind, made, filled and shown once: opening the page is not measured.
struct Pages
{
    std::unique_ptr<frmTavDocument> document;
    std::unique_ptr<QPlainTextEdit> bare;
};

Pages &ThePages()
{
    static Pages pages;
    return pages;
}

void Show(QWidget &window)
{
    window.resize(900, 700);
    window.show();
    QCoreApplication::processEvents();
}

void PutCaretInTheMiddle(QPlainTextEdit &box)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(cursor);
}

// The window in front and its text box focused, so that its caret flashes as the user sees it.
void Focus(QWidget &window, QPlainTextEdit &box)
{
    window.activateWindow();
    box.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

QPlainTextEdit &DocumentBox()
{
    std::unique_ptr<frmTavDocument> &doc = ThePages().document;
    if (!doc) {
        doc = std::make_unique<frmTavDocument>();
        doc->Texte->LoadText(OneLinePage());
        Show(*doc);
        PutCaretInTheMiddle(*doc->Texte);
    }
    Focus(*doc, *doc->Texte);
    return *doc->Texte;
}

QPlainTextEdit &BareBox()
{
    std::unique_ptr<QPlainTextEdit> &bare = ThePages().bare;
    if (!bare) {
        bare = std::make_unique<QPlainTextEdit>();
        bare->setPlainText(OneLinePage());
        Show(*bare);
        PutCaretInTheMiddle(*bare);
    }
    Focus(*bare, *bare);
    return *bare;
}

QPlainTextEdit &Box(bool document)
{
    return document ? DocumentBox() : BareBox();
}

void TypeKey(QPlainTextEdit &box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &release);
}

// Argument: 1 for the document window, 0 for the bare widget.
void LongLineTypedKey(benchmark::State &state)
{
    QPlainTextEdit &box = Box(state.range(0) != 0);
    for (auto _ : state) {
        TypeKey(box);
        QCoreApplication::processEvents(); // layout and paint of the changed line
    }
}

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void RunEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The time reported is the processor time spent during one second of waiting for the user.
void LongLineIdleSecond(benchmark::State &state)
{
    QPlainTextEdit &box = Box(state.range(0) != 0);
    // what the focus and the last keys left to paint is not part of the idle time
    RunEventLoop(500);
    double total = 0;
    for (auto _ : state) {
        const double before = ProcessSeconds();
        RunEventLoop(1000);
        const double spent = ProcessSeconds() - before;
        state.SetIterationTime(spent);
        total += spent;
    }
    state.counters["core_percent"] = total * 100 / double(state.iterations());
    benchmark::DoNotOptimize(box.textCursor().position());
}

BENCHMARK(LongLineTypedKey)->ArgName("document")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLineIdleSecond)
    ->ArgName("document")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

// Called by the program's main before the application goes.
void ReleaseLongLinePages()
{
    ThePages() = Pages{};
}
