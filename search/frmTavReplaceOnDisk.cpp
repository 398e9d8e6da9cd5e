/*
 * Replaces a text in files on the disk that the user picks through a FileLists. A click hands the
 * chosen paths one by one to a DiskRun, which checks each file, stages its new text in a batch and
 * puts the batch in place before a message, when it grows large and at the end. RunProgress limits
 * how often the bars are drawn in between. The texts, options and count travel in the shared
 * FindState, and the count includes staged replacements until a failed commit takes them off.
 * Cancel and Escape are off for the length of the run.
 */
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
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace tav {

static const QString FindHistory = QStringLiteral("Find.Tav");
static const QString ReplaceHistory = QStringLiteral("Replace.Tav");

// The chosen list's limit, that of the old list views.
static constexpr int MaxSelectedFiles = 32767;

static FileListsSettings ReplaceOnDiskLists()
{
    FileListsSettings settings;
    // "*.as*" also matches what "*.asp" and "*.asa" match, so a name can fit more than one
    // pattern.
    settings.patterns = {"*.htm", "*.ht3", "*.html", "*.sht",  "*.shtm", "*.sht3",
                         "*.stm", "*.asp", "*.asa",  "*.as*",  "*.css",  "*.js",
                         "*.vbs", "*.htx", "*.cfm",  "*.cfml", "*.idc",  "*.inc"};
    settings.hiddenFiles = false;
    settings.iconSet = 5;
    // The same limit that UpdateReplaceAll tests, so the two must change together.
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
    // An empty format keeps the bar from showing a percentage; during a run the format carries the
    // file's caption.
    FileProgress->setFormat(QString());
    FileProgress->setValue(0);
    ReplaceProgress->setValue(0);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    LoadSortedHistory(*CFind, FindHistory);
    LoadSortedHistory(*CReplace, ReplaceHistory);
    // Must follow the loading of the histories, which may leave a text in the boxes; this dialog
    // starts with both empty.
    CFind->setEditText(QString());
    CReplace->setEditText(QString());
    App().find.gFindMatchCase = 0;
    App().find.gFindWholeWord = 0;
    SetCaptions();
    cmdReplaceAll->setEnabled(false);
    new DefaultPointerWhileShown(*this);

    // The three callbacks are set before the first SetFolder below, so they are in place if that
    // call uses them.
    Lists->ButtonRule = [this] { UpdateReplaceAll(); };
    Lists->FolderChanged = [this] {
        LastGoodFolder = Lists->Folder();
        LastGoodDrive = Lists->Drive();
    };
    // Goes back to the last folder and drive that were reached, where the Select Files dialog
    // returns to its starting folder.
    Lists->NotReadyCancel = [this] {
        Lists->SetDrive(LastGoodDrive);
        Lists->SetFolder(LastGoodFolder);
    };
    const QString start =
        App().settings.gHtmlFiles.isEmpty() ? QDir::homePath() : App().settings.gHtmlFiles;
    if (!Lists->SetFolder(start))
        Lists->SetFolder(QDir::homePath());
    // Read back from the lists and not taken from the starting path, since the fallback may have
    // led to the home folder. The drive is then derived from that folder, so the pair agrees.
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

// Needs a text and from 1 to 32767 chosen files: 0 rows turn the button off, 1 turns it on and
// 32768 turn it off again. It serves both the text box and the lists, as their ButtonRule.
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
        // Escape stops here even while Cancel is off, or QDialog would close the dialog in the
        // middle of a run. Unlike in the Find and Replace dialogs, modifier keys make no
        // difference.
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTavReplaceOnDisk::cmdCancelClick()
{
    KeepSearchTextAndCase(*CFind, *chkCase);
    // Cancel ends as accepted here, while the window's close button ends as rejected.
    accept();
}

// The path, then the refusal.
static void Refuse(const QString &path, QStringView entry, const QString &reason = {})
{
    // Gives "path.", the refusal on the next line and, if there is one, the reason on a third.
    QString text = path + QStringLiteral(".\r\n") + Texts().Text(entry);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    Utility().ShowMessage(ApplicationTitle(), text, vbExclamation);
}

namespace {

// The run's two bars, shown a few dozen times a second at most: for small pages the repaints
// would otherwise cost more than the replacing.
class RunProgress
{
public:
    // Keeps references, so both bars must outlive this object.
    RunProgress(QProgressBar &files, QProgressBar &text) : m_files(files), m_text(text) {}

    // The number counts from 1. Resetting position and length keeps the last file's progress from
    // showing under the new caption. The values are stored even if it is too soon to draw them, so
    // a later Show has them.
    void StartFile(int number, const QString &caption)
    {
        m_number = number;
        m_caption = caption;
        m_position = 0;
        m_length = 1;
        ShowIfDue();
    }
    void Text(qsizetype position, qsizetype length)
    {
        m_position = position;
        // An empty file would otherwise give the range 0 to 0, which QProgressBar shows as a busy
        // indicator.
        m_length = std::max<qsizetype>(length, 1);
        ShowIfDue();
    }
    // The latest values, now: before a message, and at the end.
    void Show()
    {
        m_files.setValue(m_number);
        m_files.setFormat(m_caption);
        // The range comes before the value because QProgressBar ignores a value outside its range.
        // Both are cut to what an int holds: a length of 3,000,000,000 becomes 2,147,483,647, and
        // the bar stays full once the position passes that.
        m_text.setRange(0, int(std::min<qsizetype>(m_length, INT_MAX)));
        m_text.setValue(int(std::min<qsizetype>(m_position, INT_MAX)));
        // Paints at once; the run does not go back to the event loop between files, so an ordinary
        // update could wait until the end.
        m_files.repaint();
        m_text.repaint();
        // The interval counts from the last drawing, including one forced before a message.
        m_clock.start();
    }

private:
    void ShowIfDue()
    {
        // The clock is not valid until the first Show, so the first call draws without waiting.
        if (!m_clock.isValid() || m_clock.elapsed() >= frmTavReplaceOnDisk::ProgressIntervalMs)
            Show();
    }
    QProgressBar &m_files;
    QProgressBar &m_text;
    int m_number = 0;
    QString m_caption;
    qsizetype m_position = 0;
    qsizetype m_length = 1;
    QElapsedTimer m_clock;
};

// The replacements staged beside their files are put in place in batches; the batch is
// committed before every message, so that each file before the one a message names is in
// place when it shows, and at the end of the run.
class DiskRun
{
public:
    DiskRun(RunProgress &progress) : m_progress(progress) {}

    // Replaces in one chosen file; false when the run ends there.
    bool ReplaceIn(const QString &path)
    {
        FindState &state = App().find;
        // A read-only file is passed over and the run goes on, but a file open in the editor ends
        // it. With five files chosen and the third one open, the first two are dealt with, and the
        // fourth and fifth are not touched.
        if (Utility().IsReadOnly(path)) {
            RefuseFile(path, u"DiskReplaceReadOnlyText");
            return true;
        }
        if (IsOpenInEditor(path)) {
            RefuseFile(path, u"DiskReplaceOpenText");
            return false;
        }
        // another spelling of a file the batch holds: replace in its new text
        if (m_batch.Holds(path) || m_batch.StagedBytes() >= MaxStagedBytes)
            Commit();
        state.gLoopRunning = true;
        const DiskReplaceResult result =
            m_batch.Stage(path, state.gFindText, state.gReplaceText, state.gFindMatchCase == 1,
                          state.gFindWholeWord == 1, [this](qsizetype position, qsizetype length) {
                              m_progress.Text(position, length);
                          });
        // Cleared before any message about the result is shown.
        state.gLoopRunning = false;
        // Counted while only staged. With 3 so far and 5 in this file the count is 8; if the file
        // then cannot be put in place, Commit takes the 5 off again.
        state.gReplaceCount += result.count;
        // The three refusals below do not stop the run; the next file still gets its turn.
        switch (result.outcome) {
        case DiskReplaceResult::Written:
            break;
        case DiskReplaceResult::Binary:
            RefuseFile(path, u"DiskReplaceBinaryText");
            break;
        case DiskReplaceResult::NotRead:
            RefuseFile(path, u"DiskReplaceNotReadText", result.reason);
            break;
        case DiskReplaceResult::NotWritten:
            RefuseFile(path, u"DiskReplaceNotWrittenText", result.reason);
            break;
        }
        return true;
    }
    // Puts what is staged in place; a file that cannot be is refused and uncounted.
    void Commit()
    {
        for (const DiskReplaceBatch::Failure &failure : m_batch.Commit()) {
            App().find.gReplaceCount -= failure.count;
            m_refused = true;
            // Brings the bars up to date first, as they may lag behind by up to one interval.
            m_progress.Show();
            // Calls Refuse directly: RefuseFile would start another Commit from inside this loop.
            Refuse(failure.path, u"DiskReplaceNotWrittenText", failure.reason);
        }
    }
    // Some chosen file was refused: not every file was searched and replaced.
    bool Refused() const { return m_refused; }

private:
    void RefuseFile(const QString &path, QStringView entry, const QString &reason = {})
    {
        // Comes first, so failures of earlier files are reported before this file's own refusal.
        Commit();
        m_refused = true;
        m_progress.Show();
        Refuse(path, entry, reason);
    }
    // Bounds the room the new files take beside their originals before they replace them.
    static constexpr qint64 MaxStagedBytes = qint64(64) * 1024 * 1024;
    RunProgress &m_progress;
    // Its size is tested before a file is added, so it can pass the limit by one file: with 60 MB
    // staged, a new text of 10 MB still joins, and the file after that triggers the commit.
    DiskReplaceBatch m_batch;
    // Set by either kind of refusal and not cleared again, so each run needs a new DiskRun.
    bool m_refused = false;
};

} // namespace

void frmTavReplaceOnDisk::cmdReplaceAllClick()
{
    cmdCancel->setEnabled(false);
    cmdReplaceAll->setEnabled(false);
    FindState &state = App().find;
    // Declared outside the block because the DiskRun that knows the answer ends with it.
    bool refused = false;
    {
        const HourglassPointer hourglass;
        // DiskRun reads the texts from this state and adds to the count, so all three must be set
        // before the first file.
        state.gFindText = CFind->currentText();
        state.gReplaceText = CReplace->currentText();
        state.gReplaceCount = 0;
        const QStringList paths = Lists->ChosenPaths();
        // With four files the bar stands at 1 of 4 while the first is being worked on. The list
        // limit of 32767 keeps the size well within an int.
        FileProgress->setRange(0, int(paths.size()));
        FileProgress->setValue(0);
        RunProgress progress(*FileProgress, *ReplaceProgress);
        // Declared after the progress object it refers to, and so destroyed before it.
        DiskRun run(progress);
        for (int k = 0; k < paths.size(); ++k) {
            progress.StartFile(k + 1, Texts().Text(u"ReplaceProgressCaption", {paths[k]}));
            if (!run.ReplaceIn(paths[k]))
                break;
        }
        // the last file's caption while the batch goes to the disk
        progress.Show();
        // Files staged since the last commit are still waiting here, also when the loop broke off
        // early; without this call they would not be put in place.
        run.Commit();
        progress.Show();
        // Asked only after the last commit, which can itself refuse files and lower the count.
        refused = run.Refused();
    }
    // "not found" only when every chosen file was searched: after a refusal, the count so far
    if (state.gReplaceCount <= 0 && !refused) {
        Utility().ShowMessage(
            ApplicationTitle(),
            Texts().Text(u"SearchNotFoundText") + Utility().Quoted(state.gFindText), vbInformation);
    } else {
        // Also taken when files were refused and nothing was replaced; the message then gives 0.
        Utility().ShowMessage(ApplicationTitle(),
                              QString::number(std::max(state.gReplaceCount, 0)) +
                                  Texts().Text(u"ReplacedCountText"),
                              vbInformation);
    }
    FileProgress->setValue(0);
    FileProgress->setFormat(QString());
    ReplaceProgress->setValue(0);
    cmdCancel->setEnabled(true);
    // Stays off after a run, so the same replacement is not simply started again; UpdateReplaceAll
    // turns it on at the next change.
    cmdReplaceAll->setEnabled(false);
    AddToSortedHistory(*CFind, FindHistory);
    AddToSortedHistory(*CReplace, ReplaceHistory);
}

} // namespace tav
