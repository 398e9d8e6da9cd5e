#include "commands/markup/MarkupEngine.h"
#include "commands/markup/ModHtmlTags.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "documents/TextServices.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"

namespace tav {

// The commands of elements that a page holds once, and of the frames that need a frame set.
// A refusal is a warning and leaves the page as it is; the advice lets the command go on.

namespace {

constexpr int Warning = 48;
constexpr int Information = 64;

// Searches the whole page, comments and scripts included, without regard to case.
bool PageHas(const char *opening)
{
    App().documents.gTagToCheck = QString::fromLatin1(opening);
    App().find.gFindDirection = 1;
    const TextBox *texte = ActiveTexte();
    return texte && DocumentContainsTag(*texte);
}

void Tell(const char *entry, int style)
{
    Utility().ShowMessage(ApplicationTitle(), Texts().Text(QString::fromLatin1(entry)), style);
}

// Refused: the warning, the focus back, nothing inserted.
void Refuse(const char *entry)
{
    Tell(entry, Warning);
    GiveFocusToTexte();
}

// A page holds it once: refused when the page already has its opening.
template <typename Operation>
void InsertOnce(const char *opening, const char *refusal, Operation operation,
                FolderSetting folder = nullptr)
{
    if (!ActiveTexte())
        return;
    if (PageHas(opening)) {
        Refuse(refusal);
        return;
    }
    RunMarkup(operation, folder);
}

// FRAME and IFRAME: only in a frame set; a frame set page with a body but without NOFRAMES
// gets the advice first.
void InsertFrameElement(void (HtmlEngine::*operation)())
{
    if (!ActiveTexte())
        return;
    if (!PageHas("<frameset")) {
        Refuse("FrameSetMissingText");
        return;
    }
    if (PageHas("<body") && !PageHas("<noframes>"))
        Tell("NoFramesAdviceText", Information);
    RunMarkup(operation, &GeneralSettings::gHtmlFiles);
}

// BODY with the current project's colours and background, or with no values outside one.
void InsertBodyWithDefaults(HtmlEngine &engine)
{
    const CurrentProject &project = App().project;
    if (!project.gProjectOpen) {
        engine.TagBody();
        return;
    }
    EditorWindow *editor = TheEditor();
    auto *document = editor ? qobject_cast<frmTavDocument *>(editor->ActiveForm()) : nullptr;
    const QString base = document ? document->CompletePath : QString();
    const QString background = UZUrlBdr::RelativeUrl(base, project.gProjectBackgroundImage);
    // a number written with its sign place: " 1", " 0"
    const QString watermark = u' ' + QString::number(project.gProjectBackgroundWatermark);
    engine.TagBody(project.gProjectBackColor, project.gProjectTextColor, project.gProjectLinkColor,
                   project.gProjectActiveLinkColor, project.gProjectVisitedLinkColor, background,
                   watermark);
}

} // namespace

void InsertTagDocType()
{
    InsertOnce("<!doctype", "DocTypeExistsText", &HtmlEngine::TagDocType);
}

void InsertTagHtml()
{
    InsertOnce("<html", "HtmlExistsText", &HtmlEngine::TagHtml);
}

void InsertTagHead()
{
    InsertOnce("<head", "HeadExistsText", &HtmlEngine::TagHead, &GeneralSettings::gHtmlFiles);
}

void InsertTagTitle()
{
    InsertOnce("<title", "TitleExistsText", &HtmlEngine::TagTitle);
}

void InsertTagFrame()
{
    InsertFrameElement(&HtmlEngine::TagFrame);
}

void InsertTagFloatingFrame()
{
    InsertFrameElement(&HtmlEngine::TagFloatingFrame);
}

void InsertTagNoFrames()
{
    if (!ActiveTexte())
        return;
    if (PageHas("<noframes>")) {
        Refuse("NoFramesExistsText");
        return;
    }
    if (!PageHas("<frameset")) {
        Refuse("FrameSetMissingText");
        return;
    }
    RunMarkup(&HtmlEngine::TagNoFrames);
}

void InsertTagBody()
{
    if (!ActiveTexte())
        return;
    if (PageHas("<frameset") && !PageHas("<noframes>"))
        Tell("NoFramesAdviceText", Information);
    if (PageHas("<body")) {
        Refuse("BodyExistsText");
        return;
    }
    RunMarkup(&InsertBodyWithDefaults, &GeneralSettings::gPictureFiles);
}

} // namespace tav
