/*
 * Opens an ODBC source from the application settings and keeps what was learned about it. The
 * opening builds a connect text from the settings, puts the opened database into Connection(),
 * parses the completed connect text back into the same settings, and saves the database and user
 * names per source in an INI file. When the source turns out not to be registered, the user names
 * an installed driver and an entry for the source is written to the system's ODBC configuration.
 */
#include "database/OdbcSources.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/OdbcConnectString.h"
#include "database/OdbcHandles.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/IniFile.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QDir>
#include <QInputDialog>
#include <QMainWindow>
#include <QStandardPaths>

#include <odbcinst.h>

namespace tav {

// Only the keys present in the text overwrite their settings; the others keep their earlier
// values. DATABASE and DBQ fill the same setting, so the later of the two wins.
void ParseOdbcConnectString(const QString &text)
{
    GeneralSettings &s = App().settings;
    for (const auto &[key, value] : db::OdbcConnectPieces(text)) {
        if (key == u"DSN")
            s.gODBCDatasource = value;
        else if (key == u"DATABASE" || key == u"DBQ")
            s.gODBCDatabase = value;
        else if (key == u"UID")
            s.gODBCUserName = value;
        else if (key == u"PWD")
            s.gODBCPassword = value;
    }
}

QStringList ListOdbcDataSources()
{
    QStringList sources;
    try {
        db::OdbcEnvironment env;
        SQLUSMALLINT direction = SQL_FETCH_FIRST;
        for (;;) {
            SQLCHAR name[SQL_MAX_DSN_LENGTH + 1] = {};
            SQLCHAR description[256] = {};
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT descriptionLength = 0;
            const SQLRETURN rc =
                SQLDataSources(env.get(), direction, name, sizeof name, &nameLength, description,
                               sizeof description, &descriptionLength);
            // The end of the list and an error both stop the loop, and the names gathered so far
            // are kept.
            if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
                break;
            // The reported length can exceed the buffer when a name was cut, so it is held to what
            // the buffer has room for.
            sources << QString::fromUtf8(reinterpret_cast<const char *>(name),
                                         std::min<int>(nameLength, SQL_MAX_DSN_LENGTH));
            direction = SQL_FETCH_NEXT;
        }
    } catch (const db::DatabaseError &) {
        // no environment: no sources
    }
    return sources;
}

QStringList InstalledOdbcDrivers()
{
    QStringList drivers;
    QByteArray buffer(16384, '\0');
    WORD length = 0;
    if (!SQLGetInstalledDrivers(buffer.data(), WORD(buffer.size()), &length))
        return drivers;
    // names separated by NUL, ended by a second NUL
    for (const QByteArray &name : buffer.left(length).split('\0')) {
        // Names A and B arrive as A, NUL, B, NUL, NUL; the split then also yields empty pieces,
        // which are dropped here.
        if (!name.isEmpty())
            drivers << QString::fromUtf8(name);
    }
    return drivers;
}

QString ReadOdbcSourceKey(const QString &source, const QString &key)
{
    if (source.isEmpty())
        return {};
    // The buffer starts zeroed and the default passed below is empty, so a missing key reads as
    // empty text, just like a key without a value.
    char value[255] = {};
    const QByteArray section = source.toUtf8();
    const QByteArray entry = key.toUtf8();
    SQLGetPrivateProfileString(section.constData(), entry.constData(), "", value, sizeof value,
                               "odbc.ini");
    return QString::fromUtf8(value);
}

// The file has one section per source. The two Remembered readers and RecordOdbcConnection share
// this path and must also agree on the key names ODBCDatabase and LastUser.
QString OdbcMemoryFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tavelo/OdbcSources.ini");
}

QString RememberedOdbcDatabase(const QString &source)
{
    return IniFile::load(OdbcMemoryFilePath()).value(source, QStringLiteral("ODBCDatabase"));
}

QString RememberedOdbcUser(const QString &source)
{
    return IniFile::load(OdbcMemoryFilePath()).value(source, QStringLiteral("LastUser"));
}

// Needs the new database to be in Connection() already, and does nothing without one. A password
// found in the connect text goes into the settings but is not written to the file.
void RecordOdbcConnection()
{
    DatabaseConnection &c = Connection();
    GeneralSettings &s = App().settings;
    if (!c.gDatabase)
        return;
    // Must run before the source is chosen below, because it puts the DSN of the completed text
    // into gODBCDatasource.
    ParseOdbcConnectString(c.gDatabase->Connect());
    // with no source named the driver manager's choice is the source
    const QString source = c.gDatabaseName.isEmpty() ? s.gODBCDatasource : c.gDatabaseName;
    if (source.isEmpty())
        return;
    QDir().mkpath(QFileInfo(OdbcMemoryFilePath()).absolutePath());
    // Loaded before it is changed, so that saving carries the other sources' entries along.
    IniFile memory = IniFile::load(OdbcMemoryFilePath());
    memory.setValue(source, QStringLiteral("ODBCDatabase"), s.gODBCDatabase);
    memory.setValue(source, QStringLiteral("LastUser"), s.gODBCUserName);
    memory.save();
}

static void Warn(const QString &text, bool beep)
{
    if (beep)
        Utility().Beep();
    Utility().ShowMessage(ApplicationTitle(), text, vbExclamation);
}

// Gives true once the new database is in place. The failures handled here leave through end, which
// switches definition mode off and gives false.
bool OpenOdbcSourceFromDefinition()
{
    DatabaseConnection &c = Connection();
    GeneralSettings &s = App().settings;
    CommandLineState &line = App().commandLine;
    const auto end = [&] {
        line.gDefinitionMode = false;
        return false;
    };

    const std::optional<QString> connect =
        db::BuildOdbcConnectString(s.gODBCUserName, s.gODBCPassword, s.gODBCDatabase, false);
    if (!connect || !db::IsPlainOdbcName(s.gODBCDatasource)) {
        Warn(Texts().Text(u"DbOdbcNameRefusedText"), false);
        return end();
    }
    c.gConnectString = *connect;
    c.gDatasourceName = s.gODBCDatasource;

    std::unique_ptr<db::Database> opened;
    {
        HourglassPointer hourglass;
        try {
            opened = db::OpenDatabase(c.gDatabaseName, false, false, c.gConnectString);
        } catch (const db::DatabaseError &e) {
            // The messages below concern a named source, so without one the failure ends quietly.
            if (s.gODBCDatasource.isEmpty())
                return end();
            switch (e.Odbc()) {
            case db::OdbcFailure::SourceNotRegistered:
                Warn(Texts().Text(u"DbOdbcNotRegisteredText"), true);
                // A successful registration is only reported: the opening is not tried again, and
                // the function still gives false.
                if (RegisterOdbcDataSource(s.gODBCDatasource))
                    Warn(Texts().Text(u"DbOdbcRegisteredText", {s.gODBCDatasource}), false);
                break;
            case db::OdbcFailure::LoginRefused:
                Warn(Texts().Text(u"DbOdbcLoginRefusedText"), true);
                break;
            default:
                break;
            }
            return end();
        }
        // A separate try, so that a refused time-out does not discard the database just opened.
        try {
            opened->SetQueryTimeout(s.gQueryTimeout);
        } catch (const db::DatabaseError &e) {
            // the driver keeps its own time-out: the opening goes on
            if (e.Odbc() == db::OdbcFailure::QueryTimeoutRefused && s.gQueryTimeout != 5)
                Warn(Texts().Text(u"DbOdbcTimeoutText"), true);
        }
    }
    // The previous database is closed only now, so a failed opening above leaves it in place.
    c.Close();
    c.gDatabase = std::move(opened);
    // Has to follow the assignment, since it reads the connect text from gDatabase.
    RecordOdbcConnection();

    EndDefinitionBuild();
    return true;
}

// Gives true only when the entry was written; a cancelled box, an empty answer or an unknown
// driver gives false and writes nothing. The name is checked first because it becomes a section
// name in the ODBC configuration.
bool RegisterOdbcDataSource(const QString &source)
{
    if (source.isEmpty() || !db::IsPlainOdbcName(source))
        return false;
    const QStringList drivers = InstalledOdbcDrivers();
    EditorWindow *editor = TheEditor();
    QInputDialog box(editor ? &editor->Frame() : nullptr);
    box.setObjectName(QStringLiteral("RegisterOdbcDataSource"));
    box.setWindowTitle(Texts().Text(u"DbOdbcDriverTitle"));
    box.setLabelText(Texts().Text(u"DbOdbcDriverPrompt"));
    box.setComboBoxItems(drivers);
    box.setComboBoxEditable(true);
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted)
        return false;
    const QString driver = box.textValue().trimmed();
    if (driver.isEmpty())
        return false;
    // The box accepts typed text, so the answer may not be one of the items. It must match an
    // installed driver's name exactly, letter case included.
    if (!drivers.contains(driver)) {
        Warn(Texts().Text(u"DbOdbcDriverUnknownText", {driver}), false);
        return false;
    }
    // silently, with no attributes: the entry names the source's driver and nothing else
    return SQLWriteDSNToIni(source.toUtf8().constData(), driver.toUtf8().constData());
}

} // namespace tav
