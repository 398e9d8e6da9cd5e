/*
 * Serves the quick-connect tree of bookmarks: inserts a node's address as a link in the active
 * page, works out the node's context menu, and opens an address from the desktop. The node's key
 * decides what it can do: a child node without a key is a URL node, whose text is the address and
 * whose parent's text is the site name. Insertion goes through the document's undo record, while
 * Go To needs no document.
 */
#include "mainwindow/QuickConnectTree.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QUrl>

namespace tav {

QString QuickConnectKey(const QTreeWidgetItem &node)
{
    return node.data(0, Qt::UserRole).toString();
}

bool IsQuickConnectUrlNode(const QTreeWidgetItem &node)
{
    // The parent test keeps a top-level node without a key from being taken for an address.
    return QuickConnectKey(node).isEmpty() && node.parent();
}

QString QuickConnectLink(const QString &address, const QString &selectedText,
                         const QString &siteName)
{
    // A double quote would end the attribute early; a site name with markup characters would
    // turn into tags, so it goes in as text. A selection is the author's own markup: as it is.
    QString href = address;
    // Only the quote is replaced: an ampersand in the address stays as it is. A site name such as
    // "A & B" becomes "A &amp; B".
    href.replace(u'"', QLatin1String("&quot;"));
    const QString anchor = selectedText.isEmpty() ? siteName.toHtmlEscaped() : selectedText;
    return QStringLiteral("<a href=") + Utility().Quoted(href) + u'>' + anchor +
           QStringLiteral("</a>");
}

void UrlListDblClick(const QTreeWidget &tree)
{
    if (App().gDocCount <= 0)
        return;
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    TextBox *texte = document->Texte;
    // Tested before the selection is looked at, so a locked page beeps even when no node is
    // selected.
    if (texte->Locked()) {
        Utility().Beep();
        return;
    }
    const QList<QTreeWidgetItem *> selected = tree.selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *node = selected.first();
    if (!IsQuickConnectUrlNode(*node))
        return;
    texte->setFocus();
    // The order matters: the selected text and the undo snapshot must both be taken before
    // setSelText replaces the selection. The captured text then serves as the link's anchor.
    CaptureSelectedText(*texte);
    TakeUndoSnapshot(*document);
    const QString link = QuickConnectLink(node->text(0), App().documents.gCapturedSelection,
                                          node->parent()->text(0));
    texte->setSelText(link);
    // Set after the change so that the record names this insertion; the flags then allow Undo and
    // refuse Repeat.
    document->UndoValue = CommandCode::QuickConnectLink;
    SetUndoRedoFlags(*document, true, false);
    RefreshUndoRedoCommands(*document);
}

QuickConnectMenuState QuickConnectMenuFor(const QTreeWidgetItem &node, bool isRoot)
{
    QuickConnectMenuState state;
    // Keyed nodes, the root aside, can be expanded or collapsed; nodes without a key are the ones
    // that can be inserted or gone to.
    const bool keyed = !QuickConnectKey(node).isEmpty();
    state.collapse = keyed && !isRoot && node.isExpanded();
    state.expand = keyed && !isRoot && !node.isExpanded();
    const bool open = App().gDocCount > 0;
    const TextBox *texte = nullptr;
    if (open) {
        if (frmTavDocument *document = ActiveDocument())
            texte = document->Texte;
    }
    // No active document counts as locked, which also keeps `insert` false.
    const bool locked = !texte || texte->Locked();
    state.insert = open && !keyed && !isRoot && texte && !texte->Text().isEmpty() && !locked;
    state.goTo = !keyed && !isRoot;
    // With a document open, a writable page gives 3 and a locked one 4; with none open, a URL node
    // gives 4 and a keyed node -1.
    if (open)
        state.byDefault = locked ? 4 : 3;
    else
        state.byDefault = state.goTo ? 4 : -1;
    return state;
}

bool IsQuickConnectSchemeOpenedDirectly(const QString &address)
{
    static const QStringList schemes = {QStringLiteral("http"),   QStringLiteral("https"),
                                        QStringLiteral("ftp"),    QStringLiteral("mailto"),
                                        QStringLiteral("news"),   QStringLiteral("telnet")};
    const QUrl url(address.trimmed());
    // The whole scheme must match, whatever its case. An address without one, such as "page.htm",
    // has an empty scheme and is not opened directly.
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

void GoToQuickConnectUrl(const QString &address)
{
    const QString target = address.trimmed();
    if (target.isEmpty())
        return;
    // The trimmed text is what gets tested, shown in the question and opened.
    if (IsQuickConnectSchemeOpenedDirectly(target)) {
        Shell().OpenUrl(QUrl(target));
        return;
    }
    // a bookmark can hold anything: a local program, a script address; the user decides
    const int answer = Utility().ShowMessage(
        ApplicationTitle(), Texts().Text(u"QuickConnectOtherAddressText", {target}),
        vbYesNo + vbQuestion + vbDefaultButton2);
    if (answer != vbYes)
        return;
    // files go through the shell's own rule, which never starts a program
    const QUrl url(target);
    // A one-letter scheme is a drive: "C:/docs/a.htm" parses with scheme "c" and goes to
    // ShellOpen, as do local files and addresses without a scheme.
    if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
        Shell().OpenUrl(url);
    else
        ShellOpen(QStringLiteral("open"), target, QCoreApplication::applicationDirPath().left(3));
}

} // namespace tav
