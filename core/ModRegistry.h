#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The program's file types and actions on the desktop, registered the freedesktop way in the
// user's data folder: a shared-MIME-info package for the four own types (and for the web files
// the desktop has no type for), a desktop entry for the program with its own types, one hidden
// desktop entry per action ("Print", "Convert to Text", ...) on the types it applies to, so
// that each is offered among the applications a file opens with, and the types' icons in the
// hicolor theme. The own types open with the program's entry; an action never becomes what a
// type of the desktop opens with: the application the type opened with before is kept as its
// default, and a type nothing else opens gets no action. A file is written only when its
// content changed, and the desktop's databases are updated only then.

struct OwnFileType
{
    QString typeName;    // the type's own name
    QString mimeType;    // its name on the desktop
    QString description; // its description, the same in every language
    QString extension;   // without its dot
    QString icon;        // the icon's file among the program's pictures
};
const QList<OwnFileType> &OwnFileTypes();

// Web files the editor opens that the desktop knows no type for.
struct WebFileType
{
    QString mimeType;
    QString extension;   // without its dot
    QString parent;      // the type it is a kind of
    QString description; // English
    QString frenchDescription;
    QString magic; // text near the start that tells it from another type of the same extension
};
const QList<WebFileType> &WebFileTypesOfOurs();

struct FileAction
{
    QString caption;       // the menu text, "&" before the access key
    QString name;          // the action's desktop entry: tavelo-<name>.desktop
    QString option;        // the command-line option
    bool withFile;         // whether the command holds the file's name
    QStringList mimeTypes; // the types it is offered on
};
const QList<FileAction> &FileActions();

// The Exec= line that starts program with the arguments; each "%f" stays a field code, so the
// name of the file is handed over as one argument whatever characters it holds.
QString DesktopExecLine(const QString &program, const QStringList &arguments);

// Registers the types and actions for the running program; runs at every start. What cannot be
// written is passed over in silence.
void RegisterFileTypes();
// The same for the program at that path.
void RegisterFileTypesOf(const QString &program);

} // namespace tav
