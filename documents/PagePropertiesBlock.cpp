/*
 * Builds the panel for a page's background picture and five colours and keeps its controls in step
 * with one another. Whether a colour box is changed by the host, the list, the colour dialog or
 * the Delete key, the new text lands in its line edit, whose signal repaints the sample label. A
 * Colour value is the shared index of the box, sample and button that belong together. The
 * constructor sets no captions, so the host has to call SetCaptions before showing the panel.
 */
#include "documents/PagePropertiesBlock.h"

#include "documents/TextServices.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

QIcon PickerPicture(const char *name)
{
    const QString themed = QString::fromLatin1(name);
    return QIcon::hasThemeIcon(themed) ? QIcon::fromTheme(themed) : QIcon();
}

QComboBox *NewColourBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // nothing can be typed; Delete empties the box (see eventFilter)
    box->lineEdit()->setReadOnly(true);
    box->setMinimumContentsLength(12);
    return box;
}

QPushButton *NewPicker(QWidget *parent, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setIcon(PickerPicture(icon));
    if (button->icon().isNull())
        button->setText(QStringLiteral("..."));
    // Inside a dialog a push button is auto-default, and Enter could then open a picker instead of
    // pressing the dialog's own default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The three arrays copy pointers out of the named members, which works because members are
// initialised in declaration order and the header declares the arrays last.
PagePropertiesBlock::PagePropertiesBlock(Background background, QWidget *parent)
    : QWidget(parent), fraBackground(new QGroupBox(this)),
      CBackGround(new QLineEdit(fraBackground)),
      cmdSelect(NewPicker(fraBackground, "document-open")),
      CWaterMark(new QCheckBox(fraBackground)), CBackgroundColor(NewColourBox(this)),
      CTColor(NewColourBox(this)), CLColor(NewColourBox(this)), CVColor(NewColourBox(this)),
      CAColor(NewColourBox(this)), SelectBGColor(NewPicker(this, "color-picker")),
      SelectTColor(NewPicker(this, "color-picker")), SelectLColor(NewPicker(this, "color-picker")),
      SelectVLColor(NewPicker(this, "color-picker")),
      SelectALColor(NewPicker(this, "color-picker")), m_boxes{CBackgroundColor, CTColor, CLColor,
                                                              CVColor, CAColor},
      m_samples{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this),
                new QLabel(this)},
      m_selects{SelectBGColor, SelectTColor, SelectLColor, SelectVLColor, SelectALColor}
{
    CBackGround->setObjectName(QStringLiteral("CBackGround"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    CWaterMark->setObjectName(QStringLiteral("CWaterMark"));
    static const char *const boxNames[] = {"CBackgroundColor", "CTColor", "CLColor", "CVColor",
                                           "CAColor"};
    static const char *const selectNames[] = {"SelectBGColor", "SelectTColor", "SelectLColor",
                                              "SelectVLColor", "SelectALColor"};
    CBackGround->setReadOnly(background == Background::SelectOnly);
    CWaterMark->setEnabled(false);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(CBackGround, 1);
    pictureRow->addWidget(cmdSelect);
    auto *pictureLayout = new QVBoxLayout(fraBackground);
    pictureLayout->addLayout(pictureRow);
    pictureLayout->addWidget(CWaterMark);
    auto *grid = new QGridLayout(this);
    grid->addWidget(fraBackground, 0, 0, 1, 3);

    // One index serves a whole colour: i = 2 is LinkColor, with CLColor, its sample and
    // SelectLColor in grid row 3, since row 0 holds the picture group. The name arrays, the member
    // arrays and the Colour enum must therefore keep the same order.
    for (int i = 0; i < 5; ++i) {
        QComboBox *box = m_boxes[i];
        box->setObjectName(QString::fromLatin1(boxNames[i]));
        m_selects[i]->setObjectName(QString::fromLatin1(selectNames[i]));
        m_samples[i]->setBuddy(box);
        grid->addWidget(m_samples[i], i + 1, 0);
        grid->addWidget(box, i + 1, 1);
        grid->addWidget(m_selects[i], i + 1, 2);
        box->lineEdit()->installEventFilter(this);
        box->installEventFilter(this);
        const auto colour = Colour(i);
        // a text set by the host, by a pick or by Delete
        connect(box->lineEdit(), &QLineEdit::textChanged, this,
                [this, colour](const QString &text) {
                    ShowSampleColor(Sample(colour), UZRfc1.ColorFromHtml(text));
                });
        // a name chosen from the list
        connect(box, &QComboBox::activated, this, [this, colour] {
            // Choosing an entry changes the text first, so the handler above has already run; this
            // one follows and reads the same text as a colour name, so its result is the one that
            // stays.
            ShowSampleColor(Sample(colour), UZRfc1.ColorFromName(ColourText(colour)));
        });
        connect(m_selects[i], &QPushButton::clicked, this, [this, colour] { PickColour(colour); });
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    connect(&UZRfc1, &UZRfc::NextNetscapeColor, this, [this](const QString &name) {
        for (QComboBox *box : m_boxes)
            box->addItem(name);
    });
    // The connection above must exist before this call, since the names arrive through that
    // signal. It also stays in place, so a second ListColors on UZRfc1 would append the names
    // again.
    UZRfc1.ListColors();
    for (QComboBox *box : m_boxes) {
        box->model()->sort(0);
        // Adding the first item to an empty combo box makes it current and shows its text, so both
        // are cleared here to start with no colour.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    connect(CBackGround, &QLineEdit::textChanged, this, [this] { UpdateWatermarkCheck(); });
}

QString PagePropertiesBlock::ColourText(Colour colour) const
{
    return m_boxes[colour]->lineEdit()->text();
}

void PagePropertiesBlock::SetColourText(Colour colour, const QString &text)
{
    // QLineEdit signals only a real change, so setting the text already there does not repaint the
    // sample.
    m_boxes[colour]->lineEdit()->setText(text);
}

void PagePropertiesBlock::SetCaptions()
{
    const TextProvider &texts = Texts();
    CWaterMark->setText(texts.Text(u"PageWatermark"));
    fraBackground->setTitle(texts.Text(u"PageBackgroundImage"));
    static const char16_t *const samples[] = {u"PageBackColor", u"PageTextColor", u"PageLinkColor",
                                              u"PageVisitedLinkColor", u"PageActiveLinkColor"};
    for (int i = 0; i < 5; ++i) {
        m_samples[i]->setText(texts.Text(samples[i]));
        m_selects[i]->setToolTip(texts.Text(u"PagePickColorTip"));
        m_selects[i]->setAccessibleName(m_selects[i]->toolTip());
    }
    cmdSelect->setToolTip(texts.Text(u"PageSelectPictureTip"));
    cmdSelect->setAccessibleName(cmdSelect->toolTip());
}

void PagePropertiesBlock::UpdateWatermarkCheck()
{
    if (!CBackGround->text().isEmpty()) {
        CWaterMark->setEnabled(true);
        return;
    }
    CWaterMark->setEnabled(false);
    // The tick is dropped, not remembered: emptying the box and then entering another picture
    // enables the check box again but leaves it clear.
    CWaterMark->setChecked(false);
}

void PagePropertiesBlock::PickColour(Colour colour)
{
    PickColorIntoTextBox(*m_boxes[colour]->lineEdit(), Sample(colour), CmDialog1, UZRfc1);
}

bool PagePropertiesBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (QComboBox *box : m_boxes) {
            if (watched != box && watched != box->lineEdit())
                continue;
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
                // setText works on a read-only line edit too, and its signal updates the sample.
                // Returning true ends the key press here; other keys go on to the widget.
                box->lineEdit()->setText(QString());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tav
