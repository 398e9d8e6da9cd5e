/*
 * Turns the state of the table-page dialog into an ini-style text file and later rebuilds an HTML
 * page from such a file and the open database. DefinitionOf gathers the values,
 * TableDefinitionText lays them out and SaveTableDefinitionFile writes them. On the way back,
 * CheckTableDefinition has to succeed before BuildPageFromDefinition runs: it leaves the opened
 * recordset in the shared Connection and the usable names in the list behind DefinitionFieldList,
 * and the build takes both from there. ProtectSecret and UnprotectSecret handle the ODBC password
 * with a libsodium key kept in the application's configuration folder.
 */
#include "database/TableDefinitionFile.h"

#include "database/LeadingNumber.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/DatabaseKinds.h"
#include "database/TablePageWriter.h"
#include "database/frmDbcDataBase.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/IniFile.h"
#include "core/IniValue.h"
#include "documents/DocumentCommands.h"
#include "documents/PagePropertiesBlock.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <sodium.h>

namespace tav {

namespace {

// Section names for the reading side. TableDefinitionText writes its sections as literals, so a
// rename has to be made in both places or saved files no longer read back.
const QString kDatabase = QStringLiteral("Database");
const QString kFields = QStringLiteral("Fields");
const QString kDocument = QStringLiteral("Document");
const QString kTable = QStringLiteral("Table");
const QString kOdbc = QStringLiteral("Odbc");

// ---- The protected password ----

const QByteArray kProtectedPrefix = "prot1:";

// The user's own key, made on first use in a file only the user can read.
QByteArray UserKey(bool create)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = QDir(folder).filePath(QStringLiteral("definition-secret.key"));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        // A key file of another length gives no key and stays as it is, even when create is set,
        // so its bytes are not replaced by a new key.
        if (key.size() == crypto_secretbox_KEYBYTES)
            return key;
        return {};
    }
    // Reading passes create as false: a key made at that moment could not open a value sealed
    // earlier, so nothing is written then.
    if (!create || !QDir().mkpath(folder))
        return {};
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    // The rights are narrowed while the file is still empty, so the key bytes are not written
    // under wider ones. The write needs no test of its own, because QSaveFile::commit fails after
    // a write error and leaves the target path untouched.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(key);
    if (!out.commit())
        return {};
    return key;
}

bool SodiumReady()
{
    // sodium_init gives 0 the first time, 1 when it has already run and -1 on failure, so both 0
    // and 1 count as ready. The static keeps the first answer for the whole run; a failure is not
    // tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// ---- Reading ----

QStringList &DefinitionFieldList()
{
    // The static list stands in when there is no editor or it has no list. A reference is returned
    // so that what CheckTableDefinition fills is what BuildPageFromDefinition reads, which holds
    // as long as the same editor is in place for both calls.
    EditorWindow *editor = TheEditor();
    if (QStringList *list = editor ? editor->ItemList() : nullptr)
        return *list;
    static QStringList own;
    return own;
}

QString Read(const IniFile &file, const QString &section, const QString &key,
             const QString &defaultValue = {})
{
    return file.value(section, key, defaultValue);
}

QString Quoted(const QString &text)
{
    return Utility().Quoted(text);
}

// The attribute text brings its own leading blank and equals sign, since the value is appended
// directly: " align=" with center gives " align=center". An empty value drops the whole attribute
// instead of leaving one without a value in the tag.
QString IfValue(const char *attribute, const QString &value, bool quoted)
{
    if (value.isEmpty())
        return {};
    return QLatin1String(attribute) + (quoted ? Quoted(value) : value);
}

bool NumberIsOne(const QString &value)
{
    return LeadingNumber(value) == 1;
}

QString Line(const QString &key, const QString &value)
{
    // a line break in a value would start another key; blanks at its ends, a pair of quotes
    // around it or the escaped form would be lost when it is read back
    QString clean = value;
    // CR and LF are replaced separately, so a CR LF pair becomes two blanks and the original line
    // break does not come back on reading.
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    return key + u'=' + IniValueText(clean) + QStringLiteral("\r\n");
}

QString FieldText(const QComboBox *box)
{
    return box->currentText();
}

} // namespace

// The result is the prefix followed by the Base64 form of nonce, authentication tag and
// ciphertext, the layout UnprotectSecret takes apart. An 8-byte password gives 24 + 16 + 8 = 48
// bytes, hence 64 Base64 characters and 70 with the prefix. An empty string comes back for an
// empty secret and also when libsodium or the key is not available.
QString ProtectSecret(const QString &secret)
{
    if (secret.isEmpty() || !SodiumReady())
        return {};
    const QByteArray key = UserKey(true);
    if (key.isEmpty())
        return {}; // never the password in the clear
    const QByteArray plain = secret.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A nonce must not be used twice under the same key. It is not secret, so it travels in front
    // of the data, and it makes the same password give a different text on the next call.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()),
                          quint64(plain.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return QString::fromLatin1(kProtectedPrefix + sealed.toBase64());
}

std::optional<QString> UnprotectSecret(const QString &stored)
{
    // A value without the prefix, an empty one included, goes back before libsodium or the key
    // file is touched, so a password typed into the file by hand needs no key.
    if (!stored.startsWith(QLatin1String(kProtectedPrefix)))
        return stored;
    if (!SodiumReady())
        return std::nullopt;
    // fromBase64 skips characters it does not know instead of failing, so a damaged text shows
    // itself later, in the length test or in the tag check.
    const QByteArray sealed =
        QByteArray::fromBase64(stored.mid(kProtectedPrefix.size()).toLatin1());
    const QByteArray key = UserKey(false);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // 40 bytes (24 of nonce, 16 of tag) have to be there before the subtraction below, or the
    // buffer size would be negative.
    if (key.isEmpty() || sealed.size() < overhead)
        return std::nullopt;
    QByteArray plain(sealed.size() - overhead, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    // The tag is verified before anything is decrypted, so a wrong key or a single changed byte
    // gives a refusal and not a garbled password.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return std::nullopt; // another user's or a damaged value
    return QString::fromUtf8(plain);
}

// Copies the controls as they stand and checks nothing; a missing table or field list is caught in
// SaveTableDefinitionFile. PicTable and Block are dereferenced at once, so both must exist. Check
// boxes become 1 or 0 because the reading side compares the number with 1.
TableDefinition DefinitionOf(const frmDbcDataBase &dialog)
{
    using C = PagePropertiesBlock;
    const TablePropertiesPage &t = *dialog.PicTable;
    const PagePropertiesBlock &b = *dialog.Block;
    const GeneralSettings &s = App().settings;
    TableDefinition d;
    d.Name = dialog.CDataBase->text();
    d.Table = dialog.MarkedTable();
    d.Connect = Connection().gDbConnect;
    d.Fields = dialog.MarkedFields();
    d.Title = dialog.CDocumentTitle->text();
    d.BackgroundImage = dialog.CBackGround->text();
    d.Watermark = b.CWaterMark->isChecked() ? 1 : 0;
    d.BackgroundColor = b.ColourText(C::BackColor);
    d.TextColor = b.ColourText(C::TextColor);
    d.LinkColor = b.ColourText(C::LinkColor);
    d.VisitedLinkColor = b.ColourText(C::VisitedLinkColor);
    d.ActiveLinkColor = b.ColourText(C::ActiveLinkColor);
    d.TableDataAlign = FieldText(t.CTableAlign);
    d.TableBorder = t.CBorder->text();
    d.TableWidth = t.CTableWidth->text();
    d.TableNoFlow = t.CNoFlow->isChecked() ? 1 : 0;
    d.TableCaption = t.CTableCaption->text();
    d.TableCaptionAlign = FieldText(t.CCaptionAlign);
    d.RowsAlign = FieldText(t.CRowAlign);
    d.RowsVAlign = FieldText(t.CRowVAlign);
    d.RowsDp = FieldText(t.CRowDp);
    d.RowsNoWrap = t.CRowNoWrap->isChecked() ? 1 : 0;
    d.HeadersAlign = FieldText(t.CHeaderAlign);
    d.HeadersVAlign = FieldText(t.CHeaderVAlign);
    d.HeadersDp = FieldText(t.CHeaderDp);
    d.HeadersNoWrap = t.CHeaderNoWrap->isChecked() ? 1 : 0;
    // The connect text decides whether the source is ODBC. For another kind the ODBC members keep
    // their defaults, and the password in the settings is not copied into the definition.
    d.Odbc = Connection().gDbConnect == db::ConnectText(db::KindId::Odbc);
    if (d.Odbc) {
        d.ODBCDatabase = s.gODBCDatabase;
        d.ODBCDatasource = s.gODBCDatasource;
        d.ODBCUserName = s.gODBCUserName;
        d.ODBCPassword = s.gODBCPassword;
        d.LoginTimeout = s.gLoginTimeout;
        d.QueryTimeout = s.gQueryTimeout;
    }
    return d;
}

// Building the text can have a side effect: for an ODBC source with a password, ProtectSecret may
// create the user's key file. Its fresh nonce also makes two calls with the same definition differ
// in the password line, so the texts cannot be compared to detect a change.
QByteArray TableDefinitionText(const TableDefinition &d)
{
    const auto number = [](int n) { return QString::number(n); };
    QString text = QStringLiteral("[Database]\r\n");
    text += Line(QStringLiteral("Name"), d.Name);
    text += Line(QStringLiteral("Table"), d.Table);
    text += Line(QStringLiteral("Connect"), d.Connect);
    text += QStringLiteral("[Fields]\r\n");
    text += Line(QStringLiteral("Count"), number(int(d.Fields.size())));
    // Numbering starts at 1, as the loop in CheckTableDefinition expects: two fields give Count=2,
    // Field1 and Field2.
    for (int i = 0; i < d.Fields.size(); ++i)
        text += Line(QStringLiteral("Field") + number(i + 1), d.Fields.at(i));
    text += QStringLiteral("[Document]\r\n");
    text += Line(QStringLiteral("Title"), d.Title);
    text += Line(QStringLiteral("BackgroundImage"), d.BackgroundImage);
    text += Line(QStringLiteral("Watermark"), number(d.Watermark));
    text += Line(QStringLiteral("BackgroundColor"), d.BackgroundColor);
    text += Line(QStringLiteral("TextColor"), d.TextColor);
    text += Line(QStringLiteral("LinkColor"), d.LinkColor);
    text += Line(QStringLiteral("VisitedLinkColor"), d.VisitedLinkColor);
    text += Line(QStringLiteral("ActiveLinkColor"), d.ActiveLinkColor);
    text += QStringLiteral("[Table]\r\n");
    text += Line(QStringLiteral("TableDataAlign"), d.TableDataAlign);
    text += Line(QStringLiteral("TableBorder"), d.TableBorder);
    text += Line(QStringLiteral("TableWidth"), d.TableWidth);
    text += Line(QStringLiteral("TableNoFlow"), number(d.TableNoFlow));
    text += Line(QStringLiteral("TableCaption"), d.TableCaption);
    text += Line(QStringLiteral("TableCaptionAlign"), d.TableCaptionAlign);
    text += Line(QStringLiteral("RowsAlign"), d.RowsAlign);
    text += Line(QStringLiteral("RowsVAlign"), d.RowsVAlign);
    text += Line(QStringLiteral("RowsDp"), d.RowsDp);
    text += Line(QStringLiteral("RowsNoWrap"), number(d.RowsNoWrap));
    text += Line(QStringLiteral("HeadersAlign"), d.HeadersAlign);
    text += Line(QStringLiteral("HeadersVAlign"), d.HeadersVAlign);
    text += Line(QStringLiteral("HeadersDp"), d.HeadersDp);
    text += Line(QStringLiteral("HeadersNoWrap"), number(d.HeadersNoWrap));
    text += QStringLiteral("[Odbc]\r\n");
    text += Line(QStringLiteral("ODBCDatabase"), d.Odbc ? d.ODBCDatabase : QString());
    text += Line(QStringLiteral("ODBCDatasource"), d.Odbc ? d.ODBCDatasource : QString());
    text += Line(QStringLiteral("ODBCUserName"), d.Odbc ? d.ODBCUserName : QString());
    text +=
        Line(QStringLiteral("ODBCPassword"), d.Odbc ? ProtectSecret(d.ODBCPassword) : QString());
    // For another kind of source the timeouts are written empty, not as the struct's defaults of
    // 20 and 5.
    text += Line(QStringLiteral("LoginTimeout"), d.Odbc ? number(d.LoginTimeout) : QString());
    text += Line(QStringLiteral("QueryTimeout"), d.Odbc ? number(d.QueryTimeout) : QString());
    return text.toUtf8();
}

bool SaveTableDefinitionFile(const QString &path, const TableDefinition &definition)
{
    // CheckTableDefinition would refuse such a definition when it is used, so it is stopped here,
    // before the file at path is touched.
    if (definition.Table.isEmpty() || definition.Fields.isEmpty()) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"DbDefinitionNothingMarkedText"),
                              vbExclamation);
        return false;
    }
    HourglassPointer hourglass;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = file.write(TableDefinitionText(definition)) >= 0 && file.commit();
    if (!written) {
        // Abandons the save so that the temporary file is discarded. When open itself failed there
        // is nothing to abandon and the call has no effect.
        file.cancelWriting();
        Utility().ShowMessage(ApplicationTitle(),
                              path + QStringLiteral(".\n") +
                                  Texts().Text(u"DbDefinitionNotWrittenText"),
                              vbExclamation);
    }
    return written;
}

QString ReadDefinitionValue(const QString &key, const QString &defaultValue, const QString &section)
{
    // The file is loaded again on each call, so an edit made between two calls is seen. The value
    // is returned without the StripQuotes step that ReadDefinitionLayout applies to its texts.
    const IniFile file = IniFile::load(App().commandLine.gDefinitionFile);
    return Read(file, section, key, defaultValue);
}

DefinitionLayout ReadDefinitionLayout()
{
    // One load serves the whole layout, so its values come from a single state of the file.
    const IniFile f = IniFile::load(App().commandLine.gDefinitionFile);
    const auto text = [&f](const QString &section, const char *key, const QString &def = {}) {
        return StripQuotes(Read(f, section, QLatin1String(key), def));
    };
    DefinitionLayout l;
    l.gDefTitle = text(kDocument, "Title");
    // Tested after the quotes are stripped, so a missing title and an empty one both get the
    // default in the program's language.
    if (l.gDefTitle.isEmpty())
        l.gDefTitle =
            App().gLangue == 1 ? QStringLiteral("Mon Document") : QStringLiteral("My Document");
    l.gDefBackground = IfValue(" background=", text(kDocument, "BackgroundImage"), true);
    // The default "0" lets a definition without this key pass. The limits below leave room for the
    // rounding that follows: 32767.4 is accepted and rounds to 32767, while 32768 is refused.
    const QString watermark = text(kDocument, "Watermark", QStringLiteral("0")).trimmed();
    bool isNumber = false;
    const double mark = watermark.toDouble(&isNumber);
    if (!isNumber || mark < -32768.5 || mark > 32767.5)
        throw db::DatabaseError(13, Texts().Text(u"DbDefinitionWatermarkText"));
    // Rounding comes before the comparison, so 0.6 and 1.4 both fix the background, while 1.6
    // becomes 2 and does not.
    if (qRound(mark) == 1)
        l.gDefWatermark = QStringLiteral(" bgproperties=fixed");
    l.gDefBGColor = IfValue(" bgcolor=", text(kDocument, "BackgroundColor"), true);
    l.gDefTColor = IfValue(" text=", text(kDocument, "TextColor"), true);
    l.gDefLColor = IfValue(" link=", text(kDocument, "LinkColor"), true);
    l.gDefVLColor = IfValue(" vlink=", text(kDocument, "VisitedLinkColor"), true);
    l.gDefALColor = IfValue(" alink=", text(kDocument, "ActiveLinkColor"), true);

    l.gDefTableAlign = IfValue(" align=", text(kTable, "TableDataAlign"), false);
    if (NumberIsOne(Read(f, kTable, QStringLiteral("TableBorder"))))
        l.gDefTableBorder = QStringLiteral(" border");
    const double width = LeadingNumber(Read(f, kTable, QStringLiteral("TableWidth")));
    // Zero or a negative width leaves the attribute out. With 15 significant digits, whole numbers
    // of up to 15 digits are printed without an exponent; 80 gives " width=80".
    if (width > 0)
        l.gDefTableWidth = QStringLiteral(" width=") + QString::number(width, 'g', 15);
    if (NumberIsOne(Read(f, kTable, QStringLiteral("TableNoFlow"))))
        l.gDefNoFlow = QStringLiteral(" noflow");
    const QString caption = text(kTable, "TableCaption");
    // The alignment belongs to the caption's tag, so it is looked up just when there is a caption;
    // otherwise both strings stay empty.
    if (!caption.isEmpty()) {
        l.gDefCaption = Quoted(caption);
        l.gDefCaptionAlign = IfValue(" align=", text(kTable, "TableCaptionAlign"), false);
    }
    l.gDefRowAlign = IfValue(" align=", text(kTable, "RowsAlign"), false);
    l.gDefRowVAlign = IfValue(" valign=", text(kTable, "RowsVAlign"), false);
    l.gDefRowDp = IfValue(" dp=", text(kTable, "RowsDp"), false);
    if (NumberIsOne(Read(f, kTable, QStringLiteral("RowsNoWrap"))))
        l.gDefRowNoWrap = QStringLiteral(" nowrap");
    l.gDefHeaderAlign = IfValue(" align=", text(kTable, "HeadersAlign"), false);
    l.gDefHeaderVAlign = IfValue(" valign=", text(kTable, "HeadersVAlign"), false);
    l.gDefHeaderDp = IfValue(" dp=", text(kTable, "HeadersDp"), false);
    if (NumberIsOne(Read(f, kTable, QStringLiteral("HeadersNoWrap"))))
        l.gDefHeaderNoWrap = QStringLiteral(" nowrap");
    return l;
}

// Success leaves the recordset open for the page build and turns gDefinitionMode off. Failure
// closes and releases the recordset but leaves gDatabase as it is.
bool CheckTableDefinition()
{
    DatabaseConnection &c = Connection();
    CommandLineState &line = App().commandLine;
    const IniFile f = IniFile::load(line.gDefinitionFile);
    // Shared way out for the failures below. The argument is false when the caller has already
    // shown a more exact message, so the user gets one box and not two. A recordset still open
    // from earlier use is closed here too, for instance when the definition names no table.
    const auto fail = [&](bool fieldListMessage) {
        if (fieldListMessage)
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"DbDefinitionFieldsText"),
                                  vbCritical);
        if (c.gRecordset)
            c.gRecordset->Close();
        c.gRecordset.reset();
        line.gDefinitionMode = true;
        return false;
    };

    const QString table = Read(f, kDatabase, QStringLiteral("Table")).trimmed();
    // a definition that names no table has nothing to rebuild from
    if (table.isEmpty() || !c.gDatabase)
        return fail(true);
    try {
        c.gRecordset = c.gDatabase->OpenRecordset(table);
    } catch (const db::DatabaseError &e) {
        // A table held exclusively and a file that is not a database get their own texts and the
        // milder icon; other error numbers are reported as a table not found.
        const bool locked = e.Number() == db::err::TableExclusive;
        const bool damaged = e.Number() == db::err::NotADatabase;
        Utility().ShowMessage(ApplicationTitle(),
                              table + QStringLiteral(".\n") +
                                  Texts().Text(locked    ? u"DbTableLockedText"
                                               : damaged ? u"DbDamagedText"
                                                         : u"DbTableNotFoundText"),
                              locked || damaged ? vbExclamation : vbCritical);
        return fail(false);
    }
    QStringList &fields = DefinitionFieldList();
    fields.clear();
    // When reading the fields throws, this list stays empty and the Count test refuses the
    // definition, since even a count of 1 is more than 0.
    QList<db::Field> tableFields;
    try {
        tableFields = c.gRecordset->Fields();
    } catch (const db::DatabaseError &) {
    }
    bool isNumber = false;
    const qint64 count = Read(f, kFields, QStringLiteral("Count")).trimmed().toLongLong(&isNumber);
    // Count may not exceed the table's number of fields, which also bounds the loop: with 5
    // fields, 5 passes and 6 is refused. A text such as "3.0" fails the integer conversion and is
    // refused as well.
    if (!isNumber || count < 1 || count > tableFields.size()) {
        fields.clear();
        return fail(true);
    }
    // Names keep the file's order, not the table's, and match case-sensitively. Empty, repeated
    // and unknown names are passed over without a message: with Count=3, Field1=Id, Field2=Id,
    // Field3=Old and a three-field table that has Id but not Old, the list ends as Id alone. A
    // Field4 would not be read.
    for (qint64 n = 1; n <= count; ++n) {
        const QString name =
            Read(f, kFields, QStringLiteral("Field") + QString::number(n)).trimmed();
        if (name.isEmpty() || fields.contains(name))
            continue;
        for (const db::Field &field : std::as_const(tableFields)) {
            if (field.Name == name) {
                fields << name;
                break;
            }
        }
    }
    // One matching field is enough to build a page; the definition is refused when none is left.
    if (fields.isEmpty())
        return fail(true);
    line.gDefinitionMode = false;
    return true;
}

bool BuildPageFromDefinition()
{
    HourglassPointer hourglass;
    // Comes before the document is prepared because it throws on a bad Watermark; at this point no
    // document has been touched.
    const DefinitionLayout l = ReadDefinitionLayout();
    if (!PrepareEmptyDocument())
        return false;
    EditorWindow *editor = TheEditor();
    QWidget *active = editor ? editor->ActiveForm() : nullptr;
    // The cast below is valid for a document window alone, so the active form is tested first. A
    // null recordset is what a failed CheckTableDefinition leaves behind.
    if (!IsDocumentWindow(active) || !Connection().gRecordset)
        return false;
    auto &document = *static_cast<frmTavDocument *>(active);
    PageHead head;
    head.title = l.gDefTitle;
    head.bodyAttributes = l.gDefBackground + l.gDefWatermark + l.gDefBGColor + l.gDefTColor +
                          l.gDefLColor + l.gDefVLColor + l.gDefALColor;
    TableLayout layout;
    // The pieces carry their own leading blanks and are joined as they are: " align=center", "
    // border" and " width=80" give " align=center border width=80".
    layout.table = l.gDefTableAlign + l.gDefTableBorder + l.gDefTableWidth + l.gDefNoFlow;
    layout.caption = l.gDefCaption;
    layout.captionAlign = l.gDefCaptionAlign;
    layout.row = l.gDefRowAlign + l.gDefRowVAlign + l.gDefRowDp + l.gDefRowNoWrap;
    layout.header = l.gDefHeaderAlign + l.gDefHeaderVAlign + l.gDefHeaderDp + l.gDefHeaderNoWrap;
    layout.definitionSpacing = true;
    // a page cut short is not built as far as the project's caller is concerned: not saved
    return ReportIncompleteTable(WriteTablePage(*document.Texte, head, *Connection().gRecordset,
                                                DefinitionFieldList(), layout, true));
}

} // namespace tav
