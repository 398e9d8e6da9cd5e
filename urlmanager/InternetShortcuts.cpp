/*
 * Writes bookmarks as Internet shortcut files, either for all marked rows at once or for the
 * selected one. Both ways go through WriteSiteShortcut, which makes the path from the site name,
 * and WriteInternetShortcut, which asks before replacing and writes the file. The outcome comes
 * back through the shared ShortcutState rather than a return value, so it must be read right after
 * each write, before the next one overwrites it.
 */
#include "urlmanager/InternetShortcuts.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/IniValue.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/frmUmrDocProperty.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QSaveFile>
#include <QTreeWidget>

namespace tav {

ShortcutState &Shortcuts()
{
    static ShortcutState state;
    return state;
}

QByteArray InternetShortcutBytes(const QString &url)
{
    QString address = url;
    // Both characters are dropped, not replaced: "a", CR LF, "b" becomes "ab".
    address.remove(u'\r');
    address.remove(u'\n');
    // quoted when its blanks or quotes would otherwise be lost to the reader
    return "[InternetShortcut]\r\nURL=" + IniValueText(address).toUtf8() + "\r\n";
}

namespace {

void ReportShortcutFailure(const QString &path)
{
    Shortcuts().gShortcutCancelled = true;
    Utility().ShowMessage(
        ApplicationTitle(),
        path + QStringLiteral(".\n") + Texts().Text(u"UrlManagerShortcutWriteFailed"), vbCritical);
}

} // namespace

void WriteInternetShortcut(const QString &Path, const QString &Url)
{
    ShortcutState &state = Shortcuts();
    // Cleared at the start, so a refusal of an earlier shortcut does not count against this one.
    state.gShortcutCancelled = false;
    if (Utility().FileExists(Path) &&
        Utility().ShowMessage(ApplicationTitle(),
                              Path + QStringLiteral(".\n") +
                                  Texts().Text(u"UrlManagerShortcutReplace"),
                              vbYesNo | vbQuestion) != vbYes) {
        // A refused replacement is not reported, as the user has just decided it; the flag alone
        // tells the caller.
        state.gShortcutCancelled = true;
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves an existing shortcut as it was.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(InternetShortcutBytes(Url)) < 0 ||
        !file.commit()) {
        ReportShortcutFailure(Path);
        return;
    }
    state.gShortcutCount += 1;
}

void WriteSiteShortcut(const QString &siteName, const QString &Url)
{
    // The parts are simply joined, so gInternetShortcut has to end with its separator;
    // CCreateClick strips it for the report.
    const QString path = App().settings.gInternetShortcut + siteName + QStringLiteral(".url");
    // a site name comes from pages and files: it may only name a file of the folder
    if (!IsSafeFileNameComponent(siteName + QStringLiteral(".url"))) {
        ReportShortcutFailure(path);
        return;
    }
    WriteInternetShortcut(path, Url);
}

void frmUmrShortCut::CCreateClick()
{
    HourglassPointer hourglass;
    Shortcuts().gShortcutCount = 0;
    if (ShortCutList->topLevelItemCount() == 0) {
        Utility().Beep();
        return;
    }
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ShortCutList->topLevelItem(i);
        if (row->text(1).isEmpty() || row->text(3) != u"X")
            continue;
        WriteSiteShortcut(row->text(1), row->text(0));
        // The mark goes from a row that got no file, so the marks left afterwards show which
        // shortcuts were written.
        if (Shortcuts().gShortcutCancelled)
            row->setText(3, QString());
    }
    // the files went to the shortcut folder: the report says which one
    const QString folder = StripTrailingBackslash(App().settings.gInternetShortcut);
    const QString count = QString::number(Shortcuts().gShortcutCount);
    Utility().ShowMessage(ApplicationTitle(),
                          folder + QStringLiteral(".\n") + count +
                              (App().gLangue == 1
                                   ? QStringLiteral(" Raccourcis Internet ont été créés.")
                                   : QStringLiteral(" Internet Shortcut(s) created.")),
                          vbInformation);
    ShortCutList->setFocus();
}

// Takes the first selected row only. An unmarked row goes through CSelectedClick first, and the
// mark is taken off again when no file was written. The count is not restarted here.
void frmUmrShortCut::CreateSelectedShortcut()
{
    HourglassPointer hourglass;
    const QList<QTreeWidgetItem *> selected = ShortCutList->selectedItems();
    if (selected.isEmpty() || selected.first()->text(1).isEmpty())
        return;
    QTreeWidgetItem *row = selected.first();
    if (row->text(3) != u"X")
        CSelectedClick();
    WriteSiteShortcut(row->text(1), row->text(0));
    if (Shortcuts().gShortcutCancelled)
        row->setText(3, QString());
}

} // namespace tav
