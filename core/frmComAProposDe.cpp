/*
 * Builds a modal box that lists a family of tools with their icons and recorded versions. One
 * static table drives both halves: AboutToolRows turns it into text rows, leaving out those whose
 * settings flag is off, and the constructor loads the icons for its keys. ShowAboutBox fills the
 * labels and the list under an hourglass, then runs the dialog. The flags in App().settings are
 * read when the rows are built, so they must be set before the box is shown.
 */
#include "core/frmComAProposDe.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HourglassPointer.h"
#include "core/ProgramImages.h"
#include "core/Settings.h"
#include "core/Twips.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {
// One line of the tool table. The pointer-to-member names the settings flag that decides at run
// time whether the line shows.
struct ToolEntry
{
    const char16_t *name;
    const char16_t *iconKey;
    bool GeneralSettings::*shownWhen; // null: always shown
};

// The order here is the display order. A name is also the key its version is read under, so
// renaming an entry loses the recorded version.
const ToolEntry kTools[] = {
    {u"Pax.Html Editor", u"HtmlEdit", nullptr},
    {u"Pax.Page Wizard", u"HtmlWiz", nullptr},
    {u"Pax.Url Builder", u"UrlManager", nullptr},
    {u"Pax.CSS Editor", u"StyleEdt", nullptr},
    {u"Pax.Script Pad", u"ScriptWiz", nullptr},
    {u"Pax.Frames Maker", u"FramesWiz", nullptr},
    {u"Pax.Data", u"PaxData", nullptr},
    {u"Pax.Data-IDC", u"PaxData", nullptr},
    {u"Pax.Data-Form", u"PaxDataForm", nullptr},
    {u"Pax.Image Maper", u"PaxImageMaper", nullptr},
    {u"Pax.Url Manager", u"UrlManager", nullptr},
    {u"Pax.Quick Connect", u"PaxQuickLinks", nullptr},
    {u"Pax.Project Explorer", u"PaxProject", nullptr},
    {u"Pax.Files Converter", u"PaxFilesConverter", &GeneralSettings::gHasFilesConverter},
    {u"Pax.FTP Client", u"PaxSite", &GeneralSettings::gHasFtpClient},
    {u"Pax.FTP Manager", u"PaxSite", &GeneralSettings::gHasSiteManager},
    {u"Pax.Robot Engine Wizard", u"PaxRobot", &GeneralSettings::gHasSpider},
    {u"Pax.Channel-IE Wizard", u"PaxCdf", &GeneralSettings::gHasActiveChannel},
    {u"Pax.Links Validator", u"PaxLinksValidator", &GeneralSettings::gHasLinksValidator},
    {u"Pax.Html Explorer", u"PaxHtmlViewer", &GeneralSettings::gHasWebBrowser},
};
} // namespace

QList<AboutToolRow> AboutToolRows()
{
    QList<AboutToolRow> rows;
    const GeneralSettings &tools = App().settings;
    for (const ToolEntry &tool : kTools) {
        // A null pointer-to-member tests false, so a tool without a condition passes before any
        // flag is read.
        if (tool.shownWhen && !(tools.*tool.shownWhen))
            continue;
        const QString name = QString::fromUtf16(tool.name);
        // The prefix goes into the shown text only, while the version is looked up under the bare
        // name. Pax.Data with no recorded version gives "Uvo.Z Pax.Data" and "Version 3.3.0.0798".
        rows.append({QStringLiteral("Uvo.Z ") + name, QString::fromUtf16(tool.iconKey),
                     QStringLiteral("Version ") + ReadSetting(name, QStringLiteral("3.3.0.0798"),
                                                              QStringLiteral("Version"))});
    }
    return rows;
}

frmComAProposDe::frmComAProposDe(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Logo(new QLabel(this)), Label2(new QLabel(this)), Frame2(new QGroupBox(this)),
      ToolsList(new QTreeWidget(Frame2)), Label4(new QLabel(this)),
      BoutonOk(new QPushButton(QStringLiteral("&Ok"), this))
{
    setObjectName(QStringLiteral("frmComAProposDe"));
    Logo->setObjectName(QStringLiteral("Logo"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    ToolsList->setObjectName(QStringLiteral("ToolsList"));
    Label4->setObjectName(QStringLiteral("Label4"));
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    for (const ToolEntry &tool : kTools) {
        const QString key = QString::fromUtf16(tool.iconKey);
        // Several tools share a key, such as UrlManager, and each icon is loaded once. Tools that
        // are switched off get their icon too, as the flags are not consulted here.
        if (!ImageList1.contains(key))
            ImageList1.insert(key, ToolIcon(key));
    }
    buildLayout();
    Utility().ApplyFont(*this, App().settings.gFontName);
    new DefaultPointerWhileShown(*this);
    connect(BoutonOk, &QPushButton::clicked, this, &QDialog::accept);
}

void frmComAProposDe::buildLayout()
{
    StyleLogoAndTitle(*Logo, *Label2);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);

    ToolsList->setColumnCount(2);
    ToolsList->setHeaderHidden(true);
    ToolsList->setRootIsDecorated(false);
    ToolsList->setSelectionMode(QAbstractItemView::NoSelection);
    ToolsList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ToolsList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // A tree view's header stretches its last section by default, which would override the
    // content-sized version column.
    ToolsList->header()->setStretchLastSection(false);
    auto *frame = new QVBoxLayout(Frame2);
    frame->addWidget(ToolsList);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Logo, 0, Qt::AlignHCenter);
    layout->addWidget(Label2);
    layout->addWidget(Frame2, 1);
    layout->addWidget(Label4);
    layout->addWidget(BoutonOk, 0, Qt::AlignHCenter);
    BoutonOk->setDefault(true);
    // The base size is 402 by 313 pixels (6030 / 15 and 4695 / 15); expandedTo enlarges it where
    // the layout's minimum is larger.
    setFixedSize(QSize(6030 / TwipsPerPixel, 4695 / TwipsPerPixel).expandedTo(minimumSizeHint()));
    FitToContents(*this);
}

void frmComAProposDe::AddTool(const AboutToolRow &row)
{
    // Passing the tree as parent appends the item at the end and gives the tree its ownership.
    auto *item = new QTreeWidgetItem(ToolsList, {row.text, row.version});
    item->setIcon(0, ImageList1.value(row.iconKey));
}

void ShowAboutBox(QWidget *owner)
{
    // The box lives on the stack, so it is destroyed on return; exec must therefore block until
    // the user closes it.
    frmComAProposDe box(owner);
    {
        // the box's activation gives the default pointer back
        HourglassPointer hourglass;
        box.Logo->setPixmap(ProgramLogo());
        box.Label2->setText(ProductTitle());
        box.Frame2->setTitle(Texts().Text(u"ToolFamilyCaption"));
        box.Label4->setText(Texts().CopyrightText() + u'\n' + Texts().Text(u"RightsText"));
        for (const AboutToolRow &row : AboutToolRows())
            box.AddTool(row);
    }
    box.exec();
}

} // namespace tav
