#include "search/DiskReplace.h"

#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/FileForm.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/ModInitWeb.h"

#include <QFileInfo>

namespace tav {

static QString Canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? AbsoluteFilePath(path) : canonical;
}

bool IsOpenInEditor(const QString &path)
{
    if (App().gDocCount <= 0 || path.isEmpty())
        return false;
    const QString target = Canonical(path);
    for (const frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (!doc->CompletePath.isEmpty() && Canonical(doc->CompletePath) == target)
            return true;
    }
    return false;
}

DiskReplaceResult ReplaceInFileOnDisk(const QString &path, const QString &what,
                                      const QString &with, bool matchCase, bool wholeWord)
{
    DiskReplaceResult result;
    FileRead read = ReadFileBytes(path);
    if (!read.ok) {
        result.reason = read.reason;
        return result;
    }
    if (read.bytes.contains('\0')) {
        result.outcome = DiskReplaceResult::Binary;
        return result;
    }
    TextEncoding encoding = TextEncoding::Utf8;
    const QString text = DecodeTextBytes(read.bytes, encoding);
    const ReplaceAllChange change = ReplaceAllOccurrences(text, what, matchCase, wholeWord);
    result.count = change.count;
    if (change.count > 0) {
        QString changed;
        changed.reserve(text.size() + change.count * (with.size() - what.size()));
        qsizetype from = 0;
        for (const qsizetype at : change.positions) {
            changed.append(QStringView(text).sliced(from, at - from));
            changed.append(with);
            from = at + what.size();
        }
        changed.append(QStringView(text).sliced(from));
        std::optional<QByteArray> bytes = EncodeTextBytes(changed, encoding);
        if (!bytes) {
            result.outcome = DiskReplaceResult::NotWritten;
            result.reason = Texts().Text(u"DiskReplaceEncodingText");
            result.count = 0;
            return result;
        }
        read.bytes = std::move(*bytes);
    }
    if (!SaveFileBytes(path, read.bytes, result.reason)) {
        result.outcome = DiskReplaceResult::NotWritten;
        result.count = 0;
        return result;
    }
    result.outcome = DiskReplaceResult::Written;
    return result;
}

} // namespace tav
