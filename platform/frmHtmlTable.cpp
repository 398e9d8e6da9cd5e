/*
 * Prepares the size, border and width fields with their starting values, then hands the form, both
 * buttons and HitOk to LayOutItemDialog. Left untouched, the fields describe a table of 2 rows by
 * 2 columns with a border of 1.
 */
#include "platform/frmHtmlTable.h"

#include "platform/HtmlItemDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace tav {

frmHtmlTable::frmHtmlTable(QWidget *parent, int language)
    : QDialog(parent), Rows(new QSpinBox(this)), Columns(new QSpinBox(this)),
      TableBorder(new QSpinBox(this)), TableWidth(new QComboBox(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    const bool french = language == 1;
    setObjectName(QStringLiteral("frmHtmlTable"));
    setWindowTitle(french ? QStringLiteral("Tableau") : QStringLiteral("Table"));
    Rows->setObjectName(QStringLiteral("Rows"));
    // The minimum of 1 rules out a table without rows; the columns have the same lower limit.
    Rows->setRange(1, 100);
    Rows->setValue(2);
    Columns->setObjectName(QStringLiteral("Columns"));
    Columns->setRange(1, 50);
    Columns->setValue(2);
    TableBorder->setObjectName(QStringLiteral("TableBorder"));
    // 0 is an ordinary value here, and no entry stands for "not given".
    TableBorder->setRange(0, 20);
    TableBorder->setValue(1);
    TableWidth->setObjectName(QStringLiteral("TableWidth"));
    // A text field rather than a number, so a width such as 50% can be typed; it starts empty.
    TableWidth->setEditable(true);
    TableWidth->setInsertPolicy(QComboBox::NoInsert);

    auto *form = new QFormLayout;
    form->addRow(french ? QStringLiteral("&Lignes :") : QStringLiteral("&Rows:"), Rows);
    form->addRow(french ? QStringLiteral("&Colonnes :") : QStringLiteral("&Columns:"), Columns);
    form->addRow(french ? QStringLiteral("&Bordure :") : QStringLiteral("&Border:"), TableBorder);
    // In French, L already belongs to the rows, so the width takes R.
    form->addRow(french ? QStringLiteral("La&rgeur :") : QStringLiteral("&Width:"), TableWidth);

    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language);
}

} // namespace tav
