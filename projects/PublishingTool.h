#pragma once

#include "platform/OptionalTools.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace tav {

// What the publishing tools share: the failure they report to their caller, their texts in the
// language they were given, and the walk over a site's files.
//
// A tool does not throw across the call its caller makes by name: it records its failure (a
// number and a description, as a component raises an error) and returns; the caller reads
// ErrorNumber once the call is back and reports it.
class PublishingTool : public OptionalTool
{
    Q_OBJECT
    Q_PROPERTY(int ErrorNumber READ ErrorNumber)
    Q_PROPERTY(QString ErrorDescription READ ErrorDescription)
public:
    using OptionalTool::OptionalTool;

    int ErrorNumber() const { return m_errorNumber; }
    QString ErrorDescription() const { return m_errorDescription; }

    // The failures the tools report, with the numbers the program has always used for them.
    static constexpr int FileNotFound = 53;
    static constexpr int PathFileAccessError = 75;
    static constexpr int PathNotFound = 76;

protected:
    void Raise(int number, const QString &description);
    void ClearError();
    // The entry in the tool's language; "%1"... replaced by args.
    QString Text(QStringView entry, const QStringList &args = {}) const;
    // A message box with the application title and the default pointer, even while the caller
    // shows the hourglass.
    int ShowMessage(const QString &text, int style) const;
    // The window the tool's dialogs belong to: the project explorer, else the active window.
    static QWidget *OwnerWindow();
    // The tool's dialog: its font, the default pointer while it shows, no help button.
    void PrepareDialog(QDialog &dialog) const;
    // The site's folder with a trailing "/", or raises PathNotFound and gives an empty text.
    QString SiteFolder(const QString &folder);

private:
    int m_errorNumber = 0;
    QString m_errorDescription;
};

// Puts the dialog's buttons at the bottom right of its layout, in order.
void AddDialogButtons(QBoxLayout &layout, std::initializer_list<QPushButton *> buttons);

// The line break of a save format: 1 CR LF, 2 LF, 3 CR; any other value CR LF.
QByteArray LineBreakOf(int saveFormat);
// The bytes with every line break (CR LF, LF or a lone CR) written as the save format's; every
// other byte as it was.
QByteArray WithLineBreaks(const QByteArray &bytes, int saveFormat);

// Writes the file whole or not at all: the bytes go to a temporary file beside it, which then
// takes its name; an existing file keeps its permissions. On failure the old file is as it was
// and reason says why.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &reason);

// The files below the folder (a trailing "/"), as paths relative to it with "/" between
// folders, in name order, each folder's files before its subfolders'. Hidden files and folders
// and links to folders are left out, so that the walk stays inside the site and ends.
QStringList SiteFiles(const QString &folder, const std::function<bool(const QString &)> &keep);
// The folders below the folder, relative, in the same order.
QStringList SiteFolders(const QString &folder);

// A page of the site: an HTML page or a server page, by its extension.
bool IsSitePage(const QString &fileName);
// The site's address with its scheme ("http://" unless it has one) and a trailing "/".
QString SiteAddress(const QString &httpRoot);
// A relative path as it goes into an address: every character but letters, digits, "-", ".",
// "_", "~" and the "/" between folders percent-encoded (so "*" and "$" never act as patterns).
QString AddressPath(const QString &relativePath);

} // namespace tav
