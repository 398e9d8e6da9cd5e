/*
 * Handles the dialog's rows: choosing a table, showing a field row in the property boxes, writing
 * edits back and starting the insertion of the form. The chosen table is marked on its own row
 * rather than in a member, and the edited values live in the texts of CFields, from which
 * FieldRows reads them. BoxesLive separates loading a row from editing it: box changes reach the
 * row only while it is true.
 */
#include "database/frmDfmDatabase.h"

#include "database/DatabaseEngine.h"
#include "database/FormTextarea.h"
#include "database/UpDownBox.h"

#include "core/HistoryLists.h"
#include "core/HourglassPointer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace tav {

namespace {

const QString kFormActionList = QStringLiteral("Form Action.Tav");
constexpr int kGhostedRole = Qt::UserRole + 1;
constexpr int kPictureRole = Qt::UserRole + 2; // the row's own picture while dimmed

// The choices of the Type box for a row of that type, sorted.
QStringList TypeChoices(const QString &type)
{
    if (type == u"option" || type == u"radio" || type == u"checkbox")
        return {QStringLiteral("checkbox"), QStringLiteral("option"), QStringLiteral("radio")};
    if (type == u"text" || type == u"password")
        return {QStringLiteral("password"), QStringLiteral("text")};
    if (type == u"submit" || type == u"reset")
        return {QStringLiteral("reset"), QStringLiteral("submit")};
    // Any other type is offered beside text, so textarea gives text and textarea.
    QStringList choices{type, QStringLiteral("text")};
    choices.removeDuplicates();
    choices.sort();
    return choices;
}

// "" for an empty box, else the attribute with the box's text.
QString Attribute(const char *name, const QString &text)
{
    // The leading space lets the attributes be joined directly behind a tag name or each other.
    return text.isEmpty() ? QString()
                          : u' ' + QLatin1String(name) + u'=' + QuotedAttributeValue(text);
}

} // namespace

// A row that was never marked has no value in this role, which reads as false.
bool frmDfmDatabase::IsGhosted(const QTreeWidgetItem &row)
{
    return row.data(0, kGhostedRole).toBool();
}

// The first call stores the row's picture, and later calls dim or restore from that copy, so
// repeated dimming does not build up. Set the icon before the first call: one set later is
// overwritten by the stored picture.
void frmDfmDatabase::SetGhosted(QTreeWidgetItem &row, bool ghosted)
{
    row.setData(0, kGhostedRole, ghosted);
    // the dimmed look of a cut item
    const QBrush brush =
        ghosted ? QApplication::palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
    // An empty brush gives the text its default colour back.
    for (int column = 0; column < row.columnCount(); ++column)
        row.setForeground(column, brush);
    // the picture dims with the text
    if (!row.data(0, kPictureRole).isValid())
        row.setData(0, kPictureRole, row.icon(0));
    const QIcon own = row.data(0, kPictureRole).value<QIcon>();
    row.setIcon(0,
                ghosted && !own.isNull() ? QIcon(own.pixmap(QSize(16, 16), QIcon::Disabled)) : own);
}

// CTablesItemClick clears every mark before setting one, so the first marked row found is the
// choice.
QTreeWidgetItem *frmDfmDatabase::ChosenTable() const
{
    for (int i = 0; i < CTables->topLevelItemCount(); ++i) {
        if (IsGhosted(*CTables->topLevelItem(i)))
            return CTables->topLevelItem(i);
    }
    return nullptr;
}

void frmDfmDatabase::FreeAllFields()
{
    // Emptied before the boxes, so that their change signals find no row to write to in
    // WriteColumn.
    CFields->clear();
    // disabled first: an emptied Size box that is still enabled would show "1"
    for (QWidget *control : std::initializer_list<QWidget *>{
             lblName, CName, lblText, CText, lblSize, CSize, lblCols, CCols, lblRows, CRows,
             lblValue, CValue, lblError, CError, lblType, CType, cmdBuild})
        control->setEnabled(false);
    for (QLineEdit *box : {CName, CText, CValue, CError})
        box->clear();
    for (UpDownBox *box : {CSize, CCols, CRows})
        box->clear();
    CType->clear();
}

// The values are matched to DataFormFieldRow by position, so their order here must follow its
// members.
QList<DataFormFieldRow> frmDfmDatabase::FieldRows() const
{
    QList<DataFormFieldRow> rows;
    for (int i = 0; i < CFields->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = CFields->topLevelItem(i);
        rows.append({item->text(ColName), item->text(ColText), item->text(ColSize),
                     item->text(ColCols), item->text(ColRows), item->text(ColType),
                     item->text(ColValue), item->text(ColError), item->text(ColSourceTable),
                     item->text(ColSourceField)});
    }
    return rows;
}

bool frmDfmDatabase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CTables->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // Every press sets the flag anew, so a right or modified press disarms it. The second
        // press of a double click has another event type and does not arm it, so a double click
        // toggles the table just once.
        ItemClickArmed =
            press->button() == Qt::LeftButton &&
            !(press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    return QDialog::eventFilter(watched, event);
}

void frmDfmDatabase::CTablesItemClick(QTreeWidgetItem *row)
{
    if (!ItemClickArmed || !row)
        return;
    ItemClickArmed = false;
    HourglassPointer hourglass;
    // Clicking the chosen table again withdraws it and leaves Build disabled.
    if (IsGhosted(*row)) {
        SetGhosted(*row, false);
        FreeAllFields();
        return;
    }
    for (int i = 0; i < CTables->topLevelItemCount(); ++i)
        SetGhosted(*CTables->topLevelItem(i), false);
    SetGhosted(*row, true);
    FreeAllFields();
    // A field count of "0" means there is nothing to read.
    if (row->text(1) != u"0") {
        try {
            FillDataFormFieldsList(*this, row->text(0));
        } catch (const db::DatabaseError &) {
            // the rows read until the failure stay
        }
    }
    // Reached also for a table without fields or after a failed read, so Build is available then
    // too.
    cmdBuild->setEnabled(true);
}

// Call with BoxesLive false. Filling the emptied box selects its first entry and signals it: for a
// radio row that is checkbox, which would be written into the row before radio is selected.
void frmDfmDatabase::FillTypeChoices(const QString &type)
{
    CType->clear();
    CType->addItems(TypeChoices(type));
    CType->setCurrentIndex(CType->findText(type));
}

void frmDfmDatabase::CFieldsItemClick(QTreeWidgetItem *row)
{
    if (!row)
        return;
    BoxesLive = false;
    const QString type = row->text(ColType);
    const bool button = type == u"submit" || type == u"reset";
    // CName is not enabled here, so the name is shown but cannot be edited.
    for (QWidget *control : std::initializer_list<QWidget *>{lblName, lblType, lblValue, CValue})
        control->setEnabled(true);
    CName->setText(row->text(ColName));
    // Submit and reset rows have no label, type or error to edit, leaving their value.
    for (QWidget *control :
         std::initializer_list<QWidget *>{lblText, CText, CType, lblError, CError})
        control->setEnabled(!button);
    const std::pair<QLabel *, UpDownBox *> numbers[] = {
        {lblSize, CSize}, {lblCols, CCols}, {lblRows, CRows}};
    const Column numberColumns[] = {ColSize, ColCols, ColRows};
    // An empty column disables its number box. This must come before the texts are set:
    // NumberBoxChange ignores a disabled box, but would turn an empty enabled one into "1".
    for (int i = 0; i < 3; ++i) {
        const bool given = !row->text(numberColumns[i]).isEmpty();
        numbers[i].first->setEnabled(given);
        numbers[i].second->setEnabled(given);
    }
    CText->setText(row->text(ColText));
    CSize->setText(row->text(ColSize));
    CCols->setText(row->text(ColCols));
    CRows->setText(row->text(ColRows));
    CValue->setText(row->text(ColValue));
    CError->setText(row->text(ColError));
    FillTypeChoices(type);
    BoxesLive = true;
}

void frmDfmDatabase::WriteColumn(Column column, const QString &text)
{
    if (!BoxesLive || CFields->topLevelItemCount() == 0)
        return;
    if (QTreeWidgetItem *row = CFields->currentItem())
        row->setText(column, text);
}

void frmDfmDatabase::NumberBoxChange(UpDownBox &box, Column column)
{
    if (!box.isEnabled())
        return;
    // a size of nothing, of zero or of a word is one
    if (box.text().isEmpty() || LeadingNumber(box.text()) == 0) {
        box.setText(QStringLiteral("1"));
        return; // the box's change for "1" writes it
    }
    WriteColumn(column, box.text());
}

void frmDfmDatabase::connectBoxes()
{
    // an emptied label, value or error text empties the row's too
    connect(CText, &QLineEdit::textChanged, this,
            [this](const QString &text) { WriteColumn(ColText, text); });
    connect(CValue, &QLineEdit::textChanged, this,
            [this](const QString &text) { WriteColumn(ColValue, text); });
    connect(CError, &QLineEdit::textChanged, this,
            [this](const QString &text) { WriteColumn(ColError, text); });
    connect(CSize, &UpDownBox::textChanged, this, [this] { NumberBoxChange(*CSize, ColSize); });
    connect(CCols, &UpDownBox::textChanged, this, [this] { NumberBoxChange(*CCols, ColCols); });
    connect(CRows, &UpDownBox::textChanged, this, [this] { NumberBoxChange(*CRows, ColRows); });
    // Clearing the box signals an empty text, which must not erase the row's type.
    connect(CType, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            WriteColumn(ColType, text);
    });
}

// Runs after exec has returned, with the dialog hidden. The attributes are set first because the
// insertion receives nothing but the dialog.
void frmDfmDatabase::Build()
{
    HAction = Attribute("action", CAction->currentText());
    HMethod = Attribute("method", CMethod->currentText());
    HEncType = Attribute("enctype", CEncType->currentText());
    InsertDataFormAtCursor(*this);
    AddToHistoryList(*CAction, kFormActionList);
}

} // namespace tav
