/*
 * Searches, strips and generates page text in plain text boxes, and turns paths, colours and
 * character codes into text a page can hold. Generated parts go in through ReplaceSelection, which
 * leaves the caret after the new text, so a page head can be built by calling the inserters one
 * after another. The tag search passes its input and its answer through the shared App().documents
 * state. Undoable changes follow one order: snapshot, edit, UndoValue, flags, then the refresh of
 * the undo and redo commands; for typed entities the caller takes the snapshot.
 */
#include "documents/TextServices.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/ModHtmlColor.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Colors.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>

namespace tav {

// Gives the whole text with "\n" for its line breaks. toRawText is used for boxes other than
// TextBox because toPlainText would turn non-breaking spaces into ordinary ones.
static QString PlainTextOf(const QPlainTextEdit &box)
{
    if (auto *textBox = qobject_cast<const TextBox *>(&box))
        return textBox->Text();
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// ---- Tags -----------------------------------------------------------------------------------

bool DocumentContainsTag(const QPlainTextEdit &textBox)
{
    // The document's own find looks inside one block at a time, so a tag with a line break has to
    // be sought in the whole text. An empty tag goes that way too, and contains() counts it as
    // found.
    const QString &tag = App().documents.gTagToCheck;
    bool found;
    if (tag.isEmpty() || tag.contains(u'\n') || tag.contains(u'\r'))
        found = PlainTextOf(textBox).contains(NormaliseLineBreaks(tag), Qt::CaseInsensitive);
    else
        found = !textBox.document()->find(tag, 0).isNull(); // block by block, case ignored
    App().documents.gTagFound = found;
    return found;
}

bool CheckDocumentSkeleton(const QPlainTextEdit &textBox)
{
    // Each test overwrites gTagToCheck and gTagFound, and testing stops once the result is
    // certain. The last gTagFound is therefore the function's result, while gTagToCheck keeps the
    // opening tested last.
    const auto has = [&textBox](const char *opening) {
        App().find.gFindDirection = 1;
        App().documents.gTagToCheck = QString::fromLatin1(opening);
        return DocumentContainsTag(textBox);
    };
    if (!has("<html") || !has("<head") || !has("<title"))
        return false;
    if (has("<style") || has("<body"))
        return true;
    return has("<frameset");
}

// ---- Strip all tags -------------------------------------------------------------------------

// Shows the progress of a long loop on the main window's bar, a few dozen times a second.
class Progress
{
public:
    // Without a main window m_bar stays null; the setters then do nothing and maximum() gives 0.
    Progress()
    {
        EditorWindow *editor = TheEditor();
        m_bar = editor ? editor->ProgressBarControl() : nullptr;
        m_clock.start();
    }
    void setMaximum(qsizetype maximum)
    {
        // The bar counts in int, so a larger size is capped instead of wrapping.
        if (m_bar)
            m_bar->setMaximum(int(std::min<qsizetype>(maximum, INT_MAX)));
    }
    // With now false, a value that comes within 40 ms of the last one shown is dropped, which
    // keeps repainting from slowing the loop. A value above the bar's maximum is capped to it.
    void setValue(qsizetype value, bool now = true)
    {
        if (!m_bar || (!now && m_clock.elapsed() < 40))
            return;
        m_clock.restart();
        m_bar->setValue(int(std::min<qsizetype>(value, m_bar->maximum())));
    }
    int maximum() const { return m_bar ? m_bar->maximum() : 0; }

private:
    QProgressBar *m_bar = nullptr;
    QElapsedTimer m_clock;
};

void StripAllTags(frmTavDocument &document, bool noConfirm)
{
    TextBox &texte = *document.Texte;
    if (!noConfirm) {
        const int answer =
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"StripAllTagsQuestion"),
                                  vbOKCancel | vbQuestion | vbDefaultButton2);
        if (answer != vbOK) {
            texte.setFocus();
            return;
        }
    }
    // Kept as a plain number and set again after the change; setSelStart clamps it if the text has
    // become shorter than that.
    const int start = texte.SelStart();
    texte.setSelStart(0);
    Progress progress;
    progress.setMaximum(texte.Length());
    progress.setValue(0);
    // Has to come before ReplaceRange, while the box still holds the text that undo brings back.
    TakeUndoSnapshot(document);
    // The loop below leaves only through its break; a return added there would leave this flag
    // set.
    App().find.gLoopRunning = true;
    {
        const HourglassPointer hourglass;
        // One pass over the text, then one change of the part between the first and the last
        // tag: the same result as removing the tags one by one, in linear time.
        const QString text = texte.Text();
        // For "a<b>c</b>d", first is 1, kept becomes "c" and lastEnd is 9, so ReplaceRange(1, 9,
        // "c") leaves "acd". Text before the first tag and after the last is not touched, and
        // without a "<" nothing is replaced.
        const qsizetype first = text.indexOf(u'<');
        if (first >= 0) {
            QString kept;
            kept.reserve(text.size() - first);
            qsizetype position = first;
            qsizetype lastEnd = first;
            quint32 tags = 0;
            for (;;) {
                const qsizetype open = text.indexOf(u'<', position);
                if (open < 0)
                    break;
                kept += QStringView(text).mid(position, open - position);
                const qsizetype close = text.indexOf(u'>', open + 1);
                // An unclosed tag moves position to the end of the text, so the next search finds
                // nothing and the loop ends with the rest removed.
                position = close < 0 ? text.size() : close + 1;
                lastEnd = position;
                // True once in 4096 tags, so even the clock is seldom read.
                if ((++tags & 0xfff) == 0)
                    progress.setValue(open, false);
            }
            texte.ReplaceRange(int(first), int(lastEnd), kept);
        }
        App().find.gLoopRunning = false;
    }
    // The text may be shorter now; with the new maximum the bar shows full before it goes back to
    // 0.
    progress.setMaximum(texte.Length());
    progress.setValue(progress.maximum());
    texte.setSelStart(start);
    document.UndoValue = CommandCode::StripTags;
    progress.setValue(0);
    SetUndoRedoFlags(document, true, false);
    RefreshUndoRedoCommands(document);
    texte.setFocus();
}

// ---- The head of generated pages ------------------------------------------------------------

// Attribute values and titles that the program writes from the settings.
// A value written into a page as text or into a quoted attribute: an "&", a "<" or a quote in
// the user's name must not end the element or the attribute.
static QString EscapeQuotes(const QString &value)
{
    return value.toHtmlEscaped();
}

// Both are needed: the setting switched on and a name that is not empty. Otherwise titles carry no
// author part.
static bool WithAuthor()
{
    const GeneralSettings &s = App().settings;
    return s.gUserDefault && !s.gUserName.isEmpty();
}

void InsertDoctypeAndHead(QPlainTextEdit &textBox)
{
    ReplaceSelection(textBox, QStringLiteral("<!doctype html public ") +
                                  Utility().Quoted(QStringLiteral("-//IETF//DTD HTML 3.0//EN")) +
                                  QStringLiteral(">\n<html>\n\n<head>\n"));
}

void InsertTitleTag(QPlainTextEdit &textBox)
{
    const QString title = Texts().Text(u"DefaultPageTitle");
    const QString author = EscapeQuotes(App().settings.gUserName);
    // The two-argument arg() fills both places in one pass, so a user name that itself contains
    // "%2" stays as it is. Chained arg() calls would put the title into it.
    ReplaceSelection(textBox, WithAuthor()
                                  ? QStringLiteral("<title>%1 - %2</title>\n").arg(author, title)
                                  : QStringLiteral("<title>%1</title>\n").arg(title));
}

void InsertTitleAndHeading(QPlainTextEdit &textBox)
{
    const QString title = Texts().Text(u"DefaultPageTitle");
    const QString text =
        WithAuthor() ? EscapeQuotes(App().settings.gUserName) + QStringLiteral(" - ") + title
                     : title;
    ReplaceSelection(textBox, QStringLiteral("<TITLE>%1</TITLE>\n\n").arg(text));
    // The first call left the caret after the TITLE line with nothing selected, so this one
    // inserts there and replaces nothing.
    ReplaceSelection(textBox, QStringLiteral("<H1>%1</H1>\n\n").arg(text));
}

// A kind without a constant in page_kind, such as 1, adds nothing to the Generator value.
static QString GeneratorSuffix(int kind)
{
    switch (kind) {
    case page_kind::UrlManager:
        return QStringLiteral(" - Pax.Url Manager");
    case page_kind::Data:
        return QStringLiteral(" - Pax.Data");
    case page_kind::DataForm:
        return QStringLiteral(" - Pax.Data-Form");
    case page_kind::DataIdc:
        return QStringLiteral(" - Pax.Data-IDC");
    default:
        return {};
    }
}

void InsertMetaTags(QPlainTextEdit &textBox, int kind)
{
    const UtilityLibrary &u = Utility();
    const GeneralSettings &s = App().settings;
    // Builds one line and escapes nothing itself, so values from the settings go through
    // EscapeQuotes before they are passed in.
    const auto meta = [&u](const char *attribute, const QString &name, const QString &content) {
        return QStringLiteral("<meta ") + QLatin1String(attribute) + u'=' + u.Quoted(name) +
               QStringLiteral(" content=") + u.Quoted(content) + QStringLiteral(">\n");
    };
    QString lines = meta("http-equiv", QStringLiteral("Content-Type"),
                         QStringLiteral("text/html;charset=") + EscapeQuotes(s.gCharacterSet));
    lines += meta("name", QStringLiteral("Generator"),
                  QStringLiteral("Uvo.Z Tavelo ") + Texts().VersionText() + GeneratorSuffix(kind));
    if (s.gUserDefault)
        lines += meta("name", QStringLiteral("Author"), EscapeQuotes(s.gUserName));
    lines += meta("name", QStringLiteral("Last Updated"),
                  QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat")));
    // The lines are gathered first and go in as a single replacement.
    ReplaceSelection(textBox, lines);
}

// ---- Character entities ---------------------------------------------------------------------

static QString EntityOf(int code)
{
    // The main window's control is preferred. The fallback is created once, on first use, with
    // qApp, so the application object must exist by then.
    EditorWindow *editor = TheEditor();
    if (UZRfc *rfc = editor ? editor->RfcControl() : nullptr)
        return rfc->CharToEntity(code);
    // without a main window (tests, tools), an instance of our own
    static UZRfc *own = new UZRfc(qApp);
    return own->CharToEntity(code);
}

// Marks the change on the active document, whichever box received the entity, and does nothing
// when no document is active. It takes no snapshot itself.
static void RecordTypedEntity(bool skipUndo)
{
    if (skipUndo)
        return;
    frmTavDocument *active = ActiveDocument();
    if (!active)
        return;
    active->UndoValue = CommandCode::TypedKey;
    SetUndoRedoFlags(*active, true, false);
    RefreshUndoRedoCommands(*active);
}

void InsertCharacterEntity(QPlainTextEdit &textBox, int code, bool skipUndo)
{
    ReplaceSelection(textBox, EntityOf(code));
    RecordTypedEntity(skipUndo);
}

void InsertCharacterEntity(QLineEdit &textBox, int code, bool skipUndo)
{
    // insert() replaces the selected text of the field, and a validator or maximum length set on
    // the field still applies.
    textBox.insert(EntityOf(code));
    RecordTypedEntity(skipUndo);
}

// ---- Paths ----------------------------------------------------------------------------------

bool HasParentDirReference(const QString &path)
{
    return path.contains(QStringLiteral("../"));
}

QString LocalPathToSiteUrl(const QString &path)
{
    const CurrentProject &project = App().project;
    const QString &folder = project.gProjectLocalFolder;
    // The comparison is case-sensitive. With the folder "/work/site", the path
    // "/work/site/img/a.gif" leaves "/img/a.gif", which is joined to the server address with no
    // separator added.
    if (folder.isEmpty() || !path.startsWith(folder))
        return path;
    QString rest = path.mid(folder.size());
    rest.replace(u'\\', u'/');
    const QString &server = project.gProjectServerTest;
    // an address that names its own scheme (https:// too) keeps it
    if (server.contains(QStringLiteral("://")))
        return server + rest;
    return QStringLiteral("http://") + server + rest;
}

// ---- Colours --------------------------------------------------------------------------------

void PickColorIntoTextBox(QLineEdit &colourBox, QWidget &sample, CommonDialog &dialog,
                          UZRfc &dataControl)
{
    const qint32 color = ShowColorDialog(dialog, colourBox.window());
    // -1 stands for a cancelled dialog, so the box and the sample keep what they had.
    if (color == -1)
        return;
    // the number as decimal text has a blank in the place of its sign
    colourBox.setText(dataControl.ColorToHtml(u' ' + QString::number(color)));
    // Reads the colour back from the box, so the sample shows what the text there means; the text
    // must be set first.
    ShowSampleColor(sample, dataControl.ColorFromHtml(colourBox.text()));
}

void ShowSampleColor(QWidget &sample, qint32 color)
{
    // Changes a copy of the sample's palette, so its other colours stay. Three roles are set
    // because labels, text fields and buttons each draw their text with a different one.
    const QColor shown = QColorFromColorNumber(color);
    QPalette palette = sample.palette();
    palette.setColor(QPalette::WindowText, shown);
    palette.setColor(QPalette::Text, shown);
    palette.setColor(QPalette::ButtonText, shown);
    sample.setPalette(palette);
}

// ---- ActiveX --------------------------------------------------------------------------------

void RegisterActiveXComponent(CommonDialog &dialog)
{
    dialog.InitDir = Utility().SystemFolder();
    dialog.Flags =
        2627588; // long names, explorer style, file and path must exist, no read-only box
    dialog.DialogTitle = Texts().Text(u"RegisterActiveXTitle");
    dialog.Filter = Texts().Text(u"RegisterActiveXFilter");
    dialog.FilterIndex = 1;
    // Cleared so that a name from an earlier use of the dialog is not offered, and again below
    // once path holds the choice.
    dialog.FileName.clear();
    EditorWindow *editor = TheEditor();
    if (!Dialogs().ShowOpen(dialog, editor ? &editor->Frame() : nullptr))
        return;
    const QString path = dialog.FileName;
    dialog.FileName.clear();
    const HourglassPointer hourglass;
    // Loading a chosen library would run its code: the file is never loaded, and the
    // registration reports what it is, a failure.
    Utility().ShowMessage(ApplicationTitle(),
                          path + QStringLiteral(".\n") + Texts().Text(u"RegisterActiveXFailure"),
                          vbInformation);
}

} // namespace tav
