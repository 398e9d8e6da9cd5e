/*
 * Lets the user pick keywords and turns the choice into marks on the URL manager's bookmark rows,
 * and also holds the manager's own handlers for its Select menu. cmdSelectClick sets which menu
 * entries are usable; the entries then lead to SelectAllUrls or, through the picker, to
 * SelectUrlsByKeyword. Marks go straight into the manager's ShortCutList, where "X" in column 3
 * means marked, so the dialog hands back no list of keywords. Both handlers finish with
 * ShortCutListClick, since a changed mark raises no selection signal.
 */
#include "urlmanager/frmUmrSelectKeyword.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace tav {

frmUmrSelectKeyword::frmUmrSelectKeyword(frmUmrShortCut &manager)
    : QDialog(&manager), KeywordList(new QTreeWidget(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this)), m_manager(manager)
{
    const bool french = App().gLangue == 1;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(french ? QStringLiteral("Sélectionnez le(s) mot(s)-clé")
                          : QStringLiteral("Select Keyword(s)"));
    KeywordList->setObjectName(QStringLiteral("KeywordList"));
    KeywordList->setHeaderHidden(true);
    KeywordList->setRootIsDecorated(false);
    KeywordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdOk->setText(QStringLiteral("&Ok"));
    cmdCancel->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    // Nothing is selected yet; the itemSelectionChanged handler below turns OK on and off from
    // here.
    cmdOk->setEnabled(false);
    auto *layout = new QGridLayout(this);
    layout->addWidget(KeywordList, 0, 0, 3, 1);
    layout->addWidget(cmdOk, 0, 1);
    layout->addWidget(cmdCancel, 1, 1);
    FillKeywordRows(*KeywordList, UrlManagerImage(QStringLiteral("Close")));
    Utility().ApplyFont(*this, App().settings.gFontName);
    new DefaultPointerWhileShown(*this);
    KeywordList->installEventFilter(this);
    connect(KeywordList, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdOk->setEnabled(!KeywordList->selectedItems().isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOkClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Enter in the list acts as OK, but only while something is selected; otherwise the key goes on to
// the base class.
bool frmUmrSelectKeyword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == KeywordList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdOk->isEnabled()) {
            cmdOkClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Compares each selected keyword with column 2 of each bookmark row, trimmed and without regard to
// case, so " News" matches "news". Rows that match nothing are left as they are, so marks made
// earlier are kept.
void frmUmrSelectKeyword::cmdOkClick()
{
    HourglassPointer hourglass;
    QTreeWidget &urls = *m_manager.ShortCutList;
    for (const QTreeWidgetItem *keyword : KeywordList->selectedItems()) {
        const QString wanted = keyword->text(0).trimmed();
        for (int i = 0; i < urls.topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = urls.topLevelItem(i);
            if (row->text(2).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
                m_manager.MarkRow(*row, true);
                m_manager.EnableSingleDocButtons();
                m_manager.SetCmdOk();
            }
        }
    }
    accept();
}

void frmUmrShortCut::cmdSelectClick()
{
    // One marked row is enough, so the scan stops there; it decides both whether Deselect is
    // offered and which entry is the default.
    bool marked = false;
    for (int i = 0; i < ShortCutList->topLevelItemCount() && !marked; ++i)
        marked = ShortCutList->topLevelItem(i)->text(3) == u"X";
    mnuSelectItem[0]->setEnabled(true);
    mnuSelectItem[1]->setEnabled(KeywordList->topLevelItemCount() > 0);
    mnuSelectItem[2]->setEnabled(marked);
    mnuSelect->setDefaultAction(marked ? mnuSelectItem[2] : mnuSelectItem[0]);
}

void frmUmrShortCut::SelectAllUrls(bool marked)
{
    HourglassPointer hourglass;
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ShortCutList->topLevelItem(i);
        // only a bookmark with a site name can go on a bookmark page
        if (!marked || !row->text(1).isEmpty())
            MarkRow(*row, marked);
    }
    if (marked) {
        FillBookmarkDocumentList();
        EnableSingleDocButtons();
        SetCmdOk();
    } else {
        // With no marks left there is nothing to build a page from, so the document rows and the
        // three build buttons go too.
        DocumentList->clear();
        for (QPushButton *b : {cmdSingleDoc[0], cmdSingleDoc[1], cmdMultipleDoc})
            b->setEnabled(false);
    }
    ShortCutListClick();
}

void frmUmrShortCut::SelectUrlsByKeyword()
{
    {
        // The inner scope destroys the picker before the lists are refreshed. The result of exec()
        // is not looked at, so the refresh runs after Cancel as well.
        frmUmrSelectKeyword picker(*this);
        picker.exec();
    }
    FillBookmarkDocumentList();
    SetCmdOk();
    ShortCutListClick();
}

} // namespace tav
