/*
 * Saves the map to a file and writes it into a page. With a project open, SaveMap asks for a bare
 * name and puts the file under ImkMapPath; otherwise the Save dialog gives the path. Both ways
 * then meet in one SaveMapFile call with the map's text in the current Syntax. InsertMapInDocument
 * puts the HTML form between map tags into m_page. Both methods return false on a cancel or a
 * failed check, and set ImgSave or m_mapInserted only after the work is done.
 */
#include "imagemap/frmImkMain.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "imagemap/ImageMapValues.h"
#include "imagemap/MapFiles.h"
#include "platform/CommonDialogs.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QInputDialog>

namespace tav {

static QString T(QStringView entry)
{
    return Texts().Text(entry);
}

// The input box: empty when cancelled.
static QString AskText(QWidget *owner, const QString &title, const QString &prompt,
                       const QString &answer)
{
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(answer);
    box.setOkButtonText(T(u"ImkOk").remove(u'&'));
    // the title is often the prompt itself: the box is as wide as both need
    FitToContents(box);
    // Cancelling and accepting an empty text give the same empty string, so callers treat both as
    // a cancel.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

bool frmImkMain::SaveMap()
{
    const AppState &app = App();
    ImageMapValues &values = MapValues();
    QString path, name;
    if (app.project.gProjectOpen) {
        const QString prompt = T(u"ImkMapFileName");
        QString typed = AskText(this, prompt, prompt, QString());
        if (typed.isEmpty())
            return false;
        if (!Utility().IsValidName(typed)) {
            Utility().ShowMessage(ApplicationTitle(), T(u"ImkInvalidName"), vbExclamation);
            return false;
        }
        // The typed text is checked before this, so the file name is built from a valid name and
        // the syntax.
        name = ProjectMapFileName(typed, Syntax);
        path = Utility().WithBackslash(ImkMapPath) + name;
        // The project way bypasses the Save dialog and its overwrite prompt, so the question is
        // asked here. It appears only when the file exists, and any answer but Yes gives up the
        // save.
        if (Utility().FileExists(path) &&
            Utility().ShowMessage(ApplicationTitle(),
                                  name + QStringLiteral(".\n") + T(u"ImkOverwrite"),
                                  vbQuestion + vbYesNo) != vbYes)
            return false;
    } else {
        CommonDialog dialog;
        dialog.DialogTitle = T(u"ImkSaveTitle");
        dialog.Filter = Syntax == SyntaxNcsa ? T(u"ImkNcsaFilter") : T(u"ImkCernFilter");
        dialog.FileName = values.gMapName;
        dialog.FilterIndex = 1;
        dialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
        dialog.InitDir = app.settings.gCgiImageMap;
        if (!Dialogs().ShowSave(dialog, this)) {
            UpdateMapCommands();
            return false;
        }
        path = dialog.FileName;
        // Without a title from the dialog the name is taken from the path; it ends up in gMapName
        // and the window title.
        name = dialog.FileTitle.isEmpty() ? Utility().NameWithoutPath(path) : dialog.FileTitle;
    }
    if (path.isEmpty()) {
        UpdateMapCommands();
        return false;
    }
    if (!SaveMapFile(m_map.Text(Syntax), path, app.project.gProjectOpen,
                     app.project.gProjectServerPlatform)) {
        Utility().ShowMessage(ApplicationTitle(), T(u"ImkSaveFailed"), vbCritical);
        UpdateMapCommands();
        return false;
    }
    // The state changes only after a successful write: a failed save leaves ImgSave, gMapName and
    // the title as they were.
    ImgSave = true;
    values.gMapName = name;
    setWindowTitle(T(u"ImkCaption") + QStringLiteral(" [") + values.gMapName + u']');
    UpdateMapCommands();
    return true;
}

bool frmImkMain::InsertMapInDocument()
{
    const QString name =
        AskText(this, T(u"ImkCaption"), T(u"ImkMapNamePrompt"), MapValues().gMapName);
    if (name.isEmpty())
        return false;
    // The page is looked up among the loaded documents before anything is read through m_page, so
    // one that is no longer loaded is not dereferenced.
    if (!m_page || !frmTavDocument::LoadedDocuments().contains(m_page)) {
        Utility().ShowMessage(ApplicationTitle(), T(u"ImkNoDocument"), vbExclamation);
        return false;
    }
    if (m_page->Texte->Locked()) {
        Utility().ShowMessage(ApplicationTitle(), T(u"ImkPageReadOnly"), vbExclamation);
        return false;
    }
    // Taken before the first of the three replacements, so the snapshot holds the page without any
    // part of the map.
    TakeUndoSnapshot(*m_page);
    TextBox &page = *m_page->Texte;
    // The name is typed by the user and no quotes are written here, so HtmlAttributeValue has to
    // supply the form the attribute needs.
    ReplaceSelection(page, NormaliseLineBreaks(QStringLiteral("<map name=") +
                                               HtmlAttributeValue(name) + QStringLiteral(">\r\n")));
    // The page gets the HTML form whatever Syntax is set for saving.
    ReplaceSelection(page, NormaliseLineBreaks(m_map.Text(SyntaxHtml)));
    ReplaceSelection(page, NormaliseLineBreaks(QStringLiteral("</map>\r\n")));
    m_page->UndoValue = CommandCode::ImageMap;
    m_mapInserted = true;
    SetUndoRedoFlags(*m_page, true, false);
    RefreshUndoRedoCommands(*m_page);
    return true;
}

} // namespace tav
