/*
 * Finds a bookmark by its URL, opens the selected one, and sets or removes its mark for export.
 * The find dialog only collects the text; cmdFindUrlClick hands it to FindUrlRow and selects the
 * hit. cmdGoClick sorts the URL into an address, which goes to the desktop at once, or a local
 * path, which must exist, be no program and be confirmed by the user. The mark is the "X" that
 * MarkRow writes into column 3.
 */
#include "urlmanager/frmUmrShortCutFind.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace tav {

QTreeWidgetItem *FindUrlRow(const QTreeWidget &list, const QString &text, bool wholeWord)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list.topLevelItem(i);
        const QString url = row->text(0);
        if (wholeWord ? url.compare(text, Qt::CaseInsensitive) == 0
                      : url.startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return nullptr;
}

frmUmrShortCutFind::frmUmrShortCutFind(QWidget *owner)
    : QDialog(owner), CResource(new QComboBox(this)), CUrl(new QLineEdit(this)),
      CWhole(new QCheckBox(this)), cmdFind(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    const bool french = App().gLangue == 1;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(5760 / 15, 1830 / 15);
    setWindowTitle(french ? QStringLiteral("Rechercher") : QStringLiteral("Find"));
    CWhole->setText(french ? QStringLiteral("&Mot Entier") : QStringLiteral("&Whole Word"));
    cmdFind->setText(french ? QStringLiteral("&Chercher") : QStringLiteral("&Find"));
    cmdCancel->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    CWhole->setChecked(true);
    CWhole->setEnabled(false);
    cmdFind->setEnabled(false);
    cmdFind->setDefault(true);
    UZRfc rfc;
    connect(&rfc, &UZRfc::NextProtocol, this, [this](const QString &p) { CResource->addItem(p); });
    rfc.ListProtocols();
    // With no entry chosen currentText is empty, so a URL typed whole, prefix included, is
    // searched for as it stands.
    CResource->setCurrentIndex(-1);

    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("&Url: "), this);
    label->setBuddy(CUrl);
    layout->addWidget(label, 0, 0);
    layout->addWidget(CResource, 0, 1);
    layout->addWidget(CUrl, 0, 2);
    layout->addWidget(CWhole, 1, 1, 1, 2);
    layout->addWidget(cmdFind, 0, 3);
    layout->addWidget(cmdCancel, 1, 3);
    Utility().ApplyFont(*this, App().settings.gFontName);
    new DefaultPointerWhileShown(*this);

    connect(CUrl, &QLineEdit::textChanged, this, [this] {
        CWhole->setEnabled(!CUrl->text().isEmpty());
        cmdFind->setEnabled(!CUrl->text().isEmpty());
    });
    connect(cmdFind, &QPushButton::clicked, this, [this] { accept(); });
    // Cancel, Escape and the frame search nothing
    connect(this, &QDialog::rejected, CUrl, &QLineEdit::clear);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// An empty address box stands for a cancelled dialog, because the rejected signal clears it. A
// chosen prefix alone therefore searches nothing.
QString frmUmrShortCutFind::SearchText() const
{
    if (CUrl->text().isEmpty())
        return {};
    return CResource->currentText().trimmed() + CUrl->text().trimmed();
}

void frmUmrShortCut::cmdFindUrlClick()
{
    QString text;
    bool whole = true;
    {
        // The result of exec is not needed, as SearchText is empty after a cancel. The block
        // destroys the dialog before the list or the message takes over.
        frmUmrShortCutFind dialog(this);
        dialog.exec();
        text = dialog.SearchText();
        whole = dialog.CWhole->isChecked();
    }
    if (text.isEmpty())
        return;
    if (QTreeWidgetItem *row = FindUrlRow(*ShortCutList, text, whole)) {
        ShortCutList->scrollToItem(row);
        // This also selects the row, so it has to come before ShortCutListClick, which follows the
        // selection.
        ShortCutList->setCurrentItem(row);
        ShortCutListClick();
        ShortCutList->setFocus();
    } else {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerNoUrlFound"),
                              vbExclamation);
    }
}

namespace {

// The scheme of an address ("telnet", "callto"), empty for a path. A single letter before the
// colon is a drive, not a scheme.
QString SchemeOf(const QString &url)
{
    const auto asciiLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    // Below 2 covers three cases: no colon (-1), a colon in front (0) and a drive such as "C:\a"
    // (1).
    const qsizetype colon = url.indexOf(u':');
    if (colon < 2 || !asciiLetter(url[0]))
        return {};
    // Another character before the colon marks a path: "docs/a:b" has no scheme, while "News:x"
    // gives "news".
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = url[i];
        if (!asciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    // In lower case because cmdGoClick compares the result with "file" exactly.
    return url.left(colon).toLower();
}

// The local path of a file URL; "localhost" names this computer as no host does.
QString LocalPathOf(const QString &url)
{
    QUrl file(url, QUrl::TolerantMode);
    if (file.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
        file.setHost(QString());
    return file.toLocalFile();
}

// text is the key of the message, and url is the argument put into it.
void ReportGoToFailure(const QString &url, const char16_t *text)
{
    Utility().ShowMessage(ApplicationTitle(), Texts().Text(text, {url}), vbExclamation);
}

} // namespace

// At most one of address and path gets filled. An empty path leads to the desktop call; a path
// that is set has to pass the checks on local files.
void frmUmrShortCut::cmdGoClick()
{
    const QList<QTreeWidgetItem *> selected = ShortCutList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString url = selected.first()->text(0).trimmed();
    const QString scheme = SchemeOf(url);
    QUrl address;
    QString path;
    if (!scheme.isEmpty() && scheme != u"file") {
        // every other scheme is the desktop's to open with the application it has for it
        address = QUrl(url, QUrl::TolerantMode);
    } else if (!scheme.isEmpty()) {
        path = LocalPathOf(url);
    } else if (QFileInfo(QDir::root(), url).exists()) {
        // The test resolves a relative name from the root directory, not the working directory,
        // and the QFileInfo made from path below must do the same to reach the same file.
        path = url;
    } else {
        // "www.example.org": an address written without its scheme
        const QUrl guess = QUrl::fromUserInput(url);
        // An absolute path that does not exist ends up here as a local file, so it is reported as
        // missing and not tried as an address.
        if (guess.isLocalFile())
            path = guess.toLocalFile();
        else
            address = guess;
    }
    if (path.isEmpty()) {
        // address is still invalid when a file URL yielded no path; that is reported like a
        // refusal by the desktop.
        if (!address.isValid() || !Shell().OpenUrl(address))
            ReportGoToFailure(url, u"UrlManagerOpenFailed");
        return;
    }
    // a local file is opened only when the user says so, and never a program
    const QFileInfo file(QDir::root(), path);
    if (!file.exists()) {
        ReportGoToFailure(file.absoluteFilePath(), u"UrlManagerFileMissing");
        return;
    }
    // Tested before the question, so that no Yes can open a program. Folders pass, as only files
    // are tested.
    if (file.isFile() && (IsProgramFile(file.absoluteFilePath()) ||
                          file.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0)) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerNoProgram", {url}),
                              vbExclamation);
        return;
    }
    if (Utility().ShowMessage(ApplicationTitle(),
                              Texts().Text(u"UrlManagerOpenLocal", {file.absoluteFilePath()}),
                              vbYesNo | vbQuestion) != vbYes)
        return;
    if (!Shell().OpenUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        ReportGoToFailure(file.absoluteFilePath(), u"UrlManagerOpenFailed");
}

void frmUmrShortCut::CSelectedClick()
{
    const QList<QTreeWidgetItem *> selected = ShortCutList->selectedItems();
    if (selected.isEmpty())
        return;
    // The mark is written first, since the calls below go by the marks now in the list.
    MarkRow(*selected.first(), CSelected->isChecked());
    if (CSelected->isChecked())
        EnableSingleDocButtons();
    else
        ResetBookmarkDocumentList();
    ShortCutListClick();
}

// Column 3 holds the mark itself; the colour only shows it. The edit dialog also calls this to
// unmark a bookmark whose site name was emptied.
void frmUmrShortCut::MarkRow(QTreeWidgetItem &row, bool marked)
{
    row.setText(3, marked ? QStringLiteral("X") : QString());
    // a marked bookmark is drawn dimmed
    const QBrush brush = marked ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
    for (int c = 0; c < row.columnCount(); ++c)
        row.setForeground(c, brush);
}

} // namespace tav
