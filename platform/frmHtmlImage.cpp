/*
 * Builds the image form once, in the constructor: the fields get their names, limits and texts, go
 * into labelled rows, and are passed with both buttons and HitOk to LayOutItemDialog. The language
 * and start folder are kept because Browse needs them later, when its button is clicked. What the
 * user enters stays in the widgets, to be read from there; no markup is made here.
 */
#include "platform/frmHtmlImage.h"

#include "platform/HtmlItemDialog.h"

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tav {

frmHtmlImage::frmHtmlImage(QWidget *parent, int language, const QString &startFolder)
    : QDialog(parent), ImageSource(new QComboBox(this)), cmdBrowse(new QPushButton(this)),
      AltText(new QLineEdit(this)), ImageWidth(new QSpinBox(this)), ImageHeight(new QSpinBox(this)),
      ImageBorder(new QSpinBox(this)), ImageAlign(new QComboBox(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), m_language(language),
      m_startFolder(startFolder)
{
    const bool french = language == 1;
    setObjectName(QStringLiteral("frmHtmlImage"));
    setWindowTitle(QStringLiteral("Image"));
    ImageSource->setObjectName(QStringLiteral("ImageSource"));
    // Free text is accepted, and NoInsert keeps Enter from adding it to the list of entries.
    ImageSource->setEditable(true);
    ImageSource->setInsertPolicy(QComboBox::NoInsert);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setText(french ? QStringLiteral("&Parcourir...") : QStringLiteral("&Browse..."));
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    AltText->setObjectName(QStringLiteral("AltText"));
    for (QSpinBox *size : {ImageWidth, ImageHeight}) {
        // The special text replaces the minimum, so 0 shows as "-". A new spin box holds 0, so
        // both sizes start as not given.
        size->setRange(0, 9999);
        size->setSpecialValueText(QStringLiteral("-"));
    }
    ImageWidth->setObjectName(QStringLiteral("ImageWidth"));
    ImageHeight->setObjectName(QStringLiteral("ImageHeight"));
    ImageBorder->setObjectName(QStringLiteral("ImageBorder"));
    // 0 is a real border, so the "not given" value sits below it at -1. The range must come first:
    // with the default minimum of 0, setValue(-1) would be held at 0.
    ImageBorder->setRange(-1, 20);
    ImageBorder->setValue(-1);
    ImageBorder->setSpecialValueText(QStringLiteral("-"));
    ImageAlign->setObjectName(QStringLiteral("ImageAlign"));
    // Not translated, since these are the values of the HTML align attribute. The first entry
    // added becomes the current one.
    ImageAlign->addItems({QStringLiteral("-"), QStringLiteral("left"), QStringLiteral("right"),
                          QStringLiteral("top"), QStringLiteral("middle"),
                          QStringLiteral("bottom")});

    auto *source = new QHBoxLayout;
    source->addWidget(ImageSource, 1);
    source->addWidget(cmdBrowse);
    auto *form = new QFormLayout;
    // a label of its own, so that its key reaches the source beside the Browse button
    auto *sourceLabel =
        new QLabel(french ? QStringLiteral("&Source :") : QStringLiteral("&Source:"), this);
    sourceLabel->setBuddy(ImageSource);
    form->addRow(sourceLabel, source);
    form->addRow(french ? QStringLiteral("&Texte de remplacement :")
                        : QStringLiteral("&Alternative text:"),
                 AltText);
    form->addRow(french ? QStringLiteral("&Largeur :") : QStringLiteral("&Width:"), ImageWidth);
    form->addRow(french ? QStringLiteral("&Hauteur :") : QStringLiteral("&Height:"), ImageHeight);
    // The access keys must differ within a language: in English, Browse already has B, so the
    // border takes O.
    form->addRow(french ? QStringLiteral("&Bordure :") : QStringLiteral("B&order:"), ImageBorder);
    form->addRow(french ? QStringLiteral("Ali&gnement :") : QStringLiteral("Ali&gnment:"),
                 ImageAlign);

    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language);
}

// Runs the open dialog with a filter made of label|patterns pairs; the patterns are the same in
// both languages.
void frmHtmlImage::Browse()
{
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Image");
    dialog.InitDir = m_startFolder;
    dialog.Filter =
        m_language == 1
            ? QStringLiteral("Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|"
                             "Tous (*.*)|*.*")
            : QStringLiteral("Pictures (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;"
                             "*.png|All (*.*)|*.*");
    // A cancelled dialog or an empty name leaves the source as it was. The box is editable, so the
    // name need not be among its entries.
    if (Dialogs().ShowOpen(dialog, this) && !dialog.FileName.isEmpty())
        ImageSource->setCurrentText(dialog.FileName);
}

} // namespace tav
