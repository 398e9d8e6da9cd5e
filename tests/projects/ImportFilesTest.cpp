/*
 * Drives the import of files into a project, from the lists and buttons of the dialog to the
 * copies in the site folder and the rows of the explorer. The files to import lie in the html
 * folder, which SetUp makes the dialog's starting folder, and OpenSite opens the site folder as
 * the project. What a dialog or question is to be answered has to be set before the import starts,
 * since the import runs to its end within the call. The utility object gives the prepared answers
 * and records the prompts and messages, which the tests compare with the files on disk.
 */
#include "tests/projects/ExplorerFixture.h"

#include "core/AppState.h"
#include "documents/DocumentFiles.h"
#include "documents/frmTavDocument.h"
#include "documents/FolderBrowserPane.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/frmWpjImportFile.h"
#include "projects/frmWpjProjectManager.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

class ImportFiles : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, so that the folder set below is the one the tests find.
        ExplorerFixture::SetUp();
        App().settings.gHtmlFiles = Folder(QStringLiteral("html")) + u'/';
    }
    frmWpjProjectManager &OpenSite()
    {
        // Ends in a slash so that file names can be appended directly; it is empty until OpenSite
        // has run.
        site = Folder(QStringLiteral("site")) + u'/';
        return OpenFolder(HomePath(QStringLiteral("site")));
    }
    static QStringList Items(const QListWidget &list)
    {
        QStringList texts;
        for (int k = 0; k < list.count(); ++k)
            texts << list.item(k)->text();
        return texts;
    }
    static void Select(QListWidget &list, const QStringList &texts)
    {
        // Sets every row both ways, so an earlier selection does not linger. A name that is not in
        // the list is passed over silently.
        for (int k = 0; k < list.count(); ++k)
            list.item(k)->setSelected(texts.contains(list.item(k)->text()));
    }
    // The next import dialog chooses the named files of the HTML files folder with the keys:
    // Enter in the file list adds them, Enter in the chosen list is OK.
    static void Choose(const QStringList &names)
    {
        // The names are captured by value because the handler runs after Choose has returned.
        OnNextModal<frmWpjImportFile>([names](frmWpjImportFile &d) {
            Select(*d.FileList, names);
            QTest::keyClick(d.FileList, Qt::Key_Return);
            d.FilesToOpen->setFocus();
            QTest::keyClick(d.FilesToOpen, Qt::Key_Return);
        });
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from an empty one, which a plain
        // readAll would not.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Needs an open project explorer, as the pointer is used unchecked.
    QStringList Rows() const { return Column(*TheProjectExplorer()->ProjectFilesList, 0); }
    QString site;
};

TEST_F(ImportFiles, TheDialogOpensInTheHtmlFilesFolderAndInAndOutKeepTheChosenList)
{
    WriteFile(QStringLiteral("html/a.htm"), "a");
    WriteFile(QStringLiteral("html/b.htm"), "b");
    WriteFile(QStringLiteral("html/.c.htm"), "c");
    const QString html = App().settings.gHtmlFiles;
    frmWpjImportFile d;
    EXPECT_EQ(d.windowTitle(), Texts().Text(u"PjImportCaption"));
    EXPECT_EQ(d.cmdOpen->text(), Texts().Text(u"PjOkButton"));
    EXPECT_EQ(d.cmdClose->text(), Texts().Text(u"PjCancelButton"));
    EXPECT_EQ(d.Browser->Folder(), html);
    // The dot file is listed too and sorts before the others.
    EXPECT_EQ(Items(*d.FileList), (QStringList{QStringLiteral(".c.htm"), QStringLiteral("a.htm"),
                                               QStringLiteral("b.htm")}));
    EXPECT_FALSE(d.cmdIn->isEnabled());
    EXPECT_FALSE(d.cmdOut->isEnabled());
    EXPECT_FALSE(d.cmdOpen->isEnabled());

    // Select goes by rows, so the order of the names here does not matter: the chosen list gets
    // a.htm before b.htm.
    Select(*d.FileList, {QStringLiteral("b.htm"), QStringLiteral("a.htm")});
    EXPECT_TRUE(d.cmdIn->isEnabled());
    d.cmdIn->click();
    d.cmdIn->click(); // the same files again: one row each
    EXPECT_EQ(Items(*d.FilesToOpen),
              (QStringList{html + QStringLiteral("a.htm"), html + QStringLiteral("b.htm")}));
    EXPECT_EQ(d.ChosenPaths(), Items(*d.FilesToOpen));
    EXPECT_TRUE(d.cmdOpen->isEnabled());

    d.FilesToOpen->selectAll();
    EXPECT_TRUE(d.cmdOut->isEnabled());
    QTest::keyClick(d.FilesToOpen, Qt::Key_Delete); // only the first goes
    EXPECT_EQ(Items(*d.FilesToOpen), QStringList{html + QStringLiteral("b.htm")});
    // Both rows were selected before the key, yet the row that stays is no longer selected, so
    // there is nothing for the button to take out.
    EXPECT_FALSE(d.cmdOut->isEnabled());
    d.FilesToOpen->clearSelection();
    d.FilesToOpen->selectAll();
    d.cmdOut->click();
    EXPECT_EQ(d.FilesToOpen->count(), 0);
    EXPECT_FALSE(d.cmdOpen->isEnabled());
}

TEST_F(ImportFiles, OkCopiesIntoTheFolderAskingBeforeAReplaceAndListsEachFileOnce)
{
    WriteFile(QStringLiteral("html/a.htm"), "new a");
    WriteFile(QStringLiteral("html/b.htm"), "new b");
    WriteFile(QStringLiteral("site/a.htm"), "old a");
    // One import for each answer. Only a.htm is already in the site, so one question is asked, and
    // b.htm shows whether the import went on after it: a skip leaves "old a" but still copies
    // b.htm, a cancel ends before b.htm.
    struct Case
    {
        const char *name;
        std::vector<int> answers;
        QByteArray a;
        bool bCopied;
    };
    const Case cases[] = {
        {"replace", {ReplaceOne}, "new a", true},
        {"skip", {ReplaceSkip}, "old a", true},
        {"cancel", {ReplaceCancel}, "old a", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the site back to its starting state, since the round before may have replaced a.htm
        // and added b.htm.
        WriteFile(QStringLiteral("site/a.htm"), "old a");
        QFile::remove(HomePath(QStringLiteral("site/b.htm")));
        frmWpjProjectManager &explorer = OpenSite();
        utility->replacePrompts.clear();
        utility->replaceManyFiles.clear();
        utility->replaceAnswers.assign(c.answers.begin(), c.answers.end());
        Choose({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
        explorer.mnuNewFileItem[5]->trigger();
        EXPECT_EQ(utility->replacePrompts,
                  QStringList{QStringLiteral("a.htm.\n") + Texts().Text(u"PjReplaceQuestion")});
        // One entry, as one question was asked; it is true because two files were chosen. The
        // import of a single file further down records false.
        EXPECT_EQ(utility->replaceManyFiles, QList<bool>{true});
        EXPECT_EQ(Read(site + QStringLiteral("a.htm")), c.a);
        EXPECT_EQ(QFile::exists(site + QStringLiteral("b.htm")), c.bCopied);
        QStringList rows{QStringLiteral("a.htm")};
        if (c.bCopied)
            rows << QStringLiteral("b.htm");
        EXPECT_EQ(Rows(), rows);
        // The source stays as it was: the import copies and does not move.
        EXPECT_EQ(Read(HomePath(QStringLiteral("html/a.htm"))), "new a");
        EXPECT_TRUE(utility->messages.isEmpty());
        CloseProjectExplorer();
        // Handles what the close left pending before the next round opens the folder again.
        QCoreApplication::processEvents();
    }
}

// The import does not replace a page open in the editor, whose next save would undo it: the
// user is told that it is open, and the other files are copied.
TEST_F(ImportFiles, AnImportOverAFileOpenInTheEditorIsRefusedWithTheAlreadyOpenMessage)
{
    WriteFile(QStringLiteral("html/a.htm"), "new a");
    WriteFile(QStringLiteral("html/b.htm"), "new b");
    const QString open = WriteFile(QStringLiteral("site/a.htm"), "old a");
    frmWpjProjectManager &explorer = OpenSite();
    frmTavDocument &doc = OpenDocument();
    ASSERT_TRUE(LoadFileIntoDocument(open, doc));
    // This answer is not meant to be used. If the question were asked after all, a.htm would be
    // replaced and the checks below would fail.
    utility->replaceAnswers = {ReplaceOne};
    Choose({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
    explorer.mnuNewFileItem[5]->trigger();
    EXPECT_TRUE(utility->replacePrompts.isEmpty());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              open + QStringLiteral(".\n") + Texts().Text(u"PjFileAlreadyOpen"));
    EXPECT_EQ(Read(open), "old a");
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("old a"));
    EXPECT_EQ(Read(site + QStringLiteral("b.htm")), "new b");
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
}

TEST_F(ImportFiles, AFileImportedOntoItselfIsLeftWhole)
{
    const QString page = WriteFile(QStringLiteral("site/page.htm"), "keep me");
    // Three days back, so that a rewrite, which would set the present time, cannot be mistaken for
    // the old one.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(page);
        // ReadWrite opens the file without emptying it, where WriteOnly alone would truncate it.
        // The block closes the file before the import runs.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Makes the site folder the source as well, so the chosen file and its target are the same.
    App().settings.gHtmlFiles = HomePath(QStringLiteral("site/"));
    frmWpjProjectManager &explorer = OpenSite();
    utility->replaceAnswers = {ReplaceOne};
    Choose({QStringLiteral("page.htm")});
    ImportFilesIntoFolder(site);
    // The question was asked and answered with a replace, and still the file is not written.
    EXPECT_EQ(utility->replaceManyFiles, QList<bool>{false});
    EXPECT_EQ(Read(site + QStringLiteral("page.htm")), "keep me");
    // skipped, not written again
    EXPECT_EQ(QFileInfo(page).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("page.htm")});
    EXPECT_TRUE(utility->messages.isEmpty());
    Q_UNUSED(explorer);
}

TEST_F(ImportFiles, CancelOrEscapeCopiesNothing)
{
    WriteFile(QStringLiteral("html/a.htm"), "a");
    OpenSite();
    for (bool escape : {false, true}) {
        OnNextModal<frmWpjImportFile>([escape](frmWpjImportFile &d) {
            Select(*d.FileList, {QStringLiteral("a.htm")});
            // The file is already in the chosen list when the dialog is left, so an OK in place of
            // the cancel would copy it.
            d.cmdIn->click();
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.cmdClose->click();
        });
        ImportFilesIntoFolder(site);
        EXPECT_FALSE(QFile::exists(site + QStringLiteral("a.htm"))) << escape;
        EXPECT_TRUE(Rows().isEmpty()) << escape;
    }
}

TEST_F(ImportFiles, AVolumeThatCannotBeReadGoesBackToTheHtmlFilesFolder)
{
    WriteFile(QStringLiteral("html/a.htm"), "a");
    WriteFile(QStringLiteral("elsewhere/z.htm"), "z");
    frmWpjImportFile d;
    // Moves away from the HTML files folder first; otherwise a dialog that merely stayed where it
    // was would pass.
    ASSERT_TRUE(d.Browser->SetFolder(HomePath(QStringLiteral("elsewhere"))));
    // Only a path: the test does not create this folder, so it cannot be read.
    const QString gone = HomePath(QStringLiteral("card/"));
    d.Drive1->addItem(gone, gone);
    utility->answers = {vbCancel};
    d.Drive1->setCurrentIndex(d.Drive1->count() - 1);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test sends it itself.
    emit d.Drive1->activated(d.Drive1->count() - 1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, vbCritical + vbRetryCancel);
    EXPECT_EQ(d.Browser->Folder(), App().settings.gHtmlFiles);
    EXPECT_EQ(Items(*d.FileList), QStringList{QStringLiteral("a.htm")});
}

} // namespace
} // namespace tav::test
