#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tav {

class frmTavDocument;

// The Replace dialog: finds and replaces one occurrence at a time in the active document, or
// every occurrence in the active document or in all open documents. Every change is the
// changed document's last change (code 9), which Undo takes back. Constructing it is its Load,
// destroying it its Unload.
class frmTavReplace final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavReplace(QWidget *parent = nullptr);
    ~frmTavReplace() override;

    // The loaded Replace dialog, or null.
    static frmTavReplace *Loaded();

    QGroupBox *const Frame3;
    QComboBox *const CFind;
    QGroupBox *const Frame4;
    QComboBox *const CReplace;
    QCheckBox *const chkCase;
    QCheckBox *const chkWholeWord;
    QGroupBox *const Frame1;
    const std::array<QRadioButton *, 2> optDirection; // 0 up, 1 down
    QGroupBox *const Frame5;
    const std::array<QRadioButton *, 2> SearchDoc; // 0 the active document, 1 all documents
    QPushButton *const cmdFind;
    QPushButton *const cmdReplace;
    QPushButton *const cmdReplaceAll;
    QPushButton *const cmdCancel;

    // A search found its text: replacing is possible and Find searches on.
    void ShowHit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetCaptions();
    void BuildLayout();
    void UpdateReplaceButtons();
    void cmdFindClick();
    void cmdReplaceClick();
    void cmdReplaceAllClick();
    void cmdCancelClick();
    // Replace All on one document: false when it is read-only and was left alone.
    bool ReplaceAllInDocument(frmTavDocument &document);
};

} // namespace tav
