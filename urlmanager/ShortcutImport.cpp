/*
 * Lets the user gather shortcut files in a waiting list and turn them into bookmarks. cmdInClick
 * copies the selected files into UrlList and keeps the path in the row, cmdOutClick takes a row
 * out again, and cmdImportClick reads the address inside each file, adds the new ones to
 * ShortCutList and empties UrlList. The button states follow from whether the two lists have rows.
 */
#include "core/HourglassPointer.h"
#include "documents/FolderBrowserPane.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

namespace tav {

void frmUmrShortCut::cmdInClick()
{
    QSet<QString> chosen;
    for (int i = 0; i < UrlList->topLevelItemCount(); ++i)
        chosen.insert(UrlList->topLevelItem(i)->data(0, UrlRowTagRole).toString());
    for (int i = 0; i < FileList->count(); ++i) {
        const QListWidgetItem *file = FileList->item(i);
        const QString path = FolderBrowserPane::RowPath(*file);
        if (!file->isSelected() || chosen.contains(path))
            continue;
        chosen.insert(path);
        auto *row = new QTreeWidgetItem(UrlList);
        row->setText(0, file->text());
        row->setData(0, UrlRowTagRole, path);
        row->setIcon(0, UrlManagerImage(QStringLiteral("Http")));
    }
    cmdImport->setEnabled(UrlList->topLevelItemCount() > 0);
}

void frmUmrShortCut::cmdOutClick()
{
    const QList<QTreeWidgetItem *> selected = UrlList->selectedItems();
    if (!selected.isEmpty()) {
        // Deleting the selected row changes the selection; blocking the signals of UrlList keeps
        // its handlers from running in the middle of the removal.
        const QSignalBlocker quiet(UrlList);
        delete selected.first();
    }
    const bool rows = UrlList->topLevelItemCount() > 0;
    cmdImport->setEnabled(rows);
    cmdOut->setEnabled(rows);
}

void frmUmrShortCut::cmdImportClick()
{
    HourglassPointer hourglass;
    // the bookmarks' addresses, a URL being the same in any case
    QSet<QString> known;
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i)
        known.insert(ShortCutList->topLevelItem(i)->text(0).toLower());
    for (int i = 0; i < UrlList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = UrlList->topLevelItem(i);
        const QString url =
            ReadProfileString(QStringLiteral("Url"), QStringLiteral("InternetShortcut"),
                              row->data(0, UrlRowTagRole).toString());
        if (url.isEmpty() || known.contains(url.toLower()))
            continue;
        // Tested after the duplicate check, so a full list gives the message only when a new
        // address is waiting. The files after it are not read, and the clearing below drops them
        // from UrlList too.
        if (ShortCutList->topLevelItemCount() >= MaxUrlManagerRows) {
            ShowAddLimitMessage();
            break;
        }
        known.insert(url.toLower());
        AddUrlListItem(url, *ShortCutList, row->text(0));
        myItemChanged = true;
    }
    UrlList->clear();
    cmdImport->setEnabled(false);
    cmdOut->setEnabled(false);
    const bool urls = ShortCutList->topLevelItemCount() > 0;
    CCreate->setEnabled(urls);
    cmdSelect->setEnabled(urls);
    RefreshCountsCaption();
}

} // namespace tav
