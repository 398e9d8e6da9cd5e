/*
 * Collects files through a FileLists and opens each chosen one as a document. The dialog supplies
 * the file patterns, the starting folder and the rule for the Open button, and leaves browsing and
 * choosing to FileLists. StartFolder serves both the first display and the way back when FileLists
 * calls NotReadyCancel.
 */
#include "search/frmTavOpenFolder.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "documents/DocumentCommands.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "search/FileLists.h"
#include "search/SearchDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

// Returned by a function because FileLists needs its settings complete while the member
// initialisers run.
static FileListsSettings SelectFilesLists()
{
    FileListsSettings settings;
    settings.patterns = {"*.htm", "*.html", "*.ht3", "*.sht", "*.shtm", "*.sht3",
                         "*.txt", "*.stm",  "*.vbs", "*.js",  "*.css",  "*.asp",
                         "*.asa", "*.cfm",  "*.inc", "*.idc", "*.htx"};
    settings.hiddenFiles = true;
    settings.iconSet = 4;
    return settings;
}

// Frame1 is declared before Lists, so it already exists when FileLists receives it; members are
// built in order of declaration.
frmTavOpenFolder::frmTavOpenFolder(QWidget *parent)
    : QDialog(parent), Frame1(new QGroupBox(this)),
      Lists(new FileLists(*this, *Frame1, SelectFilesLists())), cmdOpen(new QPushButton(this)),
      cmdClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTavOpenFolder"));
    Lists->Chosen->setObjectName(QStringLiteral("FilesToOpen"));
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);

    Utility().ApplyFont(*this, App().settings.gFontName);
    SetSearchCaptions({{this, u"OpenFolderCaption"},
                       {cmdOpen, u"OpenFolderOpenButton"},
                       {cmdClose, u"OpenFolderCloseButton"}});
    FixSearchDialogSize(*this, 10000, 6000);
    cmdOpen->setEnabled(false);
    new DefaultPointerWhileShown(*this);

    // the in and out buttons alone decide Open; a change of folder leaves it as it is
    connect(Lists->cmdIn, &QPushButton::clicked, this,
            [this] { cmdOpen->setEnabled(Lists->Chosen->count() > 0); });
    // Qt runs handlers in the order they were connected, so any that FileLists connected to the
    // button while being constructed has run before the count is read here.
    connect(Lists->cmdOut, &QPushButton::clicked, this,
            [this] { cmdOpen->setEnabled(Lists->Chosen->count() > 0); });
    // Assigned before the first StartFolder, so the way back is in place if that call needs it.
    Lists->NotReadyCancel = [this] { StartFolder(); };
    StartFolder();
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpenClick(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmTavOpenFolder::StartFolder()
{
    const QString start = App().settings.gHtmlFiles.isEmpty() ? QDir::homePath()
                                                              : App().settings.gHtmlFiles;
    Lists->Drive1->setCurrentText(FileLists::DriveOf(start));
    if (!Lists->SetFolder(start))
        Lists->SetFolder(QDir::homePath());
}

void frmTavOpenFolder::cmdOpenClick()
{
    // Out of the way while the documents open; accept() still has to follow to set the result.
    hide();
    for (const QString &path : Lists->ChosenPaths()) {
        // Asked anew for each file. A refusal ends the loop: with three paths and a refusal at the
        // second, one document opens and the other two paths are dropped.
        if (!PrepareEmptyDocument())
            break;
        OpenDocumentFile(path);
    }
    accept();
}

} // namespace tav
