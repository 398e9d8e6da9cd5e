#include "projects/ProjectNewDocuments.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefinitionPages.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/Templates.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/frmWpjProjectManager.h"

#include <QFileInfo>

#include <optional>

namespace tav {

namespace {

enum class PageSource { Blank, Template, Definition };

QString AskOpenFile(const QString &folder, QStringView filter, QStringView title)
{
    CommonDialog dialog;
    dialog.InitDir = folder;
    dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNNoChangeDir | cdl::OFNPathMustExist |
                   cdl::OFNFileMustExist | cdl::OFNExplorer | cdl::OFNLongNames;
    dialog.Filter = ProjectText(filter);
    dialog.FilterIndex = 1;
    dialog.DialogTitle = ProjectText(title);
    dialog.FileName.clear();
    if (!Dialogs().ShowOpen(dialog, TheProjectExplorer()))
        return {};
    return dialog.FileName;
}

// The prepared document goes without a question: it holds nothing the user wrote.
void CloseUnwrittenDocument(frmTavDocument &document)
{
    document.Changed = false;
    CloseDocument(document);
}

// Fills the prepared document from the road's source; false when it could not be filled.
bool FillDocument(frmTavDocument &document, PageSource source, const QString &file)
{
    switch (source) {
    case PageSource::Blank:
        return true;
    case PageSource::Template:
        if (!LoadTemplateIntoDocument(file, document))
            return false;
        document.IsTemplate = false;
        Files().gSaveAsTemplate = false;
        return true;
    case PageSource::Definition: {
        const DefinitionPageBuilder build = TheDefinitionPageBuilder();
        return build && build(file);
    }
    }
    return false;
}

void CreateProjectDocument(const QString &Folder, PageSource source, const QString &file)
{
    std::optional<HourglassPointer> hourglass;
    if (source == PageSource::Blank)
        hourglass.emplace();
    const QString prompt = ProjectText(u"PjNewFileNamePrompt");
    QString name = AskText(TheProjectExplorer(), prompt, prompt, QString()).trimmed();
    if (name.isEmpty())
        return;
    if (Utility().ExtensionOf(name).isEmpty())
        name += QStringLiteral(".htm");
    // one file name, never a path: the new file stays in the folder
    if (!Utility().IsValidName(name)) {
        Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjBadFileName"), vbExclamation);
        return;
    }
    const QString path = AbsoluteFilePath(Utility().WithBackslash(Folder) + name);
    if (IsDocumentOpen(path)) {
        NamedMessage(path, u"PjFileAlreadyOpen");
        return;
    }
    if (QFileInfo::exists(path)) {
        const QString question = path + QStringLiteral(".\n") + ProjectText(u"PjReplaceQuestion");
        if (Utility().ShowMessage(ApplicationTitle(), question, vbYesNo + vbQuestion) != vbYes)
            return;
    }
    // at the document limit PrepareEmptyDocument has given its own warning
    if (!PrepareEmptyDocument())
        return;
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    // a page that could not be made writes nothing, so a file the user agreed to replace stays
    if (!FillDocument(*document, source, file) || !WriteDocumentFile(path, *document)) {
        CloseUnwrittenDocument(*document);
        return;
    }
    // the lock looks at the file last read: a page just written is writable
    Files().gOpenReadOnly = false;
    EditorWindow *editor = TheEditor();
    if (editor)
        editor->BindEnginesToActiveDocument();
    FinishOpeningRoad(*document, path);
    if (editor)
        editor->SelectOpenDocumentRow(document->CompletePath);
    if (frmWpjProjectManager *explorer = TheProjectExplorer())
        explorer->vbUpdateFilesList(QString(), path);
}

} // namespace

QString AskTemplateFile()
{
    return AskOpenFile(App().settings.gTemplates, u"TemplateFilter", u"NewFromTemplateTitle");
}

QString AskDatabaseDefinitionFile()
{
    return AskOpenFile(App().settings.gDatabaseDefinition, u"DbDefinitionFilter",
                       u"DbDefinitionTitle");
}

void NewProjectDocument(const QString &Folder)
{
    CreateProjectDocument(Folder, PageSource::Blank, QString());
}

void NewProjectDocumentFromTemplate(const QString &Folder)
{
    const QString file = AskTemplateFile();
    if (!file.isEmpty())
        CreateProjectDocument(Folder, PageSource::Template, file);
}

void NewProjectDocumentFromDefinition(const QString &Folder)
{
    // the item is disabled without a builder; a call from elsewhere does nothing then
    if (!TheDefinitionPageBuilder())
        return;
    const QString file = AskDatabaseDefinitionFile();
    if (!file.isEmpty())
        CreateProjectDocument(Folder, PageSource::Definition, file);
}

} // namespace tav
