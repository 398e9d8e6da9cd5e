/*
 * Builds the table property page shared by the database dialogs and turns its boxes, together with
 * the page properties, into attribute strings for the generated tags. Typing is controlled while
 * it happens: event filters turn characters into entities or let only digits in, and textChanged
 * handlers cap the width and switch the caption alignment. Values set by the arrow buttons pass
 * through the same textChanged handlers. BuildPageTableAttributes then reads the boxes as they
 * stand, and an empty box gives an empty string, so the tag simply lacks that attribute.
 */
#include "database/DatabaseDocumentProperties.h"

#include "documents/PagePropertiesBlock.h"
#include "documents/TextServices.h"
#include "documents/TypingRules.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tav {

namespace {

// Event filter that replaces a key press by the matching entity before the line edit sees it. It
// keeps a reference to its box and is also the box's child, so it is deleted with the box and the
// reference holds for as long as events arrive.
class EntityKeys final : public QObject
{
public:
    explicit EntityKeys(QLineEdit &box) : QObject(&box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_box || event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys that type nothing, such as the arrows, have an empty text, and they go on to the
        // box like ordinary characters.
        if (text.size() != 1 || !IsEntityCharacter(text.at(0).unicode()))
            return false;
        InsertCharacterEntity(m_box, text.at(0).unicode(), true);
        // True stops the event here; otherwise the box would also insert the raw character after
        // the entity.
        return true;
    }

private:
    QLineEdit &m_box;
};

// Makes an editable drop-down list that starts blank. The items are only suggestions: callers read
// currentText(), so a value typed by hand counts as much as a chosen one.
QComboBox *NewListBox(QWidget *parent, const char *name, const QStringList &items, bool sorted)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Without this, pressing Enter in the box would add the typed text to its list.
    box->setInsertPolicy(QComboBox::NoInsert);
    QStringList list = items;
    if (sorted)
        list.sort();
    box->addItems(list);
    // Adding items to an empty combo box selects the first one. The selection and the text are
    // cleared so that an untouched box means "no attribute" and not the first item.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QLineEdit *NewLine(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QCheckBox *NewCheck(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Joins name and text without quotes: " align=" and "left" give " align=left". The name must bring
// its own leading blank and equals sign. An empty text gives an empty string, never a name without
// a value.
QString Attribute(const char *name, const QString &text)
{
    return text.isEmpty() ? QString() : QLatin1String(name) + text;
}

// Works as Attribute does, but passes the value through Utility().Quoted. The emptiness test must
// look at the bare text, before quoting.
QString QuotedAttribute(const char *name, const QString &text)
{
    return text.isEmpty() ? QString() : QLatin1String(name) + Utility().Quoted(text);
}

const QStringList kAlignments = {QStringLiteral("center"), QStringLiteral("justify"),
                                 QStringLiteral("left"), QStringLiteral("right")};
// Listed by position, not by alphabet, so the boxes using this list are created with sorted off.
const QStringList kVAlignments = {QStringLiteral("top"), QStringLiteral("middle"),
                                  QStringLiteral("bottom"), QStringLiteral("baseline")};
const QStringList kDecimalPoints = {QStringLiteral("."), QStringLiteral(",")};

} // namespace

// No handle is returned, as the box owns the filter. Call it once per box, since each call
// installs a further filter.
void InstallEntityKeys(QLineEdit &box)
{
    box.installEventFilter(new EntityKeys(box));
}

// The buddy is held by reference and must outlive the buttons. The maximum applies to the steps
// made here; typed text is governed by the box itself.
UpDownButtons::UpDownButtons(QLineEdit &buddy, int maximum, QWidget *parent)
    : QWidget(parent), cmdUp(new QToolButton(this)), cmdDown(new QToolButton(this)), m_buddy(buddy),
      m_maximum(maximum)
{
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {cmdUp, cmdDown}) {
        // A button held down keeps sending clicked, so the number runs on without repeated clicks.
        button->setAutoRepeat(true);
        // The focus stays in the text box while the arrows are clicked.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(18, 12);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cmdUp);
    layout->addWidget(cmdDown);
    connect(cmdUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownButtons::Step(int by)
{
    // A text that is empty or not a number counts as 0, so a step up gives 1 and a step down stays
    // at 0. With a maximum of 100, a step up from 100 stays at 100.
    const int value = std::clamp(m_buddy.text().toInt() + by, 0, m_maximum);
    // setText emits textChanged, which is how the page's own handlers see a stepped value.
    m_buddy.setText(QString::number(value));
}

// The members are initialised in the order the header declares them, whatever the order written
// here. Each frame must therefore be declared before the widgets that take it as parent, and
// CBorder and CTableWidth before the arrow buttons that bind to them.
TablePropertiesPage::TablePropertiesPage(QWidget *parent)
    : QWidget(parent), fraTable(new QGroupBox(this)), Label12(new QLabel(fraTable)),
      CTableAlign(NewListBox(fraTable, "CTableAlign",
                             {QStringLiteral("left"), QStringLiteral("center"),
                              QStringLiteral("right"), QStringLiteral("bleedleft"),
                              QStringLiteral("bleedright"), QStringLiteral("justify")},
                             false)),
      lblBorder(new QLabel(fraTable)), CBorder(NewLine(fraTable, "CBorder")),
      UpDown1(new UpDownButtons(*CBorder, 15000, fraTable)), lblWidth(new QLabel(fraTable)),
      CTableWidth(NewLine(fraTable, "CTableWidth")),
      UpDown2(new UpDownButtons(*CTableWidth, 100, fraTable)),
      CNoFlow(NewCheck(fraTable, "CNoFlow")), fraCaption(new QGroupBox(this)),
      CTableCaption(NewLine(fraCaption, "CTableCaption")), Label9(new QLabel(fraCaption)),
      CCaptionAlign(NewListBox(fraCaption, "CCaptionAlign",
                               {QStringLiteral("bottom"), QStringLiteral("top")}, false)),
      fraRows(new QGroupBox(this)), lblRowAlign(new QLabel(fraRows)),
      lblRowVAlign(new QLabel(fraRows)), lblRowDp(new QLabel(fraRows)),
      CRowAlign(NewListBox(fraRows, "CRowAlign", kAlignments, true)),
      CRowVAlign(NewListBox(fraRows, "CRowVAlign", kVAlignments, false)),
      CRowDp(NewListBox(fraRows, "CRowDp", kDecimalPoints, false)),
      CRowNoWrap(NewCheck(fraRows, "CRowNoWrap")), fraCols(new QGroupBox(this)),
      lblHeaderAlign(new QLabel(fraCols)), lblHeaderVAlign(new QLabel(fraCols)),
      lblHeaderDp(new QLabel(fraCols)),
      CHeaderAlign(NewListBox(fraCols, "CHeaderAlign", kAlignments, true)),
      CHeaderVAlign(NewListBox(fraCols, "CHeaderVAlign", kVAlignments, false)),
      CHeaderDp(NewListBox(fraCols, "CHeaderDp", kDecimalPoints, false)),
      CHeaderNoWrap(NewCheck(fraCols, "CHeaderNoWrap"))
{
    setObjectName(QStringLiteral("TablePropertiesPage"));
    // This box starts with a value, unlike the other lists, so an untouched page still gives "
    // align=center" for the table.
    CTableAlign->setEditText(QStringLiteral("center"));
    // A border of "0" writes no border attribute.
    CBorder->setText(QStringLiteral("0"));
    CBorder->setMaxLength(5); // up to 15000
    CTableWidth->setMaxLength(3);
    // The caption starts empty and textChanged has not fired yet, so the disabled state has to be
    // set by hand to match the handler below.
    Label9->setEnabled(false);
    CCaptionAlign->setEnabled(false);
    // A buddy receives the focus when the shortcut letter in its label's text is pressed.
    Label12->setBuddy(CTableAlign);
    lblBorder->setBuddy(CBorder);
    lblWidth->setBuddy(CTableWidth);
    Label9->setBuddy(CCaptionAlign);
    lblRowAlign->setBuddy(CRowAlign);
    lblRowVAlign->setBuddy(CRowVAlign);
    lblRowDp->setBuddy(CRowDp);
    lblHeaderAlign->setBuddy(CHeaderAlign);
    lblHeaderVAlign->setBuddy(CHeaderVAlign);
    lblHeaderDp->setBuddy(CHeaderDp);

    auto *table = new QGridLayout(fraTable);
    table->addWidget(Label12, 0, 0);
    table->addWidget(CTableAlign, 0, 1, 1, 2);
    table->addWidget(lblBorder, 1, 0);
    table->addWidget(CBorder, 1, 1);
    table->addWidget(UpDown1, 1, 2);
    table->addWidget(lblWidth, 2, 0);
    table->addWidget(CTableWidth, 2, 1);
    table->addWidget(UpDown2, 2, 2);
    table->addWidget(CNoFlow, 3, 0, 1, 3);

    auto *caption = new QGridLayout(fraCaption);
    caption->addWidget(CTableCaption, 0, 0, 1, 2);
    caption->addWidget(Label9, 1, 0);
    caption->addWidget(CCaptionAlign, 1, 1);

    // The row and column frames hold the same four controls, so one layout serves both; the check
    // box spans the two columns.
    auto fillCells = [](QGroupBox *frame, QLabel *a, QComboBox *ab, QLabel *v, QComboBox *vb,
                        QLabel *d, QComboBox *db, QCheckBox *wrap) {
        auto *grid = new QGridLayout(frame);
        grid->addWidget(a, 0, 0);
        grid->addWidget(ab, 0, 1);
        grid->addWidget(v, 1, 0);
        grid->addWidget(vb, 1, 1);
        grid->addWidget(d, 2, 0);
        grid->addWidget(db, 2, 1);
        grid->addWidget(wrap, 3, 0, 1, 2);
    };
    fillCells(fraRows, lblRowAlign, CRowAlign, lblRowVAlign, CRowVAlign, lblRowDp, CRowDp,
              CRowNoWrap);
    fillCells(fraCols, lblHeaderAlign, CHeaderAlign, lblHeaderVAlign, CHeaderVAlign, lblHeaderDp,
              CHeaderDp, CHeaderNoWrap);

    auto *grid = new QGridLayout(this);
    grid->addWidget(fraTable, 0, 0);
    grid->addWidget(fraCaption, 0, 1);
    grid->addWidget(fraRows, 1, 0);
    grid->addWidget(fraCols, 1, 1);

    InstallEntityKeys(*CTableCaption);
    // Both number boxes send their events through this page's eventFilter, which lets only digits
    // in.
    CBorder->installEventFilter(this);
    CTableWidth->installEventFilter(this);
    connect(CTableCaption, &QLineEdit::textChanged, this, [this](const QString &text) {
        // the alignment keeps its text while it cannot be changed
        Label9->setEnabled(!text.isEmpty());
        CCaptionAlign->setEnabled(!text.isEmpty());
    });
    // Caps the width at 100 percent: "250" becomes "100". The setText call runs this handler a
    // second time, but 100 is not above the limit, so it stops there. An empty text is left alone,
    // because it means that no width is written.
    connect(CTableWidth, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty() && text.toInt() > 100)
            CTableWidth->setText(QStringLiteral("100"));
    });
    SetCaptions();
}

bool TablePropertiesPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched != CBorder && watched != CTableWidth) || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Only digits go in, in place of the selection. Delete still deletes; the keys that move
    // the focus or answer the dialog keep their work; every other character key (Backspace
    // among them) does nothing.
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // False hands the key on to the box or the dialog as usual.
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return false; // a key that types nothing: arrows, Home, End
    auto *box = static_cast<QLineEdit *>(watched);
    // An empty result means the character is not accepted. It is still consumed below, so nothing
    // appears in the box.
    const QString digit = Utility().DigitKey(text.at(0).unicode());
    // insert replaces the selected text and respects the box's maximum length, just as typing
    // would.
    if (!digit.isEmpty())
        box->insert(digit);
    return true;
}

// Changes labels and titles only, never the contents of the boxes, so it can be called again after
// a change of language without losing input.
void TablePropertiesPage::SetCaptions()
{
    const TextProvider &t = Texts();
    fraTable->setTitle(t.Text(u"DbPropTableFrame"));
    fraCaption->setTitle(t.Text(u"DbPropCaptionFrame"));
    fraRows->setTitle(t.Text(u"DbPropRowsFrame"));
    fraCols->setTitle(t.Text(u"DbPropColsFrame"));
    Label12->setText(t.Text(u"DbPropTableAlign"));
    lblBorder->setText(t.Text(u"DbPropBorder"));
    lblWidth->setText(t.Text(u"DbPropWidth"));
    CNoFlow->setText(t.Text(u"DbPropNoFlow"));
    Label9->setText(t.Text(u"DbPropCaptionAlign"));
    lblRowAlign->setText(t.Text(u"DbPropRowAlign"));
    lblRowVAlign->setText(t.Text(u"DbPropRowVAlign"));
    lblRowDp->setText(t.Text(u"DbPropRowDp"));
    CRowNoWrap->setText(t.Text(u"DbPropRowNoWrap"));
    lblHeaderAlign->setText(t.Text(u"DbPropHeaderAlign"));
    lblHeaderVAlign->setText(t.Text(u"DbPropHeaderVAlign"));
    lblHeaderDp->setText(t.Text(u"DbPropHeaderDp"));
    CHeaderNoWrap->setText(t.Text(u"DbPropHeaderNoWrap"));
}

// Only reads the widgets, so it may be called repeatedly. Colours and the background are quoted,
// while the alignments, decimal points and width go in bare.
PageTableAttributes BuildPageTableAttributes(const QString &background, bool watermarkTicked,
                                             const PagePropertiesBlock &page,
                                             const TablePropertiesPage &table)
{
    using C = PagePropertiesBlock;
    PageTableAttributes a;
    a.HBackground = QuotedAttribute(" background=", background);
    // The watermark fixes the background picture in place, so the tick counts only when a picture
    // is given.
    if (!background.isEmpty() && watermarkTicked)
        a.HWatermark = QStringLiteral(" bgproperties=fixed");
    a.HBGColor = QuotedAttribute(" bgcolor=", page.ColourText(C::BackColor));
    a.HTColor = QuotedAttribute(" text=", page.ColourText(C::TextColor));
    a.HLColor = QuotedAttribute(" link=", page.ColourText(C::LinkColor));
    a.HVLColor = QuotedAttribute(" vlink=", page.ColourText(C::VisitedLinkColor));
    a.HALColor = QuotedAttribute(" alink=", page.ColourText(C::ActiveLinkColor));
    // Read whether or not the box is enabled, so an alignment kept from an earlier caption is
    // still returned after the caption is emptied.
    a.HCaptionAlign = Attribute(" align=", table.CCaptionAlign->currentText());
    a.HTableAlign = Attribute(" align=", table.CTableAlign->currentText());
    if (table.CBorder->text() == u"1")
        a.HTableBorder = QStringLiteral(" border=1");
    // The box holds a bare number and the percent sign is added here: "80" gives " width=80%".
    if (!table.CTableWidth->text().isEmpty())
        a.HTableWidth = QStringLiteral(" width=") + table.CTableWidth->text() + u'%';
    if (table.CNoFlow->isChecked())
        a.HNoFlow = QStringLiteral(" noflow");
    a.HRowAlign = Attribute(" align=", table.CRowAlign->currentText());
    a.HRowVAlign = Attribute(" valign=", table.CRowVAlign->currentText());
    a.HRowDp = Attribute(" dp=", table.CRowDp->currentText());
    if (table.CRowNoWrap->isChecked())
        a.HRowNoWrap = QStringLiteral(" nowrap");
    a.HHeaderAlign = Attribute(" align=", table.CHeaderAlign->currentText());
    a.HHeaderVAlign = Attribute(" valign=", table.CHeaderVAlign->currentText());
    a.HHeaderDp = Attribute(" dp=", table.CHeaderDp->currentText());
    if (table.CHeaderNoWrap->isChecked())
        a.HHeaderNoWrap = QStringLiteral(" nowrap");
    return a;
}

} // namespace tav
