/*
 * Asks for an FTP password and lets the user pick a remote file or a name to send to, both in
 * modal dialogs. The browser works on a client owned by its caller, and its ListFolder must be
 * called before the dialog is shown, since the constructor lists nothing. Activating a row or
 * pressing OK either walks into a folder, which rebuilds the list, or ends the dialog with HitOk
 * and FileName set. A failed listing while browsing closes the dialog with HitOk false and a copy
 * of the client's error.
 */
#include "projects/frmFtpDialogs.h"

#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// Both marks are stored on column 0. The ".." row carries kParentRole alone, so code that looks
// for folders by kFolderRole does not match it.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kParentRole = Qt::UserRole + 1;

QString T(QStringView entry)
{
    return Texts().Text(entry);
}

QPushButton *Button(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A name the server will take as one file of the listed folder.
bool IsOneComponent(const QString &name)
{
    // "." and ".." name folders, and either slash would lead out of the listed folder, so
    // "a/b.htm" is refused.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\'))
        return false;
    for (const QChar c : name) {
        // FTP commands are lines of text, so a line end inside a name would cut the command in
        // two.
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

// ---- Password -------------------------------------------------------------------------------

frmFtpPassword::frmFtpPassword(const QString &login, const QString &host, QWidget *parent)
    : QDialog(parent), lblPassword(new QLabel(this)), CPassword(new QLineEdit(this)),
      cmdOk(Button(this, "cmdOk")), cmdCancel(Button(this, "cmdCancel"))
{
    setObjectName(QStringLiteral("frmFtpPassword"));
    setWindowTitle(T(u"FtpPasswordCaption"));
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    lblPassword->setText(Texts().Text(u"FtpPasswordPrompt", {login, host}));
    lblPassword->setBuddy(CPassword);
    CPassword->setObjectName(QStringLiteral("CPassword"));
    CPassword->setEchoMode(QLineEdit::Password);
    // no copy out of the box, no input method that could keep what is typed
    CPassword->setContextMenuPolicy(Qt::NoContextMenu);
    CPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    CPassword->setAccessibleName(T(u"FtpPasswordCaption"));
    cmdOk->setText(T(u"FtpOkButton"));
    cmdOk->setDefault(true);
    cmdCancel->setText(T(u"FtpCancelButton"));
    setMinimumWidth(360); // the caption stays whole
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPassword);
    layout->addWidget(CPassword);
    auto *buttons = new QDialogButtonBox(this);
    // The box places the buttons in the platform's order. Their clicks are connected one by one
    // below, so its own accepted and rejected signals are not used.
    buttons->addButton(cmdOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Utility().ApplyFont(*this, Utility().UiFontName());
    new DefaultPointerWhileShown(*this);
}

frmFtpPassword::~frmFtpPassword()
{
    CPassword->clear();
}

std::optional<QString> AskFtpPassword(const QString &login, const QString &host, QWidget *parent)
{
    // An empty string means "go on without a password", while nullopt means the user gave up.
    // Callers have to test the optional, not the text.
    if (login.isEmpty())
        return QString();
    frmFtpPassword dialog(login, host, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The returned string is made before the dialog's destructor clears the field.
    return dialog.CPassword->text();
}

// ---- Browser --------------------------------------------------------------------------------

frmFtpBrowser::frmFtpBrowser(FtpClient &client, const QString &siteCaption, Mode mode,
                             QWidget *parent)
    : QDialog(parent), lblFolder(new QLabel(this)), FileList(new QTreeWidget(this)),
      lblFileName(new QLabel(this)), CFileName(new QLineEdit(this)), cmdOk(Button(this, "cmdOk")),
      cmdCancel(Button(this, "cmdCancel")), m_client(client), m_mode(mode)
{
    setObjectName(QStringLiteral("frmFtpBrowser"));
    setWindowTitle(T(u"FtpBrowserCaption") + QStringLiteral(" - ") + siteCaption);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setRootIsDecorated(false);
    FileList->setHeaderLabels({T(u"FtpColumnName"), T(u"FtpColumnSize"), T(u"FtpColumnModified")});
    FileList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FileList->setAccessibleName(T(u"FtpBrowserCaption"));
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setText(T(u"FtpFileNameLabel"));
    lblFileName->setBuddy(CFileName);
    CFileName->setObjectName(QStringLiteral("CFileName"));
    CFileName->setAccessibleName(lblFileName->text().remove(u'&'));
    cmdOk->setText(T(mode == Mode::Open ? u"FtpOpenButton" : u"FtpSendButton"));
    cmdOk->setDefault(true);
    cmdCancel->setText(T(u"FtpCancelButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFolder);
    layout->addWidget(FileList, 1);
    auto *name = new QFormLayout;
    name->addRow(lblFileName, CFileName);
    layout->addLayout(name);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    resize(560, 420);

    connect(FileList, &QTreeWidget::itemActivated, this, &frmFtpBrowser::ItemActivated);
    // Selecting a file only fills the name box; activating it may also end the dialog, depending
    // on the mode.
    connect(FileList, &QTreeWidget::itemSelectionChanged, this, &frmFtpBrowser::SelectionChanged);
    connect(cmdOk, &QPushButton::clicked, this, &frmFtpBrowser::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CFileName, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOk->setEnabled(!text.trimmed().isEmpty()); });
    // textChanged has not fired for the empty box yet, so the starting state has to be set by
    // hand.
    cmdOk->setEnabled(false);
    Utility().ApplyFont(*this, Utility().UiFontName());
    new DefaultPointerWhileShown(*this);
}

bool frmFtpBrowser::ListFolder(const QString &folder)
{
    QList<FtpEntry> entries;
    {
        HourglassPointer hourglass;
        // Nothing shown has changed at this point, so after a failure Folder and the rows still
        // describe the last folder listed. The error is copied because the caller reads it from
        // the dialog.
        if (!m_client.List(folder, entries)) {
            ErrorNumber = m_client.ErrorNumber();
            ErrorDescription = m_client.ErrorDescription();
            return false;
        }
    }
    Folder = folder;
    lblFolder->setText(T(u"FtpFolderLabel") + QStringLiteral(" /") + folder);
    // This deletes the rows, so an item pointer taken before ListFolder must not be used after it.
    FileList->clear();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    // The site's own folder has the empty path and gets no ".." row, which keeps the user from
    // going above it.
    if (!folder.isEmpty()) {
        auto *up = new QTreeWidgetItem(FileList, {QStringLiteral("..")});
        up->setIcon(0, folderIcon);
        up->setData(0, kParentRole, true);
    }
    // Folders come first, then names without regard to case: "b.htm", "Docs", "A.htm" become
    // "Docs", "A.htm", "b.htm". Names that differ only in case keep the order the server gave.
    std::stable_sort(entries.begin(), entries.end(), [](const FtpEntry &a, const FtpEntry &b) {
        if (a.folder != b.folder)
            return a.folder;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    const QLocale locale;
    for (const FtpEntry &entry : std::as_const(entries)) {
        auto *item = new QTreeWidgetItem(FileList);
        item->setText(0, entry.name);
        item->setIcon(0, entry.folder ? folderIcon : fileIcon);
        item->setData(0, kFolderRole, entry.folder);
        // A negative size leaves the column blank, while an empty file shows 0.
        if (!entry.folder && entry.size >= 0)
            item->setText(1, locale.toString(entry.size));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (entry.modified.isValid())
            item->setText(2, locale.toString(entry.modified.toLocalTime(), QLocale::ShortFormat));
    }
    // NoUpdate gives the keyboard a starting row without selecting it. A selection would run
    // SelectionChanged and could put the first file's name over one already typed.
    if (FileList->topLevelItemCount() > 0)
        FileList->setCurrentItem(FileList->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    FileList->setFocus();
    return true;
}

void frmFtpBrowser::EndWithError()
{
    // The caller tells this end from a plain cancel by ErrorNumber, which stays 0 when no listing
    // failed.
    HitOk = false;
    reject();
}

void frmFtpBrowser::ItemActivated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item->data(0, kParentRole).toBool()) {
        // From "a/b/c" the last slash is at 3 and the parent is "a/b". From "a" there is no slash,
        // so the parent is the empty path, the site's folder.
        const qsizetype slash = Folder.lastIndexOf(u'/');
        if (!ListFolder(slash < 0 ? QString() : Folder.left(slash)))
            EndWithError();
        return;
    }
    if (item->data(0, kFolderRole).toBool()) {
        // The new path is put together before the listing, which deletes item. At the site's
        // folder no slash is added, so paths never start with one.
        const QString into = Folder.isEmpty() ? item->text(0) : Folder + u'/' + item->text(0);
        if (!ListFolder(into))
            EndWithError();
        return;
    }
    // In Save mode activating a file does not end the dialog, so a double-click cannot start a
    // replacement.
    if (m_mode == Mode::Open) {
        CFileName->setText(item->text(0));
        Ok();
    }
}

void frmFtpBrowser::SelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = FileList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    // Folders leave the name box alone, so a name typed for sending survives a walk through the
    // tree.
    if (!item->data(0, kFolderRole).toBool() && !item->data(0, kParentRole).toBool())
        CFileName->setText(item->text(0));
}

void frmFtpBrowser::Ok()
{
    // The trimmed name is used from here on, so spaces around a typed name are not part of the
    // result.
    const QString name = CFileName->text().trimmed();
    if (!IsOneComponent(name)) {
        Utility().ShowMessage(ApplicationTitle(), T(u"FtpBadRemoteName"), vbExclamation);
        CFileName->setFocus();
        return;
    }
    if (m_mode == Mode::Open) {
        // a name that is a folder of the list walks into it
        for (int row = 0; row < FileList->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = FileList->topLevelItem(row);
            if (item->text(0) == name && item->data(0, kFolderRole).toBool()) {
                ItemActivated(item);
                // The rows have just been rebuilt, or the dialog has ended, so the loop cannot go
                // on.
                return;
            }
        }
    }
    if (m_mode == Mode::Save) {
        for (int row = 0; row < FileList->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = FileList->topLevelItem(row);
            // The match is case-sensitive: "Index.htm" typed beside a listed "index.htm" counts as
            // a new file and asks nothing.
            if (item->text(0) != name || item->data(0, kParentRole).toBool())
                continue;
            if (item->data(0, kFolderRole).toBool()) {
                ItemActivated(item);
                return;
            }
            const QString question = name + QStringLiteral(".\n") + T(u"FtpReplaceRemote");
            // Any answer but Yes returns to the open dialog, where another name can be given.
            if (Utility().ShowMessage(ApplicationTitle(), question, vbYesNo + vbQuestion) != vbYes)
                return;
        }
    }
    FileName = name;
    HitOk = true;
    accept();
}

} // namespace tav
