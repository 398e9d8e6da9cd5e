/*
 * Makes a site's robots.txt from folders ticked in a dialog. MakeRobotFile reads the existing file
 * back into a folder list, ticks the matching rows, and on OK builds new text from the ticked rows
 * and writes it in one atomic step. RobotsFileText and ExcludedFoldersOf are the two directions of
 * the same format, so a change in how folders are written has to be matched in how they are read.
 * Cancelling and refusing to replace the file both return false without raising an error.
 */
#include "projects/RobotsWriter.h"

#include "core/ApplicationTitle.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace tav {

namespace {

const QString kRobotsFileName = QStringLiteral("robots.txt");

// The folder as a robots file names it: "/" around it, encoded.
QString RobotsPath(const QString &folder)
{
    return u'/' + AddressPath(folder) + u'/';
}

} // namespace

QByteArray RobotsFileText(const QString &siteAddress, const QStringList &excludedFolders)
{
    QByteArray text;
    const QString address = siteAddress.trimmed();
    if (!address.isEmpty() && address != QStringLiteral("http://"))
        text += "# robots.txt for " + QUrl(SiteAddress(address)).toEncoded() + '\n';
    text += "User-agent: *\n";
    if (excludedFolders.isEmpty())
        text += "Disallow:\n";
    // With "img" and "old" excluded, the group ends in "Disallow: /img/" and "Disallow: /old/". An
    // empty list skips this loop, having written its bare Disallow above.
    for (const QString &folder : excludedFolders)
        text += "Disallow: " + RobotsPath(folder).toLatin1() + '\n';
    return text;
}

QStringList ExcludedFoldersOf(const QByteArray &robotsText)
{
    QStringList folders;
    // everyRobot tells whether the current group names "*"; groupRules tells whether a rule has
    // been seen since the last agent line.
    bool everyRobot = false, groupRules = false;
    const QString text = QString::fromUtf8(robotsText);
    // "\r\n" stands first in the pattern so that it counts as one line end, not two.
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // Without a "#", indexOf gives -1, and left(-1) returns the whole line.
        line = line.left(line.indexOf(u'#')).trimmed();
        const int colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString field = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        if (field == QStringLiteral("user-agent")) {
            // agents named one after the other share the rules that follow them
            if (groupRules)
                everyRobot = false;
            groupRules = false;
            everyRobot = everyRobot || value == QStringLiteral("*");
        } else {
            groupRules = true;
            // Only whole folders are taken: "/a%20b/" gives "a b", while "/" is too short and
            // "/page.htm" has no closing slash, so neither can match a row of the dialog.
            if (everyRobot && field == QStringLiteral("disallow") && value.size() > 1 &&
                value.startsWith(u'/') && value.endsWith(u'/'))
                folders << QUrl::fromPercentEncoding(value.mid(1, value.size() - 2).toUtf8());
        }
    }
    return folders;
}

frmRobotsFile::frmRobotsFile(int language, QWidget *parent)
    : QDialog(parent), lblFolders(new QLabel(this)), FolderList(new QListWidget(this)),
      lblFile(new QLabel(this)), cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    NameControls({{this, "frmRobotsFile"},
                  {lblFolders, "lblFolders"},
                  {FolderList, "FolderList"},
                  {lblFile, "lblFile"},
                  {cmdOk, "cmdOk"},
                  {cmdCancel, "cmdCancel"}});
    // Captions follow the language handed to the dialog, which the writer takes from its own
    // Language property.
    const auto text = [language](QStringView entry) { return Texts().TextIn(entry, language); };
    setWindowTitle(text(u"PubRobotsCaption"));
    lblFolders->setText(text(u"PubRobotsFolders"));
    lblFolders->setBuddy(FolderList);
    lblFolders->setWordWrap(true);
    cmdOk->setText(text(u"PubOk"));
    cmdCancel->setText(text(u"PubCancel"));
    cmdOk->setDefault(true);
    lblFile->setWordWrap(true);
    FolderList->setAccessibleName(lblFolders->text().remove(u'&'));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFolders);
    layout->addWidget(FolderList, 1);
    layout->addWidget(lblFile);
    AddDialogButtons(*layout, {cmdOk, cmdCancel});
    resize(420, 360);

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // HitOk is what MakeRobotFile tests after exec. Cancel, Escape and the close box leave it
        // false.
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList frmRobotsFile::ExcludedFolders() const
{
    QStringList folders;
    for (int row = 0; row < FolderList->count(); ++row) {
        const QListWidgetItem *item = FolderList->item(row);
        if (item->checkState() == Qt::Checked)
            folders << item->data(Qt::UserRole).toString();
    }
    return folders;
}

bool RobotsWriter::MakeRobotFile()
{
    ClearError();
    const QString site = SiteFolder(BasePath);
    if (site.isEmpty())
        return false;
    const QString path = site + kRobotsFileName;
    QStringList excluded;
    QFile existing(path);
    // A missing or unreadable file is no error here: the list stays empty and no row starts
    // ticked.
    if (existing.open(QIODevice::ReadOnly))
        excluded = ExcludedFoldersOf(existing.readAll());
    // The handle is released before the write below, since Windows may refuse to replace a file
    // that is still open.
    existing.close();

    frmRobotsFile dialog(Language(), OwnerWindow());
    PrepareDialog(dialog);
    dialog.lblFile->setText(Text(u"PubRobotsFile", {QDir::toNativeSeparators(path)}));
    for (const QString &folder : SiteFolders(site)) {
        auto *item = new QListWidgetItem(u'/' + folder + u'/', dialog.FolderList);
        item->setData(Qt::UserRole, folder);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The comparison is exact and case-sensitive. A folder named in the old file but absent
        // from the site gets no row, so it is not in the new text.
        item->setCheckState(excluded.contains(folder) ? Qt::Checked : Qt::Unchecked);
    }
    if (dialog.FolderList->count() > 0)
        dialog.FolderList->setCurrentRow(0);
    dialog.exec();
    if (!dialog.HitOk)
        return false;
    // The question comes after OK, and any answer but Yes leaves the old file as it was.
    if (QFileInfo::exists(path) &&
        ShowMessage(path + QStringLiteral(".\n") + Text(u"PubReplaceFile"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    QString reason;
    // The text is built with "\n" and gets the line ends of SaveFormat just before it is written.
    if (!WriteFileAtomically(
            path, WithLineBreaks(RobotsFileText(HttpRoot, dialog.ExcludedFolders()), SaveFormat),
            reason)) {
        Raise(PathFileAccessError, Text(u"PubCannotWrite", {path, reason}));
        return false;
    }
    return true;
}

} // namespace tav
