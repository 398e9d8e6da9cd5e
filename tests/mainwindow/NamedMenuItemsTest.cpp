/*
 * Checks that an ampersand in a file or program name survives the trip from the settings file to a
 * menu caption and back. Each test writes settings, loads the editor from them, compares the
 * captions with the ampersand doubled, then saves and reads the stored values, which must still
 * hold a single one. The order matters: the settings have to be on disk before the editor loads,
 * and Stored sees the saved values only after SaveSettings has run.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/CommandLine.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "documents/RecentFiles.h"
#include "documents/frmTavDocument.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace tav::test {
namespace {

// Menu items named after files and programs whose names hold an "&".
class NamedMenuItems : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        SetProgramArguments({});
    }
    void TearDown() override
    {
        SetProgramArguments({});
        EditorFixture::TearDown();
    }
    // Starts with no page open and these settings.
    void LoadWith(const QString &sections)
    {
        // With no page opened at start, gDocCount counts just the pages a test opens, so the later
        // checks for 1 and 2 hold.
        WriteSettings("[Configuration]\nNewDocOnStartUp=0\n" + sections.toUtf8());
        editor->Load();
    }
    QString Stored(const QString &section, const QString &key) const
    {
        return IniFile::fromBytes(ReadSettings()).value(section, key);
    }
};

TEST_F(NamedMenuItems, ARecentFileShowsItsAmpersandReopensAndIsStoredAsItWas)
{
    const QString page = WriteFile(QStringLiteral("cartoons/Tom & Jerry.htm"), "<p>cat</p>\n");
    const QString other = WriteFile(QStringLiteral("cartoons/R&D.htm"), "<p>lab</p>\n");
    LoadWith(QStringLiteral("[Recents Files]\nFile1=%1\nFile2=%2\n").arg(page, other));

    QAction *entry = editor->mnuFichiersRecents.value(1);
    ASSERT_NE(entry, nullptr);
    // A lone ampersand in a QAction text marks the next character as the access key, so the
    // caption has one before the digit and two for the one in the name: "Tom & Jerry.htm" in place
    // 1 becomes "&1 Tom && Jerry.htm".
    EXPECT_EQ(entry->text(), QStringLiteral("&1 Tom && Jerry.htm"));
    // the menu shows the text without its access-key marks
    EXPECT_EQ(entry->iconText(), QStringLiteral("1 Tom & Jerry.htm"));
    EXPECT_EQ(editor->mnuFichiersRecents.value(2)->text(), QStringLiteral("&2 R&&D.htm"));

    // opening the second moves it up; the first keeps its name one place down
    editor->mnuFichiersRecents.value(2)->trigger();
    ASSERT_EQ(App().gDocCount, 1);
    EXPECT_EQ(AsDocument(editor->ActiveForm())->CompletePath, other);
    EXPECT_EQ(editor->mnuFichiersRecents.value(1)->text(), QStringLiteral("&1 R&&D.htm"));
    EXPECT_EQ(editor->mnuFichiersRecents.value(2)->text(), QStringLiteral("&2 Tom && Jerry.htm"));

    editor->mnuFichiersRecents.value(2)->trigger();
    ASSERT_EQ(App().gDocCount, 2);
    frmTavDocument *opened = AsDocument(editor->ActiveForm());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->CompletePath, page);
    EXPECT_EQ(opened->Texte->Text(), QStringLiteral("<p>cat</p>\n"));
    EXPECT_EQ(editor->mnuFichiersRecents.value(1)->text(), QStringLiteral("&1 Tom && Jerry.htm"));

    // the Window menu lists the page under its name too
    emit editor->mnuFenetre->aboutToShow();
    // The signal was emitted by hand because nothing opens the menu here; the captions are read
    // after it, so a list refreshed on opening is up to date.
    QStringList listed;
    for (QAction *action : editor->mnuFenetre->actions())
        listed << action->text();
    EXPECT_TRUE(listed.contains(QStringLiteral("&2 Tom && Jerry.htm")))
        << listed.join(u'|').toStdString();

    ASSERT_TRUE(SaveSettings());
    // The second trigger put the cartoon page back on top, so the stored order equals the one
    // loaded, and both paths carry a single ampersand.
    EXPECT_EQ(Stored(QStringLiteral("Recents Files"), QStringLiteral("File1")), page);
    EXPECT_EQ(Stored(QStringLiteral("Recents Files"), QStringLiteral("File2")), other);
}

TEST_F(NamedMenuItems, AToolAndAViewerShowTheirNamesAsTheyAreAndAreStoredAsTheyWere)
{
    const QString tool = WriteFile(QStringLiteral("bin/rnd"), "#!/bin/sh\n");
    const QString viewer = WriteFile(QStringLiteral("bin/view"), "#!/bin/sh\n");
    LoadWith(QStringLiteral("[External Apps]\nApp1Name=R&D\nApp1Path=%1\n"
                            "[Html Viewers]\nOther=%2\nOtherName=Bits & Bytes\n")
                 .arg(tool, viewer));

    QAction *app = editor->mnuExternalApp.value(1);
    ASSERT_NE(app, nullptr);
    // The array index and the shown number differ by one: item 1 of mnuExternalApp, loaded from
    // App1Name, carries the digit 0.
    EXPECT_EQ(app->text(), QStringLiteral("&0 R&&D"));
    EXPECT_EQ(app->iconText(), QStringLiteral("0 R&D"));
    EXPECT_EQ(app->data().toString(), tool);
    EXPECT_EQ(editor->mnuViewItem.value(10)->text(), QStringLiteral("Bits && Bytes"));

    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Stored(QStringLiteral("External Apps"), QStringLiteral("App1Name")),
              QStringLiteral("R&D"));
    EXPECT_EQ(Stored(QStringLiteral("External Apps"), QStringLiteral("App1Path")), tool);
    EXPECT_EQ(Stored(QStringLiteral("Html Viewers"), QStringLiteral("OtherName")),
              QStringLiteral("Bits & Bytes"));
}

} // namespace
} // namespace tav::test
