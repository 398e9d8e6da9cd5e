/*
 * Lets the user edit the title, file name, background and colours of a bookmark page before it is
 * written. With a project open, the constructor fills in the project's colours, and the background
 * picture's link is worked out relative to the page as soon as it has a name. OK has two ways out:
 * for a single page the values go into fields of the URL manager, otherwise the file name is
 * checked and the current row of its document list is rewritten. The caller sets SingleDoc and
 * hFilePath before filling the boxes, since the change handlers already use them.
 */
#include "urlmanager/frmUmrDocProperty.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "documents/PagePropertiesBlock.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

bool IsSafeFileNameComponent(const QString &name)
{
    // IsValidName works on a copy, and the name passes only if that copy comes back unchanged. The
    // backslash is tested separately.
    QString trimmed = name;
    return Utility().IsValidName(trimmed) && trimmed == name && !name.contains(u'\\');
}

namespace {

QString Trimmed(const QComboBox &box)
{
    return box.currentText().trimmed();
}

} // namespace

frmUmrDocProperty::frmUmrDocProperty(frmUmrShortCut &manager)
    : QDialog(&manager), Label1(new QLabel(this)), CTitle(new QLineEdit(this)),
      Label2(new QLabel(this)), CFileName(new QLineEdit(this)), Frame3(new QGroupBox(this)),
      Block(new PagePropertiesBlock(PagePropertiesBlock::Background::Typed, Frame3)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), UZUrlBdr1(new UZUrlBdr(this)),
      m_manager(manager)
{
    setObjectName(QStringLiteral("frmUmrDocProperty"));
    CTitle->setObjectName(QStringLiteral("CTitle"));
    CFileName->setObjectName(QStringLiteral("CFileName"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // the characters that cannot stand in a page's name, typed or pasted
    CFileName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^.,:/\\\\*?<>|\"\\x{0}-\\x{1f}]*")), CFileName));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(CTitle, 1, 0);
    layout->addWidget(Label2, 2, 0);
    layout->addWidget(CFileName, 3, 0);
    (new QVBoxLayout(Frame3))->addWidget(Block);
    layout->addWidget(Frame3, 4, 0);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    // The buttons stand in the second column across all five rows of the first.
    layout->addLayout(buttons, 0, 1, 5, 1);
    // The buddies make the labels' underlined letters move the focus to the boxes.
    Label1->setBuddy(CTitle);
    Label2->setBuddy(CFileName);

    // Load: the font, the captions, then the project's page defaults
    Utility().ApplyFont(*this, App().settings.gFontName);
    new DefaultPointerWhileShown(*this);
    Block->SetCaptions();
    cmdCancel->setText(Texts().Text(u"CancelButtonCaption"));
    Label2->setText(Texts().Text(u"UrlManagerFileNameCaption"));
    Label1->setText(App().gLangue == 1 ? QStringLiteral("&Titre: ") : QStringLiteral("&Title: "));
    cmdOk->setText(QStringLiteral("&Ok"));
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    const CurrentProject &project = App().project;
    // The background stays disabled until the page has a file name, because its link depends on
    // where the page lies. UpdateDocPropertyOk enables it later.
    if (project.gProjectOpen) {
        Block->CBackGround->setEnabled(false);
        Block->cmdSelect->setEnabled(false);
        Block->SetColourText(PagePropertiesBlock::BackColor, project.gProjectBackColor);
        Block->CWaterMark->setChecked(project.gProjectBackgroundWatermark != 0);
        Block->SetColourText(PagePropertiesBlock::TextColor, project.gProjectTextColor);
        Block->SetColourText(PagePropertiesBlock::LinkColor, project.gProjectLinkColor);
        Block->SetColourText(PagePropertiesBlock::VisitedLinkColor,
                             project.gProjectVisitedLinkColor);
        Block->SetColourText(PagePropertiesBlock::ActiveLinkColor, project.gProjectActiveLinkColor);
    }

    // Connected before the caller gets the dialog, so filling the boxes from code also runs the
    // handlers and can enable OK.
    connect(CTitle, &QLineEdit::textChanged, this, [this] { UpdateDocPropertyOk(); });
    connect(CFileName, &QLineEdit::textChanged, this, [this] { CFileNameChange(); });
    connect(Block->cmdSelect, &QPushButton::clicked, this, [this] { cmdSelectClick(); });
    // The link chosen in cmdSelectClick comes back through this signal, not as a return value.
    connect(UZUrlBdr1, &UZUrlBdr::NewLinkCreated, this,
            [this](const QString &url) { Block->CBackGround->setText(url); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOkClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// For a single page the box's text is taken as the path. Otherwise the folder and extension are
// added: hFilePath "C:\Web" and the name "links" give "C:\Web\links.htm".
QString frmUmrDocProperty::PagePath() const
{
    if (SingleDoc)
        return CFileName->text().trimmed();
    return Utility().WithBackslash(hFilePath) + CFileName->text().trimmed() +
           QStringLiteral(".htm");
}

// With a project picture set, every change to a non-empty name computes the link anew and replaces
// what the background box held. An emptied name is left to UpdateDocPropertyOk, which clears the
// box.
void frmUmrDocProperty::CFileNameChange()
{
    const CurrentProject &project = App().project;
    if (project.gProjectOpen && !CFileName->text().isEmpty() &&
        !project.gProjectBackgroundImage.isEmpty())
        Block->CBackGround->setText(
            UZUrlBdr::RelativeUrl(PagePath(), project.gProjectBackgroundImage));
    UpdateDocPropertyOk();
}

// Only emptiness is tested here, so a name of blanks enables OK; for a row, cmdOkClick does the
// full check on the trimmed name.
void frmUmrDocProperty::UpdateDocPropertyOk()
{
    if (App().project.gProjectOpen) {
        const bool named = !CFileName->text().isEmpty();
        if (!named)
            Block->CBackGround->clear();
        Block->CBackGround->setEnabled(named);
        Block->cmdSelect->setEnabled(named);
    }
    cmdOk->setEnabled(!CTitle->text().isEmpty() && !CFileName->text().isEmpty());
}

void frmUmrDocProperty::cmdSelectClick()
{
    const GeneralSettings &s = App().settings;
    // The link editor's fields are filled before each opening, so a changed language or folder
    // setting takes effect the next time.
    UZUrlBdr1->Language = App().gLangue;
    UZUrlBdr1->AnchorsFile = s.gDataFiles + QStringLiteral("Anchors.Tav");
    UZUrlBdr1->UrlListFile = s.gDataFiles + QStringLiteral("Url.Tmn");
    UZUrlBdr1->StartFolder = s.gPictureFiles;
    UZUrlBdr1->LinkKind = 7;
    // In a project the editor also gets the project's folder and the page's path, the same path
    // from which CFileNameChange works out its relative link.
    if (App().project.gProjectOpen)
        UZUrlBdr1->EditLinkInProject(App().project.gProjectLocalFolder, PagePath(), true, false);
    else
        UZUrlBdr1->EditLink(true, false);
    Block->CBackGround->setFocus();
}

void frmUmrDocProperty::cmdOkClick()
{
    if (SingleDoc) {
        m_manager.SingleDocTitle = CTitle->text();
        m_manager.SingleDocBkGround = Trimmed(*Block->CBackgroundColor);
        m_manager.SingleDocText = Trimmed(*Block->CTColor);
        m_manager.SingleDocLink = Trimmed(*Block->CLColor);
        m_manager.SingleDocALink = Trimmed(*Block->CAColor);
        m_manager.SingleDocVLink = Trimmed(*Block->CVColor);
        m_manager.SingleDocImage = Block->CBackGround->text().trimmed();
        // Set only when OK is pressed; after a cancel it keeps the value it had before.
        m_manager.SingleCanCreate = true;
        accept();
        return;
    }
    const QString base = CFileName->text().trimmed();
    // The base is checked without its extension, but the full name is compared and stored: "links"
    // becomes "links.Htm", the form column 2 holds.
    const QString name = base + QStringLiteral(".Htm");
    const bool french = App().gLangue == 1;
    // the name is checked here as well as by the box: the row may have brought it in
    if (!IsSafeFileNameComponent(base)) {
        Utility().ShowMessage(ApplicationTitle(),
                              name + QStringLiteral(".\n") + Texts().Text(u"PjBadFileName"),
                              vbExclamation);
        CFileName->setFocus();
        return;
    }
    QTreeWidget &list = *m_manager.DocumentList;
    QTreeWidgetItem *selected = list.currentItem();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list.topLevelItem(i);
        // The edited row is left out so that it can keep its own name. Case is ignored, so
        // "Links.Htm" and "links.htm" clash, as they would in a Windows folder.
        if (row != selected && row->text(2).compare(name, Qt::CaseInsensitive) == 0) {
            Utility().ShowMessage(ApplicationTitle(),
                                  name + QStringLiteral(".\n") +
                                      (french
                                           ? QStringLiteral("Ce nom de fichier est déjà utilisé.")
                                           : QStringLiteral("This filename is already used.")),
                                  vbExclamation);
            // Returning without accept keeps the dialog open, with the focus on the name to
            // correct.
            CFileName->setFocus();
            return;
        }
    }
    if (selected)
        WriteRow(*selected, name);
    accept();
}

// Fills columns 1 to 9 and leaves column 0 as it is.
void frmUmrDocProperty::WriteRow(QTreeWidgetItem &row, const QString &name)
{
    const bool french = App().gLangue == 1;
    const QString image = Block->CBackGround->text().trimmed();
    row.setText(1, CTitle->text().trimmed());
    row.setText(2, name);
    row.setText(3, image);
    // The watermark is a word in the interface language and stays empty without a picture:
    // "sky.gif" with the box unchecked gives "No" or "Non", while no picture gives an empty text
    // even if the box is checked.
    row.setText(4, image.isEmpty() ? QString()
                   : Block->CWaterMark->isChecked()
                       ? (french ? QStringLiteral("Oui") : QStringLiteral("Yes"))
                       : (french ? QStringLiteral("Non") : QStringLiteral("No")));
    row.setText(5, Trimmed(*Block->CBackgroundColor));
    row.setText(6, Trimmed(*Block->CTColor));
    row.setText(7, Trimmed(*Block->CLColor));
    // The visited colour goes before the active one; swapping these columns would swap the colours
    // for whoever reads the row.
    row.setText(8, Trimmed(*Block->CVColor));
    row.setText(9, Trimmed(*Block->CAColor));
}

} // namespace tav
