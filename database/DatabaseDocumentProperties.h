#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tav {

class PagePropertiesBlock;

// The database dialogs' title and caption boxes: a typed character that the page should hold
// as an HTML entity (IsEntityCharacter) goes in as its entity, in place of the selection, and
// the active document's undo is left alone. The filter belongs to the box.
void InstallEntityKeys(QLineEdit &box);

// The attribute strings that a database dialog's Build makes from its page and table
// properties, in the dialogs' declared order. Each is empty or one attribute beginning with a
// blank, so that a generator builds a start tag by plain concatenation.
struct PageTableAttributes
{
    QString HBackground; // " background=" and the picture, quoted
    QString HWatermark;  // " bgproperties=fixed"
    QString HBGColor, HTColor, HLColor, HVLColor, HALColor; // " bgcolor=" ... quoted
    QString HCaptionAlign;                                  // " align=" and the text
    QString HTableAlign;
    QString HTableBorder; // " border=1" only for a border of exactly "1"
    QString HTableWidth;  // " width=" and the percentage, with "%"
    QString HNoFlow;      // " noflow"
    QString HRowAlign, HRowVAlign, HRowDp, HRowNoWrap;
    QString HHeaderAlign, HHeaderVAlign, HHeaderDp, HHeaderNoWrap;
};

// Two small arrow buttons that step the number of a text box between 0 and a maximum; the
// box's own rules (cap, default) apply to the changes as to typed ones.
class UpDownButtons final : public QWidget
{
    Q_OBJECT
public:
    UpDownButtons(QLineEdit &buddy, int maximum, QWidget *parent);
    QToolButton *const cmdUp;
    QToolButton *const cmdDown;
    void Step(int by);

private:
    QLineEdit &m_buddy;
    int m_maximum;
};

// The "Table Property" frames of the database dialogs: the table (alignment, border, width, no
// flow), its caption (text and alignment), the rows and the columns (header cells).
class TablePropertiesPage final : public QWidget
{
    Q_OBJECT
public:
    explicit TablePropertiesPage(QWidget *parent = nullptr);

    QGroupBox *const fraTable;
    QLabel *const Label12;
    QComboBox *const CTableAlign;
    QLabel *const lblBorder;
    QLineEdit *const CBorder;
    UpDownButtons *const UpDown1;
    QLabel *const lblWidth;
    QLineEdit *const CTableWidth;
    UpDownButtons *const UpDown2;
    QCheckBox *const CNoFlow;

    QGroupBox *const fraCaption;
    QLineEdit *const CTableCaption;
    QLabel *const Label9;
    QComboBox *const CCaptionAlign;

    QGroupBox *const fraRows;
    QLabel *const lblRowAlign, *const lblRowVAlign, *const lblRowDp;
    QComboBox *const CRowAlign, *const CRowVAlign, *const CRowDp;
    QCheckBox *const CRowNoWrap;

    QGroupBox *const fraCols;
    QLabel *const lblHeaderAlign, *const lblHeaderVAlign, *const lblHeaderDp;
    QComboBox *const CHeaderAlign, *const CHeaderVAlign, *const CHeaderDp;
    QCheckBox *const CHeaderNoWrap;

    // The captions in the interface language.
    void SetCaptions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Build's attribute strings from the two property groups. background is the text of the
// dialog's background box (a line or a combo box, as each dialog has it).
PageTableAttributes BuildPageTableAttributes(const QString &background, bool watermarkTicked,
                                             const PagePropertiesBlock &page,
                                             const TablePropertiesPage &table);

} // namespace tav
