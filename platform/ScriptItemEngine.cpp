#include "platform/ScriptItemEngine.h"

#include "platform/EngineCatalogue.h"
#include "platform/UZUrlBdr.h"
#include "platform/frmHtmlAttributes.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QUrl>

namespace tav {

bool ScriptItemEngine::AsksForFile(const EngineItem &item)
{
    return item.markup.contains(QChar(FirstValueMark));
}

QString ScriptItemEngine::RelativeToPage(const QString &file) const
{
    const QString page = DocumentPath();
    if (page.isEmpty() || !QFileInfo(page).isAbsolute() || !QFileInfo(file).isAbsolute())
        return file;
    return UZUrlBdr::RelativeUrl(page, file);
}

QString ScriptItemEngine::PathFromPage(const QString &file) const
{
    return QUrl::fromPercentEncoding(RelativeToPage(file).toUtf8());
}

QString ScriptItemEngine::FileReference(const EngineItem &, const QString &file) const
{
    return PathFromPage(file);
}

void ScriptItemEngine::InsertScriptItem(const QString &operation)
{
    const EngineItem *item = Catalogue().findOperation(operation);
    QPlainTextEdit *box = TargetTextBox();
    if (!item || !box)
        return;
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
    // the file goes inside a quoted string of the script
    QString reference = FileReference(*item, chosen);
    reference.replace(u'"', QStringLiteral("\"\""));
    InsertItem(item->item, {reference});
}

} // namespace tav
