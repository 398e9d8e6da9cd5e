/*
 * Turns a bare dialog, a filled layout and two buttons into a complete item dialog, wiring the
 * buttons and the help key to it. The caller runs the dialog itself and learns the outcome through
 * its own flag.
 */
#include "platform/HtmlItemDialog.h"

#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tav {

void LayOutItemDialog(QDialog &dialog, QLayout *fields, QPushButton *ok, QPushButton *cancel,
                      bool *hitOk, int language, int helpTopic)
{
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(language == 1 ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // The flag is set before the dialog closes, and nothing here clears it: the caller must start
    // it at false and keep it alive as long as the dialog.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog, hitOk] {
        *hitOk = true;
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // Fitting comes after the fields and buttons are in the layout, so that their sizes count.
    FitToContents(dialog);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(help, &QShortcut::activated, &dialog,
                     [helpTopic] { Utility().HelpTopic(QStringLiteral("Tavelo.hlp"), helpTopic); });
}

} // namespace tav
