/*
 * Inserts JavaScript items into the page, first asking for a value where the item's markup needs
 * one. The generated item methods and the two grouped ones all pass their operation name to
 * Insert, which looks it up in kRequests. Without a request the item goes straight to
 * InsertOperation; otherwise a one-row dialog supplies the value. That value is escaped for the
 * place it lands in, an HTML attribute or a double-quoted script string, before it is inserted.
 */
#include "platform/JavaScriptEngine.h"

#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlAttributes.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace tav {

namespace {

using Kind = JavaScriptValueRequest::Kind;

// The values the items ask for. The catalogue's markup puts each one where it goes (\1).
constexpr JavaScriptValueRequest kRequests[] = {
    {"JavaScriptItem449", Kind::Address,
     "Script &file address:", "Adresse du &fichier de script :"},
    {"JavaScriptItem607", Kind::Text, "Anchor &name:", "&Nom de l'ancre :"},
    {"JavaScriptItem615", Kind::Colour, "Text &colour:", "&Couleur du texte :"},
    {"JavaScriptItem618", Kind::Text, "Link &address:", "&Adresse du lien :"},
};

} // namespace

// The pointer leads into the constant table, so it stays valid and the caller must not delete it.
const JavaScriptValueRequest *JavaScriptValueRequestOf(const QString &operation)
{
    for (const JavaScriptValueRequest &request : kRequests)
        if (operation == QLatin1String(request.operation))
            return &request;
    return nullptr;
}

// Works through the text one UTF-16 unit at a time. Cases that end in continue have written their
// whole replacement; those that end in break go on to append the character itself.
QString JavaScriptStringText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        // a string cannot span lines
        case u'\n':
            out += QStringLiteral("\\n");
            continue;
        case u'\r':
            out += QStringLiteral("\\r");
            continue;
        // JavaScript long counted U+2028 and U+2029 as line ends too, so unescaped they could
        // break the string just as a newline does.
        case 0x2028:
            out += QStringLiteral("\\u2028");
            continue;
        case 0x2029:
            out += QStringLiteral("\\u2029");
            continue;
        // Only the backslash is added here and the character follows below, so a"b becomes a\"b.
        case u'\\':
        case u'"':
            out += u'\\';
            break;
        default:
            break;
        }
        out += c;
        // what would end the script block around the string, or make the page look for its
        // end elsewhere ("</", "<!--", "<script"), is cut by a backslash, which the script
        // reads away
        if (c == u'<') {
            // The backslash goes after the "<" already written: "</script>" becomes "<\/script>"
            // and "<!--" becomes "<\!--". A "<" at the very end has an empty rest and stays as it
            // is.
            const QStringView rest = QStringView(text).mid(i + 1);
            if (rest.startsWith(u'/') || rest.startsWith(u"!--") ||
                rest.startsWith(u"script", Qt::CaseInsensitive))
                out += u'\\';
        }
    }
    return out;
}

JavaScriptEngine::JavaScriptEngine(QObject *parent)
    : InsertionEngine(QStringLiteral("javascript.tsv"), parent)
{
}

void JavaScriptEngine::Insert(const QString &operation)
{
    const JavaScriptValueRequest *request = JavaScriptValueRequestOf(operation);
    if (!request) {
        InsertOperation(operation);
        return;
    }
    QPlainTextEdit *box = TargetTextBox();
    const EngineItem *item = Catalogue().findOperation(operation);
    // Without a text box or a catalogue entry there is nowhere to insert or no title to show, so
    // the user is not asked at all.
    if (!box || !item)
        return;
    frmHtmlAttributes dialog(box->window(), Language(),
                             Language() == 1 ? item->french : item->english);
    const QString english = QString::fromUtf8(request->english);
    const QString french = QString::fromUtf8(request->french);
    QComboBox *field = request->kind == Kind::Colour
                           ? dialog.addColour("value", english, french)
                           : dialog.addText("value", english, french);
    dialog.finish();
    // nothing to insert until there is a value
    dialog.cmdOk->setEnabled(false);
    connect(field, &QComboBox::editTextChanged, &dialog, [&dialog](const QString &text) {
        dialog.cmdOk->setEnabled(!text.trimmed().isEmpty());
    });
    dialog.exec();
    const QString value = dialog.value("value");
    if (!dialog.HitOk || value.isEmpty())
        return;
    // An address sits in an HTML attribute, where script escapes would be taken literally, so it
    // gets attribute escaping; colours and texts go inside a script string.
    InsertOperation(operation, {request->kind == Kind::Address ? HtmlEngine::AttributeValue(value)
                                                               : JavaScriptStringText(value)});
}

// Defines one method per code in the list; code 449 gives JavaScriptItem449(), which calls
// Insert("JavaScriptItem449"). That text must equal the name in kRequests, or the item is inserted
// without asking.
#define TAV_JAVASCRIPT_ITEM(code)                                                                  \
    void JavaScriptEngine::JavaScriptItem##code()                                                  \
    {                                                                                              \
        Insert(QStringLiteral("JavaScriptItem" #code));                                            \
    }
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM

// A variant the catalogue does not hold inserts nothing.
void JavaScriptEngine::JavaScriptItemGroup400(int index)
{
    // Index 2 gives "JavaScriptItemGroup400:2". No grouped name is in kRequests, so these variants
    // never open the dialog.
    Insert(QStringLiteral("JavaScriptItemGroup400:%1").arg(index));
}

void JavaScriptEngine::JavaScriptItemGroup401(int index)
{
    Insert(QStringLiteral("JavaScriptItemGroup401:%1").arg(index));
}

} // namespace tav
