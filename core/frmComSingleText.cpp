/*
 * Asks for one line of text in a fixed-size dialog. OK sets HitOk and accepts; Cancel, like a
 * frame close while CanUnload is false, goes through reject and leaves HitOk alone. The text stays
 * in CText after the dialog hides, so the caller reads the result from the object before
 * destroying it.
 */
#include "core/frmComSingleText.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/Twips.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

frmComSingleText::frmComSingleText(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Frame1(new QGroupBox(this)), CText(new QLineEdit(Frame1)), CmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmComSingleText"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    CText->setObjectName(QStringLiteral("CText"));
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    Utility().ApplyFont(*this, App().settings.gFontName);
    CanUnload = false;
    HitOk = false;
    CmdOk->setText(Texts().Text(u"OkButtonCaption"));
    cmdCancel->setText(Texts().Text(u"CancelButtonCaption"));
    buildLayout();
    new DefaultPointerWhileShown(*this);

    connect(CmdOk, &QPushButton::clicked, this, [this] {
        // Set before accept, which ends exec and lets the caller read the flag. Within this class
        // only construction clears it.
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The base size is 304 by 81 pixels (4560 / 15 and 1215 / 15).
void frmComSingleText::buildLayout()
{
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(6, 4, 6, 4);
    frameLayout->addWidget(CText);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(cmdCancel);
    // Makes Enter in the text field work as OK.
    CmdOk->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // the given size, unless the font needs more room
    setFixedSize(QSize(4560 / TwipsPerPixel, 1215 / TwipsPerPixel).expandedTo(sizeHint()));
    FitToContents(*this);
}

void frmComSingleText::closeEvent(QCloseEvent *event)
{
    if (CanUnload) {
        QDialog::closeEvent(event);
        return;
    }
    // a close from the frame only hides the prompt, as Cancel does
    event->ignore();
    // The ignored event leaves the window undestroyed, and reject then hides it and ends exec with
    // the rejected result.
    reject();
}

} // namespace tav
