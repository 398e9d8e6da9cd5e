#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/TextBox.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/BookmarkPages.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QDir>
#include <QMainWindow>
#include <QTreeWidget>

namespace tav {

namespace {

const QString kNoDate = QStringLiteral("\"000000000\"");

// A folder's or an entry's name as the text of its tag: a browser reads the file as HTML, so
// "<" or "&" in a keyword or a site name would start markup or an entity of its own.
QString TagText(const QString &name)
{
    return name.toHtmlEscaped();
}

// The name of the new bookmark file, asked again while it is a document open in the editor;
// empty when the user cancels.
QString AskBookmarkFile()
{
    EditorWindow *editor = TheEditor();
    CommonDialog local;
    CommonDialog &dialog =
        editor && editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
    for (;;) {
        // the user's pages folder: the program's own folder is no place for the user's files
        const QString pages = App().settings.gHtmlFiles;
        dialog.InitDir = Utility().WithBackslash(pages.isEmpty() ? QDir::homePath() : pages);
        dialog.FileName.clear();
        dialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
        dialog.DialogTitle = Texts().Text(u"UrlManagerBookmarkFileTitle");
        dialog.Filter = Texts().Text(u"UrlManagerBookmarkFileFilter");
        dialog.FilterIndex = 1;
        if (!Dialogs().ShowSave(dialog, editor ? &editor->Frame() : nullptr) ||
            dialog.FileName.isEmpty())
            return {};
        const QString path = dialog.FileName;
        if (!IsDocumentOpen(path))
            return path;
        Utility().ShowMessage(
            ApplicationTitle(),
            path + QStringLiteral(".\n") + Texts().Text(u"UrlManagerFileInEditor"), vbExclamation);
    }
}

} // namespace

void frmUmrShortCut::ExportNetscapeBookmarks(TextBox &Texte)
{
    const QString path = AskBookmarkFile();
    if (path.isEmpty())
        return;
    HourglassPointer hourglass;
    Texte.setSelText(QStringLiteral("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n\n"
                                    "<!--This is an automatically generated file\n\n"
                                    "Do Not Edit! -->\n\n"));
    InsertTitleAndHeading(Texte);
    Texte.setSelText(QStringLiteral("\n<DL><p>\n"));
    for (const QString &keyword : std::as_const(iSingleList)) {
        Texte.setSelText(QStringLiteral("\n     <DT><H3 FOLDED ADD_DATE=") + kNoDate + u'>' +
                         TagText(keyword) + QStringLiteral("</H3>\n\n     <DL><p>\n"));
        QString entries;
        for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *url = ShortCutList->topLevelItem(i);
            if (url->text(1).isEmpty() || url->text(3) != u"X" || url->text(2).trimmed() != keyword)
                continue;
            entries += QStringLiteral("\n          <DT><A HREF=") + QuotedHref(url->text(0)) +
                       QStringLiteral(" ADD_DATE=") + kNoDate + QStringLiteral(" LAST_VISIT=") +
                       kNoDate + QStringLiteral(" LAST_MODIFIED=") + kNoDate + u'>' + TagText(url->text(1)) +
                       QStringLiteral("</A>\n");
        }
        Texte.setSelText(entries + QStringLiteral("\n     </DL><p>\n"));
    }
    Texte.setSelText(QStringLiteral("\n</DL><p>"));
    frmTavDocument *document = ActiveDocument();
    if (document && document->Texte == &Texte && SaveBookmarkDocument(*document, path, true))
        document->IsTemplate = false;
}

} // namespace tav
