#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tav {

// The Find dialog: the text to find in the active document, its options and direction. It
// stays open after each search; Replace leaves it for the Replace dialog. Constructing it is
// its Load, destroying it its Unload.
class frmTavFind final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavFind(QWidget *parent = nullptr);
    ~frmTavFind() override;

    // The loaded Find dialog, or null.
    static frmTavFind *Loaded();

    QGroupBox *const Frame3;
    QComboBox *const CFind;
    QCheckBox *const chkCase;
    QCheckBox *const chkWholeWord;
    QGroupBox *const Frame1;
    const std::array<QRadioButton *, 2> optDirection; // 0 up, 1 down
    QPushButton *const cmdFind;
    QPushButton *const cmdReplace;
    QPushButton *const cmdCancel;

    // A search found its text: the Find button searches on.
    void ShowHit();
    // The user left through Replace: the Replace dialog is to come.
    bool ReplaceChosen() const { return m_replaceChosen; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetCaptions();
    void BuildLayout();
    void FindTextChanged();
    void cmdFindClick();
    void cmdCancelClick();

    bool m_replaceChosen = false;
};

} // namespace tav
