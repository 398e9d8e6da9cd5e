/*
 * Drives the home page and frames wizards through their dialogs and checks the page, the file and
 * the document state they leave behind. Without a project the page stays in an untitled document;
 * with one it is saved in the project's folder, unless the name is refused or the user declines to
 * replace a file. The project lives in the shared application state, so a test that needs one sets
 * it up before starting the wizard. The handler for a dialog must also be in place first, since
 * the wizard returns after the dialog has closed.
 */
#include "tests/commands/script/WizardFixture.h"
#include "tests/commands/script/WellFormed.h"

#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

namespace tav::test {
namespace {

// Adds to the wizard fixture a ready project and a run of the home page wizard that reports the
// file name it proposed.
class HomePageWizard : public WizardFixture
{
protected:
    // A project open on a folder of this test's home.
    QString OpenProjectFolder()
    {
        // The path keeps its final slash, so a test can append a relative name to it directly. The
        // folder is created on disk because pages are written into it.
        const QString folder = HomePath(QStringLiteral("site/"));
        QDir().mkpath(folder);
        App().project.gProjectOpen = true;
        App().project.gProjectLocalFolder = folder;
        App().project.gProjectBackColor = QStringLiteral("#FFFFCC");
        return folder;
    }
    // Runs the home page wizard, answering its dialog with this file name (or the one offered).
    QString RunWith(const std::optional<QString> &name = std::nullopt)
    {
        // Filled by the handler while the dialog is open, and complete by the time the wizard
        // returns; capturing it by reference is valid because both happen inside this call.
        QString offered;
        OnNextModal<frmWizHomePage>([&](frmWizHomePage &d) {
            offered = d.DocumentName->text();
            // The title holds an ampersand and angle brackets, so a page that fails to escape them
            // shows it in its title element.
            d.Title->setText(QStringLiteral("Ann & Bob's <page>"));
            // An empty string is a real answer, typed over the proposal, and differs from no
            // value, which accepts the proposal as offered.
            if (name)
                d.DocumentName->setText(*name);
            d.cmdOk->click();
        });
        RunHomePageWizard();
        return offered;
    }
};

TEST_F(HomePageWizard, WithoutAProjectThePageStaysUntitledInTheEmptyDocument)
{
    frmTavDocument &empty = OpenDocument();
    // Counted after the empty document is opened, so an unchanged count means that the wizard
    // wrote into it.
    const int documents = App().gDocCount;
    EXPECT_EQ(RunWith(), QString()) << "no file name without a project";
    EXPECT_EQ(App().gDocCount, documents) << "the empty document is used";
    EXPECT_EQ(ActiveDocument(), &empty);
    const QString page = empty.Texte->Text();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Ann &amp; Bob's &lt;page&gt;</title>")));
    EXPECT_EQ(WellFormedProblem(page), QString()) << page.toStdString();
    EXPECT_TRUE(IsUntitled(empty));
    // The generated page is the document's starting state: there is no command to undo that would
    // bring back the blank one.
    EXPECT_EQ(empty.UndoValue, CommandCode::Nothing);
    EXPECT_FALSE(empty.HInitUndo);
    EXPECT_FALSE(empty.HInitRedo);

    // a page with text is kept: the wizard takes a new document
    RunWith();
    // The same document now holds the page of the first run and no longer counts as empty, so the
    // count grows by one and another document becomes active.
    EXPECT_EQ(App().gDocCount, documents + 1);
    EXPECT_NE(ActiveDocument(), &empty);
}

TEST_F(HomePageWizard, InAProjectThePageIsSavedInItsFolder)
{
    const QString folder = OpenProjectFolder();
    const QString offered = RunWith();
    // Both sides are turned into absolute paths, so a different spelling of the same folder does
    // not fail the comparison.
    EXPECT_EQ(QFileInfo(offered).absoluteFilePath(),
              QDir(folder).filePath(QStringLiteral("index.htm")));
    frmTavDocument *doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(QFileInfo(doc->CompletePath).absoluteFilePath(),
              QFileInfo(offered).absoluteFilePath());
    EXPECT_FALSE(IsUntitled(*doc));
    QFile file(offered);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("bgcolor=\"#FFFFCC\""))) << "the project's colours";
    // The saved page must head the recent files menu. The entry is checked for null before its
    // data is read.
    ASSERT_NE(editor->mnuFichiersRecents.value(1), nullptr);
    EXPECT_EQ(editor->mnuFichiersRecents.value(1)->data().toString(), doc->CompletePath);
    EXPECT_FALSE(doc->Changed);
    EXPECT_EQ(doc->UndoValue, CommandCode::Nothing);
    EXPECT_FALSE(doc->HInitUndo);
}

TEST_F(HomePageWizard, ANameOutsideTheProjectIsRefusedAndThePageStaysOpenUntitled)
{
    const QString folder = OpenProjectFolder();
    const QString outside = HomePath(QStringLiteral("elsewhere/index.htm"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    // Three ways to miss the folder: a path elsewhere, a path that begins with the project's
    // folder but climbs out through the two dots, and no name. The second shows that comparing the
    // start of the path is not enough.
    for (const QString &name : {outside, folder + QStringLiteral("../escape.htm"), QString()}) {
        // Cleared for each name so that exactly one message per refusal can be required.
        utility->messages.clear();
        RunWith(name);
        frmTavDocument *doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(IsUntitled(*doc)) << name.toStdString();
        EXPECT_TRUE(doc->Texte->Text().contains(QStringLiteral("<title>"))) << "the page is kept";
        EXPECT_EQ(utility->messages.size(), 1) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(outside));
    }
}

TEST_F(HomePageWizard, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString folder = OpenProjectFolder();
    const QString target = WriteFile(QStringLiteral("site/index.htm"), "old page");
    // The reply is queued before the wizard runs, as the question comes up while it is saving.
    utility->replaceAnswers.push_back(ReplaceCancel);
    RunWith(target);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_TRUE(IsUntitled(*ActiveDocument()));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old page"));
    // Closed so that the same object can open the file again after the second run and read the new
    // contents from the start.
    kept.close();
    EXPECT_EQ(utility->replacePrompts.size(), 1);

    utility->replaceAnswers.push_back(ReplaceOne);
    RunWith(target);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_FALSE(IsUntitled(*ActiveDocument()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("<title>"));
}

TEST_F(HomePageWizard, ItOffersTheBookmarksAndAnchorsAsLinks)
{
    App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
    // The first address holds an equals sign and an ampersand of its own. It must come back whole,
    // so the value runs from the first equals sign to the end of the line.
    WriteFile(QStringLiteral("data/Url.Tmn"),
              "[Url]\r\nUrl1=http://example.org/?a=1&b=2\r\nUrl2=http://www.w3.org/\r\n");
    WriteFile(QStringLiteral("data/Anchors.Tav"), "news\r\n");
    OpenDocument();
    QStringList offered;
    OnNextModal<frmWizHomePage>([&](frmWizHomePage &d) {
        for (int i = 0; i < d.Links->count(); ++i)
            offered << d.Links->item(i)->text();
        // Checks one link out of three; the unchecked address must then be missing from the page,
        // which shows that offered links are not inserted by themselves.
        d.Links->item(0)->setCheckState(Qt::Checked);
        d.cmdOk->click();
    });
    RunHomePageWizard();
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("http://example.org/?a=1&b=2"),
                           QStringLiteral("http://www.w3.org/"), QStringLiteral("#news")}));
    const QString page = ActiveDocument()->Texte->Text();
    // The ampersand of the address is written as an entity in the attribute, though the list shows
    // it as it was typed.
    EXPECT_TRUE(page.contains(QStringLiteral("<li><a href=\"http://example.org/?a=1&amp;b=2\">")))
        << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("href=\"http://www.w3.org/\"")));
    EXPECT_EQ(WellFormedProblem(page), QString());
}

TEST_F(HomePageWizard, TheFramesWizardOfAProjectOffersItsPagesFromTheDocument)
{
    const QString folder = OpenProjectFolder();
    WriteFile(QStringLiteral("site/menu.htm"), "<p>menu</p>");
    WriteFile(QStringLiteral("site/news/today.htm"), "<p>today</p>");
    // Files and folder are the same in both rounds and the open flag alone differs, so a page
    // offered in the second round could not be explained by the project.
    for (const bool project : {true, false}) {
        App().project.gProjectOpen = project;
        OpenDocument(QStringLiteral("<html></html>"));
        QStringList sources;
        OnNextModal<frmWizFrames>([&](frmWizFrames &d) {
            sources = d.Addresses;
            Cancel(d);
        });
        RunFramesWizard();
        EXPECT_EQ(sources.contains(QStringLiteral("menu.htm")), project)
            << sources.join(u' ').toStdString();
    }
}

// A frame set that loads itself shows itself without end: the page being written is never a
// frame's default source, whether it comes first among the project's pages or shares its name
// with the layout's default.
TEST_F(HomePageWizard, TheFramesWizardNeverOffersThePageBeingWrittenAsASource)
{
    const QString folder = OpenProjectFolder();
    for (const char *own : {"frames.htm", "main.htm"}) {
        SCOPED_TRACE(own);
        const QString path = WriteFile(QStringLiteral("site/") + QLatin1String(own), "");
        WriteFile(QStringLiteral("site/menu.htm"), "<p>menu</p>");
        frmTavDocument &doc = OpenDocument();
        // The path tells the wizard which file this document is; without it there would be no page
        // of its own to leave out.
        doc.CompletePath = path;
        QStringList sources;
        QStringList offered;
        OnNextModal<frmWizFrames>([&](frmWizFrames &d) {
            offered = d.Addresses;
            // Each layout fills the frame table with its own rows, so all of them are selected in
            // turn and the sources in column 1 gathered. Reading the first layout alone would miss
            // a default that another one uses.
            for (int layout = 0; layout < d.Layout->count(); ++layout) {
                d.Layout->setCurrentIndex(layout);
                for (int r = 0; r < d.Frames->rowCount(); ++r)
                    sources << d.Frames->item(r, 1)->text();
            }
            Cancel(d);
        });
        editor->RunCommand(QStringLiteral("mnuWizards"), 14);
        EXPECT_FALSE(offered.contains(QLatin1String(own))) << offered.join(u' ').toStdString();
        // Guards against an empty list, which would satisfy the two checks for absence without
        // proving them.
        EXPECT_TRUE(offered.contains(QStringLiteral("menu.htm")));
        EXPECT_FALSE(sources.contains(QLatin1String(own))) << sources.join(u' ').toStdString();
        // Removed before the next round, where frames.htm would otherwise be an ordinary page of
        // the project and could rightly be offered.
        QFile::remove(path);
    }
    Q_UNUSED(folder);
}

} // namespace
} // namespace tav::test
