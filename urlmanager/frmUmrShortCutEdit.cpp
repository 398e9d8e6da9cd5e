/*
 * Asks for a bookmark's scheme prefix, address, site name and keyword, and writes them into the
 * manager's ShortCutList as a new row or over the selected one. The manager's two commands open
 * the dialog; for an edit, cmdEditClick fills the boxes by way of SplitUrlPrefix, and cmdOkClick
 * joins prefix and address again. cmdOkClick refuses a URL that UrlListed finds in another row and
 * works straight on the manager's list, changed flag and marks. The prefix box must keep the order
 * of UZRfc::Protocols(), as the index from the split selects its entry.
 */
#include "urlmanager/frmUmrShortCutEdit.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tav {

namespace {

// The prefix list's entries in the order they are tried: a longer prefix before one it
// begins with ("file://localhost/" before "file://").
constexpr int kTryOrder[] = {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

} // namespace

UrlPrefixSplit SplitUrlPrefix(const QString &url)
{
    const QStringList &prefixes = UZRfc::Protocols();
    for (int entry : kTryOrder) {
        if (url.startsWith(prefixes[entry], Qt::CaseInsensitive))
            return {entry, url.mid(prefixes[entry].size())};
    }
    return {0, url};
}

// Rows are told apart by pointer. An edit passes its own row, which would otherwise clash with its
// old URL; a null skipRow leaves no row out.
bool UrlListed(const QTreeWidget &list, const QString &url, const QTreeWidgetItem *skipRow)
{
    const QString wanted = url.trimmed();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list.topLevelItem(i);
        if (row != skipRow && row->text(0).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

frmUmrShortCutEdit::frmUmrShortCutEdit(frmUmrShortCut &manager, int typeEdit)
    : QDialog(&manager), TypeEdit(typeEdit), CResource(new QComboBox(this)),
      CUrl(new QLineEdit(this)), CSite(new QLineEdit(this)), CKey(new QComboBox(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), Picture(new QLabel(this)),
      m_manager(manager)
{
    const bool french = App().gLangue == 1;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The divisions give a window 409 wide and 170 high.
    setFixedSize(6135 / 15, 2550 / 15);
    CResource->setObjectName(QStringLiteral("CResource"));
    CUrl->setObjectName(QStringLiteral("CUrl"));
    CSite->setObjectName(QStringLiteral("CSite"));
    CKey->setObjectName(QStringLiteral("CKey"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->setText(QStringLiteral("&Ok"));
    cmdCancel->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    UZRfc rfc;
    // The entries arrive through the signal, so the connection has to stand before ListProtocols
    // runs; it ends with the local rfc.
    connect(&rfc, &UZRfc::NextProtocol, this, [this](const QString &p) { CResource->addItem(p); });
    rfc.ListProtocols();
    FillKeywordBox(*CKey);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Picture, 0, 0, 3, 1, Qt::AlignTop);
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    layout->addWidget(label(QStringLiteral("&Url: "), CUrl), 0, 1);
    layout->addWidget(CResource, 0, 2);
    layout->addWidget(CUrl, 0, 3);
    layout->addWidget(label(QStringLiteral("&Site: "), CSite), 1, 1);
    layout->addWidget(CSite, 1, 2, 1, 2);
    layout->addWidget(
        label(french ? QStringLiteral("&Mot-Clé: ") : QStringLiteral("&Keyword: "), CKey), 2, 1);
    layout->addWidget(CKey, 2, 2, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 4, 3, 1);
    Utility().ApplyFont(*this, App().settings.gFontName);
    new DefaultPointerWhileShown(*this);

    // the address is what one types first
    CUrl->setFocus();
    // Connected before cmdEditClick fills the box, so that its setText already enables OK.
    connect(CUrl, &QLineEdit::textChanged, this,
            [this] { cmdOk->setEnabled(!CUrl->text().isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOkClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The checks come before the first change to the list, so a refused URL or a full list leaves the
// rows as they were.
void frmUmrShortCutEdit::cmdOkClick()
{
    const QString url = CResource->currentText().trimmed() + CUrl->text().trimmed();
    QTreeWidget &list = *m_manager.ShortCutList;
    const QList<QTreeWidgetItem *> selected = list.selectedItems();
    // Null when adding or when nothing is selected. In an edit it is the row to overwrite, and
    // skipping it below lets OK pass with the URL unchanged.
    QTreeWidgetItem *row = TypeEdit == 1 && !selected.isEmpty() ? selected.first() : nullptr;
    if (UrlListed(list, url, row)) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerUrlExists"),
                              vbExclamation);
        CUrl->setFocus();
        // An edit ends here with the row untouched; when adding, the dialog stays open with the
        // boxes as typed.
        if (TypeEdit == 1)
            reject();
        return;
    }
    const QString site = CSite->text().trimmed();
    const QString keyword = CKey->currentText().trimmed();
    if (TypeEdit == 0 && list.topLevelItemCount() >= MaxUrlManagerRows) {
        // one row more and the store could not read the list back at the next opening
        m_manager.ShowAddLimitMessage();
        CUrl->setFocus();
        return;
    }
    m_manager.myItemChanged = true;
    if (TypeEdit == 0) {
        AddUrlListItem(url, list, site, keyword);
        CResource->setCurrentIndex(0);
        CKey->setCurrentIndex(0);
        // Emptying the box also disables OK again through textChanged.
        CUrl->clear();
        CSite->clear();
        CUrl->setFocus();
        m_manager.RefreshCountsCaption();
        return;
    }
    if (!row)
        return reject();
    row->setText(0, url);
    row->setText(1, site);
    row->setText(2, keyword);
    // The key is kept in the row beside the icon made from it; both must change together when the
    // new URL has another scheme.
    const QString iconKey = UrlSchemeIconKey(GetUrlSchemeClass(url));
    row->setIcon(0, UrlManagerImage(iconKey));
    row->setData(0, UrlRowIconKeyRole, iconKey);
    if (site.isEmpty()) {
        // as the user's unticking would: the rows of the pages go with the last mark
        m_manager.MarkRow(*row, false);
        m_manager.ResetBookmarkDocumentList();
    }
    accept();
}

} // namespace tav

namespace tav {

// The row limit is tested here before the dialog opens and again at each OK, since one dialog can
// add many rows.
void frmUmrShortCut::cmdAddNewClick()
{
    const bool french = App().gLangue == 1;
    if (ShortCutList->topLevelItemCount() >= MaxUrlManagerRows) {
        ShowAddLimitMessage();
    } else {
        frmUmrShortCutEdit dialog(*this, 0);
        dialog.setWindowTitle(french ? QStringLiteral("Ajouter Nouvelle Url")
                                     : QStringLiteral("Add New Url"));
        const QIcon icon = UrlManagerImage(QStringLiteral("Http"));
        dialog.setWindowIcon(icon);
        dialog.Picture->setPixmap(icon.pixmap(32));
        dialog.exec();
    }
    // The dialog's result is not asked: adding ends with a rejection even after several bookmarks
    // went in, so the states are refreshed in any case.
    cmdSelect->setEnabled(ShortCutList->topLevelItemCount() > 0);
    cmdFindUrl->setEnabled(ShortCutList->topLevelItemCount() > 0);
    ShortCutListClick();
    ShortCutList->setFocus();
}

void frmUmrShortCut::cmdEditClick()
{
    const QList<QTreeWidgetItem *> selected = ShortCutList->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *row = selected.first();
    const bool french = App().gLangue == 1;
    frmUmrShortCutEdit dialog(*this, 1);
    dialog.setWindowTitle(french ? QStringLiteral("Editer Url") : QStringLiteral("Edit Url"));
    const QIcon icon = UrlManagerImage(UrlSchemeIconKey(GetUrlSchemeClass(row->text(0))));
    dialog.setWindowIcon(icon);
    dialog.Picture->setPixmap(icon.pixmap(32));
    const UrlPrefixSplit split = SplitUrlPrefix(row->text(0));
    // Prefix and rest go to separate boxes because OK joins them. A URL that is only a prefix has
    // an empty rest, and OK then stays disabled until something is typed.
    dialog.CResource->setCurrentIndex(split.entry);
    dialog.CUrl->setText(split.rest);
    dialog.CSite->setText(row->text(1));
    // a keyword no longer listed shows as none; the row keeps it unless OK says otherwise
    int keyEntry = 0;
    for (int i = 0; i < dialog.CKey->count(); ++i) {
        if (dialog.CKey->itemText(i).trimmed().compare(row->text(2).trimmed(),
                                                       Qt::CaseInsensitive) == 0) {
            keyEntry = i;
            break;
        }
    }
    dialog.CKey->setCurrentIndex(keyEntry);
    // A rejected edit has changed nothing in the row, so only an accepted one needs the states
    // refreshed.
    if (dialog.exec() == QDialog::Accepted)
        ShortCutListClick();
}

} // namespace tav
