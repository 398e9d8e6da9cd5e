/*
 * Keeps the list of pages that can be built from the marked bookmarks: one main row, then a row
 * for each keyword that a marked bookmark carries. Columns 0 to 2 hold the name, the page title
 * and the file name, columns 3 to 9 the background image, the watermark and five colours. New rows
 * start with the open project's look, cmdSetClick opens the property dialog on one of them, and
 * SetCmdOk enables the multi-page build once the rows have a title and a file name. The
 * destination folder is shared through urlBookmarkPath, which EnsureBookmarkPath fills.
 */
#include "core/AppState.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/PagePropertiesBlock.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrDocProperty.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

namespace tav {

namespace {

// The word is stored in column 4 as well as shown: cmdSetClick and BuildBookmarkBodyAttributes
// compare it with "Yes" and "Oui", so a new wording or language has to be added there too.
QString YesNo(bool yes)
{
    const bool french = App().gLangue == 1;
    return yes ? (french ? QStringLiteral("Oui") : QStringLiteral("Yes"))
               : (french ? QStringLiteral("Non") : QStringLiteral("No"));
}

// Column 2, the file name, is left empty, so a new row keeps the multi-page build disabled until
// it gets one. Without an open project columns 3 to 9 stay empty too, and the page is then written
// without those attributes.
QTreeWidgetItem *AddDocumentRow(QTreeWidget &list, const QString &text, const QString &title)
{
    auto *row = new QTreeWidgetItem(&list);
    row->setText(0, text);
    row->setIcon(0, UrlManagerImage(QStringLiteral("File")));
    row->setText(1, title);
    const CurrentProject &project = App().project;
    if (project.gProjectOpen) {
        row->setText(3, project.gProjectBackgroundImage);
        row->setText(4, YesNo(project.gProjectBackgroundWatermark != 0));
        row->setText(5, project.gProjectBackColor);
        row->setText(6, project.gProjectTextColor);
        row->setText(7, project.gProjectLinkColor);
        row->setText(8, project.gProjectVisitedLinkColor);
        row->setText(9, project.gProjectActiveLinkColor);
    }
    return row;
}

// The tag decides, not the text, which depends on the language and may equal a keyword.
bool IsMainRow(const QTreeWidgetItem &row)
{
    return row.data(0, UrlRowTagRole).toString() == u"Main";
}

} // namespace

QString frmUmrShortCut::GetPersonalBookmarksTitle()
{
    const bool french = App().gLangue == 1;
    const QString &user = App().settings.gUserName;
    if (App().settings.gUserDefault && !user.isEmpty())
        return french ? QStringLiteral("Carnet d'adresses personnel de ") + user
                      : user + QStringLiteral("'s personal bookmarks");
    return french ? QStringLiteral("Carnet d'adresses personnel")
                  : QStringLiteral("Personal bookmarks");
}

void frmUmrShortCut::FillBookmarkDocumentList()
{
    // The main row is made only in an empty list, so it is the first one; cmdMultipleDocClick
    // counts on that. Rows already there are kept with their settings, and the loops below only
    // add to them.
    if (DocumentList->topLevelItemCount() == 0) {
        QTreeWidgetItem *main =
            AddDocumentRow(*DocumentList,
                           App().gLangue == 1 ? QStringLiteral("Document Principal")
                                              : QStringLiteral("Main Document"),
                           GetPersonalBookmarksTitle());
        main->setData(0, UrlRowTagRole, QStringLiteral("Main"));
    }
    // a keyword is looked for among the keyword rows only: one that reads like the main row's
    // text still gets its page
    QSet<QString> rows;
    for (int i = 0; i < DocumentList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = DocumentList->topLevelItem(i);
        if (!IsMainRow(*row))
            rows.insert(row->text(0).toLower());
    }
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *url = ShortCutList->topLevelItem(i);
        const QString keyword = url->text(2);
        // Case is ignored: marked bookmarks with "News" and "news" give a single row, named after
        // the one met first. cmdMultipleDocClick groups the bookmarks the same way, so the two
        // must change together.
        if (keyword.isEmpty() || url->text(3) != u"X" || rows.contains(keyword.toLower()))
            continue;
        rows.insert(keyword.toLower());
        AddDocumentRow(*DocumentList, keyword, keyword);
    }
}

void frmUmrShortCut::SetCmdOk()
{
    bool complete = true;
    for (int i = 0; i < DocumentList->topLevelItemCount() && complete; ++i) {
        const QTreeWidgetItem *row = DocumentList->topLevelItem(i);
        complete = !row->text(1).isEmpty() && !row->text(2).isEmpty();
    }
    cmdMultipleDoc->setEnabled(complete);
}

void frmUmrShortCut::EnableSingleDocButtons()
{
    cmdSingleDoc[0]->setEnabled(true);
    cmdSingleDoc[1]->setEnabled(true);
}

// With no bookmark marked, which includes an empty ShortCutList, the rows go and the three build
// buttons are disabled. As long as one mark is left, the rows and their settings stay; the
// single-page keyword list is dropped in either case.
void frmUmrShortCut::ResetBookmarkDocumentList()
{
    FreeSingleListCollection();
    bool marked = false;
    for (int i = 0; i < ShortCutList->topLevelItemCount() && !marked; ++i)
        marked = ShortCutList->topLevelItem(i)->text(3) == u"X";
    const bool empty = ShortCutList->topLevelItemCount() == 0;
    if ((empty && DocumentList->topLevelItemCount() > 0) || !marked) {
        DocumentList->clear();
        cmdSingleDoc[0]->setEnabled(false);
        cmdSingleDoc[1]->setEnabled(false);
        cmdMultipleDoc->setEnabled(false);
    }
}

// A path already set wins, then the folder box outside a project, then the user is asked. False
// means that no folder was given and the caller must stop. The path stays until
// cmdMultipleDocClick clears it at its end, so the property dialogs and the build use the same
// folder.
bool frmUmrShortCut::EnsureBookmarkPath()
{
    if (!urlBookmarkPath.isEmpty())
        return true;
    const CurrentProject &project = App().project;
    if (!project.gProjectOpen && !CFolder->text().isEmpty()) {
        urlBookmarkPath = CFolder->text();
        return true;
    }
    // in a project the pages go into its folder or one of its subfolders; without a folder in
    // the box there is nowhere to write them until one is chosen
    const QString title =
        App().gLangue == 1
            ? QStringLiteral("Sélectionnez le dossier dans lequel seront créés les documents.")
            : QStringLiteral("Select the destination folder for the documents to be created.");
    const QString root =
        project.gProjectOpen ? StripTrailingBackslash(project.gProjectLocalFolder) : QString();
    const QString folder = Folders().BrowseForFolderFrom(this, root, urlBookmarkPath, title);
    if (folder.trimmed().isEmpty())
        return false;
    urlBookmarkPath = folder;
    return true;
}

void frmUmrShortCut::cmdSetClick()
{
    HourglassPointer hourglass;
    if (!EnsureBookmarkPath())
        return;
    QTreeWidgetItem *row = DocumentList->currentItem();
    // The current item of a tree can be unselected, so both are tested before a row is edited.
    if (!row || !row->isSelected())
        return;
    {
        frmUmrDocProperty dialog(*this);
        dialog.SingleDoc = false;
        dialog.hFilePath = urlBookmarkPath;
        dialog.setWindowTitle(row->text(0));
        dialog.CTitle->setText(row->text(1));
        if (!row->text(2).isEmpty())
            dialog.CFileName->setText(Utility().BaseName(row->text(2)));
        PagePropertiesBlock &block = *dialog.Block;
        block.CBackGround->setText(row->text(3));
        block.CWaterMark->setChecked(row->text(4) == u"Yes" || row->text(4) == u"Oui");
        const PagePropertiesBlock::Colour colours[] = {
            PagePropertiesBlock::BackColor, PagePropertiesBlock::TextColor,
            PagePropertiesBlock::LinkColor, PagePropertiesBlock::VisitedLinkColor,
            PagePropertiesBlock::ActiveLinkColor};
        // The array follows the column order set by AddDocumentRow: i = 3 takes column 8 and puts
        // it in VisitedLinkColor.
        for (int i = 0; i < 5; ++i)
            block.SetColourText(colours[i], row->text(5 + i));
        dialog.exec();
    }
    // Comes after exec has returned, so the button reflects the rows as the dialog left them.
    SetCmdOk();
}

void frmUmrShortCut::cmdChangeFolderClick()
{
    const QString title = App().gLangue == 1 ? QStringLiteral("Sélectionnez un dossier")
                                             : QStringLiteral("Select a folder");
    const QString answer = CFolder->text().isEmpty()
                               ? Folders().BrowseForFolder(this, title)
                               : Folders().BrowseForFolderFrom(this, {}, CFolder->text(), title);
    // A blank answer leaves the box as it was.
    if (!answer.trimmed().isEmpty())
        CFolder->setText(StripTrailingBackslash(answer));
}

} // namespace tav
