/*
 * Turns a page into something a viewer can show, then shows it. PreviewPathOf picks a file,
 * MapToTestServer may turn its path into a site address, and AppendQueryStringForServerPage may
 * ask for a query string; the result goes to the built-in viewer or to an external program. An
 * empty result after these steps means the user cancelled, and callers then stop silently. The
 * built-in viewer is kept in App().mainWindow.gWebBrowser and shared by all previews.
 */
#include "mainwindow/Previews.h"

#include "documents/ViewerProgram.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/ProgramTools.h"
#include "core/frmComSingleText.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "platform/DesktopShell.h"
#include "platform/OptionalTools.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace tav {

// The copies of untitled pages live here for the run; the folder goes with the program.
static QTemporaryDir &UntitledCopies()
{
    // Created at the first untitled preview; QTemporaryDir removes the folder and its files when
    // the static object is destroyed at exit.
    static QTemporaryDir folder;
    return folder;
}

QString PreviewPathOf(const frmTavDocument &document)
{
    const QString &path = document.CompletePath;
    // A page whose file has since disappeared also fails this test and is shown from a copy of its
    // text.
    if (QFileInfo(path).isFile())
        return path;
    QTemporaryDir &folder = UntitledCopies();
    // When the folder or the copy cannot be made, the page's own path is returned, so the caller
    // still has something to pass on.
    if (!folder.isValid())
        return path;
    // The suffix gives the copy an HTML extension: a page called "Page1" becomes "Page1.html".
    const QString copy = folder.filePath(QFileInfo(path).fileName() + QStringLiteral(".html"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return path;
    file.write(document.Texte->toPlainText().toUtf8());
    return copy;
}

static bool IsInsideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || !path.startsWith(folder))
        return false;
    // A shared beginning is not enough: for folder "/www/site", the path "/www/site2/a.htm" has
    // "2" at position 9 and is refused. The equal-size test comes before at(), which would
    // otherwise read past the end.
    return folder.endsWith(u'/') || path.size() == folder.size() || path.at(folder.size()) == u'/';
}

QString MapToTestServer(const QString &path)
{
    const CurrentProject &project = App().project;
    // All three are needed: an open project, a test server address, and the use flag at exactly 1.
    if (!project.gProjectOpen || project.gProjectServerTest.isEmpty() ||
        project.gProjectUseServerTest != 1)
        return path;
    if (!IsInsideFolder(path, project.gProjectLocalFolder))
        return path;
    return LocalPathToSiteUrl(path);
}

static const char16_t *const kServerPageExtensions[] = {u".asp", u".cfm",  u".cfml", u".stm",
                                                        u".idc", u".shtm", u".shtml"};

static bool IsServerPage(const QString &pathOrUrl)
{
    // an address's query or fragment is no part of its extension
    QString path = pathOrUrl;
    // For "page.asp?next=a.htm" the cut leaves "page.asp"; without it the extension would be read
    // from the query.
    if (const qsizetype end = path.indexOf(QRegularExpression(QStringLiteral("[?#]"))); end >= 0)
        path.truncate(end);
    const QString extension = Utility().ExtensionOf(path).toLower();
    for (const char16_t *server : kServerPageExtensions) {
        if (extension == QStringView(server))
            return true;
    }
    return false;
}

QString QueryStringSuffix(const QString &typed)
{
    // OK on an empty field adds nothing, so the address comes back alone and is not mistaken for a
    // cancel. Blanks alone are not empty and give "?".
    if (typed.isEmpty())
        return {};
    QString query = typed.trimmed();
    // "id=5" becomes "?id=5", and "a b" becomes "?a%20b". The percent sign is among the characters
    // left alone, so a typed "%20" is not encoded twice.
    if (!query.startsWith(u'?'))
        query.prepend(u'?');
    // what the user typed stays as typed, except what an address cannot hold
    return QString::fromLatin1(QUrl::toPercentEncoding(query, "!$&()*+,;=:@/?-._~%#[]"));
}

QString AppendQueryStringForServerPage(const QString &pathOrUrl)
{
    if (!IsServerPage(pathOrUrl))
        return pathOrUrl;
    HourglassPointer hourglass;
    auto prompt = std::make_unique<frmComSingleText>(QApplication::activeWindow());
    prompt->setWindowTitle(Texts().Text(u"QueryStringPromptTitle"));
    prompt->CText->clear();
    prompt->exec();
    // Stays empty unless the user pressed OK; callers take the empty string as a cancel.
    QString result;
    if (prompt->HitOk)
        result = pathOrUrl + QueryStringSuffix(prompt->CText->text());
    prompt->CanUnload = true;
    return result;
}

void ViewInBuiltInBrowser(const QString &pathOrUrl)
{
    HourglassPointer hourglass;
    // A reference to the shared pointer, so the viewer created below is stored for later previews.
    // After a failed creation it stays null and the next call tries again.
    std::shared_ptr<OptionalTool> &viewer = App().mainWindow.gWebBrowser;
    if (!viewer) {
        viewer = OptionalTools().Create(QString::fromUtf16(ProgIdWebBrowser));
        if (!viewer) {
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"BuiltInViewerMissingText"),
                                  vbExclamation);
            return;
        }
        viewer->setProperty("Language", App().gLangue);
        viewer->setProperty("FontName", App().settings.gFontName);
    }
    // Mapping comes first, so the query string is added to the final address and not to a local
    // path that is still to be converted.
    const QString shown = AppendQueryStringForServerPage(MapToTestServer(pathOrUrl));
    if (shown.isEmpty())
        return;
    // The method is called by name: false means that the call could not be made, not that the page
    // failed to load.
    if (!QMetaObject::invokeMethod(viewer.get(), "ViewDocument", Q_ARG(QString, shown)))
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"BuiltInViewerFailedText"),
                              vbExclamation);
}

void ViewDocumentInBuiltInBrowser(const frmTavDocument &document)
{
    ViewInBuiltInBrowser(PreviewPathOf(document));
}

QString ExternalViewerAddress(const QString &path)
{
    return AppendQueryStringForServerPage(MapToTestServer(path));
}

void ViewInExternalBrowser(const QString &viewerPath, const frmTavDocument &document)
{
    // The query string is settled before the program starts, so a cancel leaves nothing running.
    const QString shown = ExternalViewerAddress(PreviewPathOf(document));
    if (shown.isEmpty())
        return;
    HourglassPointer hourglass;
    // the page is one argument, whatever blanks it holds
    StartViewerProgram(viewerPath, shown);
}

void ProvidePreviewsOfPaths()
{
    // The lambdas capture nothing and so can be kept for the whole run. The second only returns
    // the address: starting the external viewer is left to the caller.
    ProvideProgramPreviews(
        {.ViewInBuiltInBrowser = [](const QString &path) { ViewInBuiltInBrowser(path); },
         .ExternalViewerAddress = [](const QString &path) { return ExternalViewerAddress(path); }});
}

void PreviewByViewerKey(const QString &key, const frmTavDocument &document)
{
    const GeneralSettings &s = App().settings;
    const struct
    {
        const char16_t *key;
        // Null marks the built-in viewer; the others point at the live setting, so a changed
        // program path is used at the next click.
        const QString *path;
    } viewers[] = {
        {u"TaveloViewer", nullptr},          {u"Netscape", &s.gViewerNetscape},
        {u"Microsoft", &s.gViewerMicrosoft}, {u"NCSA", &s.gViewerNCSA},
        {u"Oracle", &s.gViewerOracle},       {u"Quaterdeck", &s.gViewerQuaterdeck},
        {u"NetManage", &s.gViewerNetManage}, {u"Sun", &s.gViewerSun},
        {u"Cello", &s.gViewerCello},         {u"Other", &s.gViewerOther},
    };
    for (const auto &viewer : viewers) {
        if (key != QStringView(viewer.key))
            continue;
        if (!viewer.path) {
            // a preview that was shown is not followed by the refusal beep
            ViewDocumentInBuiltInBrowser(document);
            return;
        }
        if (!viewer.path->isEmpty()) {
            ViewInExternalBrowser(*viewer.path, document);
            return;
        }
        // A known viewer without a path ends at the same beep as an unknown key.
        break;
    }
    Utility().Beep();
}

} // namespace tav
