/*
 * Passes argument lists to GetCmdLine together with the document actions, then checks the windows,
 * messages and print output that result. A file argument is opened first and the verb acts on the
 * document it gave, so a failed read must also stop the verb.
 */
#include "core/CommandLine.h"
#include "documents/CommandLineActions.h"
#include "documents/DocumentFilesState.h"
#include "documents/EditCommands.h"
#include "tests/documents/FilesFixture.h"

#include <QDir>
#include <QFileInfo>

namespace tav::test {
namespace {

class CommandLineActions : public FilesFixture
{
};

TEST_F(CommandLineActions, AFileOnTheCommandLineOpensInOneDocumentAndItsVerbActs)
{
    const QString page = WriteFile(QStringLiteral("my page.htm"), "<p>Hello <b>you</b></p>\r\n");
    // With the start-up document switched off, the one window counted below can come from nothing
    // but the file argument.
    App().settings.gNewDocOnStartUp = false;
    GetCmdLine({page, QStringLiteral("/print")}, DocumentCommandLineActions());
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_EQ(Active()->CompletePath, page);
    EXPECT_FALSE(Active()->Changed);
    EXPECT_TRUE(dialogs->requests.isEmpty()); // printed without the dialog
    EXPECT_EQ(LastPrintJobCount(), 1);
    EXPECT_GT(QFileInfo(dialogs->PrintOutput()).size(), 0);
    EXPECT_EQ(editor->recent[1]->data().toString(), page);

    const QString other = WriteFile(QStringLiteral("other.htm"), "<p>Hello <b>you</b></p>");
    // The first page is still open and has text, so this file gets a second window. The conversion
    // then leaves the bare words, without the p and b tags.
    GetCmdLine({other, QStringLiteral("/convert")}, DocumentCommandLineActions());
    EXPECT_EQ(WindowCount(), 2);
    EXPECT_EQ(Active()->Texte->Text(), QStringLiteral("Hello you"));
    EXPECT_TRUE(utility->messages.isEmpty()); // no question asked
}

TEST_F(CommandLineActions, AFileThatCannotBeReadLeavesAnEmptyDocumentAndNothingPrinted)
{
    // a relative name is a file name even when there is no such file
    const QString name = QStringLiteral("no-such-page-anywhere.htm");
    // The message is expected to begin with the full path although the argument is relative, so
    // the name is resolved here against the current folder in the same way.
    const QString missing = QDir::current().absoluteFilePath(name);
    ASSERT_FALSE(QFileInfo::exists(missing));
    GetCmdLine({name, QStringLiteral("/print")}, DocumentCommandLineActions());
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_EQ(Active()->Texte->Length(), 0);
    EXPECT_EQ(Files().gFileError, 1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(missing));
    EXPECT_FALSE(QFileInfo::exists(dialogs->PrintOutput()));
}

TEST_F(CommandLineActions, StartActionAndTemplates)
{
    App().settings.gNewDocOnStartUp = false;
    GetCmdLine({}, DocumentCommandLineActions());
    EXPECT_EQ(WindowCount(), 0);
    App().settings.gNewDocOnStartUp = true;
    GetCmdLine({QStringLiteral("/CONFIG")}, DocumentCommandLineActions());
    EXPECT_EQ(WindowCount(), 1);

    const QString base = WriteFile(QStringLiteral("base.ttp"), "<html></html>");
    GetCmdLine({base, QStringLiteral("/new")}, DocumentCommandLineActions());
    EXPECT_EQ(WindowCount(), 2);
    // The new document is based on base.ttp but takes an untitled WebPage name instead of that
    // path, and counts as changed from the start.
    EXPECT_TRUE(Active()->IsTemplate);
    EXPECT_TRUE(Active()->Changed);
    EXPECT_TRUE(Active()->CompletePath.startsWith(QStringLiteral("WebPage")));
}

} // namespace
} // namespace tav::test
