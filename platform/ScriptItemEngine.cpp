/*
 * Inserts a script item into the target text box, first asking for a file when the item's markup
 * has a place for one. The chosen file becomes a reference through FileReference, which an engine
 * may override, and WrittenValue then escapes that reference for the spot it lands in before
 * InsertItem receives it.
 */
#include "platform/ScriptItemEngine.h"

#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlAttributes.h"

#include <QPlainTextEdit>

namespace tav {

bool ScriptItemEngine::AsksForFile(const EngineItem &item)
{
    return item.markup.contains(QChar(FirstValueMark));
}

QString ScriptItemEngine::FileReference(const EngineItem &, const QString &file)
{
    return PageReference(file, ReferenceForm::Path);
}

QString ScriptItemEngine::VbScriptStringText(const QString &text)
{
    static const QString join = QStringLiteral("\" & \"");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR LF pair counts as one break: its LF is skipped here, so one vbCrLf is written
            // and not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\" & vbCrLf & \"");
            continue;
        }
        out += c;
        if (c == u'"') {
            out += u'"';
        } else if (c == u'<') {
            // The < is already in out, so the join falls between it and what follows: for a
            // closing tag, one string ends with < and the next begins with the slash.
            const QStringView rest = QStringView(text).mid(i + 1);
            if (rest.startsWith(u'/') || rest.startsWith(u"!--") ||
                rest.startsWith(u"script", Qt::CaseInsensitive))
                out += join;
        } else if (c == u'%' && i + 1 < text.size() && text[i + 1] == u'>') {
            // Only the % has been written so far; the > follows on the next pass, in the second
            // string.
            out += join;
        }
    }
    return out;
}

QString ScriptItemEngine::WrittenValue(const EngineItem &item, const QString &reference)
{
    // the server reads an include's path as it stands (no quote can stand in a name there)
    if (item.markup.startsWith(u"<!--"))
        return reference;
    return FirstValueInAttribute(item.markup) ? HtmlEngine::AttributeValue(reference)
                                              : VbScriptStringText(reference);
}

void ScriptItemEngine::InsertScriptItem(const QString &operation)
{
    const EngineItem *item = Catalogue().findOperation(operation);
    QPlainTextEdit *box = TargetTextBox();
    if (!item || !box)
        return;
    // An item without a file place goes in at once, with no dialog and no values.
    if (!AsksForFile(*item)) {
        InsertItem(item->item);
        return;
    }
    const bool french = Language() == 1;
    frmHtmlAttributes dialog(box->window(), Language(), french ? item->french : item->english);
    dialog.addFile("file", QStringLiteral("&File:"), QStringLiteral("&Fichier :"), {},
                   DefaultFolder(), FileFilter(*item));
    dialog.finish();
    dialog.exec();
    const QString chosen = dialog.value("file");
    if (!dialog.HitOk || chosen.isEmpty())
        return;
    InsertItem(item->item, {WrittenValue(*item, FileReference(*item, chosen))});
}

} // namespace tav
