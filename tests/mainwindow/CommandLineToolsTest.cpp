/*
 * Runs command lines through GetCmdLine on a loaded main window and checks the outcome. Each test
 * hands its arguments to Run, then looks at the messages collected by utility, the shared App()
 * state and the active page. Messages pile up from one run to the next, so a test that runs
 * several command lines clears them before it compares again.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/ToolEntryPoints.h"

namespace tav::test {
namespace {

// The command line run by the loaded main window, with its own procedures behind the steps.
class EditorCommandLine : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The settings and the empty argument list have to be in place before Load; the messages
        // are cleared last, so that a test sees just those of its own command line.
        WriteSettings("[Configuration]\nNewDocOnStartUp=0\n");
        SetProgramArguments({});
        editor->Load();
        utility->messages.clear();
    }
    void TearDown() override
    {
        SetProgramArguments({});
        EditorFixture::TearDown();
    }
    void Run(const QStringList &arguments)
    {
        GetCmdLine(arguments, editor->CommandLineActionsOfEditor());
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto &message : utility->messages)
            texts << message.text;
        return texts;
    }
    // Null when no form is active or the active one is not a document, since qobject_cast passes
    // null through.
    frmTavDocument *Active() const { return qobject_cast<frmTavDocument *>(editor->ActiveForm()); }
};

TEST_F(EditorCommandLine, SwitchesAndVerbsReachTheirOwnTools)
{
    Run({QStringLiteral("/hpwiz")});
    EXPECT_EQ(Messages(), QStringList{ToolNotAvailableText(UnavailableTool::HomePageWizard)});

    utility->messages.clear();
    const QString definition = WriteFile(QStringLiteral("table.tdc"), "[Database]\n");
    Run({definition, QStringLiteral("/refresh")});
    EXPECT_EQ(Messages(), QStringList{ToolNotAvailableText(UnavailableTool::TablePages)});
    // the table-page opener consumed what the command line left for it
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    EXPECT_TRUE(App().commandLine.gDefinitionFile.isEmpty());
}

TEST_F(EditorCommandLine, AMissingFileIsReportedByItsNameWhateverItsPath)
{
    // The bare name is resolved against the current directory by absoluteFilePath, so both
    // spellings must give a message that starts with a full path.
    for (const QString &name :
         {HomePath(QStringLiteral("missing.htm")), QStringLiteral("missing.htm")}) {
        utility->messages.clear();
        Run({name});
        ASSERT_EQ(utility->messages.size(), 1) << name.toStdString();
        const QString path = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
        EXPECT_TRUE(utility->messages[0].text.startsWith(path)) << name.toStdString();
        // Even for a missing file a page is active afterwards, and it is empty.
        ASSERT_NE(Active(), nullptr);
        EXPECT_TRUE(Active()->Texte->Text().isEmpty());
    }
}

TEST_F(EditorCommandLine, NothingButQuotesNamesNoFile)
{
    for (const QString &quotes : {QStringLiteral("\""), QStringLiteral("\"\"")}) {
        Run({quotes});
        EXPECT_TRUE(utility->messages.isEmpty()) << quotes.toStdString();
        EXPECT_EQ(App().gDocCount, 0) << quotes.toStdString(); // the start action, no page asked
    }
}

} // namespace
} // namespace tav::test
