/*
 * Registers the editor with the user's desktop: MIME types, icons, default applications, and
 * desktop entries for the program and its actions. Three tables drive it; RegisterFileTypesOf
 * turns them into files under the user's data folder and rewrites only what differs, so an
 * unchanged installation starts neither database tool. The order matters: the defaults are worked
 * out before the action entries, because types that nothing else opens are struck from those
 * entries, and the databases are refreshed last, once the files are in place.
 */
#include "core/ModRegistry.h"

#include "core/DesktopDefaults.h"
#include "core/IconThemeCache.h"
#include "core/IniFile.h"

#include "platform/DesktopShell.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace tav {

// The MIME type also names the type's icon, with "/" turned into "-", both in the MIME package and
// in the picture's file name; the two must keep matching.
const QList<OwnFileType> &OwnFileTypes()
{
    static const QList<OwnFileType> types = {
        {QStringLiteral("TaveloDataFile"), QStringLiteral("application/x-tavelodatafile"),
         QStringLiteral("Uvo.Z Tavelo Data File"), QStringLiteral("tav"),
         QStringLiteral("filetype-data.svg")},
        {QStringLiteral("TaveloPaxData"), QStringLiteral("application/x-tavelopaxdata"),
         QStringLiteral("Uvo.Z Pax.Data File"), QStringLiteral("tdc"),
         QStringLiteral("filetype-paxdata.svg")},
        {QStringLiteral("TaveloTemplate"), QStringLiteral("application/x-tavelotemplate"),
         QStringLiteral("Uvo.Z Tavelo Template"), QStringLiteral("ttp"),
         QStringLiteral("filetype-template.svg")},
        {QStringLiteral("TaveloPaxUrlMgr"), QStringLiteral("application/x-tavelopaxurlmgr"),
         QStringLiteral("Uvo.Z Pax.Url Manager File"), QStringLiteral("tmn"),
         QStringLiteral("filetype-urlmanager.svg")},
    };
    return types;
}

const QList<WebFileType> &WebFileTypesOfOurs()
{
    static const QList<WebFileType> types = {
        {QStringLiteral("text/x-htx"),
         QStringLiteral("htx"),
         QStringLiteral("text/html"),
         QStringLiteral("IDC HTML template"),
         QStringLiteral("Modèle HTML IDC"),
         {}},
        {QStringLiteral("text/x-idc"),
         QStringLiteral("idc"),
         QStringLiteral("text/plain"),
         QStringLiteral("IDC query file"),
         QStringLiteral("Fichier de requête IDC"),
         {}},
        // ".cdf" also names netCDF data files: a channel is told apart by its content
        {QStringLiteral("application/x-cdf"), QStringLiteral("cdf"),
         QStringLiteral("application/xml"), QStringLiteral("Channel definition file"),
         QStringLiteral("Fichier de définition de chaîne"), QStringLiteral("<CHANNEL")},
    };
    return types;
}

// Made on the first call, with the web types taken from their own table, so a type added there
// gets the edit action without a change here. The name ends up in the entry's file name and the
// option on its command line.
const QList<FileAction> &FileActions()
{
    // the desktop's types of HTML pages; the Netscape pages are HTML pages there too
    const QStringList pages = {QStringLiteral("text/html"),
                               QStringLiteral("application/xhtml+xml")};
    // the web files the editor opens: ASP pages, style sheets, connector files, scripts,
    // channels
    QStringList webFiles =
        pages + QStringList{QStringLiteral("application/x-asp"), QStringLiteral("text/css")};
    for (const WebFileType &t : WebFileTypesOfOurs())
        webFiles << t.mimeType;
    webFiles << QStringList{QStringLiteral("application/javascript"),
                            QStringLiteral("application/x-perl"), QStringLiteral("text/vbscript")};
    static const QList<FileAction> actions = {
        {QStringLiteral("&Recréer Document"),
         QStringLiteral("refresh"),
         QStringLiteral("/refresh"),
         true,
         {QStringLiteral("application/x-tavelopaxdata")}},
        {QStringLiteral("Nouveau &Document"),
         QStringLiteral("new"),
         QStringLiteral("/new"),
         true,
         {QStringLiteral("application/x-tavelotemplate")}},
        {QStringLiteral("Edition"), QStringLiteral("edit"), QStringLiteral("/edit"), true,
         webFiles},
        {QStringLiteral("Convertir en &Texte"), QStringLiteral("convert"),
         QStringLiteral("/convert"), true, pages},
        {QStringLiteral("PaxPage &Wizard"), QStringLiteral("hpwiz"), QStringLiteral("/hpwiz"),
         false, pages},
        {QStringLiteral("&Imprimer"), QStringLiteral("print"), QStringLiteral("/print"), true,
         pages},
        {QStringLiteral("Importer les &Url"), QStringLiteral("url"), QStringLiteral("/url"), true,
         pages},
    };
    return actions;
}

// An argument of an Exec= line: quoted, with the characters that quoting reserves escaped.
static QString QuotedExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

QString DesktopExecLine(const QString &program, const QStringList &arguments)
{
    QStringList words;
    for (const QString &word : QStringList{program} + arguments) {
        // Field codes are not expanded inside quotes, so "%f" has to stand bare. Only a word that
        // is exactly "%f" is treated so.
        if (word == u"%f") {
            words << word;
            continue;
        }
        QString quoted = QuotedExecArgument(word);
        // a "%" of the text is no field code
        quoted.replace(u'%', QStringLiteral("%%"));
        words << quoted;
    }
    // the value of a desktop entry's key escapes its own backslashes once more
    QString line = words.join(u' ');
    // Comes last so that it also covers the backslashes that quoting put in: /opt/a$b/50% was
    // quoted as "/opt/a\$b/50%%" and leaves as "/opt/a\\$b/50%%".
    line.replace(u'\\', QStringLiteral("\\\\"));
    return line;
}

// Writes the file when it is missing or differs; true when it was written.
static bool WriteWhenChanged(const QString &path, const QByteArray &content)
{
    // A file that is missing or cannot be read goes on to the write. An equal one is left
    // untouched, and the false result spares the caller a database refresh.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open gives false, as does a short write below, so the callers count both as no
    // change.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

static QByteArray ReadPicture(const QString &name)
{
    QFile file(QStringLiteral(":/icons/desktop/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static QByteArray MimePackage()
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const OwnFileType &t : OwnFileTypes()) {
        // The arg() with several arguments fills all places in one pass, so a "%2" in a
        // description would stay text. Only the descriptions are escaped; the other columns must
        // be free of XML's special characters.
        xml += QStringLiteral("  <mime-type type=\"%1\">\n"
                              "    <comment>%2</comment>\n"
                              "    <icon name=\"%3\"/>\n"
                              "    <glob pattern=\"*.%4\"/>\n"
                              "  </mime-type>\n")
                   .arg(t.mimeType, t.description.toHtmlEscaped(),
                        QString(t.mimeType).replace(u'/', u'-'), t.extension);
    }
    for (const WebFileType &t : WebFileTypesOfOurs()) {
        // For "cdf", which has a magic text, the last place becomes a weight of 40, below the
        // default of 50; for a type without one it vanishes.
        xml += QStringLiteral("  <mime-type type=\"%1\">\n"
                              "    <comment>%2</comment>\n"
                              "    <comment xml:lang=\"fr\">%3</comment>\n"
                              "    <sub-class-of type=\"%4\"/>\n"
                              "    <glob pattern=\"*.%5\"%6/>\n")
                   .arg(t.mimeType, t.description.toHtmlEscaped(),
                        t.frenchDescription.toHtmlEscaped(), t.parent, t.extension,
                        // the other type of the extension keeps the files whose content is
                        // not ours
                        t.magic.isEmpty() ? QString() : QStringLiteral(" weight=\"40\""));
        // The text may start at any offset from 0 to 256. Escaping turns "<CHANNEL" into
        // "&lt;CHANNEL", as a bare "<" may not stand in an attribute.
        if (!t.magic.isEmpty())
            xml += QStringLiteral("    <magic><match type=\"string\" value=\"%1\" "
                                  "offset=\"0:256\"/></magic>\n")
                       .arg(t.magic.toHtmlEscaped());
        xml += QStringLiteral("  </mime-type>\n");
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml.toUtf8();
}

static QByteArray DesktopEntry(const QString &name, const QString &exec,
                               const QStringList &mimeTypes, bool hidden)
{
    // One arg() call fills all three places: a path with "%1" arrives in exec as "%%1", and a
    // further arg() would fill it. The list's closing ";" comes from the template, so mimeTypes
    // must name at least one type.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                   "Icon=tavelo\nTerminal=false\nMimeType=%3;\n")
                        .arg(name, exec, mimeTypes.join(u';'));
    entry += hidden ? QStringLiteral("NoDisplay=true\n")
                    : QStringLiteral("Categories=Development;WebDevelopment;\n");
    return entry.toUtf8();
}

// The desktop's own types that the actions are offered on.
static QStringList ActionTypesOfTheDesktop()
{
    QStringList own;
    for (const OwnFileType &t : OwnFileTypes())
        own << t.mimeType;
    QStringList types;
    for (const FileAction &a : FileActions()) {
        for (const QString &type : a.mimeTypes) {
            // Keeps the order of first appearance without repeats: text/html belongs to several
            // actions but is looked up once. The web types of our own table stay in; only the own
            // file types are left out.
            if (!own.contains(type) && !types.contains(type))
                types << type;
        }
    }
    return types;
}

// The types a type is a kind of, nearest first; ours are not in the desktop's data before the
// first registration, so their parent comes from our own table.
static QStringList AncestorsOf(const QString &type)
{
    static const QMimeDatabase mimes;
    for (const WebFileType &t : WebFileTypesOfOurs()) {
        // For text/x-htx the list starts with text/html, followed by that type's own ancestors.
        if (t.mimeType == type)
            return QStringList{t.parent} + mimes.mimeTypeForName(t.parent).allAncestors();
    }
    return mimes.mimeTypeForName(type).allAncestors();
}

void RegisterFileTypesOf(const QString &program)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return;
    const QString mime = data + QStringLiteral("/mime");
    const QString applications = data + QStringLiteral("/applications");
    const QString icons = data + QStringLiteral("/icons/hicolor/scalable");

    const bool mimeChanged =
        WriteWhenChanged(mime + QStringLiteral("/packages/tavelo.xml"), MimePackage());

    QStringList ownTypes;
    for (const OwnFileType &t : OwnFileTypes()) {
        ownTypes << t.mimeType;
        WriteWhenChanged(icons + QStringLiteral("/mimetypes/") +
                             QString(t.mimeType).replace(u'/', u'-') + QStringLiteral(".svg"),
                         ReadPicture(t.icon));
    }
    WriteWhenChanged(icons + QStringLiteral("/apps/tavelo.svg"),
                     ReadPicture(QStringLiteral("tavelo.svg")));
    // the folder has no index of its own: without one, every picture name that the icon
    // theme lacks would be looked for in each of its size folders
    UpdateIconThemeCache(data + QStringLiteral("/icons/hicolor"));

    // what each type opens with: the own types with the program; the desktop's types keep
    // what they opened with before, and a type nothing else opens is offered no action
    IniFile defaults = IniFile::load(applications + QStringLiteral("/mimeapps.list"));
    // The later comparison is with this rendering, not with the bytes on disk, so only a changed
    // setting leads to a save.
    const QByteArray defaultsBefore = defaults.toBytes();
    for (const QString &type : ownTypes)
        defaults.setValue(QStringLiteral("Default Applications"), type,
                          QStringLiteral("tavelo.desktop"));
    const DesktopFolders folders = SessionDesktopFolders();
    QStringList unopened;
    for (const QString &type : ActionTypesOfTheDesktop()) {
        // There are three outcomes: a chosen default leaves the entry alone, an empty application
        // puts the type in unopened, and any other application is written as the default with the
        // list's closing ";".
        const PreviousDefault previous = DefaultWithoutOurs(folders, type, AncestorsOf(type));
        if (previous.chosen)
            continue;
        if (previous.application.isEmpty())
            unopened << type;
        else
            defaults.setValue(QStringLiteral("Default Applications"), type,
                              previous.application + u';');
    }
    if (defaults.toBytes() != defaultsBefore)
        defaults.save();

    bool entriesChanged = WriteWhenChanged(
        applications + QStringLiteral("/tavelo.desktop"),
        DesktopEntry(QStringLiteral("Tavelo"), DesktopExecLine(program, {QStringLiteral("%f")}),
                     ownTypes, false));
    for (const FileAction &a : FileActions()) {
        QStringList arguments;
        // The file comes before the option: the refresh action runs the program with %f
        // "/refresh", the hpwiz action with "/hpwiz" alone.
        if (a.withFile)
            arguments << QStringLiteral("%f");
        arguments << a.option;
        QStringList types = a.mimeTypes;
        for (const QString &type : unopened)
            types.removeAll(type);
        const QString path =
            applications + QStringLiteral("/tavelo-") + a.name + QStringLiteral(".desktop");
        // With no type left, an entry from an earlier run is removed. remove() is true only when a
        // file went, so an absent one causes no refresh.
        if (types.isEmpty()) {
            entriesChanged |= QFile::remove(path);
            continue;
        }
        // The "&" marks an access key in a menu and would show as text in a desktop entry:
        // "&Imprimer" ends up as "Imprimer".
        const QString caption = QStringLiteral("Tavelo - ") + QString(a.caption).remove(u'&');
        // The right side of |= runs even when the flag is already true; with || the entries after
        // the first change would not be written.
        entriesChanged |= WriteWhenChanged(
            path, DesktopEntry(caption, DesktopExecLine(program, arguments), types, true));
    }

    // Each tool rebuilds its folder's database from the files written above, so it starts after
    // them and only when one of them changed.
    if (mimeChanged)
        Shell().StartDetached(QStringLiteral("update-mime-database"), {mime}, {});
    if (entriesChanged)
        Shell().StartDetached(QStringLiteral("update-desktop-database"), {applications}, {});
}

void RegisterFileTypes()
{
    // A program started from another path gives other Exec lines, so the entries are rewritten
    // then.
    RegisterFileTypesOf(QCoreApplication::applicationFilePath());
}

} // namespace tav
