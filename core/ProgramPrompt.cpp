/*
 * Builds the shared dialog in which a program is chosen and given a name, and keeps its controls
 * in step with what has been entered. The locate button runs the open dialog and puts the path
 * into the locked box; that change of text enables the name box and then rechecks OK. Typing a
 * name rechecks OK as well. Cancel is connected here, but OK is not: a derived dialog has to
 * connect it and deliver the result.
 */
#include "core/ProgramPrompt.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/ProgramFileChoice.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tav {

ProgramPrompt::ProgramPrompt(QWidget *parent, const char16_t *captionEntry)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      LabelOther(new QGroupBox(this)), LabelEmOther(new QLabel(LabelOther)),
      COther(new QLineEdit(LabelOther)), cmdOtLocate(new QPushButton(LabelOther)),
      LabelOtherName(new QLabel(LabelOther)), COtherName(new QLineEdit(LabelOther)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    const struct
    {
        QWidget *widget;
        const char *name;
    } named[] = {{LabelOther, "LabelOther"},
                 {LabelEmOther, "LabelEmOther"},
                 {COther, "COther"},
                 {cmdOtLocate, "cmdOtLocate"},
                 {LabelOtherName, "LabelOtherName"},
                 {COtherName, "COtherName"},
                 {cmdOk, "cmdOk"},
                 {cmdCancel, "cmdCancel"}};
    for (const auto &n : named)
        n.widget->setObjectName(QLatin1String(n.name));

    setWindowTitle(Texts().Text(captionEntry));
    LabelEmOther->setText(Texts().Text(u"ProgramPromptLocation"));
    LabelOtherName->setText(Texts().Text(u"ProgramPromptName"));
    LabelOtherName->setBuddy(COtherName);
    cmdOk->setText(QStringLiteral("&Ok"));
    cmdCancel->setText(Texts().Text(u"OptionsCancel"));
    // The starting state is set by hand, because the connections are made further down and an
    // empty box sends no change of text.
    COther->setReadOnly(true);
    cmdOtLocate->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdOtLocate->setToolTip(Texts().Text(u"ChooseProgramTitle"));
    // A button in a dialog is an auto-default one unless told otherwise, and would then take the
    // Enter key from OK while it has the focus.
    cmdOtLocate->setAutoDefault(false);
    LabelOtherName->setEnabled(false);
    COtherName->setEnabled(false);
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);

    auto *fields = new QGridLayout(LabelOther);
    fields->addWidget(LabelEmOther, 0, 0);
    fields->addWidget(COther, 0, 1);
    fields->addWidget(cmdOtLocate, 0, 2);
    fields->addWidget(LabelOtherName, 1, 0);
    fields->addWidget(COtherName, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelOther);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToContents(*this);

    // The lambda makes a virtual call, so an override in the derived dialog runs when the path
    // changes.
    connect(COther, &QLineEdit::textChanged, this, [this] { PathChanged(); });
    connect(COtherName, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(cmdOtLocate, &QPushButton::clicked, this, [this] { SelectFile(*COther); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    new DefaultPointerWhileShown(*this);
    Utility().ApplyFont(*this, App().settings.gFontName);
}

// An override should call this one too, or the name box and OK no longer follow the path.
void ProgramPrompt::PathChanged()
{
    const bool hasPath = !COther->text().isEmpty();
    LabelOtherName->setEnabled(hasPath);
    COtherName->setEnabled(hasPath);
    UpdateOk();
}

void ProgramPrompt::UpdateOk()
{
    // The texts are not trimmed, so a name of one space is enough to enable OK.
    cmdOk->setEnabled(!COther->text().isEmpty() && !COtherName->text().isEmpty());
}

void ProgramPrompt::SelectFile(QLineEdit &CtlViewer)
{
    QString path = CtlViewer.text();
    // Setting the text signals a change only when the path differs, so choosing the same program
    // again leaves the name box and OK as they are.
    if (ChooseProgramFile(CmDialog1, this, path))
        CtlViewer.setText(path);
    CtlViewer.setFocus();
}

} // namespace tav
