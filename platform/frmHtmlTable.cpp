#include "platform/frmHtmlTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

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
    Rows->setRange(1, 100);
    Rows->setValue(2);
    Columns->setObjectName(QStringLiteral("Columns"));
    Columns->setRange(1, 50);
    Columns->setValue(2);
    TableBorder->setObjectName(QStringLiteral("TableBorder"));
    TableBorder->setRange(0, 20);
    TableBorder->setValue(1);
    TableWidth->setObjectName(QStringLiteral("TableWidth"));
    TableWidth->setEditable(true);
    TableWidth->setInsertPolicy(QComboBox::NoInsert);

    auto *form = new QFormLayout;
    form->addRow(french ? QStringLiteral("&Lignes :") : QStringLiteral("&Rows:"), Rows);
    form->addRow(french ? QStringLiteral("&Colonnes :") : QStringLiteral("&Columns:"), Columns);
    form->addRow(french ? QStringLiteral("&Bordure :") : QStringLiteral("&Border:"), TableBorder);
    form->addRow(french ? QStringLiteral("La&rgeur :") : QStringLiteral("&Width:"), TableWidth);

    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setText(QStringLiteral("OK"));
    cmdOk->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setText(french ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace tav
