/*
 * Edits the current project held in App().project. The constructor fills the fields through
 * LoadValues, and Apply copies them back, updates the explorer and saves; Cancel leaves the
 * project's values alone. While the dialog exists it also borrows the editor's HTML engine, so
 * that the style editor can write into the internal style box, and the destructor gives the engine
 * back. ShowProjectProperties is the entry point and needs a current project with a name.
 */
#include "projects/frmWpjProjectInfo.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/PagePropertiesBlock.h"
#include "platform/HtmlEngine.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjSelectFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// Tries the icon names through ThemePicture and falls back to "..." as the text when no picture
// results, so the button never appears blank. Auto-default is off so that Enter stays with the
// Apply button.
QPushButton *NewPictureButton(QWidget *parent, std::initializer_list<const char *> icons)
{
    auto *button = new QPushButton(parent);
    button->setIcon(ThemePicture(icons));
    if (button->icon().isNull())
        button->setText(QStringLiteral("..."));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Children are created directly on their tab page or group box. The later order matters:
// BuildLayout adds the tabs before their texts are set by index, and the signals are connected
// before LoadValues, whose setText calls switch on Apply and the test server check box.
frmWpjProjectInfo::frmWpjProjectInfo(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), picProject(new QWidget(TabStrip1)),
      PicBackground(new QWidget(TabStrip1)), PicStyle(new QWidget(TabStrip1)),
      CName(new QLineEdit(picProject)), CLocalDirectory(new QLineEdit(picProject)),
      CHTTPRoot(new QLineEdit(picProject)), CPlatform(new QComboBox(picProject)),
      CFTPAddress(new QLineEdit(picProject)), CUserID(new QLineEdit(picProject)),
      CDateCreated(new QLineEdit(picProject)), fmServer(new QGroupBox(picProject)),
      CServerTest(new QLineEdit(fmServer)), chkUseServer(new QCheckBox(fmServer)),
      Block(new PagePropertiesBlock(PagePropertiesBlock::Background::SelectOnly, PicBackground)),
      picInternalStyle(new QGroupBox(PicStyle)),
      CInternalStyle(new QPlainTextEdit(picInternalStyle)),
      CmdStyle(NewPictureButton(
          picInternalStyle, {"preferences-desktop-theme", "format-text-bold", "document-edit"})),
      lblExternal(new QLabel(PicStyle)), CExternalStyle(new QLineEdit(PicStyle)),
      CmdStyle2(NewPictureButton(PicStyle, {"document-open", "folder-open"})),
      CmdApply(new QPushButton(this)), cmdCancel(new QPushButton(this)),
      Label1(new QLabel(picProject)), Label2(new QLabel(picProject)),
      Label3(new QLabel(picProject)), Label4(new QLabel(picProject)),
      Label5(new QLabel(picProject)), Label6(new QLabel(picProject)),
      Label12(new QLabel(picProject))
{
    NameControls({{this, "frmWpjProjectInfo"},
                  {TabStrip1, "TabStrip1"},
                  {picProject, "picProject"},
                  {PicBackground, "PicBackground"},
                  {PicStyle, "PicStyle"},
                  {CName, "CName"},
                  {CLocalDirectory, "CLocalDirectory"},
                  {CHTTPRoot, "CHTTPRoot"},
                  {CPlatform, "CPlatform"},
                  {CFTPAddress, "CFTPAddress"},
                  {CUserID, "CUserID"},
                  {CDateCreated, "CDateCreated"},
                  {fmServer, "fmServer"},
                  {CServerTest, "CServerTest"},
                  {chkUseServer, "chkUseServer"},
                  {picInternalStyle, "picInternalStyle"},
                  {CInternalStyle, "CInternalStyle"},
                  {CmdStyle, "CmdStyle"},
                  {lblExternal, "lblExternal"},
                  {CExternalStyle, "CExternalStyle"},
                  {CmdStyle2, "CmdStyle2"},
                  {CmdApply, "CmdApply"},
                  {cmdCancel, "cmdCancel"}});
    MakeFixedProjectDialog(*this);
    BuildLayout();

    // The HTML engine's style editor writes into the internal style box while the dialog is
    // open; the engines go back to the active document when it closes.
    const CurrentProject &c = App().project;
    // The editor or its engine may be absent; the dialog still opens then, and the style editor
    // button does nothing.
    if (EditorWindow *editor = TheEditor()) {
        if (HtmlEngine *engine = editor->HtmlEngineControl()) {
            engine->setTargetTextBox(CInternalStyle);
            engine->setProjectFolder(c.gProjectLocalFolder);
            // The engine's document path is the project folder too, not the path of a page, for as
            // long as the dialog holds the engine.
            engine->setDocumentPath(c.gProjectLocalFolder);
        }
    }

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    // The mark stays set until the destructor clears it, so it covers the whole time the dialog is
    // open.
    App().project.gEngineOwner = QStringLiteral("EditProject");
    TabStrip1->setTabText(0, ProjectText(u"PjProjectTab"));
    TabStrip1->setTabText(1, ProjectText(u"PjBackgroundTab"));
    TabStrip1->setTabText(2, ProjectText(u"PjStyleTab"));
    SetProjectCaptions({{this, u"PjPropertiesCaption"},
                        {Label6, u"PjLabelName"},
                        {Label1, u"PjLabelFolder"},
                        {Label5, u"PjLabelWebAddress"},
                        {Label3, u"PjLabelFtpAddress"},
                        {Label4, u"PjLabelUserId"},
                        {Label2, u"PjLabelDateCreated"},
                        {Label12, u"PjLabelPlatform"},
                        {fmServer, u"PjServerTestFrame"},
                        {chkUseServer, u"PjUseServerTest"},
                        {picInternalStyle, u"PjInternalStyleFrame"},
                        {lblExternal, u"PjLabelExternalStyle"},
                        {CmdApply, u"PjApplyButton"},
                        {cmdCancel, u"PjCancelButton"}});
    Block->SetCaptions();
    Block->cmdSelect->setToolTip(ProjectText(u"PjSelectPictureTip"));
    CmdStyle->setToolTip(ProjectText(u"PjStyleEditorTip"));
    CmdStyle2->setToolTip(ProjectText(u"PjSelectStyleSheetTip"));
    // The buttons normally show a picture alone, so the tooltip text also serves as the name read
    // by assistive tools.
    for (QPushButton *button : {CmdStyle, CmdStyle2})
        button->setAccessibleName(button->toolTip());
    CPlatform->addItem(QStringLiteral("Windows"), 1);
    CPlatform->addItem(QStringLiteral("Unix"), 2);
    CPlatform->addItem(QStringLiteral("Macintosh"), 3);
    CLocalDirectory->setReadOnly(true);
    CDateCreated->setReadOnly(true);
    // The folder and the creation date are for display, so their labels are greyed with them. The
    // casts give the braced list a single element type, without which the loop would not compile.
    for (QWidget *shownOnly :
         {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
          static_cast<QWidget *>(CLocalDirectory), static_cast<QWidget *>(CDateCreated)})
        shownOnly->setEnabled(false);
    chkUseServer->setEnabled(false);
    // Apply starts disabled and is enabled by the name's textChanged signal. LoadValues sends that
    // signal by putting the project's name into the empty field.
    CmdApply->setEnabled(false);
    CmdApply->setDefault(true);
    cmdCancel->setAutoDefault(false);
    new DefaultPointerWhileShown(*this);

    // a name of blanks would be stored as a project without a name, which cannot be opened
    connect(CName, &QLineEdit::textChanged, this,
            [this] { CmdApply->setEnabled(!CName->text().trimmed().isEmpty()); });
    connect(CServerTest, &QLineEdit::textChanged, this,
            [this] { chkUseServer->setEnabled(!CServerTest->text().isEmpty()); });
    // The number tells the picker what to offer: 1 is passed for the background picture and 2 for
    // the external style sheet.
    connect(Block->cmdSelect, &QPushButton::clicked, this,
            [this] { SelectInto(*Block->CBackGround, 1); });
    connect(CmdStyle2, &QPushButton::clicked, this, [this] { SelectInto(*CExternalStyle, 2); });
    // The engine is looked up again at each click instead of being kept from the constructor. Its
    // result arrives in CInternalStyle, which was set as the target text box above.
    connect(CmdStyle, &QPushButton::clicked, this, [] {
        if (EditorWindow *editor = TheEditor()) {
            if (HtmlEngine *engine = editor->HtmlEngineControl())
                engine->EditStyleSheet();
        }
    });
    // Apply reads the fields before accept ends the dialog.
    connect(CmdApply, &QPushButton::clicked, this, [this] {
        if (!CmdApply->isEnabled())
            return;
        Apply();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    LoadValues();
    TabStrip1->setCurrentIndex(0);
    CName->setFocus();
}

// Undoes the constructor's hold on the engine. This body runs before Qt deletes the child widgets,
// so the engine loses its pointer to CInternalStyle while the box is still alive.
frmWpjProjectInfo::~frmWpjProjectInfo()
{
    if (EditorWindow *editor = TheEditor()) {
        if (HtmlEngine *engine = editor->HtmlEngineControl()) {
            // The target is cleared just when it is still this dialog's box, so a target set by
            // other code in the meantime is left in place.
            if (engine->TargetTextBox() == CInternalStyle)
                engine->setTargetTextBox(nullptr);
        }
        editor->BindEnginesToActiveDocument();
    }
    App().project.gEngineOwner.clear();
}

// Lays out the three pages and adds them as tabs. Their order fixes the indexes 0, 1 and 2 that
// the constructor uses for the project, background and style titles.
void frmWpjProjectInfo::BuildLayout()
{
    auto *serverLayout = new QVBoxLayout(fmServer);
    serverLayout->addWidget(CServerTest);
    serverLayout->addWidget(chkUseServer);
    auto *form = new QFormLayout(picProject);
    form->addRow(Label6, CName);
    form->addRow(Label1, CLocalDirectory);
    form->addRow(Label5, CHTTPRoot);
    form->addRow(Label12, CPlatform);
    form->addRow(Label3, CFTPAddress);
    form->addRow(Label4, CUserID);
    form->addRow(Label2, CDateCreated);
    form->addRow(fmServer);
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {Label6, CName},     {Label1, CLocalDirectory}, {Label2, CDateCreated},
        {Label5, CHTTPRoot}, {Label12, CPlatform},      {Label3, CFTPAddress},
        {Label4, CUserID}};
    // The form rows are built from ready-made labels, which get no buddy by themselves, so a
    // shortcut in a label needs this link to reach its field.
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);

    auto *backgroundLayout = new QVBoxLayout(PicBackground);
    backgroundLayout->addWidget(Block);

    auto *internalLayout = new QHBoxLayout(picInternalStyle);
    internalLayout->addWidget(CInternalStyle, 1);
    internalLayout->addWidget(CmdStyle, 0, Qt::AlignTop);
    // Each style line stays on one row however long it is, and Tab moves to the next control
    // instead of inserting a tab character.
    CInternalStyle->setLineWrapMode(QPlainTextEdit::NoWrap);
    CInternalStyle->setTabChangesFocus(true);
    auto *externalRow = new QHBoxLayout;
    externalRow->addWidget(CExternalStyle, 1);
    externalRow->addWidget(CmdStyle2);
    auto *styleLayout = new QVBoxLayout(PicStyle);
    styleLayout->addWidget(picInternalStyle, 1);
    styleLayout->addWidget(lblExternal);
    styleLayout->addLayout(externalRow);
    lblExternal->setBuddy(CExternalStyle);

    TabStrip1->addTab(picProject, QString());
    TabStrip1->addTab(PicBackground, QString());
    TabStrip1->addTab(PicStyle, QString());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdApply);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);
    setMinimumWidth(480);
}

// Copies the current project into the fields. It runs once, at the end of the constructor, and
// relies on the signal handlers connected there to set the enabled states.
void frmWpjProjectInfo::LoadValues()
{
    const CurrentProject &c = App().project;
    CLocalDirectory->setText(c.gProjectLocalFolder);
    CName->setText(c.gProjectName);
    CDateCreated->setText(c.gProjectDateCreated);
    CHTTPRoot->setText(c.gProjectHttpRoot);
    CFTPAddress->setText(c.gProjectFtpAddress);
    CUserID->setText(c.gProjectFtpLogin);
    Block->CBackGround->setText(c.gProjectBackgroundImage);
    // The flag is a number of which just 1 means ticked. Apply writes back 1 or 0, so any other
    // stored value becomes 0 after Apply unless the box is ticked.
    Block->CWaterMark->setChecked(c.gProjectBackgroundWatermark == 1);
    using Colour = PagePropertiesBlock::Colour;
    Block->SetColourText(Colour::BackColor, c.gProjectBackColor);
    Block->SetColourText(Colour::TextColor, c.gProjectTextColor);
    Block->SetColourText(Colour::LinkColor, c.gProjectLinkColor);
    Block->SetColourText(Colour::ActiveLinkColor, c.gProjectActiveLinkColor);
    Block->SetColourText(Colour::VisitedLinkColor, c.gProjectVisitedLinkColor);
    CInternalStyle->setPlainText(c.gProjectInternalStyle);
    CExternalStyle->setText(c.gProjectExternalStyle);
    // Looks the platform up by number: 2 is found at index 1, "Unix". A number not in the list
    // gives -1, which leaves the box without a selection, and Apply then keeps the stored number.
    CPlatform->setCurrentIndex(CPlatform->findData(int(c.gProjectServerPlatform)));
    // A non-empty address enables the check box through the textChanged handler; an empty one
    // sends no signal and leaves it disabled.
    CServerTest->setText(c.gProjectServerTest);
    chkUseServer->setChecked(c.gProjectUseServerTest == 1);
}

// Runs the file picker over this dialog and puts the chosen file into the field, replacing its
// whole text. The field is unchanged unless the picker was both accepted and marked HitOk, so
// cancelling keeps what was there. The hourglass object lasts until the function returns.
void frmWpjProjectInfo::SelectInto(QLineEdit &field, int kind)
{
    HourglassPointer hourglass;
    frmWpjSelectFile picker(kind, this);
    if (picker.exec() == QDialog::Accepted && picker.HitOk)
        field.setText(picker.Fichier);
}

// Writes the fields into the shared current project, then brings the addresses, the explorer and
// the store into line, in that order. The click handler calls it only while Apply is enabled,
// which rules out a blank name.
void frmWpjProjectInfo::Apply()
{
    // The window leaves the screen first, so a failed save is reported with the dialog already
    // hidden.
    hide();
    CurrentProject &c = App().project;
    using Colour = PagePropertiesBlock::Colour;
    c.gProjectName = CName->text();
    c.gProjectHttpRoot = CHTTPRoot->text();
    c.gProjectFtpAddress = CFTPAddress->text();
    c.gProjectFtpLogin = CUserID->text();
    c.gProjectBackgroundImage = Block->CBackGround->text();
    c.gProjectBackgroundWatermark = Block->CWaterMark->isChecked() ? 1 : 0;
    c.gProjectBackColor = Block->ColourText(Colour::BackColor);
    c.gProjectTextColor = Block->ColourText(Colour::TextColor);
    c.gProjectLinkColor = Block->ColourText(Colour::LinkColor);
    c.gProjectActiveLinkColor = Block->ColourText(Colour::ActiveLinkColor);
    c.gProjectVisitedLinkColor = Block->ColourText(Colour::VisitedLinkColor);
    c.gProjectInternalStyle = CInternalStyle->toPlainText();
    c.gProjectExternalStyle = CExternalStyle->text();
    // Without a selection the box has no number to give; currentData would convert to 0 and
    // overwrite the stored platform.
    if (CPlatform->currentIndex() >= 0)
        c.gProjectServerPlatform = qint16(CPlatform->currentData().toInt());
    c.gProjectServerTest = CServerTest->text();
    c.gProjectUseServerTest = chkUseServer->isChecked() ? 1 : 0;
    // Works on the shared project, so it has to come after the addresses are copied and before the
    // project is saved.
    NormalizeProjectAddresses();
    // The explorer may not be open. If it is, its title takes the new name at once: a project
    // called Shop makes it end in " - Shop".
    if (frmWpjProjectManager *explorer = TheProjectExplorer())
        explorer->setWindowTitle(frmWpjProjectManager::PlainCaption() + QStringLiteral(" - ") +
                                 c.gProjectName);
    RefreshExplorerCommands();
    // also gives the stored project the same values
    if (!SaveCurrentProject())
        ShowStoreWriteFailed();
}

// An empty project name means that there is nothing to edit, so no dialog is shown. With no
// explorer open the dialog simply has no parent.
void ShowProjectProperties()
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (App().project.gProjectName.isEmpty())
        return;
    {
        HourglassPointer hourglass;
        // The braces make the dialog's destructor run before the refresh below, so the engine is
        // back with the active document and the owner mark is cleared by then. The refresh follows
        // Cancel as well as Apply.
        frmWpjProjectInfo dialog(explorer);
        dialog.exec();
    }
    RefreshExplorerCommands();
}

} // namespace tav
