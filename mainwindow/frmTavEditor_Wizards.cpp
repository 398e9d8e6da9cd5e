// The page wizards' events: each records the wizard's change as the active document's last
// change; the home page is saved into the open project.

#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

CommandCode ListWizardCode(int listType)
{
    switch (listType) {
    case 1:
        return CommandCode::NumberedListWizard;
    case 2:
        return CommandCode::BulletedListWizard;
    case 3:
        return CommandCode::MenuListWizard;
    case 4:
        return CommandCode::DirectoryListWizard;
    case 5:
        return CommandCode::DefinitionListWizard;
    default:
        return CommandCode::Nothing;
    }
}

bool LiesInFolder(const QString &path, const QString &folder)
{
    if (path.trimmed().isEmpty() || folder.trimmed().isEmpty())
        return false;
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!root.endsWith(u'/'))
        root += u'/';
    return file.startsWith(root) && file.size() > root.size();
}

void frmTavEditor::HoldWizard(WizardEngine *wizard)
{
    if (TaveloWizard)
        disconnect(TaveloWizard, nullptr, this, nullptr);
    TaveloWizard = wizard;
    if (!wizard)
        return;
    connect(wizard, &WizardEngine::ListCreated, this,
            [this](int type, const QString &text, int start, int length) {
                RecordWizardChange(ListWizardCode(type), text, start, length, true);
            });
    connect(wizard, &WizardEngine::TableCreated, this,
            [this](const QString &text, int start, int length) {
                RecordWizardChange(CommandCode::TableWizard, text, start, length, true);
            });
    connect(wizard, &WizardEngine::FramesCreated, this,
            [this](const QString &text, int start, int length) {
                RecordWizardChange(CommandCode::FramesWizard, text, start, length, false);
            });
    connect(wizard, &WizardEngine::MetaCreated, this,
            [this](const QString &text, int start, int length) {
                RecordWizardChange(CommandCode::MetaWizard, text, start, length, true);
            });
    connect(wizard, &WizardEngine::ScriptInserted, this,
            [this](const QString &text, int start, int length) {
                RecordWizardChange(CommandCode::ScriptWizard, text, start, length, false);
            });
    connect(wizard, &WizardEngine::MinimalDocument, this, &frmTavEditor::RecordMinimalDocument);
    connect(wizard, &WizardEngine::HomePageCreated, this, &frmTavEditor::RecordHomePage);
}

void frmTavEditor::RecordWizardChange(CommandCode code, const QString &oldText, int oldSelStart,
                                      int oldSelLength, bool focus)
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    document->UndoText = oldText;
    document->UndoStart = oldSelStart;
    document->SelLong = oldSelLength;
    document->UndoValue = code;
    SetUndoRedoFlags(*document, true, true);
    RefreshUndoRedoCommands(*document);
    if (focus)
        document->Texte->setFocus();
}

// A whole new page: nothing to undo, nothing to repeat.
static void RecordNewPage(frmTavDocument &document)
{
    document.UndoValue = CommandCode::Nothing;
    SetUndoRedoFlags(document, false, false);
    RefreshUndoRedoCommands(document);
}

void frmTavEditor::RecordMinimalDocument(const QString &, int, int)
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    RecordNewPage(*document);
    document->Texte->setFocus();
}

// The name may be written: it lies in the project folder and, when the file exists, the user
// agreed to replace it. What is refused leaves the page open, untitled.
static bool HomePageNameAccepted(const QString &name)
{
    const QString folder = App().project.gProjectLocalFolder;
    if (!LiesInFolder(name, folder)) {
        Utility().ShowMessage(
            ApplicationTitle(),
            Texts().Text(u"HomePageOutsideProject", {name, QDir::toNativeSeparators(folder)}),
            vbExclamation);
        return false;
    }
    if (QFileInfo::exists(name) &&
        Utility().ConfirmReplace(Texts().Text(u"HomePageReplacePrompt", {name}), false) !=
            ReplaceOne)
        return false;
    return true;
}

void frmTavEditor::RecordHomePage(const QString &, int, int, const QString &DocumentName)
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    if (!App().project.gProjectOpen) {
        RecordNewPage(*document);
        return;
    }
    const QString path = AbsoluteFilePath(DocumentName.trimmed());
    // a page that cannot go into the project stays open as it is: the user's page is never
    // closed with it (a failed write has already been reported)
    if (!HomePageNameAccepted(path) || !WriteDocumentFile(path, *document)) {
        RecordNewPage(*document);
        return;
    }
    // the lock looks at the file last read: a page just written is writable
    Files().gOpenReadOnly = false;
    BindEnginesToActiveDocument();
    FinishOpeningRoad(*document, path);
}

} // namespace tav
