/*
 * Builds HTML pages from the bookmarks marked "X" in column 3, inside editor documents.
 * cmdMultipleDocClick writes and saves a page for each row of the document list, keyword pages
 * first and then the main page that links to them. cmdSingleDocClick builds one page with a
 * section per keyword, or a Netscape export; the page gets a file only in a project. A page grows
 * by insertion at the text box's selection, so the head, title, meta tags, styles, body and
 * closing must be written in that order. SaveBookmarkDocument then writes the file and ties the
 * document to it.
 */
#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/TextBox.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/BookmarkPages.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrDocProperty.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

namespace tav {

QString QuotedHref(const QString &url)
{
    // a quote inside the address would end the attribute
    QString value = url;
    value.replace(u'"', QStringLiteral("&quot;"));
    return Utility().Quoted(value);
}

// Only the first 4096 bytes are searched, so the Generator line must lie within them. It is
// matched in two pieces because the text between them may differ from page to page. A file that
// cannot be opened counts as foreign, which makes cmdMultipleDocClick ask before replacing it.
bool IsBookmarkPageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4096);
    return head.contains("<meta name=\"Generator\" content=\"Uvo.Z Tavelo ") &&
           head.contains(" - Pax.Url Manager\">");
}

bool SaveBookmarkDocument(frmTavDocument &document, const QString &path, bool clearUndo)
{
    // Done before the write, so the last command is forgotten even when the write fails.
    if (clearUndo)
        document.UndoValue = CommandCode::Nothing;
    if (!WriteDocumentFile(path, document))
        return false;
    // the lock looks at the file last read: a page just written is writable
    Files().gOpenReadOnly = false;
    FinishOpeningRoad(document, path);
    // The editor may not exist, in which case there is no row to select. The document's own
    // CompletePath is used, so this stays after FinishOpeningRoad.
    if (EditorWindow *editor = TheEditor())
        editor->SelectOpenDocumentRow(document.CompletePath);
    return true;
}

namespace {

bool IsMainRow(const QTreeWidgetItem &row)
{
    return row.data(0, UrlRowTagRole).toString() == u"Main";
}

// The result starts with a blank, so calls can be chained straight after "<body": bgcolor with the
// value red gives bgcolor="red" after one blank. An empty value gives nothing at all, which leaves
// the browser's default in force.
QString Attribute(const char *name, const QString &value)
{
    return value.isEmpty() ? QString()
                           : u' ' + QLatin1String(name) + u'=' + Utility().Quoted(value);
}

QString ListLine(const QString &url, const QString &text)
{
    return QStringLiteral("     <li><a href=") + QuotedHref(url) + u'>' + text +
           QStringLiteral("</a>\n");
}

QString CopyrightLine()
{
    return QStringLiteral("Copyright &copy;") + QString::number(QDate::currentDate().year()) +
           u' ' + App().settings.gUserName + Texts().Text(u"UrlManagerCopyrightEnd");
}

// Lines 10 and 11 of the head: the project's style sheet and style rules.
QString ProjectStyleLines(const QString &pagePath)
{
    const CurrentProject &project = App().project;
    QString lines;
    if (!project.gProjectOpen)
        return lines;
    // The style sheet link is relative to the page, so the page's final path must be known before
    // its head is written.
    if (!project.gProjectExternalStyle.isEmpty())
        lines += QStringLiteral("<link href=") +
                 Utility().Quoted(UZUrlBdr::RelativeUrl(pagePath, project.gProjectExternalStyle)) +
                 QStringLiteral(" type=\"text/css\" rel=\"StyleSheet\">\n");
    if (!project.gProjectInternalStyle.isEmpty()) {
        QString style = project.gProjectInternalStyle;
        // The rest of the page is inserted with bare line feeds; the stored rules are brought to
        // the same line ends.
        style.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines += style + u'\n';
    }
    return lines;
}

} // namespace

// Reads the columns that AddDocumentRow laid out. The attributes come in column order, with vlink
// from 8 before alink from 9.
QString frmUmrShortCut::BuildBookmarkBodyAttributes(const QTreeWidgetItem &row)
{
    QString attributes;
    if (!row.text(3).isEmpty()) {
        attributes += Attribute("background", row.text(3));
        // The watermark has a meaning only with a background image, hence the nesting. Both words
        // are accepted because a row keeps the word of the language in which it was filled.
        if (row.text(4) == u"Yes" || row.text(4) == u"Oui")
            attributes += QStringLiteral(" bgproperties=fixed");
    }
    attributes += Attribute("bgcolor", row.text(5));
    attributes += Attribute("text", row.text(6));
    attributes += Attribute("link", row.text(7));
    attributes += Attribute("vlink", row.text(8));
    attributes += Attribute("alink", row.text(9));
    return attributes;
}

// Each call inserts after the one before, so the title and the meta tags land inside the head that
// InsertDoctypeAndHead opened and that the last line closes. WriteBookmarkPageBody has to follow,
// as it opens the body.
void frmUmrShortCut::WriteBookmarkPageHead(TextBox &Texte, const QString &title,
                                           const QString &pagePath)
{
    InsertDoctypeAndHead(Texte);
    Texte.setSelText(QStringLiteral("<title>") + title + QStringLiteral("</title>\n"));
    InsertMetaTags(Texte, page_kind::UrlManager);
    Texte.setSelText(ProjectStyleLines(pagePath) + QStringLiteral("</head>\n\n"));
}

void frmUmrShortCut::WriteBookmarkPageBody(const QTreeWidgetItem &row, TextBox &Texte)
{
    Texte.setSelText(QStringLiteral("<body") + BuildBookmarkBodyAttributes(row) +
                     QStringLiteral(">\n\n"));
}

void frmUmrShortCut::WriteBookmarkPageFooter(TextBox &Texte)
{
    QString footer = Texts().Text(u"UrlManagerPageClosing") + u'\n';
    if (App().settings.gUserDefault)
        footer += QStringLiteral("<hr size=3 width=80% align=center>\n<address><center>\n<i>") +
                  CopyrightLine() + QStringLiteral("\n</address>\n\n");
    Texte.setSelText(footer + QStringLiteral("</body>\n\n</html>"));
}

// Runs in passes: names are checked, then replacements are asked for, and only then are pages
// written. A refusal or a Cancel in the first two passes therefore leaves the folder untouched,
// and urlBookmarkPath keeps the chosen folder for the next try.
void frmUmrShortCut::cmdMultipleDocClick()
{
    if (!EnsureBookmarkPath() || DocumentList->topLevelItemCount() == 0)
        return;
    const bool french = App().gLangue == 1;
    const QString folder = Utility().WithBackslash(urlBookmarkPath);
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < DocumentList->topLevelItemCount(); ++i)
        rows << DocumentList->topLevelItem(i);
    // every page is checked before the first is written
    for (const QTreeWidgetItem *row : rows) {
        const QString path = folder + row->text(2);
        if (!IsSafeFileNameComponent(row->text(2))) {
            Utility().ShowMessage(ApplicationTitle(),
                                  path + QStringLiteral(".\n") + Texts().Text(u"PjBadFileName"),
                                  vbExclamation);
            return;
        }
        // Writing would change the file under its open document, so this is refused even for a
        // page of an earlier build.
        if (IsDocumentOpen(path)) {
            Utility().ShowMessage(
                ApplicationTitle(),
                path + QStringLiteral(".\n") +
                    (french ? QStringLiteral("Ce fichier est en cours d'utilisation. Choisissez "
                                             "un autre nom et/ou\nun autre dossier pour le "
                                             "nouveau fichier.")
                            : QStringLiteral("This file is currently in use. Choose another "
                                             "name and/or path for the new file.")),
                vbExclamation);
            return;
        }
    }
    // a file of the folder that is not a page of an earlier build is replaced only when told
    QSet<const QTreeWidgetItem *> skipped;
    bool replaceAll = false;
    for (const QTreeWidgetItem *row : rows) {
        const QString path = folder + row->text(2);
        // Once "all" is answered the remaining rows are no longer asked about, but a row skipped
        // earlier stays skipped: the answers Skip, then All, keep the first file and replace the
        // others.
        if (replaceAll || !QFile::exists(path) || IsBookmarkPageFile(path))
            continue;
        const int answer = Utility().ConfirmReplace(
            path + QStringLiteral(".\n") + Texts().Text(u"UrlManagerReplacePagesPrompt"), true,
            QStringLiteral("Confirmation"));
        if (answer == ReplaceCancel)
            return;
        if (answer == ReplaceSkip)
            skipped.insert(row);
        replaceAll = answer == ReplaceAll;
    }

    HourglassPointer hourglass;
    HideWhileBuilding();
    // the marked bookmarks by keyword, without regard to case, in list order
    QHash<QString, QString> lines;
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *url = ShortCutList->topLevelItem(i);
        // The keyword is lower-cased but not trimmed, exactly as FillBookmarkDocumentList compares
        // it; otherwise the lookup by row name below would miss. An unknown key starts as an empty
        // string, to which the line is appended.
        if (url->text(3) == u"X" && !url->text(2).isEmpty())
            lines[url->text(2).toLower()] += ListLine(url->text(0), url->text(1));
    }
    const auto writePage = [this](const QTreeWidgetItem &row, const QString &path,
                                  const QString &items) {
        // The page is built in the document that this call leaves active, so it must succeed
        // before ActiveDocument is asked. A failure gives up this page only and the loop goes on
        // with the next.
        if (!PrepareEmptyDocument())
            return;
        frmTavDocument *document = ActiveDocument();
        if (!document)
            return;
        TextBox &Texte = *document->Texte;
        WriteBookmarkPageHead(Texte, row.text(1), path);
        WriteBookmarkPageBody(row, Texte);
        Texte.setSelText(QStringLiteral("<h2>") + row.text(1) + QStringLiteral("</h2>\n<ol>\n") +
                         items + QStringLiteral("</ol>\n\n"));
        WriteBookmarkPageFooter(Texte);
        SaveBookmarkDocument(*document, path, false);
    };
    QString mainItems;
    for (const QTreeWidgetItem *row : rows) {
        if (IsMainRow(*row))
            continue;
        // The link is the bare file name, since the pages all go into one folder. A skipped row is
        // linked as well, because its file is already there.
        mainItems += ListLine(row->text(2), row->text(1));
        // A keyword row whose bookmarks are no longer marked finds nothing in the hash and gets a
        // page with an empty list.
        if (!skipped.contains(row))
            writePage(*row, folder + row->text(2), lines.value(row->text(0).toLower()));
    }
    // The main page comes last because its items are gathered while the keyword pages are written.
    if (!skipped.contains(rows.first()))
        writePage(*rows.first(), folder + rows.first()->text(2), mainItems);
    // The next build has to settle its folder again through EnsureBookmarkPath.
    urlBookmarkPath.clear();
}

// Index 0 builds the HTML page and 1 the Netscape export. Only the HTML page in a project asks for
// a file and its properties first; the other cases go straight to the build.
void frmUmrShortCut::cmdSingleDocClick(int index)
{
    HourglassPointer hourglass;
    FreeSingleListCollection();
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *url = ShortCutList->topLevelItem(i);
        const QString keyword = url->text(2).trimmed();
        // Keywords are trimmed and kept once, in list order, for BuildBookmarkPage. Here case
        // counts, unlike in the multi-page build: "News" and "news" get a section each.
        if (!url->text(1).trimmed().isEmpty() && url->text(3) == u"X" && !keyword.isEmpty() &&
            !iSingleList.contains(keyword))
            iSingleList << keyword;
    }
    // The properties are members, so they would carry over to the next page if a way out after the
    // dialog did not clear them.
    const auto clearProperties = [this] {
        for (QString *value : {&SingleDocTitle, &SingleDocBkGround, &SingleDocText, &SingleDocLink,
                               &SingleDocALink, &SingleDocVLink, &SingleDocImage})
            value->clear();
    };
    const bool project = App().project.gProjectOpen;
    if (index == 0 && project) {
        // Emptied first, so that a path found after NewFileInProject can only come from this call;
        // if it is still empty, no file was chosen and the build stops.
        urlBookmarkFile.clear();
        UZUrlBdr1->Tag = QStringLiteral("Single");
        UZUrlBdr1->Language = App().gLangue;
        UZUrlBdr1->NewFileInProject(App().project.gProjectLocalFolder, 0);
        if (urlBookmarkFile.isEmpty())
            return;
        // Stays false unless it is set while the dialog runs, so a dialog closed in another way
        // counts as a refusal.
        SingleCanCreate = false;
        {
            frmUmrDocProperty dialog(*this);
            dialog.SingleDoc = true;
            dialog.setWindowTitle(App().gLangue == 1 ? QStringLiteral("Propriétés du document")
                                                     : QStringLiteral("Document Property"));
            const GeneralSettings &s = App().settings;
            const QString title = Texts().Text(u"DefaultPageTitle");
            dialog.CTitle->setText(s.gUserDefault && !s.gUserName.isEmpty()
                                       ? s.gUserName + QStringLiteral(" - ") + title
                                       : title);
            dialog.CFileName->setText(urlBookmarkFile);
            // The file was chosen in the step before and is checked no more, so the name is shown
            // but cannot be edited.
            dialog.CFileName->setReadOnly(true);
            dialog.exec();
        }
        if (!SingleCanCreate) {
            clearProperties();
            return;
        }
    }
    HideWhileBuilding();
    if (PrepareEmptyDocument()) {
        if (frmTavDocument *document = ActiveDocument()) {
            if (index == 1)
                ExportNetscapeBookmarks(*document->Texte);
            else if (project)
                BuildBookmarkPage(*document->Texte,
                                  {SingleDocTitle, SingleDocBkGround, SingleDocText, SingleDocLink,
                                   SingleDocALink, SingleDocVLink, SingleDocImage});
            else
                BuildBookmarkPage(*document->Texte);
        }
    }
    clearProperties();
}

// Expects iSingleList to be filled by cmdSingleDocClick, and one section is written per keyword in
// it. The properties count only in a project; otherwise the title comes from InsertTitleTag and
// the body tag has no attributes.
void frmUmrShortCut::BuildBookmarkPage(TextBox &Texte, const QStringList &properties)
{
    HourglassPointer hourglass;
    const bool project = App().project.gProjectOpen;
    // QStringList::value gives an empty string for a missing position, so a short or empty list
    // merely leaves attributes out.
    const auto value = [&](int i) { return project ? properties.value(i) : QString(); };
    InsertDoctypeAndHead(Texte);
    if (project)
        Texte.setSelText(QStringLiteral("<title>") + value(0) + QStringLiteral("</title>\n"));
    else
        InsertTitleTag(Texte);
    InsertMetaTags(Texte, page_kind::UrlManager);

    // From here to the closing tag the page is collected in one string and inserted in a single
    // step.
    QString page = project ? ProjectStyleLines(urlBookmarkFile) : QString();
    page += QStringLiteral("</head>\n\n<body");
    if (project) {
        page += Attribute("background", value(6)) + Attribute("bgcolor", value(1)) +
                Attribute("text", value(2)) + Attribute("link", value(3)) +
                Attribute("alink", value(4)) + Attribute("vlink", value(5));
    }
    page += QStringLiteral(">\n");
    for (const QString &keyword : std::as_const(iSingleList)) {
        page += QStringLiteral("\n<hr size=3 align=center width=80%>\n<h2 align=left>") + keyword +
                QStringLiteral("</h2>\n<ol>\n");
        // The whole bookmark list is gone through again for each keyword, which keeps the
        // bookmarks of a section in list order. The comparison is trimmed, as iSingleList holds
        // trimmed keywords.
        for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *url = ShortCutList->topLevelItem(i);
            if (!url->text(1).isEmpty() && url->text(3) == u"X" &&
                url->text(2).trimmed() == keyword)
                page += ListLine(url->text(0), url->text(1));
        }
        page += QStringLiteral("</ol>\n");
    }
    page += u'\n' + Texts().Text(u"UrlManagerPageClosing") + u'\n';
    if (App().settings.gUserDefault)
        page += QStringLiteral("\n<hr size=3 width=80% align=center>\n\n<address>\n<center>\n") +
                CopyrightLine() + QStringLiteral("\n</center>\n</address>\n\n");
    page += QStringLiteral("</body>\n\n</html>");
    Texte.setSelText(page);
    // Without a project no file was chosen, so the page stays open in its document, unsaved.
    if (!project)
        return;
    if (frmTavDocument *document = ActiveDocument())
        SaveBookmarkDocument(*document, urlBookmarkFile, true);
}

} // namespace tav
