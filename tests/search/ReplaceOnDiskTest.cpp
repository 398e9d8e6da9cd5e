#include "tests/search/SearchFixture.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/DiskReplace.h"
#include "search/FileLists.h"
#include "search/frmTavReplaceOnDisk.h"
#include "tests/support/FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>

namespace tav::test {
namespace {

class ReplaceOnDisk : public SearchFixture
{
protected:
    // Chooses the named file of the dialog's current folder (alone selected), through the
    // in button.
    static void Choose(frmTavReplaceOnDisk &dialog, const QString &name)
    {
        QListWidget &files = *dialog.Lists->FileList;
        files.clearSelection();
        const QList<QListWidgetItem *> rows = files.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        rows[0]->setSelected(true);
        ASSERT_TRUE(dialog.Lists->cmdIn->isEnabled());
        dialog.Lists->cmdIn->click();
    }
};

struct Page
{
    const char *name;
    QByteArray before;
    QByteArray after; // what the run leaves
};

// Every page of a fixture tree through one run: each file's bytes afterwards, the refusals in
// their order, and nothing touched after the page that is open in the editor.
TEST_F(ReplaceOnDisk, ReplacesInEveryChosenPageKeepingEncodingAndLineEnds)
{
    const Page pages[] = {
        {"mixed.htm", QByteArray("a old\r\nb \xC3\xA9old\nc\rold d\r\n"),
         QByteArray("a new\r\nb \xC3\xA9"
                    "old\nc\rnew d\r\n")},
        {"cp1252.htm", QByteArray("caf\xE9 old\r\n\x93old\x94\nOLD\r"),
         QByteArray("caf\xE9 new\r\n\x93new\x94\nnew\r")},
        {"readonly.htm", QByteArray("old\r\n"), QByteArray("old\r\n")},
        {"bom.html", QByteArray("\xEF\xBB\xBFold\n\n"), QByteArray("\xEF\xBB\xBFnew\n\n")},
        {"none.htm", QByteArray("nothing\r\nhere\n\rat all"),
         QByteArray("nothing\r\nhere\n\rat all")},
        {"binary.htm", QByteArray("old\0old", 7), QByteArray("old\0old", 7)},
        {"open.htm", QByteArray("old\r\n"), QByteArray("old\r\n")},
        {"after.htm", QByteArray("old\r\n"), QByteArray("old\r\n")},
    };
    const QString folder = HomePath(QStringLiteral("site/pages/"));
    for (const Page &page : pages)
        WriteFile(QStringLiteral("site/pages/") + QLatin1String(page.name), page.before);
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "readonly.htm").constData(), 0444), 0);
    ASSERT_EQ(::symlink("open.htm", QFile::encodeName(folder + "link.htm").constData()), 0);
    WriteFile(QStringLiteral("site/pages/gone.htm"), "old");
    frmTavDocument &open = OpenDocument(QStringLiteral("old"));
    open.CompletePath = folder + QStringLiteral("open.htm");
    App().settings.gHtmlFiles = folder;

    frmTavReplaceOnDisk dialog;
    EXPECT_EQ(dialog.Lists->Folder(), folder);
    for (const char *name : {"mixed.htm", "cp1252.htm", "readonly.htm", "bom.html", "none.htm",
                             "binary.htm", "gone.htm", "link.htm", "after.htm"})
        Choose(dialog, QLatin1String(name));
    ASSERT_EQ(dialog.Lists->Chosen->count(), 9);
    ASSERT_TRUE(QFile::remove(folder + "gone.htm"));
    dialog.CFind->setEditText(QStringLiteral("old"));
    dialog.CReplace->setEditText(QStringLiteral("new"));
    dialog.chkWholeWord->click();
    ASSERT_TRUE(dialog.cmdReplaceAll->isEnabled());
    utility->messages.clear();
    dialog.cmdReplaceAll->click();

    for (const Page &page : pages)
        EXPECT_EQ(ReadBytes(folder + QLatin1String(page.name)), page.after) << page.name;
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 5) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[0], folder + "readonly.htm.\r\n" + Texts().Text(u"DiskReplaceReadOnlyText"));
    EXPECT_EQ(messages[1], folder + "binary.htm.\r\n" + Texts().Text(u"DiskReplaceBinaryText"));
    EXPECT_TRUE(
        messages[2].startsWith(folder + "gone.htm.\r\n" + Texts().Text(u"DiskReplaceNotReadText")));
    EXPECT_EQ(messages[3], folder + "link.htm.\r\n" + Texts().Text(u"DiskReplaceOpenText"));
    EXPECT_EQ(messages[4], "6" + Texts().Text(u"ReplacedCountText"));
    EXPECT_EQ(App().find.gReplaceCount, 6);
    EXPECT_TRUE(QFileInfo(folder + "link.htm").isSymLink());
    // the run ended: Replace All waits for the next change, the chosen list stays
    EXPECT_FALSE(dialog.cmdReplaceAll->isEnabled());
    EXPECT_TRUE(dialog.cmdCancel->isEnabled());
    EXPECT_EQ(dialog.Lists->Chosen->count(), 9);
    EXPECT_NE(dialog.CFind->findText(QStringLiteral("old")), -1);
    EXPECT_NE(dialog.CReplace->findText(QStringLiteral("new")), -1);
}

// The open page spelled through "./" and "..": compared by its canonical path.
TEST_F(ReplaceOnDisk, AnOpenPageIsKnownUnderAnySpellingOfItsPath)
{
    const QString path = WriteFile(QStringLiteral("site/a/open.htm"), "x");
    WriteFile(QStringLiteral("site/b/other.htm"), "x");
    frmTavDocument &doc = OpenDocument();
    doc.CompletePath = path;
    EXPECT_TRUE(IsOpenInEditor(HomePath(QStringLiteral("site/b/../a/./open.htm"))));
    EXPECT_FALSE(IsOpenInEditor(HomePath(QStringLiteral("site/b/other.htm"))));

    // a link to a page that is not open: the page it names is changed, the link stays a link
    const QString link = HomePath(QStringLiteral("site/b/link.htm"));
    ASSERT_EQ(::symlink("other.htm", QFile::encodeName(link).constData()), 0);
    EXPECT_EQ(
        ReplaceInFileOnDisk(link, QStringLiteral("x"), QStringLiteral("y"), true, false).count, 1);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(HomePath(QStringLiteral("site/b/other.htm"))), QByteArray("y"));
}

TEST_F(ReplaceOnDisk, AWriteThatFailsLeavesTheOldFileWholeAndItsPermissions)
{
    QByteArray page;
    for (int k = 0; k < 2000; ++k)
        page += "<p>old line " + QByteArray::number(k) + "</p>\r\n";
    ASSERT_GT(page.size(), 32 * 1024);
    const QString path = WriteFile(QStringLiteral("big.htm"), page);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);

    DiskReplaceResult full;
    ASSERT_TRUE(WithFileSizeLimit(16 * 1024, [&] {
        full = ReplaceInFileOnDisk(path, QStringLiteral("old"), QStringLiteral("new"), true, false);
    }));

    EXPECT_EQ(full.outcome, DiskReplaceResult::NotWritten);
    EXPECT_EQ(full.count, 0);
    EXPECT_EQ(ReadBytes(path), page);
    EXPECT_EQ(QDir(HomePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";

    const DiskReplaceResult done =
        ReplaceInFileOnDisk(path, QStringLiteral("old"), QStringLiteral("new"), true, false);
    EXPECT_EQ(done.outcome, DiskReplaceResult::Written);
    EXPECT_EQ(done.count, 2000);
    EXPECT_EQ(ReadBytes(path), QByteArray(page).replace("old", "new"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A batch puts its files in place only at its commit; one that cannot be put in place is
// reported with its count and leaves no temporary file; a file without the text is not touched.
TEST_F(ReplaceOnDisk, ABatchPutsItsFilesInPlaceAtItsCommit)
{
    const QString a = WriteFile(QStringLiteral("batch/a.htm"), "old a");
    const QString b = WriteFile(QStringLiteral("batch/b.htm"), "old old b");
    const QString none = WriteFile(QStringLiteral("batch/none.htm"), "nothing");
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0604), 0);
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(none).constData(), &before), 0);
    {
        DiskReplaceBatch batch;
        for (const QString &path : {a, b, none})
            EXPECT_EQ(batch.Stage(path, "old", "new", true, false).outcome,
                      DiskReplaceResult::Written);
        EXPECT_TRUE(batch.Holds(HomePath(QStringLiteral("batch/../batch/a.htm"))));
        EXPECT_FALSE(batch.Holds(none));
        EXPECT_EQ(ReadBytes(a), "old a") << "not before the commit";
        // b's name taken by a folder meanwhile: it cannot be put in place
        ASSERT_TRUE(QFile::remove(b));
        ASSERT_TRUE(QDir().mkdir(b));
        const QList<DiskReplaceBatch::Failure> failures = batch.Commit();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures[0].path, b);
        EXPECT_EQ(failures[0].count, 2);
        EXPECT_TRUE(batch.IsEmpty());
    }
    EXPECT_EQ(ReadBytes(a), "new a");
    struct stat after
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    ASSERT_EQ(::stat(QFile::encodeName(none).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the page without the text is not rewritten";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(QDir(HomePath(QStringLiteral("batch")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"a.htm", "b.htm", "none.htm"}));

    // a batch given up without its commit takes its temporary files away
    {
        DiskReplaceBatch batch;
        batch.Stage(a, "new", "old", true, false);
    }
    EXPECT_EQ(ReadBytes(a), "new a");
    EXPECT_EQ(QDir(HomePath(QStringLiteral("batch"))).entryList(QDir::Files | QDir::Hidden).size(),
              2);
}

// A replacement that a Windows-1252 page cannot hold is refused, not written as something else.
TEST_F(ReplaceOnDisk, APageWhoseEncodingCannotHoldTheReplacementIsLeftAsItWas)
{
    const QString path = WriteFile(QStringLiteral("cp.htm"), "caf\xE9 old");
    const DiskReplaceResult result =
        ReplaceInFileOnDisk(path, QStringLiteral("old"), QStringLiteral("\u4E2D"), false, false);
    EXPECT_EQ(result.outcome, DiskReplaceResult::NotWritten);
    EXPECT_EQ(ReadBytes(path), QByteArray("caf\xE9 old"));
}

TEST_F(ReplaceOnDisk, ReplaceAllFollowsTheFindTextAndTheChosenList)
{
    WriteFile(QStringLiteral("p/a.htm"), "aaa");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("p/"));
    App().find.gFindMatchCase = 1;
    App().find.gFindWholeWord = 1;
    frmTavReplaceOnDisk dialog;
    // the boxes open unchecked and the state follows them
    EXPECT_EQ(App().find.gFindMatchCase, 0);
    EXPECT_EQ(App().find.gFindWholeWord, 0);
    EXPECT_FALSE(dialog.cmdReplaceAll->isEnabled());
    dialog.CFind->setEditText(QStringLiteral("a"));
    EXPECT_FALSE(dialog.cmdReplaceAll->isEnabled()) << "no chosen file";
    Choose(dialog, QStringLiteral("a.htm"));
    EXPECT_TRUE(dialog.cmdReplaceAll->isEnabled());
    dialog.CFind->setEditText(QString());
    EXPECT_FALSE(dialog.cmdReplaceAll->isEnabled()) << "no find text";
    dialog.CFind->setEditText(QStringLiteral("A"));
    dialog.CReplace->setEditText(QStringLiteral("aa"));
    utility->messages.clear();
    dialog.cmdReplaceAll->click();
    EXPECT_EQ(ReadBytes(HomePath(QStringLiteral("p/a.htm"))), QByteArray("aaaaaa"));
    EXPECT_EQ(TakeMessages(), QStringList{"3" + Texts().Text(u"ReplacedCountText")});

    // nothing found: the text in quotes, the file written back as it was
    dialog.CFind->setEditText(QStringLiteral("zz"));
    dialog.cmdReplaceAll->click();
    EXPECT_EQ(TakeMessages(), QStringList{Texts().Text(u"SearchNotFoundText") + "\"zz\""});
    EXPECT_EQ(ReadBytes(HomePath(QStringLiteral("p/a.htm"))), QByteArray("aaaaaa"));

    // the options follow the boxes whatever sets them
    dialog.chkCase->setChecked(true);
    dialog.chkWholeWord->setChecked(true);
    EXPECT_EQ(App().find.gFindMatchCase, 1);
    EXPECT_EQ(App().find.gFindWholeWord, 1);
    dialog.chkCase->setChecked(false);
    dialog.chkWholeWord->setChecked(false);
    EXPECT_EQ(App().find.gFindMatchCase, 0);
    EXPECT_EQ(App().find.gFindWholeWord, 0);

    // Escape is Cancel: the find text and the match case stay in the search state
    dialog.CFind->setEditText(QStringLiteral("kept"));
    dialog.chkCase->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(App().find.gFindText, QStringLiteral("kept"));
    EXPECT_EQ(App().find.gFindMatchCase, 1);
}

// A refusal shows with every earlier file already replaced, and the closing message says "not
// found" only when every chosen file was searched: after a refusal it gives the count so far.
TEST_F(ReplaceOnDisk, EveryEarlierFileIsInPlaceWhenARefusalShows)
{
    struct Case
    {
        const char *label;
        QStringList files; // "ro" read-only, "open" open in the editor, "hit" one occurrence
        QString closing;
        QStringList seen; // the files replaced by the time each box shows
    };
    const QString none = Texts().Text(u"SearchNotFoundText") + "\"old\"";
    const QString zero = "0" + Texts().Text(u"ReplacedCountText");
    const Case cases[] = {
        {"refusals between replaced files",
         {"hit1", "ro", "hit2", "hit3", "open", "hit4"},
         "3" + Texts().Text(u"ReplacedCountText"),
         {"hit1", "hit1,hit2,hit3", "hit1,hit2,hit3"}},
        {"stopped before any occurrence", {"none", "open", "hit1"}, zero, {"", ""}},
        {"a read-only file left unsearched", {"ro", "none"}, zero, {"", ""}},
        {"every file searched, none holds it", {"none", "none2"}, none, {""}},
    };
    int round = 0;
    for (const Case &c : cases) {
        const QString sub = QStringLiteral("run%1/").arg(++round);
        const QString folder = HomePath(sub);
        App().settings.gHtmlFiles = folder;
        for (const QString &name : c.files)
            WriteFile(sub + name + ".htm", name.startsWith(u"hit") ? "an old page" : "a page");
        if (c.files.contains("ro")) {
            ASSERT_EQ(::chmod(QFile::encodeName(folder + "ro.htm").constData(), 0444), 0);
        }
        frmTavDocument *open = nullptr;
        if (c.files.contains("open")) {
            open = &OpenDocument(QStringLiteral("x"));
            open->CompletePath = folder + "open.htm";
        }
        frmTavReplaceOnDisk dialog;
        for (const QString &name : c.files)
            Choose(dialog, name + ".htm");
        dialog.CFind->setEditText(QStringLiteral("old"));
        dialog.CReplace->setEditText(QStringLiteral("new"));
        // as each box shows: which files hold the replacement by then
        QStringList seen;
        utility->onMessage = [&](const FakeUtilityLibrary::Message &) {
            QStringList replaced;
            for (const QString &name : c.files) {
                if (ReadBytes(folder + name + ".htm") == "an new page")
                    replaced << name;
            }
            seen << replaced.join(u',');
        };
        utility->messages.clear();
        dialog.cmdReplaceAll->click();
        utility->onMessage = nullptr;
        const QStringList messages = TakeMessages();
        ASSERT_FALSE(messages.isEmpty()) << c.label;
        EXPECT_EQ(messages.last(), c.closing) << c.label;
        EXPECT_EQ(seen, c.seen) << c.label;
        if (c.files.contains("hit4")) {
            EXPECT_EQ(ReadBytes(folder + "hit4.htm"), "an old page") << "after the open page";
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), c.files.size())
            << c.label << ": no temporary file is left";
        if (open)
            open->CompletePath.clear();
    }
}

// The current file's bar follows the replacements through the file, up to its end.
TEST_F(ReplaceOnDisk, TheFileBarMovesWithTheReplacements)
{
    const QString path = WriteFile(QStringLiteral("bar/long.htm"),
                                   QByteArray("x-").repeated(40) + QByteArray(200, '.'));
    App().settings.gHtmlFiles = HomePath(QStringLiteral("bar/"));
    const int interval = frmTavReplaceOnDisk::ProgressIntervalMs;
    frmTavReplaceOnDisk::ProgressIntervalMs = 0;
    frmTavReplaceOnDisk dialog;
    Choose(dialog, QStringLiteral("long.htm"));
    dialog.CFind->setEditText(QStringLiteral("x"));
    dialog.CReplace->setEditText(QStringLiteral("yy"));
    QList<std::pair<int, int>> steps; // value, maximum
    QObject::connect(dialog.ReplaceProgress, &QProgressBar::valueChanged, &dialog, [&](int value) {
        steps.append({value, dialog.ReplaceProgress->maximum()});
    });
    dialog.cmdReplaceAll->click();
    frmTavReplaceOnDisk::ProgressIntervalMs = interval;
    EXPECT_EQ(ReadBytes(path), QByteArray("yy-").repeated(40) + QByteArray(200, '.'));
    // one step a replacement, each further on, the last at the end of the new text
    ASSERT_GE(steps.size(), 40);
    int last = 0;
    int moving = 0;
    for (const auto &[value, maximum] : steps) {
        if (value == 0)
            continue; // the reset after the run
        EXPECT_GT(value, last);
        EXPECT_LE(value, maximum);
        last = value;
        ++moving;
    }
    EXPECT_GE(moving, 40);
    EXPECT_EQ(last, 320) << "the end of the file's new text";
}

TEST_F(ReplaceOnDisk, TheMenuItemOpensTheDialog)
{
    bool shown = false;
    WithDialog<frmTavReplaceOnDisk>(12, [&](frmTavReplaceOnDisk &) { shown = true; });
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace tav::test
