/*
 * Supplies the shared blocks of the connector's file sets and writes the sets to disk. The line
 * builders turn an IdcBuild into template, query and form text; WriteIdcSet takes the finished
 * lines, writes the template and the query, completes the front page in its document window and
 * ends with one message on what was written. The attribute strings in build.H are pasted straight
 * after a tag's name or a previous attribute, so a filled one must bring its own leading blank.
 * Names are checked separately through IdcFilesCanHoldNames, which belongs before the writing
 * because WriteIdcSet doesn't call it.
 */
#include "database/IdcFileSet.h"

#include "database/DatabaseEngine.h"
#include "database/FormTextarea.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/FileForm.h"
#include "documents/OpenDocumentsList.h"
#include "documents/RecentFiles.h"
#include "documents/TextBox.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"

#include <QDate>
#include <QSaveFile>

#include <algorithm>

namespace tav {

namespace {

QString Quoted(const QString &text)
{
    return Utility().Quoted(text);
}

QString LastUpdatedText()
{
    return QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat"));
}

// The project's style lines of a head: the link to its style sheet relative to the page, and
// its own style text.
QStringList StyleLines(const QString &pagePath)
{
    QStringList lines;
    const CurrentProject &p = App().project;
    // Without an open project the style fields are not consulted, and the head gets no style
    // lines.
    if (!p.gProjectOpen)
        return lines;
    if (!p.gProjectExternalStyle.isEmpty())
        lines << QStringLiteral("<link href=") +
                     Quoted(UZUrlBdr::RelativeUrl(pagePath, p.gProjectExternalStyle)) +
                     QStringLiteral(" type=") + Quoted(QStringLiteral("text/css")) +
                     QStringLiteral(" rel=") + Quoted(QStringLiteral("StyleSheet")) +
                     QStringLiteral(">");
    if (!p.gProjectInternalStyle.isEmpty())
        lines << p.gProjectInternalStyle;
    return lines;
}

QString BodyLine(const PageTableAttributes &h)
{
    return QStringLiteral("<body") + h.HBackground + h.HWatermark + h.HBGColor + h.HTColor +
           h.HLColor + h.HVLColor + h.HALColor + QStringLiteral(">");
}

// The set's common name comes from the front page's path, even for the display kind, which writes
// no front page.
QString SetBaseName(const IdcBuild &build)
{
    return Utility().BaseName(build.Files.myIISHtmFile);
}

// A null value becomes an empty option. The ampersand is replaced first, so that the one in "&lt;"
// is not escaped again.
QString OptionText(const QVariant &value)
{
    QString text = value.isNull() ? QString() : value.toString();
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    return text;
}

// The select list of the field's values in its source table; nothing when the table holds no
// record or cannot be read, so that the field gets its input line.
std::optional<QStringList> LookupList(const IdcBuild &build, const IdcField &field)
{
    // No source table or no open database is the ordinary case of a field without a list, not an
    // error.
    if (field.SourceTable.isEmpty() || !build.Database)
        return std::nullopt;
    try {
        std::unique_ptr<db::Recordset> records = build.Database->OpenRecordset(field.SourceTable);
        if (records->RecordCount() < 1) {
            records->Close();
            return std::nullopt;
        }
        QStringList lines;
        lines << QStringLiteral("      ") + field.Name + QStringLiteral(" : <select name=") +
                     Quoted(field.Name) + QStringLiteral(">");
        const QList<db::Field> fields = records->Fields();
        // Values are read by position, so the source field is looked up once, without regard to
        // case, before the records are walked.
        int column = -1;
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].Name.compare(field.SourceField, Qt::CaseInsensitive) == 0) {
                column = i;
                break;
            }
        }
        if (column >= 0) {
            for (records->MoveFirst(); !records->Eof(); records->MoveNext())
                lines << QStringLiteral("        <option>") + OptionText(records->Value(column));
        }
        lines << QStringLiteral("      </select>");
        records->Close();
        return lines;
    } catch (const db::DatabaseError &) {
        // a table locked or gone since the list was filled: the field's own input line
        return std::nullopt;
    }
}

} // namespace

// ---- Shared blocks ---------------------------------------------------------------------------

QStringList IdcTemplateHead(const IdcBuild &build)
{
    QStringList lines{
        QStringLiteral("<!doctype html public ") +
            Quoted(QStringLiteral("-//IETF//DTD HTML 3.0//EN")) + QStringLiteral(">"),
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + build.Title + QStringLiteral("</title>"),
        QStringLiteral("<meta http-equiv=") + Quoted(QStringLiteral("Generator")) +
            QStringLiteral(" content=") +
            Quoted(QStringLiteral("Uvo.Z Tavelo ") + Texts().VersionText() +
                   QStringLiteral(" - Pax.Data for IIS")) +
            QStringLiteral(">"),
        QStringLiteral("<meta http-equiv=") + Quoted(QStringLiteral("Content-Type")) +
            QStringLiteral(" content=") +
            Quoted(QStringLiteral("text/html;charset=") + App().settings.gCharacterSet) +
            QStringLiteral(">"),
        QStringLiteral("<meta name=") + Quoted(QStringLiteral("Last Updated")) +
            QStringLiteral(" content=") + Quoted(LastUpdatedText()) + QStringLiteral(">"),
    };
    // The style link is relative to the template's own place; the front page makes its link from
    // its own path in InsertIdcFrontPageHead.
    lines << StyleLines(build.Files.myIISHtxFile);
    lines << QStringLiteral("</head>") << QString() << BodyLine(build.H) << QString();
    return lines;
}

QStringList IdcSignatureBlock(const QString &ruleLine)
{
    const GeneralSettings &s = App().settings;
    const TextProvider &t = Texts();
    return {
        ruleLine,
        QString(),
        QStringLiteral("<address>"),
        t.Text(u"DbFooterSignature"),
        t.Text(u"DbFooterMailLink") + Quoted(QStringLiteral("mailto:") + s.gUserEMail) +
            QStringLiteral(">") + s.gUserName + QStringLiteral("</a><br>"),
        QStringLiteral("<i>Copyright &copy;") + QString::number(QDate::currentDate().year()) +
            u' ' + s.gUserName + t.Text(u"DbFooterCopyrightEnd"),
        QStringLiteral("</address>"),
        QString(),
    };
}

// Closes the body and page that IdcTemplateHead opened. The signature and its rule appear only
// when the user's settings ask for them; the remark is written either way.
QStringList IdcTemplateFoot(const QString &ruleLine)
{
    QStringList lines{QString(), Texts().Text(u"DbFooterRemark")};
    if (App().settings.gUserDefault)
        lines << IdcSignatureBlock(ruleLine);
    lines << QStringLiteral("</body>") << QString() << QStringLiteral("</html>");
    return lines;
}

QStringList IdcQueryFileHeader(const IdcBuild &build)
{
    QStringList lines{QStringLiteral("Datasource: ") + build.Datasource};
    // User name and password go in together or not at all. ShowIdcClosingMessage tests the same
    // condition for its password note, so change both together.
    if (!build.UserName.isEmpty() && !build.Password.isEmpty())
        lines << QStringLiteral("Username: ") + build.UserName
              << QStringLiteral("Password: ") + build.Password;
    lines << QStringLiteral("Template: ") + Utility().BaseName(build.Files.myIISHtxFile) +
                 QStringLiteral(".htx");
    return lines;
}

// Records the kind of set and the names of its files in the query file's last line. For a set
// named "orders" of kind 1 it reads "#IDC-Search FrontHTM-orders.htm ReportHTX-orders.htx".
QString IdcClosingComment(const IdcBuild &build)
{
    const QString base = SetBaseName(build);
    switch (build.Kind) {
    case 0:
        return QStringLiteral("#IDC-DynamicDisplay FrontHTM-None ReportHTM-") + base +
               QStringLiteral(".htx");
    case 1:
        return QStringLiteral("#IDC-Search FrontHTM-") + base + QStringLiteral(".htm ReportHTX-") +
               base + QStringLiteral(".htx");
    default:
        return QStringLiteral("#IDC-Insert FrontHTM-") + base + QStringLiteral(".htm ReportHTX-") +
               base + QStringLiteral(".htx");
    }
}

QString IdcTableLine(const PageTableAttributes &h)
{
    return QStringLiteral("<table cellpadding=5") + h.HTableAlign + h.HTableBorder + h.HTableWidth +
           h.HNoFlow + QStringLiteral(">");
}

QString IdcCaptionLine(const IdcBuild &build, const QString &indent)
{
    return indent + QStringLiteral("<caption") + build.H.HCaptionAlign + QStringLiteral("><b>") +
           build.Caption + QStringLiteral("</b></caption><br><br>");
}

QString IdcRowLine(const PageTableAttributes &h)
{
    return QStringLiteral("  <tr") + h.HRowAlign + h.HRowVAlign + h.HRowDp + h.HRowNoWrap +
           QStringLiteral(">");
}

// The cell argument is the bare tag name, "th" or "td"; header and data cells thus share the same
// header attributes. The caller adds the content and the closing tag.
QString IdcCellStart(const PageTableAttributes &h, const QString &cell)
{
    return QStringLiteral("    <") + cell + h.HHeaderAlign + h.HHeaderVAlign + h.HHeaderDp +
           h.HHeaderNoWrap + QStringLiteral(">");
}

QString IdcSqlName(const QString &name)
{
    return db::QuotedIdentifier(name);
}

bool IdcIsTextType(int type)
{
    return type == db::dbText || type == db::dbMemo;
}

// Tries three forms in turn: a select list from the source table, a text area for a memo, then a
// plain input line. Only the last one calls inputAttributes, which lets each kind of form add its
// own attributes.
QStringList IdcFieldControl(const IdcBuild &build, const IdcField &field,
                            const std::function<QString(const IdcField &)> &inputAttributes)
{
    // A list wins over the field's type, so even a memo field gets a select when its source table
    // has records.
    if (std::optional<QStringList> list = LookupList(build, field))
        return *list;
    const QString label = QStringLiteral("      ") + field.Name + QStringLiteral(" : ");
    if (field.Type == db::dbMemo)
        // the connector's forms write cols before rows
        return {label + FormTextarea(field.Name, QStringLiteral("70"), QStringLiteral("30"),
                                     build.Kind == 2 ? field.DefaultValue : QString(), {},
                                     TextareaSize::ColsFirst)};
    return {label + QStringLiteral("<input name=") + Quoted(field.Name) + inputAttributes(field) +
            QStringLiteral(">")};
}

// ---- Writing ---------------------------------------------------------------------------------

bool WriteIdcTextFile(const QString &path, const QStringList &lines, bool isPage)
{
    QString text;
    for (const QString &line : lines) {
        QString l = line;
        // A line may hold several lines itself, such as the project's style text. Pairs are first
        // reduced to a single \n, since replacing \n directly would turn "\r\n" into "\r\r\n".
        l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        l.replace(u'\n', QStringLiteral("\r\n"));
        text += l + QStringLiteral("\r\n");
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // ASCII is the same byte in Windows-1252, so most text skips the encoder.
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        // A character outside the basic plane takes two units; the increment consumes the second,
        // so that the loop doesn't meet it again on its own.
        const char32_t code = c.isHighSurrogate() && i + 1 < text.size()
                                  ? QChar::surrogateToUcs4(c, text.at(++i))
                                  : char32_t(c.unicode());
        const QString one = QString::fromUcs4(&code, 1);
        if (std::optional<QByteArray> b = EncodeWindows1252(one)) {
            bytes.append(*b);
        } else if (isPage) {
            // A page can carry what the code page lacks as a numeric reference: U+0416 becomes
            // "&#1046;". A query file has no such notation, so the same character makes the whole
            // file fail below.
            bytes.append("&#" + QByteArray::number(quint32(code)) + ';');
        } else {
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"IdcNotAnsiText", {path, one}),
                                  vbCritical);
            return false;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a full disk or a
    // failed write keeps the previous file. Leaving without commit discards the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utility().ShowMessage(ApplicationTitle(),
                              Texts().Text(u"IdcWriteFailedText", {path, file.errorString()}),
                              vbCritical);
        return false;
    }
    return true;
}

// Fills the head of the front page through the text box's selection, piece by piece, so the calls
// must keep the order of the page. It ends just after the opening body tag, where WriteIdcSet puts
// the form. Lines end in a bare \n here, unlike those of WriteIdcTextFile.
void InsertIdcFrontPageHead(frmTavDocument &document, const IdcBuild &build)
{
    TextBox &box = *document.Texte;
    InsertDoctypeAndHead(box);
    ReplaceSelection(box, QStringLiteral("<title>") + build.Title + QStringLiteral("</title>\n"));
    InsertMetaTags(box, page_kind::DataIdc);
    QString rest;
    for (const QString &line : StyleLines(build.Files.myIISHtmFile))
        rest += line + u'\n';
    rest += QStringLiteral("</head>\n\n") + BodyLine(build.H) + QStringLiteral("\n\n");
    ReplaceSelection(box, rest);
}

QString IdcFormAction(const IdcBuild &build)
{
    if (App().project.gProjectOpen)
        return Quoted(UZUrlBdr::RelativeUrl(build.Files.myIISHtmFile, build.Files.myIISIdcFile));
    // A bare file name is resolved against the page's own address, so without a project the form
    // works only if both files end up in the same folder.
    return Quoted(Utility().BaseName(build.Files.myIISIdcFile) + QStringLiteral(".idc"));
}

bool SaveIdcFrontPage(frmTavDocument &document, const IdcBuild &build)
{
    // Both signs of failure count: the returned result and the error state shared by the document
    // code.
    if (!WriteDocumentFile(build.Files.myIISHtmFile, document) || Files().gFileError == 1)
        return false;
    // Done only after a successful save, so a failed one leaves the document modified and out of
    // the recent files.
    document.IsTemplate = false;
    ClearModifiedMark(document.CompletePath);
    AddRecentFile(build.Files.myIISHtmFile);
    return true;
}

// Writes the set in the order template, query, front page. A failure doesn't stop the rest, so the
// user may be left with part of a set; the closing message names the files that were written. The
// result is true only if the whole set was.
bool WriteIdcSet(const IdcBuild &build, const QStringList &templateLines,
                 const QStringList &queryLines, frmTavDocument *frontPage,
                 const QString &frontPageBody)
{
    QStringList written;
    bool all = true;
    {
        // The inner block ends the hourglass before the closing message waits for the user.
        const HourglassPointer hourglass;
        if (WriteIdcTextFile(build.Files.myIISHtxFile, templateLines, true))
            written << build.Files.myIISHtxFile;
        else
            all = false;
        if (WriteIdcTextFile(build.Files.myIISIdcFile, queryLines, false))
            written << build.Files.myIISIdcFile;
        else
            all = false;
        // Only kind 0 does without a front page. For the others a null document counts as a
        // failure, though the template and query are still written.
        if (build.Kind != 0) {
            if (frontPage) {
                InsertIdcFrontPageHead(*frontPage, build);
                ReplaceSelection(*frontPage->Texte, frontPageBody);
                if (SaveIdcFrontPage(*frontPage, build))
                    written << build.Files.myIISHtmFile;
                else
                    all = false;
            } else {
                all = false;
            }
        }
    }
    ShowIdcClosingMessage(build, written, all);
    return all;
}

namespace {

// Takes in every control character, tabs included, besides the two Unicode separators that the
// control category leaves out.
bool IsLineBreaking(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The name as a message shows it: its control characters written out, so that they show.
QString VisibleName(const QString &name)
{
    QString shown;
    for (const QChar c : name) {
        switch (c.unicode()) {
        case u'\n':
            shown += QStringLiteral("\\n");
            break;
        case u'\r':
            shown += QStringLiteral("\\r");
            break;
        case u'\t':
            shown += QStringLiteral("\\t");
            break;
        default:
            if (IsLineBreaking(c))
                shown += QStringLiteral("\\u") +
                         QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                shown += c;
        }
    }
    return shown;
}

} // namespace

// Returns the first name that would spoil the line-based query file or the template's field marks,
// or nothing if none would. Fields are checked before the table, the data source and the login.
std::optional<QString> IdcNameTheFilesCannotHold(const IdcBuild &build)
{
    const auto breaks = [](const QString &name) {
        return std::any_of(name.cbegin(), name.cend(), IsLineBreaking);
    };
    for (const QList<IdcField> *fields : {&build.Fields, &build.SearchFields}) {
        for (const IdcField &field : *fields) {
            // A field name stands between "<%" and "%>" in the template, so a percent sign of its
            // own could end the mark early. The other names never go there and are checked for
            // breaks only.
            if (breaks(field.Name) || field.Name.contains(u'%'))
                return field.Name;
        }
    }
    for (const QString *name : {&build.TableName, &build.Datasource, &build.UserName}) {
        if (breaks(*name))
            return *name;
    }
    if (breaks(build.Password))
        return QStringLiteral("*****"); // the password is never shown
    return std::nullopt;
}

// Call before writing: true lets the set be built, false means the user has already been told
// which name is refused.
bool IdcFilesCanHoldNames(const IdcBuild &build)
{
    const std::optional<QString> refused = IdcNameTheFilesCannotHold(build);
    if (!refused)
        return true;
    Utility().ShowMessage(ApplicationTitle(),
                          Texts().Text(u"IdcNameRefusedText", {VisibleName(*refused)}),
                          vbExclamation);
    return false;
}

void ShowIdcClosingMessage(const IdcBuild &build, const QStringList &written, bool allWritten)
{
    const TextProvider &t = Texts();
    QStringList names;
    for (const QString &path : written)
        names << Utility().DisplayName(path);
    QString text;
    int style = vbInformation;
    if (allWritten) {
        // Two names mean a display set; the other complete sets have three. The texts take the
        // names by position, in the order WriteIdcSet wrote the files.
        text = names.size() == 2 ? t.Text(u"IdcDynamicDoneText", names)
                                 : t.Text(u"IdcThreeDoneText", names);
    } else {
        text = names.isEmpty() ? t.Text(u"IdcNothingWrittenText")
                               : t.Text(u"IdcIncompleteText", {names.join(QStringLiteral(", "))});
        style = vbExclamation;
    }
    // The note depends on the query file having been written, not on the whole set: a password is
    // on disk even when another file failed.
    const bool passwordWritten = !build.UserName.isEmpty() && !build.Password.isEmpty() &&
                                 written.contains(build.Files.myIISIdcFile);
    if (passwordWritten)
        text += t.Text(u"IdcPasswordNoteText", {Utility().DisplayName(build.Files.myIISIdcFile)});
    Utility().ShowMessage(ApplicationTitle(), text, style);
}

} // namespace tav
