/*
 * Collects the settings of a new project and checks them against the stored ones, without creating
 * the project itself. Edits to the name and folder feed SetCmdOk, which decides whether OK can be
 * pressed; pressing it runs PassesDuplicateChecks, and a clash leaves the dialog open for
 * correction. On success HitOk is set and the values stay in the fields for the caller to read.
 */
#include "projects/frmWpjNewProject.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tav {

// Each field is created as a child of the frame that shows it, so Qt deletes them all with the
// dialog. BuildLayout has to run before the captions are set, because it adds the tab whose text
// is filled in afterwards.
frmWpjNewProject::frmWpjNewProject(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), Frame1(new QWidget(TabStrip1)),
      CName(new QLineEdit(Frame1)), CLocalDirectory(new QLineEdit(Frame1)),
      cmdChange(new QPushButton(Frame1)), CHTTPRoot(new QLineEdit(Frame1)),
      CPlatform(new QComboBox(Frame1)), CFTPAddress(new QLineEdit(Frame1)),
      CUserID(new QLineEdit(Frame1)), fmServer(new QGroupBox(Frame1)),
      CServerTest(new QLineEdit(fmServer)), chkUseServer(new QCheckBox(fmServer)),
      CmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), Label1(new QLabel(Frame1)),
      Label2(new QLabel(Frame1)), Label3(new QLabel(Frame1)), Label4(new QLabel(Frame1)),
      Label5(new QLabel(Frame1)), Label6(new QLabel(Frame1))
{
    NameControls({{this, "frmWpjNewProject"},
                  {TabStrip1, "TabStrip1"},
                  {Frame1, "Frame1"},
                  {CName, "CName"},
                  {CLocalDirectory, "CLocalDirectory"},
                  {cmdChange, "cmdChange"},
                  {CHTTPRoot, "CHTTPRoot"},
                  {CPlatform, "CPlatform"},
                  {CFTPAddress, "CFTPAddress"},
                  {CUserID, "CUserID"},
                  {fmServer, "fmServer"},
                  {CServerTest, "CServerTest"},
                  {chkUseServer, "chkUseServer"},
                  {CmdOk, "CmdOk"},
                  {cmdCancel, "cmdCancel"},
                  {Label1, "Label1"},
                  {Label2, "Label2"},
                  {Label3, "Label3"},
                  {Label4, "Label4"},
                  {Label5, "Label5"},
                  {Label6, "Label6"}});
    MakeFixedProjectDialog(*this);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    CanUnload = false;
    HitOk = false;
    // The item data, not the position or the text, is the platform number. The project properties
    // dialog lists the same names with the same numbers and looks them up by data, so both lists
    // must change together. Index 0 makes Windows, number 1, the initial choice.
    CPlatform->addItem(QStringLiteral("Windows"), 1);
    CPlatform->addItem(QStringLiteral("Unix"), 2);
    CPlatform->addItem(QStringLiteral("Macintosh"), 3);
    CPlatform->setCurrentIndex(0);
    SetProjectCaptions({{this, u"PjNewProjectCaption"},
                        {Label6, u"PjLabelPlatform"},
                        {fmServer, u"PjServerTestFrame"},
                        {chkUseServer, u"PjUseServerTest"},
                        {Label2, u"PjLabelName"},
                        {Label1, u"PjLabelFolder"},
                        {Label5, u"PjLabelWebAddress"},
                        {Label3, u"PjLabelFtpAddress"},
                        {Label4, u"PjLabelUserId"},
                        {CmdOk, u"PjOkButton"},
                        {cmdCancel, u"PjCancelButton"}});
    TabStrip1->setTabText(0, ProjectText(u"PjProjectTab"));
    cmdChange->setToolTip(ProjectText(u"PjChangeFolderTip"));
    cmdChange->setAccessibleName(cmdChange->toolTip());
    // Since typing is blocked, the folder text changes through ChangeFolder, whose setText still
    // emits textChanged and so reaches SetCmdOk.
    CLocalDirectory->setReadOnly(true);
    // The test server field starts empty, so its check box starts disabled; the textChanged
    // handler below enables it once an address is typed.
    chkUseServer->setEnabled(false);
    CmdOk->setEnabled(false);
    CmdOk->setDefault(true);
    CName->setFocus();
    new DefaultPointerWhileShown(*this);

    // Name and folder can be filled in either order, so both signals run the same test.
    connect(CName, &QLineEdit::textChanged, this, [this] { SetCmdOk(); });
    connect(CLocalDirectory, &QLineEdit::textChanged, this, [this] { SetCmdOk(); });
    connect(CServerTest, &QLineEdit::textChanged, this,
            [this] { chkUseServer->setEnabled(!CServerTest->text().isEmpty()); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { ChangeFolder(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // HitOk is set before accept, so it is already true when exec returns. A failed check leaves
    // it false and does not close the dialog.
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (!CmdOk->isEnabled() || !PassesDuplicateChecks())
            return;
        HitOk = true;
        accept();
    });
}

void frmWpjNewProject::BuildLayout()
{
    cmdChange->setIcon(ThemePicture({"folder-open", "document-open-folder", "folder"}));
    cmdChange->setAutoDefault(false);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(CLocalDirectory, 1);
    folderRow->addWidget(cmdChange);
    auto *serverLayout = new QVBoxLayout(fmServer);
    serverLayout->addWidget(CServerTest);
    serverLayout->addWidget(chkUseServer);
    auto *form = new QFormLayout(Frame1);
    form->addRow(Label2, CName);
    form->addRow(Label1, folderRow);
    form->addRow(Label5, CHTTPRoot);
    form->addRow(Label6, CPlatform);
    form->addRow(Label3, CFTPAddress);
    form->addRow(Label4, CUserID);
    form->addRow(fmServer);
    // The folder label leads to the change button, not to the read-only field beside it, so a
    // shortcut in the label lands on the control that can act. The label numbers do not follow the
    // row order, nor do they mean the same in the project properties dialog: there Label6 is the
    // name, here it is the platform.
    const std::pair<QLabel *, QWidget *> buddies[] = {{Label1, cmdChange},   {Label2, CName},
                                                      {Label3, CFTPAddress}, {Label4, CUserID},
                                                      {Label5, CHTTPRoot},   {Label6, CPlatform}};
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);
    // The tab gets an empty title here; the constructor sets the text by index 0.
    TabStrip1->addTab(Frame1, QString());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void frmWpjNewProject::SetCmdOk()
{
    // a name of blanks would load back empty, and a project without a name cannot be opened
    CmdOk->setEnabled(!CLocalDirectory->text().isEmpty() && !CName->text().trimmed().isEmpty());
}

// Lets the user pick the root folder, starting from the present one if there is one. A blank
// result leaves the field as it was, so SetCmdOk needs no trimming for the folder. Otherwise the
// new text triggers SetCmdOk through the field's signal.
void frmWpjNewProject::ChangeFolder()
{
    const QString title = App().gLangue == 1 ? QStringLiteral("Sélectionnez un dossier")
                                             : QStringLiteral("Select a folder");
    const QString present = CLocalDirectory->text();
    const QString chosen = present.isEmpty()
                               ? Folders().BrowseForFolder(this, title)
                               : Folders().BrowseForFolderFrom(this, QString(), present, title);
    if (!chosen.trimmed().isEmpty())
        CLocalDirectory->setText(WithoutTrailingSlash(chosen));
}

bool frmWpjNewProject::PassesDuplicateChecks()
{
    const bool french = App().gLangue == 1;
    // Both sides are lowered and the typed name is also trimmed, so " My Site " clashes with a
    // stored "my site". The message further down shows the name as typed.
    const QString name = CName->text().trimmed().toLower();
    const QString folder = CLocalDirectory->text();
    // Projects are tested in stored order, name before folder, and the first clash ends the
    // search. If the first project has the chosen folder and the second has the typed name, the
    // folder is reported.
    for (const Project *project : gAllProjects().Items()) {
        if (name == project->Name.toLower()) {
            Utility().ShowMessage(
                ApplicationTitle(),
                CName->text() + QStringLiteral(".\n") +
                    (french ? QStringLiteral("Ce nom de projet existe déjà !!!")
                            : QStringLiteral("This project name already exists !!!")),
                vbExclamation);
            CName->setFocus();
            return false;
        }
        // The folder comparison is left to SameFolder instead of comparing the two texts here.
        if (SameFolder(folder, project->LocalFolder)) {
            Utility().ShowMessage(
                ApplicationTitle(),
                folder + QStringLiteral(".\n") +
                    (french
                         ? QStringLiteral("Ce chemin d'accès est celui d'un project existant !!!")
                         : QStringLiteral("This path already exists in Project list !!!")),
                vbExclamation);
            CLocalDirectory->setFocus();
            return false;
        }
    }
    // Reached when no project clashes, which includes an empty project list.
    return true;
}

} // namespace tav
