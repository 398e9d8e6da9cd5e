/*
 * Carries out clipboard, font and printing commands on a document's text box and the windows
 * around it. The commands that change text first take the undo snapshot and set the change code
 * and flags, then replace the selection, so the snapshot is taken while the old text is still
 * there. Clipboard access goes through one retry loop. The font command writes the chosen values
 * to the shared settings before it hands them on to the windows, while printing keeps a job count
 * that can be read afterwards.
 */
#include "documents/EditCommands.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <functional>

namespace tav {

// Runs one clipboard step until it succeeds or the user cancels; false when cancelled.
static bool ClipboardStep(const std::function<ClipboardError()> &step)
{
    // Only CannotEmpty and CannotOpen ask the user; any other error ends the command without a
    // message. The step is run again from its start on each Retry, so it must be repeatable.
    for (;;) {
        const ClipboardError error = step();
        if (error == ClipboardError::None)
            return true;
        if (error != ClipboardError::CannotEmpty && error != ClipboardError::CannotOpen)
            return false;
        const QString text =
            Texts().Text(error == ClipboardError::CannotEmpty ? u"ClipboardCannotEmptyText"
                                                              : u"ClipboardCannotOpenText");
        if (Utility().ShowMessage(ApplicationTitle(), text, vbRetryCancel | vbExclamation) !=
            vbRetry)
            return false;
    }
}

// Empties the clipboard and puts the text on it; an empty text leaves it empty.
static bool PutOnClipboard(const QString &text)
{
    // Emptying and writing are separate steps: a Retry on the write does not empty again, and a
    // Cancel there leaves the clipboard already emptied.
    if (!ClipboardStep([] { return TheClipboard().Clear(); }))
        return false;
    if (text.isEmpty())
        return true;
    return ClipboardStep([&text] { return TheClipboard().SetText(text); });
}

void PasteFromClipboard(frmTavDocument &document)
{
    TakeUndoSnapshot(document);
    document.UndoValue = CommandCode::Paste;
    SetUndoRedoFlags(document, true, true);
    QString text;
    // The text is fetched before the page is touched, so a Cancel leaves the selection in place.
    if (!ClipboardStep([&text] { return TheClipboard().GetText(text); }))
        return;
    document.Texte->setSelText(text);
}

void CopyToClipboard(frmTavDocument &document)
{
    PutOnClipboard(document.Texte->SelText());
}

void CutToClipboard(frmTavDocument &document)
{
    TakeUndoSnapshot(document);
    document.UndoValue = CommandCode::Cut;
    SetUndoRedoFlags(document, true, false);
    // The selection is removed only once its text is on the clipboard; a Cancel keeps it in the
    // page.
    if (!PutOnClipboard(document.Texte->SelText()))
        return;
    document.Texte->setSelText(QString());
}

void DeleteSelection(frmTavDocument &document)
{
    TakeUndoSnapshot(document);
    document.UndoValue = CommandCode::Delete;
    SetUndoRedoFlags(document, true, false);
    // Replacing the selection with an empty string removes it; the clipboard is not involved.
    document.Texte->setSelText(QString());
}

void SelectAllText(frmTavDocument &document)
{
    // The start is set first, then the length is counted from it: a text of 120 characters is
    // selected from 0 over 120.
    document.Texte->setSelStart(0);
    document.Texte->setSelLength(document.Texte->Length());
}

// ---- Font -----------------------------------------------------------------------------------

static void SetFamily(QWidget &widget, const QString &family)
{
    if (widget.font().family() == family)
        return;
    // Works on a copy of the widget's own font, so its size and style stay and only the family
    // changes.
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

void ChooseEditorFont()
{
    EditorWindow *editor = TheEditor();
    CommonDialog local;
    // The main window's dialog object is used when there is one, the local one otherwise. Its font
    // fields are filled from the settings each time, so values left from an earlier use do not
    // show.
    CommonDialog &dialog =
        editor && editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
    GeneralSettings &s = App().settings;
    dialog.Flags = cdl::CFScreenFonts | 0x2; // screen and printer fonts
    dialog.FontName = s.gFontName;
    dialog.FontSize = s.gFontSize;
    dialog.FontBold = s.gFontBold;
    dialog.FontItalic = s.gFontItalic;
    if (!Dialogs().ShowFont(dialog, editor ? &editor->Frame() : nullptr))
        return;
    s.gFontName = dialog.FontName;
    s.gFontSize = dialog.FontSize;
    s.gFontBold = dialog.FontBold;
    s.gFontItalic = dialog.FontItalic;
    Utility().setUiFontName(s.gFontName);

    if (editor) {
        // findChildren goes through all levels below the frame; only status bars, item views, tab
        // bars and tab widgets take the new family here.
        for (QWidget *control : editor->Frame().findChildren<QWidget *>()) {
            if (qobject_cast<QStatusBar *>(control) || qobject_cast<QAbstractItemView *>(control) ||
                qobject_cast<QTabBar *>(control) || qobject_cast<QTabWidget *>(control))
                SetFamily(*control, s.gFontName);
        }
        editor->SetWebBrowserFontName(s.gFontName);
        editor->SetEnginesFontName();
        editor->ResizeLists();
    }

    // Every loaded window, the last first: documents take the whole font, others its name.
    QList<QWidget *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            windows << top;
    }
    // Adds loaded documents that are not among the top-level windows gathered above; the test
    // keeps a document from being handled twice.
    for (frmTavDocument *doc : frmTavDocument::LoadedDocuments()) {
        if (!windows.contains(doc))
            windows << doc;
    }
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // The name goes to every window first; a document then gets the full editor font on top,
        // so this order must stay.
        Utility().ApplyFont(**it, s.gFontName);
        if (frmTavDocument *doc = AsDocument(*it)) {
            ApplyEditorFont(*doc);
            doc->Texte->viewport()->update();
        }
    }
}

// ---- Printing -------------------------------------------------------------------------------

static int g_printJobs = 0;

int LastPrintJobCount()
{
    return g_printJobs;
}

// One print job of the text; false when the printer could not take it.
static bool PrintJob(QPrinter &printer, const QString &text, const QFont &font)
{
    QTextDocument page;
    page.setDefaultFont(font);
    page.setPlainText(text);
    page.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

void PrintDocumentText(TextBox &textBox, CommonDialog &dialog, bool noDialog)
{
    // Reset before the dialog, so a cancelled print reports 0 jobs rather than the count of the
    // previous one.
    g_printJobs = 0;
    const QString selection = textBox.SelText();
    int copies = 1;
    if (!noDialog) {
        // no print-to-file box, copies by the driver where it can, no page range
        dialog.Flags = 1310984 | (selection.isEmpty() ? 0 : cdl::PDSelection);
        dialog.Copies = 1;
        if (!Dialogs().ShowPrinter(dialog, textBox.window()))
            return;
        copies = dialog.Copies;
    }
    const int margin = textBox.RightMargin();
    textBox.setRightMargin(13000);
    // The selection was read before the dialog opened, and the same string decides both the
    // dialog's selection flag and what is printed.
    const QString text = selection.isEmpty() ? textBox.Text() : selection;
    QPrinter &printer = Dialogs().Printer();
    for (int copy = 0; copy < copies; ++copy) {
        // A job is counted only after the printer has taken it: with 3 copies and an error on the
        // second, the count is 1.
        if (!PrintJob(printer, text, textBox.font()))
            return;
        ++g_printJobs;
    }
    textBox.setRightMargin(margin);
}

void ClearEditorItemList()
{
    EditorWindow *editor = TheEditor();
    // The list is emptied in place through the editor's pointer; without an editor or a list
    // nothing happens.
    if (QStringList *list = editor ? editor->ItemList() : nullptr)
        list->clear();
}

} // namespace tav
