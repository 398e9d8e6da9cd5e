#include "platform/FitToContents.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace tav {

namespace {

// QLineEdit keeps this much room on each side of its text.
constexpr int LineEditTextMargin = 2;

QStyleOptionFrame LineEditOption(const QLineEdit &edit, const QRect &rect)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = rect;
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

int ContentsWidth(const QLineEdit &edit, const QRect &rect)
{
    const QStyleOptionFrame option = LineEditOption(edit, rect);
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins text = edit.textMargins();
    return contents.width() - text.left() - text.right() - 2 * LineEditTextMargin;
}

// The combo box whose own field the line edit is, if it is one.
QComboBox *ComboOf(const QLineEdit &edit)
{
    auto *combo = qobject_cast<QComboBox *>(edit.parentWidget());
    return combo && combo->lineEdit() == &edit ? combo : nullptr;
}

// What a combo box takes around its field: frame, margins and the arrow button.
int ComboChrome(const QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, 1000, combo.fontMetrics().height() + 8);
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    return option.rect.width() - field.width();
}

// A field the user types a text of some length into: not a number box, not locked.
bool IsTextField(const QLineEdit &edit)
{
    return !edit.isReadOnly() && !qobject_cast<QAbstractSpinBox *>(edit.parentWidget());
}

// Makes every layout of the window compute its needs again. A layout keeps the needs it last
// computed, and those of the layouts nested in it, until its own widget lays out again, which a
// hidden widget (a tab page not shown yet) never does: a field given a larger minimum inside a
// row of the page would leave the page, and a fixed-size window sized from it, too narrow
// until the page is first shown.
void ForgetLayoutNeeds(QLayout &layout)
{
    layout.invalidate();
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout *inner = layout.itemAt(i)->layout())
            ForgetLayoutNeeds(*inner);
}

void ForgetLayoutNeeds(QWidget &window)
{
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        if (widget->window() != &window || !widget->layout())
            continue;
        ForgetLayoutNeeds(*widget->layout());
        widget->updateGeometry(); // and the layout holding the widget forgets its size
    }
}

// Watches one window and applies the rule when it is first shown and after every change of
// its title or font.
class ContentFitter final : public QObject
{
public:
    explicit ContentFitter(QWidget &window) : QObject(&window), m_window(&window)
    {
        setObjectName(QStringLiteral("ContentFitter"));
        window.installEventFilter(this);
    }

    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Polish:
            case QEvent::Show: // captions set after an early polish count too
            case QEvent::FontChange:
            case QEvent::WindowTitleChange:
                apply();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void fitTitle();

    QPointer<QWidget> m_window;
    QSpacerItem *m_titleStrut = nullptr; // owned by the window's layout
};

void ContentFitter::apply()
{
    if (!m_window)
        return;
    bool changed = false;
    for (QLineEdit *edit : m_window->findChildren<QLineEdit *>()) {
        if (!IsTextField(*edit))
            continue;
        const int characters =
            edit->maxLength() < TextFieldCharacters ? edit->maxLength() : TextFieldCharacters;
        const int width = TextFieldWidth(*edit, characters);
        QComboBox *combo = ComboOf(*edit);
        QWidget &field = combo ? static_cast<QWidget &>(*combo) : *edit;
        const int minimum = combo ? width + ComboChrome(*combo) : width;
        if (field.minimumWidth() != minimum) {
            field.setMinimumWidth(minimum);
            changed = true;
        }
    }
    if (changed)
        ForgetLayoutNeeds(*m_window);
    fitTitle();
}

// The title's width goes into the window's layout as an empty item of that width, so that it
// counts as every other need of the layout does, a fixed-size window's included.
void ContentFitter::fitTitle()
{
    const int need = TitleBarWidth(*m_window, m_window->windowTitle());
    QLayout *layout = m_window->layout();
    auto *box = qobject_cast<QBoxLayout *>(layout);
    const bool across = box && (box->direction() == QBoxLayout::LeftToRight ||
                                box->direction() == QBoxLayout::RightToLeft);
    if (!layout || across) {
        // a row of widgets would add the item's width to theirs: the window holds the need
        m_window->setMinimumWidth(qMax(m_window->minimumSizeHint().width(), need));
        return;
    }
    const QMargins margins = layout->contentsMargins();
    const int width = qMax(0, need - margins.left() - margins.right());
    if (!m_titleStrut) {
        m_titleStrut = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (auto *grid = qobject_cast<QGridLayout *>(layout))
            grid->addItem(m_titleStrut, grid->rowCount(), 0, 1, -1);
        else
            layout->addItem(m_titleStrut);
    } else {
        m_titleStrut->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    layout->invalidate();
    // a window given a fixed size of its own grows to what its contents now need
    if (layout->sizeConstraint() != QLayout::SetFixedSize &&
        m_window->minimumSize() == m_window->maximumSize())
        m_window->setFixedSize(m_window->minimumSize().expandedTo(layout->totalMinimumSize()));
}

} // namespace

int TextFieldWidth(const QLineEdit &edit, int characters)
{
    const int wanted = characters * edit.fontMetrics().averageCharWidth();
    // what the frame and margins take, measured on a field of any width
    const QMargins outer = edit.contentsMargins();
    const QRect probe(0, 0, 1000, edit.fontMetrics().height() + 8);
    const int chrome = probe.width() - ContentsWidth(edit, probe);
    return wanted + chrome + outer.left() + outer.right();
}

int TextFieldRoom(const QLineEdit &edit)
{
    return ContentsWidth(edit, edit.contentsRect());
}

int TitleBarWidth(const QWidget &window, const QString &title)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // the icon and three buttons, on both sides for a bar that centres its title
    const int button = metrics.height() + 4;
    return metrics.horizontalAdvance(title) + 8 * button;
}

void FitToContents(QWidget &window)
{
    if (window.findChild<QObject *>(QStringLiteral("ContentFitter"), Qt::FindDirectChildrenOnly))
        return;
    auto *fitter = new ContentFitter(window);
    // a window already shown has had its first polish
    if (window.testAttribute(Qt::WA_WState_Polished))
        fitter->apply();
}

} // namespace tav
