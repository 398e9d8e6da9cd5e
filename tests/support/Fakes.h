#pragma once

#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/DesktopShell.h"
#include "platform/UtilityLibrary.h"

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

namespace tav::test {

// Message boxes, the beep and the help window, as a test scripts them. A box with only an
// OK button answers OK by itself; any question must have its answer queued, or the test fails.
class FakeUtilityLibrary final : public UtilityLibrary
{
public:
    struct Message {
        QString title;
        QString text;
        int style = 0;
        int icon() const { return style & 0x70; }
        int buttons() const { return style & 0x0f; }
    };
    QList<Message> messages;
    std::deque<int> answers;            // next answers of ShowMessage
    std::deque<int> replaceAnswers;     // next answers of ConfirmReplace
    QStringList replacePrompts;
    QList<bool> replaceManyFiles;       // whether each offered the all-files answers
    int beeps = 0;
    QStringList helpCalls;              // "contents", "search", "onhelp", "topic 149", "close"
    std::function<void(const Message &)> onMessage; // runs as each box shows, to look around

    void queueAnswer(int answer) { answers.push_back(answer); }

    int ShowMessage(const QString &title, const QString &text, int style) override;
    int ConfirmReplace(const QString &prompt, bool manyFiles, const QString &title) override;
    void Beep() override { ++beeps; }
    void HelpContents(const QString &) override { helpCalls << QStringLiteral("contents"); }
    void HelpSearch(const QString &) override { helpCalls << QStringLiteral("search"); }
    void HelpOnHelp(const QString &) override { helpCalls << QStringLiteral("onhelp"); }
    void HelpTopic(const QString &, int topic) override
    {
        helpCalls << QStringLiteral("topic %1").arg(topic);
    }
    void CloseHelp(const QString &) override { helpCalls << QStringLiteral("close"); }
};

// The common dialogs. Each Show call records what the caller set and runs the next queued
// answer, which may change the dialog's values; it returns false (cancelled) when it says so.
// A Show call without a queued answer fails the test and cancels.
class FakeCommonDialogs final : public CommonDialogs
{
public:
    enum class Kind { Open, Save, Color, Font, Printer, PrinterSetup, Folder };
    using Answer = std::function<bool(CommonDialog &)>;
    struct Request {
        Kind kind;
        CommonDialog dialog;            // as the caller set it
    };
    QList<Request> requests;
    std::deque<std::pair<Kind, Answer>> answers;
    std::deque<QString> folderAnswers;  // ShowFolder: the folder chosen ("" cancels)

    FakeCommonDialogs();
    ~FakeCommonDialogs() override;

    void queue(Kind kind, Answer answer) { answers.emplace_back(kind, std::move(answer)); }
    void queueCancel(Kind kind)
    {
        queue(kind, [](CommonDialog &) { return false; });
    }
    void queueFile(Kind kind, const QString &path);
    void queueColor(qint32 color);

    bool ShowOpen(CommonDialog &d, QWidget *) override { return run(Kind::Open, d); }
    bool ShowSave(CommonDialog &d, QWidget *) override { return run(Kind::Save, d); }
    bool ShowColor(CommonDialog &d, QWidget *) override { return run(Kind::Color, d); }
    bool ShowFont(CommonDialog &d, QWidget *) override { return run(Kind::Font, d); }
    bool ShowPrinter(CommonDialog &d, QWidget *) override { return run(Kind::Printer, d); }
    bool ShowPrinterSetup(CommonDialog &d, QWidget *) override
    {
        return run(Kind::PrinterSetup, d);
    }
    QString ShowFolder(QWidget *owner, const QString &title, const QString &root,
                       const QString &start) override;
    // Prints to a PDF file in the test's folder (PrintOutput()).
    QPrinter &Printer() override;
    QString PrintOutput() const { return m_pdfPath; }
    void setPrintOutput(const QString &pdfPath);

private:
    bool run(Kind kind, CommonDialog &dialog);
    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfPath;
};

// The clipboard, with failures a test can switch on for the next calls.
class FakeClipboard final : public Clipboard
{
public:
    QString text;
    bool holdsText = false;
    mutable int failures = 0;           // how many of the next calls fail
    ClipboardError failWith = ClipboardError::CannotOpen;
    mutable int calls = 0;

    void failNext(int count, ClipboardError error)
    {
        failures = count;
        failWith = error;
    }
    ClipboardError Clear() override;
    ClipboardError SetText(const QString &value) override;
    ClipboardError GetText(QString &value) const override;
    bool HasText() const override { return holdsText; }

private:
    ClipboardError next() const;
};

// Records what would have been handed to the desktop.
class FakeDesktopShell final : public DesktopShell
{
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<QUrl> opened;
    QList<Start> started;
    bool succeed = true;

    bool OpenUrl(const QUrl &url) override
    {
        opened << url;
        return succeed;
    }
    bool StartDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override
    {
        started << Start{program, arguments, workingFolder};
        return succeed;
    }
};

} // namespace tav::test
