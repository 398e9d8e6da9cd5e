#pragma once

#include "platform/CommonDialogs.h"
#include "platform/UZRfc.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tav {

// The look of a page as several dialogs choose it: a background picture with its watermark
// box, and five colours (background, text, link, visited link, active link). A colour box
// takes no typing: its text is a name from its list, the colour dialog's pick as HTML colour
// text, whatever the host put there, or nothing (Delete empties it). Its sample label shows
// the colour. The block stores nothing; the host fills it and reads it back.
class PagePropertiesBlock final : public QWidget
{
    Q_OBJECT
public:
    // How the background box is filled: only through Select (a picture can then be replaced
    // but not removed), or typed as well.
    enum class Background { SelectOnly, Typed };
    enum Colour { BackColor, TextColor, LinkColor, VisitedLinkColor, ActiveLinkColor };

    explicit PagePropertiesBlock(Background background, QWidget *parent = nullptr);

    QGroupBox *const fraBackground;
    QLineEdit *const CBackGround;
    QPushButton *const cmdSelect; // the host decides what it does (clicked)
    QCheckBox *const CWaterMark;  // enabled only while CBackGround holds text
    QComboBox *const CBackgroundColor, *const CTColor, *const CLColor, *const CVColor,
                                                                           *const CAColor;
    QPushButton *const SelectBGColor,
        *const SelectTColor, *const SelectLColor, *const SelectVLColor, *const SelectALColor;
    CommonDialog CmDialog1; // the colour dialog
    UZRfc UZRfc1;

    QComboBox &ColourBox(Colour colour) const { return *m_boxes[colour]; }
    QLabel &Sample(Colour colour) const { return *m_samples[colour]; }
    QPushButton &SelectButton(Colour colour) const { return *m_selects[colour]; }
    QString ColourText(Colour colour) const;
    // Puts a text into a colour box as the host has it stored; the sample follows.
    void SetColourText(Colour colour, const QString &text);
    // The seven captions in the interface language.
    void SetCaptions();

    // Watermark rule: enabled while there is a background picture, else disabled and clear.
    void UpdateWatermarkCheck();
    // The colour dialog for the box's colour; a cancelled dialog changes nothing.
    void PickColour(Colour colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QComboBox *, 5> m_boxes;
    std::array<QLabel *, 5> m_samples;
    std::array<QPushButton *, 5> m_selects;
};

} // namespace tav
