#include "mainwindow/ToolEntryPoints.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

namespace tav {

static QStringView ToolNameEntry(UnavailableTool tool)
{
    switch (tool) {
    case UnavailableTool::Ftp:
        return u"ToolNameFtp";
    case UnavailableTool::Projects:
        return u"ToolNameProjects";
    case UnavailableTool::UrlManager:
        return u"ToolNameUrlManager";
    case UnavailableTool::ImageMapEditor:
        return u"ToolNameImageMapEditor";
    case UnavailableTool::UserTags:
        return u"ToolNameUserTags";
    case UnavailableTool::ScriptPad:
        return u"ToolNameScriptPad";
    case UnavailableTool::HtmlCharacters:
        return u"ToolNameHtmlCharacters";
    case UnavailableTool::PageWizards:
        return u"ToolNamePageWizards";
    case UnavailableTool::HomePageWizard:
        return u"ToolNameHomePageWizard";
    case UnavailableTool::TablePages:
        return u"ToolNameTablePages";
    case UnavailableTool::Previews:
        return u"ToolNamePreviews";
    case UnavailableTool::HtmlTags:
        return u"ToolNameHtmlTags";
    }
    return {};
}

QString ToolNotAvailableText(UnavailableTool tool)
{
    return Texts().Text(u"ToolNotAvailableText", {Texts().Text(ToolNameEntry(tool))});
}

void ShowToolNotAvailable(UnavailableTool tool)
{
    Utility().ShowMessage(ApplicationTitle(), ToolNotAvailableText(tool), vbInformation);
}

void ShowProjectExplorer()
{
    ShowToolNotAvailable(UnavailableTool::Projects);
}

void OpenProject()
{
    ShowToolNotAvailable(UnavailableTool::Projects);
}

void OpenFileFromFtpServer()
{
    ShowToolNotAvailable(UnavailableTool::Ftp);
}

void SaveDocumentToFtp(const QString &)
{
    ShowToolNotAvailable(UnavailableTool::Ftp);
}

void ShowUrlManager()
{
    ShowToolNotAvailable(UnavailableTool::UrlManager);
}

void ShowImageMapEditor()
{
    ShowToolNotAvailable(UnavailableTool::ImageMapEditor);
}

void ShowUserTagsWindow()
{
    ShowToolNotAvailable(UnavailableTool::UserTags);
}

void OpenScriptPad()
{
    ShowToolNotAvailable(UnavailableTool::ScriptPad);
}

void NewPageFromWizard()
{
    ShowToolNotAvailable(UnavailableTool::PageWizards);
}

void RunHomePageWizard()
{
    ShowToolNotAvailable(UnavailableTool::HomePageWizard);
}

void OpenDatabaseForTablePages(bool fromCommandLine)
{
    CommandLineState &commandLine = App().commandLine;
    const bool definition = !commandLine.gDefinitionFile.isEmpty();
    commandLine.gDefinitionMode = false;
    commandLine.gDefinitionFile.clear();
    if (fromCommandLine && !definition)
        return;
    ShowToolNotAvailable(UnavailableTool::TablePages);
}

void ViewInBuiltInBrowser(const QString &)
{
    ShowToolNotAvailable(UnavailableTool::Previews);
}

void ViewInExternalBrowser(const QString &, QWidget *)
{
    ShowToolNotAvailable(UnavailableTool::Previews);
}

void InsertHtmlCharacters()
{
    ShowToolNotAvailable(UnavailableTool::HtmlCharacters);
}

static void TagCommandNotAvailable()
{
    ShowToolNotAvailable(UnavailableTool::HtmlTags);
}

void InsertTagHtml()
{
    TagCommandNotAvailable();
}

void InsertTagHead()
{
    TagCommandNotAvailable();
}

void InsertTagTitle()
{
    TagCommandNotAvailable();
}

void InsertTagBody()
{
    TagCommandNotAvailable();
}

void InsertTagFrameSet()
{
    TagCommandNotAvailable();
}

void InsertTagFrame()
{
    TagCommandNotAvailable();
}

void InsertTagFloatingFrame()
{
    TagCommandNotAvailable();
}

void InsertTagAddress()
{
    TagCommandNotAvailable();
}

void InsertTagComment()
{
    TagCommandNotAvailable();
}

void InsertTagAnchorName()
{
    TagCommandNotAvailable();
}

void InsertTagHyperlink()
{
    TagCommandNotAvailable();
}

void InsertTagMailTo()
{
    TagCommandNotAvailable();
}

void InsertTagBold()
{
    TagCommandNotAvailable();
}

void InsertTagItalic()
{
    TagCommandNotAvailable();
}

void InsertTagUnderline()
{
    TagCommandNotAvailable();
}

void InsertTagStrike()
{
    TagCommandNotAvailable();
}

void InsertTagCenter()
{
    TagCommandNotAvailable();
}

void InsertTagBaseFont()
{
    TagCommandNotAvailable();
}

void InsertTagFont()
{
    TagCommandNotAvailable();
}

void InsertTagImage()
{
    TagCommandNotAvailable();
}

void InsertTagAviVideo()
{
    TagCommandNotAvailable();
}

void InsertTagBgSound()
{
    TagCommandNotAvailable();
}

void InsertTagMarquee()
{
    TagCommandNotAvailable();
}

void InsertTagStyleSheet()
{
    TagCommandNotAvailable();
}

void InsertTagApplet()
{
    TagCommandNotAvailable();
}

void InsertTagObject()
{
    TagCommandNotAvailable();
}

void InsertTagObjectParam()
{
    TagCommandNotAvailable();
}

} // namespace tav
