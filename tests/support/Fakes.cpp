/*
 * Stands in for message boxes, common dialogs, the printer and the clipboard, so that tests run
 * with nobody at the screen. A box or dialog is recorded first, then takes its answer from the
 * front of a queue that the test filled. When a needed answer is missing, the test fails but a
 * cancelling or declining answer is still returned, so the calling code can go on. The clipboard
 * has no queue: it counts down the failures set by failNext.
 */
#include "tests/support/Fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

namespace tav::test {

int FakeUtilityLibrary::ShowMessage(const QString &title, const QString &text, int style)
{
    messages << Message{title, text, style};
    // Runs before the answer is taken, so the hook can still queue the answer to this very box.
    if (onMessage)
        onMessage(messages.last());
    // An OK box also takes a queued answer. One meant for a later question is used up if an OK box
    // shows first.
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if ((style & 0x0f) == vbOKOnly)
        return vbOK;
    ADD_FAILURE() << "unanswered question: " << text.toStdString();
    return (style & 0x0f) == vbYesNo ? vbNo : vbCancel;
}

int FakeUtilityLibrary::ConfirmReplace(const QString &prompt, bool manyFiles, const QString &)
{
    replacePrompts << prompt;
    replaceManyFiles << manyFiles;
    if (!replaceAnswers.empty()) {
        const int answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    ADD_FAILURE() << "unanswered replace confirmation: " << prompt.toStdString();
    return ReplaceCancel;
}

FakeCommonDialogs::FakeCommonDialogs() = default;
FakeCommonDialogs::~FakeCommonDialogs() = default;

void FakeCommonDialogs::queueFile(Kind kind, const QString &path)
{
    // The path is captured by value because the answer runs later, when the dialog is shown.
    queue(kind, [path](CommonDialog &d) {
        d.FileName = path;
        d.FileNames = QStringList{path};
        d.FileTitle = QFileInfo(path).fileName();
        return true;
    });
}

void FakeCommonDialogs::queueColor(qint32 color)
{
    queue(Kind::Color, [color](CommonDialog &d) {
        d.Color = color;
        return true;
    });
}

bool FakeCommonDialogs::run(Kind kind, CommonDialog &dialog)
{
    // The request keeps a copy made before the answer changes the dialog, so a test sees the
    // caller's own values.
    requests << Request{kind, dialog};
    if (answers.empty()) {
        ADD_FAILURE() << "unanswered common dialog of kind " << int(kind);
        return false;
    }
    // The entry leaves the queue before it runs, so an answer that leads to another dialog finds
    // the next entry in front.
    auto [expected, answer] = std::move(answers.front());
    answers.pop_front();
    // A wrong kind fails the test, yet the answer still runs.
    EXPECT_EQ(int(expected), int(kind)) << "a different common dialog was shown";
    return answer(dialog);
}

QString FakeCommonDialogs::ShowFolder(QWidget *, const QString &title, const QString &root,
                                      const QString &start)
{
    CommonDialog asked;
    asked.DialogTitle = title;
    asked.InitDir = start;
    // The request has no field for the root folder, so tests find it in FileName.
    asked.FileName = root;
    requests << Request{Kind::Folder, asked};
    if (folderAnswers.empty()) {
        ADD_FAILURE() << "unanswered folder chooser: " << title.toStdString();
        return {};
    }
    QString chosen = folderAnswers.front();
    folderAnswers.pop_front();
    return chosen;
}

void FakeCommonDialogs::setPrintOutput(const QString &pdfPath)
{
    m_pdfPath = pdfPath;
    // A printer already made is redirected too; otherwise Printer() picks the path up when it
    // makes one.
    if (m_printer)
        m_printer->setOutputFileName(pdfPath);
}

QPrinter &FakeCommonDialogs::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        // The default path is stored, so that PrintOutput() can name the file afterwards.
        if (m_pdfPath.isEmpty())
            m_pdfPath = QDir::homePath() + QStringLiteral("/printed.pdf");
        m_printer->setOutputFileName(m_pdfPath);
    }
    return *m_printer;
}

ClipboardError FakeClipboard::next() const
{
    // Failed calls count as well. After failNext(2, error) two calls return that error and the
    // third succeeds. The counters are mutable so that the const GetText can use them.
    ++calls;
    if (failures > 0) {
        --failures;
        return failWith;
    }
    return ClipboardError::None;
}

ClipboardError FakeClipboard::Clear()
{
    const ClipboardError e = next();
    if (e == ClipboardError::None) {
        text.clear();
        holdsText = false;
    }
    return e;
}

ClipboardError FakeClipboard::SetText(const QString &value)
{
    const ClipboardError e = next();
    // A failed call leaves the earlier text in place.
    if (e == ClipboardError::None) {
        text = value;
        holdsText = true;
    }
    return e;
}

ClipboardError FakeClipboard::GetText(QString &value) const
{
    const ClipboardError e = next();
    if (e == ClipboardError::None)
        value = holdsText ? text : QString();
    return e;
}

} // namespace tav::test
