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
    {"JavaScriptItem449", Kind::Address, "Script &file address:", "Adresse du &fichier de script :"},
    {"JavaScriptItem607", Kind::Text, "Anchor &name:", "&Nom de l'ancre :"},
    {"JavaScriptItem615", Kind::Colour, "Text &colour:", "&Couleur du texte :"},
    {"JavaScriptItem618", Kind::Text, "Link &address:", "&Adresse du lien :"},
};

} // namespace

const JavaScriptValueRequest *JavaScriptValueRequestOf(const QString &operation)
{
    for (const JavaScriptValueRequest &request : kRequests)
        if (operation == QLatin1String(request.operation))
            return &request;
    return nullptr;
}

QString JavaScriptStringText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        // a closing tag inside a string would end the script block
        if (c == u'/' && out.endsWith(u'<'))
            out += u'\\';
        out += c;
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
    InsertOperation(operation, {request->kind == Kind::Address ? HtmlEngine::AttributeValue(value)
                                                               : JavaScriptStringText(value)});
}

#define TAV_JAVASCRIPT_ITEM(code)                                                              \
    void JavaScriptEngine::JavaScriptItem##code()                                              \
    {                                                                                          \
        Insert(QStringLiteral("JavaScriptItem" #code));                                        \
    }
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM

// A variant the catalogue does not hold inserts nothing.
void JavaScriptEngine::JavaScriptItemGroup400(int index)
{
    Insert(QStringLiteral("JavaScriptItemGroup400:%1").arg(index));
}

void JavaScriptEngine::JavaScriptItemGroup401(int index)
{
    Insert(QStringLiteral("JavaScriptItemGroup401:%1").arg(index));
}

} // namespace tav
