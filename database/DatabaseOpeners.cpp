/*
 * Opens a database for one of three tools and shows the tool, or builds a table page from a
 * definition file. Control passes through OpenDatabaseForTool, which runs Open, hands the failures
 * thrown in it to HandleOpenFailure, and then gives back any ODBC settings that were set aside.
 * Data passes mostly through shared state: the connection holds the kind, name and connect string,
 * the settings hold the ODBC values, and the command line state holds the definition file and
 * mode. Callers must set what applies before they call.
 */
#include "database/DatabaseOpeners.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/OdbcSources.h"
#include "database/TableDefinitionFile.h"
#include "database/TablePageTool.h"
#include "database/frmDbcDataBase.h"
#include "database/frmDfmDatabase.h"
#include "database/frmDisDataBase.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/CommandLine.h"
#include "core/DefinitionPages.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/IniFile.h"
#include "documents/DocumentCommands.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

namespace tav {

namespace {

// Why an opening stopped: a message (or none, for a cancelled dialog) and the clearing.
struct OpenFailure
{
    // One of the err numbers, kDialogCancelled, or 0 when the user has already seen a message.
    int number;
    QString description;
};

// Null when gDbConnect is empty or matches no kind; the caller decides whether an empty text is
// acceptable.
const db::DatabaseKind *CurrentKind()
{
    return db::FindKind(Connection().gDbConnect);
}

bool IsOdbcKind()
{
    return Connection().gDbConnect == db::ConnectText(db::KindId::Odbc);
}

QWidget *Owner()
{
    EditorWindow *editor = TheEditor();
    // Without an editor window the dialogs get no parent.
    return editor ? &editor->Frame() : nullptr;
}

// Shows the open dialog; the chosen file, or empty. A cancelled dialog is a failure.
QString ChooseFile(const QString &initDir, const QString &title, const QString &filter)
{
    CommonDialog dialog;
    dialog.FileName.clear();
    dialog.FilterIndex = 1;
    dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNPathMustExist | cdl::OFNFileMustExist;
    dialog.InitDir = initDir;
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    // A cancel is thrown so that it reaches HandleOpenFailure, which clears the connection's
    // names; a plain return of false from Open leaves them as they are.
    if (!Dialogs().ShowOpen(dialog, Owner()))
        throw OpenFailure{kDialogCancelled, {}};
    return StripQuotes(dialog.FileName);
}

// The user's own ODBC values (they are settings, saved at exit) while a definition whose
// password this account cannot read is built; given back when the opening ends.
struct OwnOdbcValues
{
    QString source, database, user, password;
    std::optional<QString> keyringPassword;
    qint32 loginTimeout = 0, queryTimeout = 0;
};

// A value in the optional means that the user's own ODBC settings are parked here and the live
// settings may hold a definition's.
std::optional<OwnOdbcValues> &SetAsideOdbcValues()
{
    static std::optional<OwnOdbcValues> values;
    return values;
}

void GiveBackOdbcValues()
{
    std::optional<OwnOdbcValues> &own = SetAsideOdbcValues();
    if (!own)
        return;
    GeneralSettings &s = App().settings;
    s.gODBCDatasource = own->source;
    s.gODBCDatabase = own->database;
    s.gODBCUserName = own->user;
    s.gODBCPassword = own->password;
    s.keyringODBCPassword = own->keyringPassword;
    s.gLoginTimeout = own->loginTimeout;
    s.gQueryTimeout = own->queryTimeout;
    // Emptying the holder makes a second call do nothing, so later changes to the settings are not
    // overwritten with old values.
    own.reset();
}

// A definition's password that this account cannot read (another user sealed it) is unknown:
// it is asked for this build only. It is neither an empty password nor a change of the
// user's own: the user's ODBC values are set aside and given back afterwards, so the keyring
// and the settings stay as they were. Cancelled: nothing is built.
void SetOdbcValuesAside()
{
    const GeneralSettings &s = App().settings;
    // A copy already held is kept, because by then the settings may contain a definition's values
    // and no longer the user's.
    if (!SetAsideOdbcValues())
        SetAsideOdbcValues() =
            OwnOdbcValues{s.gODBCDatasource,     s.gODBCDatabase, s.gODBCUserName, s.gODBCPassword,
                          s.keyringODBCPassword, s.gLoginTimeout, s.gQueryTimeout};
}

QString AskDefinitionPassword(const QString &source, const QString &user)
{
    QInputDialog box(Owner());
    box.setObjectName(QStringLiteral("DefinitionPassword"));
    box.setWindowTitle(ApplicationTitle());
    box.setLabelText(Texts().Text(u"DbDefinitionPasswordText", {user, source}));
    box.setTextEchoMode(QLineEdit::Password);
    box.setTextValue(QString());
    // Only a cancel stops the build; an accepted empty entry is returned as an empty password.
    if (box.exec() != QDialog::Accepted)
        throw OpenFailure{kDialogCancelled, {}};
    return box.textValue();
}

// Reads the database of a definition file into the connection. False when it names none
// (after its message). A connect text that is not one of the kinds' own is refused.
bool ReadDefinition(const QString &defaultConnect)
{
    DatabaseConnection &c = Connection();
    GeneralSettings &s = App().settings;
    const IniFile definition = IniFile::load(App().commandLine.gDefinitionFile);
    c.gDatabaseName =
        StripQuotes(definition.value(QStringLiteral("Database"), QStringLiteral("Name")));
    // The name is required even for ODBC, although the data source replaces it further down.
    if (c.gDatabaseName.isEmpty()) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"DbDefinitionNoNameText"),
                              vbCritical);
        return false;
    }
    c.gDbConnect = StripQuotes(
        definition.value(QStringLiteral("Database"), QStringLiteral("Connect"), defaultConnect));
    // An empty connect text passes, since Open takes it as Access. A text without its final
    // semicolon, such as "Text", matches no kind and is refused.
    if (!c.gDbConnect.isEmpty() && !db::FindKind(c.gDbConnect))
        throw OpenFailure{db::err::InvalidName, {}};
    if (IsOdbcKind()) {
        const QString odbc = QStringLiteral("Odbc");
        // No value means that the secret could not be read, which is different from an empty
        // password: only the first leads to the prompt.
        const std::optional<QString> password =
            UnprotectSecret(StripQuotes(definition.value(odbc, QStringLiteral("ODBCPassword"))));
        if (!password)
            SetOdbcValuesAside(); // before the definition's values take their place
        s.gODBCDatasource = StripQuotes(definition.value(odbc, QStringLiteral("ODBCDatasource")));
        s.gODBCDatabase = StripQuotes(definition.value(odbc, QStringLiteral("ODBCDatabase")));
        s.gODBCUserName = StripQuotes(definition.value(odbc, QStringLiteral("ODBCUserName")));
        // Source and user must be read before this line because the prompt shows them. If the
        // prompt is cancelled, the settings already hold part of the definition, and
        // OpenDatabaseForTool puts the user's values back.
        s.gODBCPassword =
            password ? *password : AskDefinitionPassword(s.gODBCDatasource, s.gODBCUserName);
        // The defaults of 20 and 5 stand in for a missing entry; a text that is not a number
        // becomes 0 through toInt.
        s.gLoginTimeout = StripQuotes(definition.value(odbc, QStringLiteral("LoginTimeout"),
                                                       QStringLiteral("20")))
                              .toInt();
        s.gQueryTimeout =
            StripQuotes(definition.value(odbc, QStringLiteral("QueryTimeout"), QStringLiteral("5")))
                .toInt();
        c.gDatabaseName = s.gODBCDatasource;
    }
    return true;
}

// Opens c.gDatabaseName with c.gConnectString; the previous database is closed once the new
// one is open.
void OpenNamedDatabase()
{
    DatabaseConnection &c = Connection();
    HourglassPointer hourglass;
    // The new database stays in a local until it is open and has its time-out, so an exception
    // from either call leaves the previous connection in place.
    std::unique_ptr<db::Database> opened =
        db::OpenDatabase(c.gDatabaseName, false, false, c.gConnectString);
    opened->SetQueryTimeout(App().settings.gQueryTimeout);
    // Must come before the move, or it would act on the database just opened.
    c.Close();
    c.gDatabase = std::move(opened);
}

// Runs the numbered steps in order. True means that a database was opened, even when a definition
// then turned out not to fit its table.
bool Open(DatabaseTool tool, OpenerCall call)
{
    DatabaseConnection &c = Connection();
    CommandLineState &line = App().commandLine;
    const bool tablePages = tool == DatabaseTool::TablePages;

    // 1. the page target of a table page: in a project, the new page's file comes first
    std::unique_ptr<frmDbcDataBase> prepared;
    // Needed only for a new table page when no document is open. A prepared dialog belongs to this
    // function until ShowTablePageDialog takes it, so an early return or a throw on the way
    // destroys it.
    if (tablePages && !call.FromDefinition && !call.Refresh && App().gDocCount <= 0) {
        if (App().project.gProjectOpen) {
            prepared = std::make_unique<frmDbcDataBase>(Owner());
            prepared->UZUrlBdr1.NewFileInProject(App().project.gProjectLocalFolder, 0);
            if (prepared->HDataFilename.isEmpty())
                return false;
        } else if (!PrepareEmptyDocument()) {
            return false;
        }
    }

    // 2. choosing
    bool chosenInDialog = false;
    // The menu's definition item gives ask and definition both true, so the user picks the
    // definition file. BuildTablePageFromDefinitionFile passes NoDialog and FromDefinition, so ask
    // is false and the path it has stored is used.
    const bool ask = tablePages ? !call.NoDialog && !call.FromDefinition : !call.NoDialog;
    const bool definition = tablePages && line.gDefinitionMode;
    if (ask && !definition) {
        if (IsOdbcKind()) {
            // A data source is no file, so no dialog appears: its name must already be in
            // gDatasourceName.
            c.gDatabaseName = StripQuotes(c.gDatasourceName);
        } else {
            const db::DatabaseKind *kind = CurrentKind();
            if (!kind)
                throw OpenFailure{db::err::InvalidName, {}};
            const QString file =
                ChooseFile(QCoreApplication::applicationDirPath(), Texts().Text(u"DbOpenTitle"),
                           Texts().Text(kind->filterEntry));
            if (file.isEmpty())
                return false;
            c.gDatabaseName = file;
            // Tells step 5 that the name is a file path: CUSTOMER.DBF chosen for dBASE IV then
            // becomes its folder. A name from a definition is passed on as written.
            chosenInDialog = true;
        }
    } else if (ask && definition) {
        line.gDefinitionFile =
            ChooseFile(App().settings.gDatabaseDefinition, Texts().Text(u"DbDefinitionTitle"),
                       Texts().Text(u"DbDefinitionFilter"));
        if (line.gDefinitionFile.isEmpty())
            return false;
    }

    // 3. a definition names its database
    if (definition) {
        if (line.gDefinitionFile.isEmpty())
            return false;
        // Both defaults for a missing Connect entry end as Access: the empty text by the test for
        // emptiness in step 4, the label through FindKind.
        if (!ReadDefinition(call.FromDefinition ? QString() : db::ConnectText(db::KindId::Access)))
            throw OpenFailure{0, {}}; // its message is shown: only the clearing remains
        // An ODBC definition leaves here, so the steps below meet a definition only with the other
        // kinds.
        if (IsOdbcKind())
            return OpenOdbcSourceFromDefinition();
    }

    // 4. the connect argument, from the kind's own specifier
    const db::DatabaseKind *kind =
        c.gDbConnect.isEmpty() ? &db::KindOf(db::KindId::Access) : CurrentKind();
    if (!kind)
        throw OpenFailure{db::err::InvalidName, {}};
    // The Access text is a label and must not reach the engine. For ODBC the string is left
    // untouched, so it has to be complete before this call.
    if (kind->id == db::KindId::Access)
        c.gConnectString.clear();
    else if (kind->id != db::KindId::Odbc)
        c.gConnectString = QString::fromUtf16(kind->connect);

    // 5. the kinds that read a folder of table files
    if (chosenInDialog)
        c.gDatabaseName = db::NameToOpen(*kind, c.gDatabaseName);

    // 6. open
    OpenNamedDatabase();
    if (kind->id == db::KindId::Odbc && !call.Refresh && !definition)
        RecordOdbcConnection();

    // 7. a page rebuilt from a definition
    if (definition) {
        EndDefinitionBuild();
        return true;
    }

    // 8. the tool's window
    if (tool == DatabaseTool::DataForm) {
        call.Refresh ? RefreshDataFormDialog() : ShowDataFormDialog();
        return true;
    }
    // When the tool's dialog is not shown, the new database stays open and nothing is redrawn.
    if (call.Refresh) {
        if (tool == DatabaseTool::IdcPages) {
            if (frmDisDataBase *dialog = ShownIdcDialog())
                dialog->ShowReopenedDatabase();
        } else if (frmDbcDataBase *dialog = ShownTablePageDialog()) {
            // The fields go first, so that none of the former database remain beside the new list
            // of tables.
            dialog->FreeAllFields();
            dialog->CDataBase->setText(c.gDatabase->Name());
            dialog->FillTablesList(*c.gDatabase);
        }
        return true;
    }
    if (tool == DatabaseTool::IdcPages) {
        HourglassPointer hourglass;
        ShowIdcDialog(Owner());
        return true;
    }
    // The pointer is null unless step 1 made a new file in the project.
    ShowTablePageDialog(std::move(prepared));
    return true;
}

// Carries the result of the build out of EndDefinitionBuild, since the return value of Open tells
// only that a database was opened.
bool &PageBuiltFromDefinition()
{
    static bool built = false;
    return built;
}

} // namespace

void EndDefinitionBuild()
{
    CommandLineState &line = App().commandLine;
    // A database failure is handled here and not left to OpenDatabaseForTool, so the definition is
    // still consumed and the connection still closed after it.
    try {
        if (CheckTableDefinition())
            PageBuiltFromDefinition() = BuildPageFromDefinition();
    } catch (const db::DatabaseError &e) {
        HandleOpenFailure(DatabaseTool::TablePages, e.Number(), e.Description());
    }
    line.gDefinitionFile.clear();
    line.gDefinitionMode = false;
    Connection().Close();
}

void HandleOpenFailure(DatabaseTool tool, int number, const QString &description)
{
    DatabaseConnection &c = Connection();
    GeneralSettings &s = App().settings;
    QString text;
    int style = vbCritical;
    switch (number) {
    case 0: // already told
    case kDialogCancelled:
        break;
    case db::err::InvalidName:
        text = c.gDatabaseName + QStringLiteral(".\n") + Texts().Text(u"DbInvalidNameText");
        break;
    case db::err::OpenedExclusively:
        text = Texts().Text(u"DbLockedText");
        style = vbExclamation;
        break;
    case db::err::NotADatabase:
        text = Texts().Text(u"DbDamagedText");
        style = vbExclamation;
        break;
    case kInvalidFileName:
        text = Texts().Text(u"DbInvalidFileNameText");
        break;
    case db::err::KindNotAvailable: {
        // A text that matches no kind has no name entry, so the text itself is shown.
        const db::DatabaseKind *kind = db::FindKind(c.gDbConnect);
        text = Texts().Text(u"DbKindNotAvailableText",
                            {kind ? Texts().Text(kind->nameEntry) : c.gDbConnect});
        style = vbExclamation;
        break;
    }
    default:
        // Number 3024 with the description "no file" reads "Err.3024 : no file".
        text =
            QStringLiteral("Err.") + QString::number(number) + QStringLiteral(" : ") + description;
        break;
    }
    if (!text.isEmpty())
        Utility().ShowMessage(ApplicationTitle(), text, style);
    // Cleared only after the message is built, because its text can use the database name and the
    // connect text.
    c.gDatabaseName.clear();
    c.gDbConnect.clear();
    s.gODBCDatabase.clear();
    s.gODBCUserName.clear();
    s.gODBCPassword.clear();
    if (tool == DatabaseTool::TablePages)
        App().commandLine.gDefinitionMode = false;
}

bool OpenDatabaseForTool(DatabaseTool tool, OpenerCall call)
{
    bool opened = false;
    try {
        opened = Open(tool, call);
    } catch (const OpenFailure &f) {
        HandleOpenFailure(tool, f.number, f.description);
    } catch (const db::DatabaseError &e) {
        HandleOpenFailure(tool, e.Number(), e.Description());
    }
    // Must follow the handlers: HandleOpenFailure empties the ODBC database, user and password,
    // and this call then restores the user's own values when they were set aside.
    GiveBackOdbcValues();
    return opened;
}

bool OpenDatabaseForTablePages(OpenerCall call)
{
    return OpenDatabaseForTool(DatabaseTool::TablePages, call);
}

bool BuildTablePageFromDefinitionFile(const QString &definitionFile)
{
    CommandLineState &line = App().commandLine;
    line.gDefinitionMode = true;
    line.gDefinitionFile = definitionFile;
    // Reset first, so that an opening which stops before the build reports false. The return value
    // of the opener is not used, because it can be true without a page.
    PageBuiltFromDefinition() = false;
    OpenDatabaseForTablePages(OpenerCall{true, true, false});
    line.gDefinitionMode = false;
    line.gDefinitionFile.clear();
    // Reading and resetting in one step keeps a true result from being seen by a later build.
    return std::exchange(PageBuiltFromDefinition(), false);
}

void ProvideTablePageBuilder()
{
    ProvideDefinitionPageBuilder(&BuildTablePageFromDefinitionFile);
}

bool OpenDatabaseForIdcPages(OpenerCall call)
{
    return OpenDatabaseForTool(DatabaseTool::IdcPages, call);
}

bool OpenDatabaseForDataForm(OpenerCall call)
{
    return OpenDatabaseForTool(DatabaseTool::DataForm, call);
}

} // namespace tav
