#include "search/frmTavReplaceOnDisk.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/DiskReplace.h"
#include "search/FileLists.h"
#include "search/SearchDialogs.h"
#include "search/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

static const QString FindHistory = QStringLiteral("Find.Tav");
static const QString ReplaceHistory = QStringLiteral("Replace.Tav");

// The chosen list's limit, that of the old list views.
static constexpr int MaxSelectedFiles = 32767;

static FileListsSettings ReplaceOnDiskLists()
{
    FileListsSettings settings;
    settings.patterns = {"*.htm", "*.ht3", "*.html", "*.sht",  "*.shtm", "*.sht3",
                         "*.stm", "*.asp", "*.asa",  "*.as*",  "*.css",  "*.js",
                         "*.vbs", "*.htx", "*.cfm",  "*.cfml", "*.idc",  "*.inc"};
    settings.hiddenFiles = false;
    settings.iconSet = 5;
    settings.maxChosen = MaxSelectedFiles;
    settings.busyInOut = true;
    return settings;
}

frmTavReplaceOnDisk::frmTavReplaceOnDisk(QWidget *parent)
    : QDialog(parent), Frame3(new QGroupBox(this)), CFind(new QComboBox(Frame3)),
      Frame4(new QGroupBox(this)), CReplace(new QComboBox(Frame4)), Frame5(new QGroupBox(this)),
      Lists(new FileLists(*this, *Frame5, ReplaceOnDiskLists())), chkCase(new QCheckBox(this)),
      chkWholeWord(new QCheckBox(this)), cmdReplaceAll(new QPushButton(this)),
      cmdCancel(new QPushButton(this)), FileProgress(new QProgressBar(this)),
      ReplaceProgress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmTavReplaceOnDisk"));
    CFind->setObjectName(QStringLiteral("CFind"));
    CReplace->setObjectName(QStringLiteral("CReplace"));
    Lists->Chosen->setObjectName(QStringLiteral("SelectedFiles"));
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    cmdReplaceAll->setObjectName(QStringLiteral("cmdReplaceAll"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    PrepareHistoryCombo(*CFind);
    PrepareHistoryCombo(*CReplace);
    FileProgress->setTextVisible(true);
    FileProgress->setFormat(QString());
    FileProgress->setValue(0);
    ReplaceProgress->setValue(0);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    LoadSortedHistory(*CFind, FindHistory);
    LoadSortedHistory(*CReplace, ReplaceHistory);
    CFind->setEditText(QString());
    CReplace->setEditText(QString());
    App().find.gFindMatchCase = 0;
    App().find.gFindWholeWord = 0;
    SetCaptions();
    cmdReplaceAll->setEnabled(false);
    new DefaultPointerWhileShown(*this);

    Lists->ButtonRule = [this] { UpdateReplaceAll(); };
    Lists->FolderChanged = [this] {
        LastGoodFolder = Lists->Folder();
        LastGoodDrive = Lists->Drive();
    };
    Lists->NotReadyCancel = [this] {
        Lists->SetDrive(LastGoodDrive);
        Lists->SetFolder(LastGoodFolder);
    };
    const QString start =
        App().settings.gHtmlFiles.isEmpty() ? QDir::homePath() : App().settings.gHtmlFiles;
    if (!Lists->SetFolder(start))
        Lists->SetFolder(QDir::homePath());
    LastGoodFolder = Lists->Folder();
    LastGoodDrive = FileLists::DriveOf(LastGoodFolder);
    Lists->Drive1->setCurrentText(LastGoodDrive);

    OnSearchTextChange(*CFind, *this, [this] { UpdateReplaceAll(); });
    ConnectSearchBoxes(*this, *chkCase, *chkWholeWord);
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAllClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
}

void frmTavReplaceOnDisk::SetCaptions()
{
    SetSearchCaptions({{this, u"DiskReplaceCaption"},
                       {Frame3, u"ReplaceFindWhat"},
                       {Frame4, u"ReplaceReplaceWith"},
                       {Frame5, u"ReplaceScope"},
                       {chkCase, u"DiskReplaceMatchCase"},
                       {chkWholeWord, u"FindWholeWord"},
                       {cmdReplaceAll, u"DiskReplaceAllButton"},
                       {cmdCancel, u"FindCancelButton"}});
}

void frmTavReplaceOnDisk::BuildLayout()
{
    FillFrame(*Frame3, {CFind}, true);
    FillFrame(*Frame4, {CReplace}, true);
    auto *options = new QHBoxLayout;
    options->addWidget(chkCase);
    options->addWidget(chkWholeWord);
    options->addStretch();
    options->addWidget(cmdReplaceAll);
    options->addWidget(cmdCancel);
    auto *top = new QHBoxLayout;
    top->addWidget(Frame3, 1);
    top->addWidget(Frame4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame5, 1);
    layout->addLayout(options);
    layout->addWidget(FileProgress);
    layout->addWidget(ReplaceProgress);
    cmdCancel->setAutoDefault(false);
    FixSearchDialogSize(*this, 11000, 7000);
}

void frmTavReplaceOnDisk::UpdateReplaceAll()
{
    const int rows = Lists->Chosen->count();
    cmdReplaceAll->setEnabled(!CFind->currentText().isEmpty() && rows >= 1 &&
                              rows <= MaxSelectedFiles);
}

void frmTavReplaceOnDisk::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (cmdCancel->isEnabled())
            cmdCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTavReplaceOnDisk::cmdCancelClick()
{
    KeepSearchTextAndCase(*CFind, *chkCase);
    accept();
}

// The path, then the refusal.
static void Refuse(const QString &path, QStringView entry, const QString &reason = {})
{
    QString text = path + QStringLiteral(".\r\n") + Texts().Text(entry);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    Utility().ShowMessage(ApplicationTitle(), text, vbExclamation);
}

bool frmTavReplaceOnDisk::ReplaceInFile(const QString &path)
{
    FindState &state = App().find;
    if (Utility().IsReadOnly(path)) {
        Refuse(path, u"DiskReplaceReadOnlyText");
        return true;
    }
    if (IsOpenInEditor(path)) {
        Refuse(path, u"DiskReplaceOpenText");
        return false;
    }
    state.gLoopRunning = true;
    const DiskReplaceResult result =
        ReplaceInFileOnDisk(path, state.gFindText, state.gReplaceText, state.gFindMatchCase == 1,
                            state.gFindWholeWord == 1);
    state.gLoopRunning = false;
    state.gReplaceCount += result.count;
    ReplaceProgress->setValue(ReplaceProgress->maximum());
    switch (result.outcome) {
    case DiskReplaceResult::Written:
        break;
    case DiskReplaceResult::Binary:
        Refuse(path, u"DiskReplaceBinaryText");
        break;
    case DiskReplaceResult::NotRead:
        Refuse(path, u"DiskReplaceNotReadText", result.reason);
        break;
    case DiskReplaceResult::NotWritten:
        Refuse(path, u"DiskReplaceNotWrittenText", result.reason);
        break;
    }
    return true;
}

void frmTavReplaceOnDisk::cmdReplaceAllClick()
{
    cmdCancel->setEnabled(false);
    cmdReplaceAll->setEnabled(false);
    FindState &state = App().find;
    {
        const HourglassPointer hourglass;
        state.gFindText = CFind->currentText();
        state.gReplaceText = CReplace->currentText();
        state.gReplaceCount = 0;
        const QStringList paths = Lists->ChosenPaths();
        FileProgress->setRange(0, int(paths.size()));
        FileProgress->setValue(0);
        for (int k = 0; k < paths.size(); ++k) {
            ReplaceProgress->setRange(0, 100);
            ReplaceProgress->setValue(0);
            FileProgress->setValue(k + 1);
            FileProgress->setFormat(Texts().Text(u"ReplaceProgressCaption", {paths[k]}));
            FileProgress->repaint();
            if (!ReplaceInFile(paths[k]))
                break;
        }
    }
    if (state.gReplaceCount <= 0) {
        Utility().ShowMessage(
            ApplicationTitle(),
            Texts().Text(u"SearchNotFoundText") + Utility().Quoted(state.gFindText), vbInformation);
    } else {
        Utility().ShowMessage(ApplicationTitle(),
                              QString::number(state.gReplaceCount) +
                                  Texts().Text(u"ReplacedCountText"),
                              vbInformation);
    }
    FileProgress->setValue(0);
    FileProgress->setFormat(QString());
    ReplaceProgress->setValue(0);
    cmdCancel->setEnabled(true);
    cmdReplaceAll->setEnabled(false);
    AddToSortedHistory(*CFind, FindHistory);
    AddToSortedHistory(*CReplace, ReplaceHistory);
}

} // namespace tav
