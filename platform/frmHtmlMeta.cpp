/*
 * Sets up three combo boxes in the constructor and hands the form, both buttons and HitOk to
 * LayOutItemDialog. The kind is a fixed choice, while name and content take free text.
 */
#include "platform/frmHtmlMeta.h"

#include "platform/HtmlItemDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace tav {

frmHtmlMeta::frmHtmlMeta(QWidget *parent, int language)
    : QDialog(parent), MetaKind(new QComboBox(this)), MetaName(new QComboBox(this)),
      MetaContent(new QComboBox(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    const bool french = language == 1;
    setObjectName(QStringLiteral("frmHtmlMeta"));
    setWindowTitle(QStringLiteral("Meta"));
    MetaKind->setObjectName(QStringLiteral("MetaKind"));
    // The order matters, as the index tells the two kinds apart; the first, "name", is current at
    // the start. These are HTML attribute names, so they stay untranslated.
    MetaKind->addItems({QStringLiteral("name"), QStringLiteral("http-equiv")});
    for (QComboBox *box : {MetaName, MetaContent}) {
        // Both start empty and accept any text; NoInsert keeps Enter from adding it to the
        // entries.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    MetaName->setObjectName(QStringLiteral("MetaName"));
    MetaContent->setObjectName(QStringLiteral("MetaContent"));

    auto *form = new QFormLayout;
    form->addRow(french ? QStringLiteral("&Genre :") : QStringLiteral("&Kind:"), MetaKind);
    form->addRow(french ? QStringLiteral("&Nom :") : QStringLiteral("&Name:"), MetaName);
    form->addRow(french ? QStringLiteral("&Contenu :") : QStringLiteral("&Content:"), MetaContent);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language);
}

} // namespace tav
