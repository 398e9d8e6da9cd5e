#pragma once

#include "platform/InsertionEngine.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tav {

class ScriptPadEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ScriptPadEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("scriptpad.tsv"), parent)
    {
    }

    // Line ends of the pages the script goes into: 1 CR LF, 2 LF, 3 CR. The page's box holds
    // its lines apart from their ends; the file takes these ends when it is saved.
    int TargetPlatform() const { return m_targetPlatform; }
    void setTargetPlatform(int platform) { m_targetPlatform = platform; }

    // The pad, opened on selText (empty or not); its Insert puts the script block in place of
    // the target's selection as one change. Nothing happens without a target.
    void ShowScriptPad(const QString &selText);
    // The block of the script in the target's place, as the pad's Insert does. False without a
    // target.
    bool InsertScript(const QString &script);

    // The script's lines, whatever their ends (CR LF, CR, LF), each ended by the box's line
    // break, for the inside of the element.
    static QString ScriptLines(const QString &script);

signals:
    // The script pad has a single command: its insertions carry no item index.
    void scrTagInsert(const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit scrTagInsert(oldText, oldSelStart, oldSelLength);
    }

private:
    int m_targetPlatform = 1;
};

// The pad's window: a plain-text editor for the script, with Insert and Cancel.
class frmScriptPad final : public QDialog
{
    Q_OBJECT
public:
    frmScriptPad(const QString &script, int language, QWidget *parent);

    QPlainTextEdit *txtScript;
    QPushButton *cmdInsert;
    QPushButton *cmdCancel;
};

} // namespace tav
