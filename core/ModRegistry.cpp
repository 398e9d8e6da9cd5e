#include "core/ModRegistry.h"

#include "platform/DesktopShell.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tav {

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

const QList<FileAction> &FileActions()
{
    // the desktop's types of HTML pages; the Netscape pages are HTML pages there too
    const QStringList pages = {QStringLiteral("text/html"),
                               QStringLiteral("application/xhtml+xml")};
    // the web files the editor opens: ASP pages, style sheets, scripts
    const QStringList webFiles =
        pages + QStringList{QStringLiteral("application/x-asp"), QStringLiteral("text/css"),
                            QStringLiteral("application/javascript"),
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
    line.replace(u'\\', QStringLiteral("\\\\"));
    return line;
}

// Writes the file when it is missing or differs; true when it was written.
static bool WriteWhenChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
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
        xml += QStringLiteral("  <mime-type type=\"%1\">\n"
                              "    <comment>%2</comment>\n"
                              "    <icon name=\"%3\"/>\n"
                              "    <glob pattern=\"*.%4\"/>\n"
                              "  </mime-type>\n")
                   .arg(t.mimeType, t.description.toHtmlEscaped(),
                        QString(t.mimeType).replace(u'/', u'-'), t.extension);
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml.toUtf8();
}

static QByteArray DesktopEntry(const QString &name, const QString &exec,
                               const QStringList &mimeTypes, bool hidden)
{
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                   "Icon=tavelo\nTerminal=false\nMimeType=%3;\n")
                        .arg(name, exec, mimeTypes.join(u';'));
    entry += hidden ? QStringLiteral("NoDisplay=true\n")
                    : QStringLiteral("Categories=Development;WebDevelopment;\n");
    return entry.toUtf8();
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

    bool entriesChanged = WriteWhenChanged(
        applications + QStringLiteral("/tavelo.desktop"),
        DesktopEntry(QStringLiteral("Tavelo"), DesktopExecLine(program, {QStringLiteral("%f")}),
                     ownTypes, false));
    for (const FileAction &a : FileActions()) {
        QStringList arguments;
        if (a.withFile)
            arguments << QStringLiteral("%f");
        arguments << a.option;
        const QString caption = QStringLiteral("Tavelo - ") + QString(a.caption).remove(u'&');
        entriesChanged |= WriteWhenChanged(
            applications + QStringLiteral("/tavelo-") + a.name + QStringLiteral(".desktop"),
            DesktopEntry(caption, DesktopExecLine(program, arguments), a.mimeTypes, true));
    }

    if (mimeChanged)
        Shell().StartDetached(QStringLiteral("update-mime-database"), {mime}, {});
    if (entriesChanged)
        Shell().StartDetached(QStringLiteral("update-desktop-database"), {applications}, {});
}

void RegisterFileTypes()
{
    RegisterFileTypesOf(QCoreApplication::applicationFilePath());
}

} // namespace tav
