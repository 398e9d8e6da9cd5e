#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tav {

// What the link dialog offers, filled by UZUrlBdr from its properties and the call.
struct LinkDialogSetup
{
    int language = 2;      // 1 French, else English
    int linkKind = 0;      // 7 a background picture, 4 an image-map link
    bool canBrowse = true; // the address may be picked from the files
    bool showText = false; // the link text is asked as well
    QString url;
    QString text;
    QStringList history;  // the address list's entries
    QString projectRoot;  // empty without a project
    QString documentPath; // the page the link is written into (in a project)
    QString startFolder;  // where Browse starts
};

// The link dialog: an address (typed, or picked from the list or from the files) and, when
// asked, the text of the link.
class LinkDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit LinkDialog(const LinkDialogSetup &setup, QWidget *parent = nullptr);

    QLabel *const lblAddress;
    QComboBox *const CUrl; // editable; its list is the history
    QPushButton *const cmdBrowse;
    QLabel *const lblText;
    QLineEdit *const CText;
    QPushButton *const cmdOk; // enabled while the address holds text
    QPushButton *const cmdCancel;
    bool HitOk = false;

    // The address a picked file gets: relative to the page in a project, else a file URL.
    QString AddressOfFile(const QString &path) const;

private:
    void buildLayout();
    void browse();
    QString text(QStringView entry) const;

    LinkDialogSetup m_setup;
};

// The URL-builder control that windows hold (UZUrlBdr1): the link dialog, the choice of a
// new project file, and relative addresses. Answers come as signals, raised before the
// method returns.
class UZUrlBdr : public QObject
{
    Q_OBJECT
public:
    explicit UZUrlBdr(QObject *parent = nullptr);

    int Language = 2;    // 1 French, else English
    int LinkKind = 0;    // 7 a background picture, 4 an image-map link
    QString StartFolder; // where the file choice starts
    QString AnchorsFile; // the anchor-names history list (one name a line)
    QString UrlListFile; // the URL manager's bookmark file ([Url] Url1=...)
    QString Tag;         // kept for the caller, which routes the answers by it

    // flagA: the address may be picked from the files (Browse); flagB: the link text is
    // asked too. OK raises NewLinkCreated(address, text); Cancel raises nothing.
    void EditLink(bool flagA, bool flagB, const QString &url = {}, const QString &text = {});
    // The same inside a project: Browse starts in the project and a picked file's address is
    // relative to documentPath (to the project folder while the page has no file yet).
    void EditLinkInProject(const QString &projectRoot, const QString &documentPath, bool flagA,
                           bool flagB, const QString &url = {}, const QString &text = {});
    // Asks for the name of a new file inside projectRoot (kind 0: a page) and raises
    // FileSaved with its full path, or with an empty path when the user gave none.
    void NewFileInProject(const QString &projectRoot, int kind = 0);

    // The reference from the page at basePath to targetPath, with "/" and "../". A base
    // ending with "/" is a folder (the page lies in it). The target comes back unchanged
    // when it is already a URL, as a file URL when the two paths share no top folder or
    // the base is not an absolute path (nothing to be relative to).
    static QString RelativeUrl(const QString &basePath, const QString &targetPath);

    // The address list of the link dialog: the bookmarks of UrlListFile, then the anchors
    // of AnchorsFile as "#name"; each once, files that do not exist give nothing.
    QStringList AddressHistory() const;

signals:
    void NewLinkCreated(const QString &url, const QString &text);
    void FileSaved(const QString &path);

private:
    void runLinkDialog(LinkDialogSetup setup);
    QWidget *ownerWidget() const;
};

} // namespace tav
