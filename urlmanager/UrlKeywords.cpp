/*
 * Keeps the URL manager's keyword list and the keywords carried by its bookmarks in step. A
 * keyword added, renamed or removed is saved with the whole list at once. A rename or removal then
 * goes through the bookmark list and the recycle bin, where column 2 holds the keyword, and the
 * rows found there are rewritten in memory and their list marked as changed. Two handlers follow
 * the edit boxes and decide which buttons can be pressed.
 */
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tav {

namespace {

// Keywords are one and the same whatever their case and surrounding blanks.
bool SameKeyword(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString RowTag(const QTreeWidgetItem &row)
{
    return row.data(0, UrlRowTagRole).toString();
}

} // namespace

bool frmUmrShortCut::KeywordListed(const QString &keyword) const
{
    for (int i = 0; i < KeywordList->topLevelItemCount(); ++i) {
        if (SameKeyword(RowTag(*KeywordList->topLevelItem(i)), keyword))
            return true;
    }
    return false;
}

// The text is compared exactly with the selected row's tag: the same text can be removed, a
// different one can replace it. Case counts here, so typing "News" over "news" enables the change,
// and cmdChangeClick accepts it because its search for duplicates leaves out the row itself.
void frmUmrShortCut::CKeyChange()
{
    const QList<QTreeWidgetItem *> selected = KeywordList->selectedItems();
    const QString text = CKey->text();
    const bool row = !selected.isEmpty() && !text.isEmpty();
    cmdRemove->setEnabled(row && text == RowTag(*selected.first()));
    cmdChange->setEnabled(row && text != RowTag(*selected.first()));
}

// Blanks alone enable the button; cmdAddNewKeyClick trims them and then adds nothing.
void frmUmrShortCut::CKeyAddChange()
{
    cmdAddNewKey->setEnabled(
              !CKeyAdd->text().isEmpty() && KeywordList->topLevelItemCount() < MaxUrlManagerRows);
}

void frmUmrShortCut::SaveKeywordsWithWait()
{
    HourglassPointer hourglass;
    SaveKeywordList(*KeywordList);
}

void frmUmrShortCut::cmdAddNewKeyClick()
{
    const QString keyword = CKeyAdd->text().trimmed();
    if (!keyword.isEmpty() && !KeywordListed(keyword)) {
        auto *row = new QTreeWidgetItem(KeywordList);
        row->setText(0, keyword);
        // KeywordListed and CKeyChange read the tag, not the shown text, so both must be set
        // alike.
        row->setData(0, UrlRowTagRole, keyword);
        row->setIcon(0, UrlManagerImage(QStringLiteral("Close")));
        KeywordList->sortItems(0, Qt::AscendingOrder);
        SaveKeywordsWithWait();
    }
    CKeyAdd->clear();
    CKeyAdd->setFocus();
}

// The new keyword is read from CKey, so the box must hold it before the call.
void frmUmrShortCut::RenameKeywordInList(const QString &oldKeyword, QTreeWidget &list, int which)
{
    const QString keyword = CKey->text().trimmed();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list.topLevelItem(i);
        if (row->text(2).compare(oldKeyword, Qt::CaseInsensitive) != 0)
            continue;
        row->setText(2, keyword);
        (which == 0 ? myItemChanged : myRecycledChanged) = true;
    }
}

// The bookmarks themselves stay; they only lose their keyword.
void frmUmrShortCut::RemoveInList(const QString &KeyOldText, QTreeWidget &Ctl, int CtlTag)
{
    for (int i = 0; i < Ctl.topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = Ctl.topLevelItem(i);
        if (row->text(2).compare(KeyOldText, Qt::CaseInsensitive) != 0)
            continue;
        row->setText(2, QString());
        (CtlTag == 0 ? myItemChanged : myRecycledChanged) = true;
    }
}

void frmUmrShortCut::cmdChangeClick()
{
    const QList<QTreeWidgetItem *> selected = KeywordList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.first();
    // Taken before the tag is overwritten, because the bookmarks are still to be found by the old
    // keyword.
    const QString oldKeyword = RowTag(*row);
    const QString keyword = CKey->text().trimmed();
    // another row with the new name would make two of the same keyword
    for (int i = 0; i < KeywordList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *other = KeywordList->topLevelItem(i);
        if (other != row && SameKeyword(RowTag(*other), keyword)) {
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerKeywordExists"),
                                  vbExclamation);
            return;
        }
    }
    HourglassPointer hourglass;
    row->setText(0, keyword);
    row->setData(0, UrlRowTagRole, keyword);
    {
        // Putting the trimmed text back raises no change signal; both buttons are set directly at
        // the end.
        const QSignalBlocker quiet(CKey);
        CKey->setText(keyword);
    }
    KeywordList->sortItems(0, Qt::AscendingOrder);
    SaveKeywordsWithWait();
    RenameKeywordInList(oldKeyword, *ShortCutList, 0);
    RenameKeywordInList(oldKeyword, *RecycleBinList, 1);
    cmdChange->setEnabled(false);
    cmdRemove->setEnabled(true);
}

void frmUmrShortCut::cmdRemoveClick()
{
    const QList<QTreeWidgetItem *> selected = KeywordList->selectedItems();
    if (selected.isEmpty())
        return;
    if (Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerRemoveKeyword"),
                              vbYesNo | vbQuestion) != vbYes)
        return;
    QTreeWidgetItem *row = selected.first();
    // Copied before the row is deleted, since RemoveInList needs it afterwards.
    const QString keyword = row->text(0);
    const int p = KeywordList->indexOfTopLevelItem(row);
    {
        // the list would move its selection on by itself, without telling
        const QSignalBlocker quiet(KeywordList);
        delete row;
        KeywordList->clearSelection();
    }
    SaveKeywordsWithWait();
    CKey->clear();
    CKey->setEnabled(false);
    RemoveInList(keyword, *ShortCutList, 0);
    RemoveInList(keyword, *RecycleBinList, 1);
    // counted from 1, the removed row was at p + 1: the row now there is selected while another
    // row follows it, otherwise the one before
    const int count = KeywordList->topLevelItemCount();
    // With five rows and p = 1, four remain and 4 >= 3 selects index 1. With p = 3, 4 >= 5 fails
    // and index 2 is selected. With p = 0 and one row left nothing is selected, and CKeyChange
    // turns both buttons off.
    if (count >= p + 2)
        KeywordList->setCurrentItem(KeywordList->topLevelItem(p));
    else if (p > 0 && count > 0)
        KeywordList->setCurrentItem(KeywordList->topLevelItem(p - 1));
    else
        CKeyChange();
    // One row fewer may bring the list back under its limit, so adding may be possible again.
    CKeyAddChange();
}

} // namespace tav
