#include "platform/HtmlItemDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

void LayOutItemDialog(QDialog &dialog, QLayout *fields, QPushButton *ok, QPushButton *cancel,
                      bool *hitOk, int language)
{
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(language == 1 ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog, hitOk] {
        *hitOk = true;
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

} // namespace tav
