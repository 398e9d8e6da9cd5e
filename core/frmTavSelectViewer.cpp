/*
 * Extends the program prompt with a Remove button and sends the result to a ViewerRows object: OK
 * writes the name and path there, then accepts the dialog. The click handler keeps rows by
 * reference, so that object must outlive the dialog.
 */
#include "core/frmTavSelectViewer.h"

#include "core/OptionsLists.h"
#include "core/ProgramImages.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tav {

frmTavSelectViewer::frmTavSelectViewer(ViewerRows &rows, QWidget *parent)
    : ProgramPrompt(parent, u"SelectViewerCaption"), cmdOtRemove(new QPushButton(LabelOther))
{
    setObjectName(QStringLiteral("frmTavSelectViewer"));
    cmdOtRemove->setObjectName(QStringLiteral("cmdOtRemove"));
    cmdOtRemove->setIcon(StandardIcon(QStyle::SP_DialogDiscardButton));
    cmdOtRemove->setToolTip(Texts().Text(u"OptionsRemove"));
    cmdOtRemove->setAutoDefault(false);
    cmdOtRemove->setEnabled(false);
    if (auto *grid = qobject_cast<QGridLayout *>(LabelOther->layout()))
        grid->addWidget(cmdOtRemove, 1, 2);
    connect(cmdOtRemove, &QPushButton::clicked, this, [this] {
        COther->clear();
        COtherName->clear();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this, &rows] {
        rows.SetSelectedViewer(COtherName->text(), COther->text());
        accept();
    });
}

void frmTavSelectViewer::PathChanged()
{
    ProgramPrompt::PathChanged();
    // Remove follows the path box alone, so a name typed without a path leaves it disabled.
    cmdOtRemove->setEnabled(!COther->text().isEmpty());
}

} // namespace tav
