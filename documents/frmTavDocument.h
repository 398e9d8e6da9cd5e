#pragma once

#include "core/CommandCode.h"
#include "documents/DocumentStatusBar.h"
#include "documents/TextBox.h"
#include "documents/UndoTextField.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QInputMethodEvent;
class QKeyEvent;
class QMdiArea;
class QMouseEvent;

namespace tav {

// The window of one open page. Other subsystems read and write its public members directly;
// its events keep the undo record, the modified mark and the main window's commands in step.
class frmTavDocument final : public QWidget
{
    Q_OBJECT
public:
    // The window's Initialize: font, untitled name, member values, engine binding.
    explicit frmTavDocument(QWidget *parent = nullptr);
    ~frmTavDocument() override;

    TextBox *const Texte; // the page
    DocumentStatusBar *const StatusDocBar;

    // The undo record of the last change (see UndoRecord.h).
    CommandCode UndoValue = CommandCode::Nothing;
    UndoTextField UndoText;
    // Set once the close command has settled the save question, so that the window's own
    // question is not asked again.
    bool Sauve = false;
    int UndoStart = 0;
    int SelLong = 0;
    bool HInitUndo = false; // Undo is available
    bool HInitRedo = false; // Repeat is available
    bool IsTemplate = false;
    bool Changed = false;    // the modified flag
    bool FileInto = false;   // read from or written to a file
    QString CompletePath;    // full path, or "WebPage<n>" while untitled: the key
    QString FileWithoutPath; // file name without folder

    // The document windows loaded now, oldest first.
    static QList<frmTavDocument *> LoadedDocuments();

    // ---- Events, run by the window itself ----
    // The window became the active child: engines, command states, Undo and Repeat, list row,
    // focus.
    void Activate();
    // The text changed: the modified flag and mark, the list row, the command states.
    void TexteChange();
    // The caret moved: the line panel, the command states, Undo and Repeat.
    void TexteSelChange();
    // The save question before the window closes; true when it may close.
    bool QueryUnload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Load();
    void Unload();
    void WatchActivation();
    bool TexteKeyPress(QKeyEvent &key);
    bool TexteInputMethod(QInputMethodEvent &input);
    bool TexteMouseDown(QMouseEvent &mouse);
    void RunEditShortcut(int shortcut);
    void TypeText(const QString &text);
    bool SaveForClose();

    bool m_loaded = false;
    bool m_unloaded = false;
    QPointer<QMdiArea> m_watchedArea;
};

// The main window's active document, or null (no main window, no document, or another kind
// of window).
frmTavDocument *ActiveDocument();
// A document window, or null for any other widget (its sub-window gives its document).
frmTavDocument *AsDocument(QWidget *window);

// Gives the page the editor font of the settings (name, size, bold, italic) and the status
// bar its name.
void ApplyEditorFont(frmTavDocument &document);

} // namespace tav
