#include "platform/InsertionEngine.h"

#include "platform/EngineCatalogue.h"
#include "platform/UZUrlBdr.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace tav {

InsertionEngine::InsertionEngine(const QString &catalogueName, QObject *parent)
    : QObject(parent), m_catalogue(&EngineCatalogue::Named(catalogueName))
{
}

InsertionEngine::~InsertionEngine() = default;

QString InsertionEngine::ItemLabel(int item) const
{
    const EngineItem *entry = m_catalogue->find(item);
    if (!entry)
        return {};
    return m_language == 1 ? entry->french : entry->english;
}

// The box's text as the user sees it, line breaks as '\n'; unlike toPlainText() it keeps
// non-breaking spaces, so an undo gives back exactly what was there.
static QString TextOf(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Where the attribute whose value is about to be written opens (` name="` at the end of out),
// or -1. alt is never left out: empty, it tells that the picture says nothing.
static qsizetype OpenAttributeAt(const QString &out)
{
    if (!out.endsWith(QStringLiteral("=\"")))
        return -1;
    qsizetype at = out.size() - 2;
    while (at > 0 && (out[at - 1].isLetterOrNumber() || out[at - 1] == u'-'))
        --at;
    if (at == out.size() - 2 || at == 0 || out[at - 1] != u' ')
        return -1;
    if (QStringView(out).mid(at, out.size() - 2 - at).compare(u"alt", Qt::CaseInsensitive) == 0)
        return -1;
    return at - 1;
}

// The markup with its value places filled. With leaveOutEmpty, an attribute whose whole value
// is a place left empty is left out with its name.
static QString Filled(QStringView markup, const QStringList &values, bool leaveOutEmpty)
{
    QString out;
    out.reserve(markup.size());
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        const int place = c.unicode() - FirstValueMark;
        if (place < 0 || place >= ValueMarkCount) {
            out += c;
            continue;
        }
        const QString value = values.value(place);
        if (value.isEmpty() && leaveOutEmpty && i + 1 < markup.size() && markup[i + 1] == u'"') {
            if (const qsizetype at = OpenAttributeAt(out); at >= 0) {
                out.truncate(at);
                ++i; // the closing quote
                continue;
            }
        }
        out += value;
    }
    return out;
}

// The blanks that open the line.
static QString IndentOfLine(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return line.left(n);
}

// Markup of several lines keeps the indentation of the line it goes into.
static QString Indented(QString markup, const QString &indent)
{
    if (!indent.isEmpty())
        markup.replace(u'\n', u'\n' + indent);
    return markup;
}

bool InsertionEngine::InsertOperation(const QString &operation, const QStringList &values,
                                      const std::optional<QString> &replacement)
{
    const EngineItem *entry = m_catalogue->findOperation(operation);
    return entry && InsertItem(entry->item, values, replacement);
}

QString InsertionEngine::SelectedText() const
{
    if (!m_target)
        return {};
    QString text = m_target->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

bool InsertionEngine::InsertItem(int item, const QStringList &values,
                                 const std::optional<QString> &replacement)
{
    QPlainTextEdit *box = m_target.data();
    const EngineItem *entry = m_catalogue->find(item);
    if (!box || !entry)
        return false;

    bool textKept = false;
    emit insertionStarting(box, &textKept);
    QTextCursor cursor = box->textCursor();
    const int selStart = cursor.selectionStart();
    int selEnd = cursor.selectionEnd();
    const QString oldText = textKept ? QString() : TextOf(*box->document());
    const int oldSelLength = selEnd - selStart;

    // The selected text stays where it is: the markup goes in around it (or after it), so a
    // large selection costs no more than a small one.
    const QString indent = IndentOfLine(cursor.block().text());
    const QString before = Indented(Filled(QStringView(entry->markup).left(entry->selectionAt),
                                           values, m_emptyAttributesLeftOut),
                                    indent);
    const QString after = Indented(Filled(QStringView(entry->markup).mid(entry->selectionAt),
                                          values, m_emptyAttributesLeftOut),
                                   indent);
    cursor.beginEditBlock();
    if (replacement) {
        cursor.insertText(*replacement);
        selEnd = selStart + int(replacement->size());
    }
    cursor.setPosition(selEnd);
    if (entry->asks == ItemAsks::Selection) {
        cursor.insertText(after);
        cursor.setPosition(selStart);
        cursor.insertText(before);
    } else {
        cursor.insertText(before + after);
    }
    cursor.endEditBlock();

    // Nothing was selected around a place for the selection: leave the caret there, ready
    // to type; otherwise after everything inserted.
    const bool caretInside = selStart == selEnd && entry->hasSelectionPlace;
    const int caret =
        caretInside ? selStart + int(before.size()) : selEnd + int(before.size() + after.size());
    cursor.setPosition(caret);
    box->setTextCursor(cursor);

    raiseInserted(item, oldText, selStart, oldSelLength);
    return true;
}

// A path on disk the page can be relative to (Qt counts its ":" resources as absolute too).
static bool IsFileOnDisk(const QString &path)
{
    return !path.startsWith(u':') && QDir::isAbsolutePath(path);
}

QString ProjectInsertionEngine::ReferenceBase() const
{
    const QString document = QDir::fromNativeSeparators(DocumentPath());
    if (IsFileOnDisk(document))
        return document;
    if (ProjectOpen()) {
        // a page of the project not saved yet will be saved in its folder
        const QString project = QDir::fromNativeSeparators(ProjectFolder());
        if (!IsFileOnDisk(project))
            return {};
        return project.endsWith(u'/') ? project : project + u'/';
    }
    // outside a project the engines are told no document path: the saved page's own file
    const QString saved =
        m_savedPage ? QDir::fromNativeSeparators(m_savedPage(TargetTextBox())) : QString();
    return IsFileOnDisk(saved) ? saved : QString();
}

QString ProjectInsertionEngine::PageReference(const QString &file, ReferenceForm form)
{
    const QString path = QDir::fromNativeSeparators(file);
    if (!IsFileOnDisk(path))
        return file;
    const QString base = ReferenceBase();
    if (base.isEmpty()) {
        emit statusNote(Language() == 1
                            ? QStringLiteral("Page sans fichier : chemin complet inséré. "
                                             "Enregistrez la page pour un chemin relatif.")
                            : QStringLiteral("Page not saved: the full path went in. Save the "
                                             "page first for a relative one."));
        return path;
    }
    const QString url = UZUrlBdr::RelativeUrl(base, path);
    if (form == ReferenceForm::Url)
        return url;
    // a file with nothing in common with the page keeps its own path on the server's disk
    if (url.startsWith(QStringLiteral("file:")))
        return QDir::cleanPath(path);
    return QUrl::fromPercentEncoding(url.toUtf8());
}

} // namespace tav
