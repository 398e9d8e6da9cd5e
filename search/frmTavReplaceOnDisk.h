#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;

namespace tav {

class FileLists;

// Replace On Disk: replaces every occurrence of a text in files chosen from folders on disk,
// each written back in place. A read-only file is refused and skipped; a file open in the editor
// is refused and ends the run. Constructing it is its Load, destroying it its Unload.
class frmTavReplaceOnDisk final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavReplaceOnDisk(QWidget *parent = nullptr);

    QGroupBox *const Frame3;
    QComboBox *const CFind;
    QGroupBox *const Frame4;
    QComboBox *const CReplace;
    QGroupBox *const Frame5;
    FileLists *const Lists; // SelectedFiles is Lists->Chosen
    QCheckBox *const chkCase;
    QCheckBox *const chkWholeWord;
    QPushButton *const cmdReplaceAll;
    QPushButton *const cmdCancel;
    QProgressBar *const FileProgress;
    QProgressBar *const ReplaceProgress;

    QString LastGoodDrive;
    QString LastGoodFolder;

    // The least time between two showings of the run's progress, in milliseconds: a bar
    // repaints at once on a change of its value. Tests set 0 to see every step.
    static inline int ProgressIntervalMs = 40;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetCaptions();
    void BuildLayout();
    void UpdateReplaceAll();
    void cmdReplaceAllClick();
    void cmdCancelClick();
};

} // namespace tav
