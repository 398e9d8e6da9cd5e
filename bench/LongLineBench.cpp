// A page of 2 MiB with no line break: a typed key in the middle of the line, and one second of
// the idle editor (the processor time the whole process spends while its event loop runs for a
// second with the page shown and focused). Each is measured on the document window and on a bare
// QPlainTextEdit holding the same page, in the same run: the key should cost the document no more
// than the bare widget's own relayout, and the idle second should cost it nothing. The focused
// window must be active for the caret to flash: the two are measured one after the other.
#include "bench/BenchEditor.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/frmTavEditor.h"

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
    return bench::RepeatedUpTo(cell, size);
}

void PutCaretInTheMiddle(QPlainTextEdit &box)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(cursor);
}

// The page shown in front with its text box focused, so that its caret flashes as the user sees
// it. Opening the page is not measured. The document window lives in the program's main window,
// so that every key reaches what it updates (status bar, command states, Undo and Repeat).
class Page
{
public:
    explicit Page(bool document)
    {
        if (document) {
            m_editor = bench::LoadedEditor();
            frmTavDocument *doc = NewDocument();
            doc->Texte->LoadText(OneLinePage());
            m_box = doc->Texte;
            m_window = m_editor.get();
        } else {
            m_bare = std::make_unique<QPlainTextEdit>();
            m_bare->setPlainText(OneLinePage());
            m_bare->resize(900, 700);
            m_bare->show();
            m_box = m_bare.get();
            m_window = m_bare.get();
        }
        QCoreApplication::processEvents();
        PutCaretInTheMiddle(*m_box);
        m_window->activateWindow();
        m_box->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    ~Page()
    {
        if (m_editor) {
            m_editor->CanUnload = true;
            SetTheEditor(nullptr);
        }
    }
    QPlainTextEdit &Box() const { return *m_box; }

private:
    std::unique_ptr<frmTavEditor> m_editor;
    std::unique_ptr<QPlainTextEdit> m_bare;
    QWidget *m_window = nullptr;
    QPlainTextEdit *m_box = nullptr;
};

void TypeKey(QPlainTextEdit &box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &release);
}

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Argument: 1 for the document window, 0 for the bare widget. The counters split the time between
// the key itself (the edit, with the widget's relayout of the line, and what the program does on
// it) and the events that follow (the paint of the changed line).
void LongLineTypedKey(benchmark::State &state)
{
    const Page page(state.range(0) != 0);
    QPlainTextEdit &box = page.Box();
    double key = 0;
    double events = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        TypeKey(box);
        const double typed = ProcessSeconds();
        QCoreApplication::processEvents();
        key += typed - start;
        events += ProcessSeconds() - typed;
    }
    const double n = double(state.iterations());
    state.counters["key_ms"] = key * 1000 / n;
    state.counters["events_ms"] = events * 1000 / n;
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
    const Page page(state.range(0) != 0);
    // what showing and focusing the page left to do is not part of the idle time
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
}

BENCHMARK(LongLineTypedKey)
    ->ArgName("document")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LongLineIdleSecond)
    ->ArgName("document")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
