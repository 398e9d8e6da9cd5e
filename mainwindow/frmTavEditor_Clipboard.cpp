// The clipboard timer, which keeps Paste enabled exactly while the clipboard holds text and
// the active document can be edited, and the files dropped on the window.

#include "mainwindow/frmTavEditor.h"

#include "documents/DocumentCommands.h"

#include "core/AppState.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/UZRfc.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace tav {

// The content types of the files a drop opens: the text types the editor works on.
static bool IsEditorContentType(const QString &type)
{
    static const char *const accepted[] = {
        "text/css", "text/html", "text/plain",        "text/javascript",    "text/vbscript",
        "text/tcl", "text/asp",  "application/x-cdf", "application/x-perl",
    };
    for (const char *candidate : accepted) {
        if (type == QLatin1String(candidate))
            return true;
    }
    return false;
}

QPlainTextEdit *frmTavEditor::TexteOf(QWidget *form)
{
    if (!form)
        return nullptr;
    if (form->objectName() == u"Texte") {
        if (auto *box = qobject_cast<QPlainTextEdit *>(form))
            return box;
    }
    return form->findChild<QPlainTextEdit *>(QStringLiteral("Texte"));
}

void frmTavEditor::BuildClipboardTimer()
{
    CClipboard->setObjectName(QStringLiteral("CClipboard"));
    CClipboard->setInterval(1000);
    CClipboard->setSingleShot(false);
    connect(CClipboard, &QTimer::timeout, this, &frmTavEditor::RefreshPasteState);
    // Paste follows a change of the clipboard at once; queued, so that the clipboard's own
    // record of what it holds is renewed first
    if (QClipboard *board = QGuiApplication::clipboard())
        connect(board, &QClipboard::dataChanged, this, &frmTavEditor::RefreshPasteState,
                Qt::QueuedConnection);
    setAcceptDrops(true);
}

void frmTavEditor::RefreshPasteState()
{
    QAction *menuPaste = mnuEditionItem.value(5);
    QAction *buttonPaste = StandardButtons.value(13);
    if (App().gDocCount <= 0) {
        if (menuPaste)
            menuPaste->setEnabled(false);
        if (buttonPaste)
            buttonPaste->setEnabled(false);
        return;
    }
    // without a reachable document the states stay as they were
    QPlainTextEdit *texte = TexteOf(ActiveForm());
    if (!texte)
        return;
    const bool canPaste = !texte->isReadOnly() && TheClipboard().HasText();
    if (menuPaste)
        menuPaste->setEnabled(canPaste);
    if (buttonPaste)
        buttonPaste->setEnabled(!texte->isReadOnly() && TheClipboard().HasText());
}

QStringList frmTavEditor::DroppedFilesToOpen(const QList<QUrl> &urls) const
{
    QStringList files;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty() || QFileInfo(path).isDir())
            continue;
        // a file that is already open is neither opened again nor brought to the front
        if (IsEditorContentType(UZRfc1->ContentType(path)) && !OpenDocumentRow(path) &&
            !files.contains(path))
            files << path;
    }
    return files;
}

void frmTavEditor::OpenDroppedFiles(const QList<QUrl> &urls)
{
    for (const QString &path : DroppedFilesToOpen(urls))
        OpenFileInDocument(path);
}

void frmTavEditor::OpenFileInDocument(const QString &path)
{
    OpenDocumentFile(path);
}

bool frmTavEditor::AcceptsDropAt(const QPoint &pos) const
{
    // files are taken over the documents' background and the documents themselves; the bars
    // and the left panel show that nothing can be dropped there
    const QPoint inArea = mdiArea->mapFrom(this, pos);
    return mdiArea->rect().contains(inArea);
}

void frmTavEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && AcceptsDropAt(event->position().toPoint())) {
        // a dropped file is only opened, never moved
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void frmTavEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls() && AcceptsDropAt(event->position().toPoint())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void frmTavEditor::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    OpenDroppedFiles(event->mimeData()->urls());
}

} // namespace tav
