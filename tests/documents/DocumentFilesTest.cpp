/*
 * Runs documents through real files and compares the bytes on disk, the document's members and the
 * messages shown. The usual path is a page written into the test's folder, loaded with
 * LoadFileIntoDocument, edited through Texte and written with WriteDocumentFile. Both procedures
 * return false on failure and leave 1 in Files().gFileError, and the tests check that the file and
 * the document then stay as they were. Settings, the open project and the FileSystemSeam hooks are
 * shared state, so a test sets them before the call that reads them. Inserting text files and
 * opening a command line file are covered at the end.
 */
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/documents/FilesFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

namespace tav::test {
namespace {

// Adds loading to FilesFixture. A test overwrites its own copy of a page, so Fixture(name) still
// yields the original bytes to compare with afterwards.
class DocumentFiles : public FilesFixture
{
protected:
    // The fixture copied into the test's folder.
    QString Page(const QString &fixture)
    {
        return WriteFile(QStringLiteral("pages/") + fixture, Fixture(fixture));
    }
    // Opens the file in a new document through the load procedure.
    frmTavDocument &Open(const QString &path)
    {
        frmTavDocument &doc = NewDoc();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. After a failed load the caller still gets the document and its own
        // checks go on.
        EXPECT_TRUE(LoadFileIntoDocument(path, doc)) << path.toStdString();
        return doc;
    }
    const FakeUtilityLibrary::Message *LastMessage() const
    {
        return utility->messages.isEmpty() ? nullptr : &utility->messages.last();
    }
};

// A page opened and saved without an edit is the same file, byte for byte.
TEST_F(DocumentFiles, OpenAndSaveWithoutAnEditKeepsEveryByteTable)
{
    struct Case
    {
        const char *fixture;
        // The value for gSaveFormat under which this fixture must survive unchanged. The
        // conversions in the next test show the values at work: 1 writes CR LF, 2 writes LF and 3
        // writes CR.
        int format;
    };
    // The mixed pages matter most here. Normalizing line ends on load and writing them back in one
    // form would lose which line had which end, so lf-and-cr.htm has to come back intact under
    // format 1 as well as 2.
    const Case cases[] = {
        {"crlf.htm", 1},       {"mixed-lf.htm", 1},
        {"mixed-cr.htm", 1},   {"lf.htm", 2},
        {"cr.htm", 3},         {"lf-and-cr.htm", 1},
        {"lf-and-cr.htm", 2},  {"utf8.htm", 2},
        {"utf8-bom.htm", 1},   {"utf8-two-boms.htm", 1},
        {"cp1252.htm", 1},     {"invalid-utf8.htm", 2},
        {"binary-nul.bin", 1}, {"separators.htm", 1},
        {"empty.htm", 1},      {"no-break.htm", 3},
        {"cr-then-lf.htm", 1},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.fixture);
        // Set before the write, since the format is a shared setting and not an argument of
        // WriteDocumentFile.
        App().settings.gSaveFormat = c.format;
        const QString path = Page(name);
        frmTavDocument &doc = Open(path);
        // once as a new file, once over the file itself
        const QString copy = HomePath(QStringLiteral("saved-") + name);
        ASSERT_TRUE(WriteDocumentFile(copy, doc)) << c.fixture;
        EXPECT_EQ(ReadBytes(copy), Fixture(name)) << c.fixture << " format " << c.format;
        // The first write moved the document to the copy's path, so this one goes back to a file
        // that exists and is no longer the document's own. The bytes must still match, which shows
        // that a write does not alter what the document remembers of its line ends and encoding.
        ASSERT_TRUE(WriteDocumentFile(path, doc)) << c.fixture;
        EXPECT_EQ(ReadBytes(path), Fixture(name)) << c.fixture << " saved twice";
        EXPECT_FALSE(doc.Changed);
        EXPECT_TRUE(utility->messages.isEmpty()) << c.fixture;
    }
}

TEST_F(DocumentFiles, SaveFormatConvertsAndAnOpenProjectDecides)
{
    struct Case
    {
        const char *fixture;
        int format;
        bool project; // the project's server platform gives the format; the setting says 1
        QByteArray written;
    };
    // Each row names a format other than the page's own, so the line ends have to change. For
    // crlf.htm under 3 the expected bytes are cr.htm plus one CR, because crlf.htm ends with a
    // line break and cr.htm does not. In mixed-cr.htm the stray ends become LF too, and no break
    // is added after the closing tag.
    const Case cases[] = {
        {"lf.htm", 1, false, Fixture(QStringLiteral("crlf.htm"))},
        {"crlf.htm", 2, false, Fixture(QStringLiteral("lf.htm"))},
        {"crlf.htm", 3, true, Fixture(QStringLiteral("cr.htm")) + "\r"},
        {"mixed-cr.htm", 2, false,
         QByteArray("<html>\n<head>\n<body>\n<p>a</p>\n\n</body>\n</html>")},
    };
    for (const Case &c : cases) {
        // With a project open the setting is held at 1 while the platform says 3. A result with CR
        // can then come only from the project, as the setting would have given CR LF.
        App().settings.gSaveFormat = c.project ? 1 : c.format;
        App().project.gProjectOpen = c.project;
        App().project.gProjectServerPlatform = c.format;
        frmTavDocument &doc = Open(Page(QString::fromLatin1(c.fixture)));
        const QString out = HomePath(QStringLiteral("out.htm"));
        ASSERT_TRUE(WriteDocumentFile(out, doc));
        EXPECT_EQ(ReadBytes(out), c.written) << c.fixture << " format " << c.format;
        // the page now holds the form it was written in: a second save writes the same
        ASSERT_TRUE(WriteDocumentFile(out, doc));
        EXPECT_EQ(ReadBytes(out), c.written) << c.fixture << " again";
    }
}

TEST_F(DocumentFiles, LoadSetsTheDocumentsFileMembersAndClearsItsUndoRecord)
{
    const QString path = Page(QStringLiteral("lf.htm"));
    frmTavDocument &doc = NewDoc(QStringLiteral("old"));
    // An undo record is faked before the load, so that the cleared flag and CommandCode::Nothing
    // below prove a reset and not just the starting values.
    doc.HInitUndo = true;
    doc.UndoValue = CommandCode::Paste;
    ASSERT_TRUE(LoadFileIntoDocument(path, doc));
    EXPECT_EQ(doc.CompletePath, path);
    EXPECT_EQ(doc.FileWithoutPath, QStringLiteral("lf.htm"));
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("lf.htm"));
    EXPECT_TRUE(doc.FileInto);
    EXPECT_FALSE(doc.Changed);
    EXPECT_FALSE(doc.HInitUndo);
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    EXPECT_TRUE(doc.StatusDocBar->PanelText(3).isEmpty());
    // The text box holds LF between lines. The line ends of the file are a matter for the write.
    EXPECT_TRUE(doc.Texte->Text().startsWith(QStringLiteral("<html>\n<head>")));
    // A successful load leaves 0 here, which gives the refusal that follows a visible change to 1.
    EXPECT_EQ(Files().gFileError, 0);
    // the same path again: refused without a word
    EXPECT_FALSE(LoadFileIntoDocument(path, doc));
    EXPECT_EQ(Files().gFileError, 1);
    EXPECT_TRUE(utility->messages.isEmpty());

    // With this setting the caption is the whole path; without it, as above, just the file name.
    App().settings.gShowFullPath = true;
    frmTavDocument &full = Open(Page(QStringLiteral("crlf.htm")));
    EXPECT_EQ(full.windowTitle(), HomePath(QStringLiteral("pages/crlf.htm")));
    // An empty file is still a file: FileInto has to be true although there is no text, or the
    // page would pass for an untitled one.
    frmTavDocument &empty = Open(Page(QStringLiteral("empty.htm")));
    EXPECT_TRUE(empty.FileInto);
    EXPECT_EQ(empty.Texte->Length(), 0);
}

TEST_F(DocumentFiles, BinaryAndNulBytesOpenAsText)
{
    frmTavDocument &doc = Open(Page(QStringLiteral("binary-nul.bin")));
    EXPECT_EQ(DocumentEncoding(doc), TextEncoding::Windows1252);
    // The NUL must arrive as a character of the text. Any step that treated the bytes as a C
    // string would stop there and the rest of the page would be lost at the next save.
    EXPECT_TRUE(doc.Texte->Text().contains(QChar(0)));
    EXPECT_TRUE(utility->messages.isEmpty());
}

// Whatever cannot be read is reported with its path, and the document is left as it was.
TEST_F(DocumentFiles, UnreadableInputIsReportedAndChangesNothingTable)
{
    const QString folder = HomePath(QStringLiteral("a folder"));
    QDir().mkpath(folder);
    const QString fifo = HomePath(QStringLiteral("pipe.htm"));
    // No process has the other end of this pipe open, so a plain blocking open for reading would
    // wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = HomePath(QStringLiteral("large.htm"));
    {
        // The block closes the file before the load looks at it. Resizing gives it a length of
        // 104,857,600 bytes without filling the disk, so it is the size that must be refused.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100 * 1024 * 1024)); // sparse: nothing is written
    }
    // A path that runs through a regular file: plain.txt exists, but nothing can lie below it.
    const QString inFile = WriteFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/a.htm");
    // Six ways to fail: no such file, a folder, a pipe, a device that never ends, a file that is
    // too large and a parent that is no folder. They share one form of message and one outcome.
    const QString paths[] = {HomePath(QStringLiteral("missing.htm")),
                             folder,
                             fifo,
                             QStringLiteral("/dev/zero"),
                             large,
                             inFile};
    for (const QString &path : paths) {
        frmTavDocument &doc = NewDoc(QStringLiteral("kept"));
        // The untitled name differs from document to document, so it is noted before the load and
        // not written out here.
        const QString before = doc.CompletePath;
        utility->messages.clear();
        // a pipe would block a reader that opened it: the load must return at all
        EXPECT_FALSE(LoadFileIntoDocument(path, doc)) << path.toStdString();
        EXPECT_EQ(Files().gFileError, 1);
        ASSERT_EQ(utility->messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(utility->messages[0].text.startsWith(path + QStringLiteral(".\n")));
        // A failed load is critical. The refused write to a read-only file and the failed
        // insertion further down use the milder exclamation icon.
        EXPECT_EQ(utility->messages[0].icon(), int(vbCritical));
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("kept"));
        EXPECT_EQ(doc.CompletePath, before);
        EXPECT_FALSE(doc.FileInto);
    }
    // Refusing the pipe must not remove or replace it.
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST_F(DocumentFiles, ReadOnlyTargetIsRefusedAndNothingIsWritten)
{
    const QString path = WriteFile(QStringLiteral("locked.htm"), "old");
    // The hook answers for this one path, so the test does not depend on the file's real
    // permissions or on the rights of the user running it.
    FileSystemSeam().IsReadOnly = [path](const QString &p) { return p == path; };
    frmTavDocument &doc = NewDoc(QStringLiteral("new text"));
    EXPECT_FALSE(WriteDocumentFile(path, doc));
    EXPECT_EQ(Files().gFileError, 1);
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), int(vbExclamation));
    EXPECT_EQ(utility->messages[0].text,
              path + QStringLiteral(".\n") + Texts().Text(u"FileIsReadOnly"));
    // The text has not reached a file, so the document must stay modified; otherwise closing it
    // would ask nothing and the text would be lost.
    EXPECT_TRUE(doc.Changed);
    EXPECT_FALSE(doc.FileInto);
}

// A write that fails leaves the previous file as it was, and the document open and modified
// under its own path.
TEST_F(DocumentFiles, FailedWritesKeepThePreviousFileAndTheDocumentTable)
{
    const QString fifo = HomePath(QStringLiteral("target-pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case
    {
        const char *what;
        QString target;
        bool diskFull; // the seam fails the write half-way
    };
    const QString existing = WriteFile(QStringLiteral("site/page.htm"), "previous bytes");
    const QString vanished = HomePath(QStringLiteral("gone/page.htm"));
    const QString underFile = WriteFile(QStringLiteral("file"), "f") + QStringLiteral("/page.htm");
    // Just the first case needs the hook. The others fail by themselves because of what the target
    // is: its folder is absent, its parent is a file, or it is itself a pipe or a folder.
    const Case cases[] = {
        {"disk full", existing, true},
        {"folder removed", vanished, false},
        {"parent is a file", underFile, false},
        {"a pipe", fifo, false},
        {"a folder", HomePath(QStringLiteral("site")), false},
    };
    for (const Case &c : cases) {
        if (c.diskFull) {
            FileSystemSeam().Write = [](QIODevice &file, const QByteArray &bytes) {
                // Half of the bytes really go out before the error is returned; for the text
                // "edited" that is 3 of 6. If the write went straight into the target, page.htm
                // would now hold that fragment, which the byte check after the loop would show.
                file.write(bytes.left(bytes.size() / 2));
                return qint64(-1);
            };
        }
        frmTavDocument &doc = Open(Page(QStringLiteral("crlf.htm")));
        // The edit makes Changed true, so the check after the failed write can tell whether the
        // flag was kept.
        doc.Texte->setText(QStringLiteral("edited"));
        ASSERT_TRUE(doc.Changed);
        const QString path = doc.CompletePath;
        const QString caption = doc.windowTitle();
        utility->messages.clear();
        EXPECT_FALSE(WriteDocumentFile(c.target, doc)) << c.what;
        EXPECT_EQ(Files().gFileError, 1) << c.what;
        ASSERT_EQ(utility->messages.size(), 1) << c.what;
        EXPECT_TRUE(utility->messages[0].text.startsWith(c.target + QStringLiteral(".\n") +
                                                         Texts().Text(u"FileCannotBeSaved")))
            << c.what;
        EXPECT_EQ(doc.CompletePath, path) << c.what;
        EXPECT_EQ(doc.windowTitle(), caption) << c.what;
        EXPECT_TRUE(doc.Changed) << c.what;
        // The progress bar has to return to 0 on the failure path too, not just after a finished
        // write.
        EXPECT_EQ(editor->progress.value(), 0);
        // Back to the ordinary write, so that the following cases fail because of their target and
        // not because of the hook.
        FileSystemSeam().Write = nullptr;
    }
    EXPECT_EQ(ReadBytes(existing), QByteArray("previous bytes"));
    // The write must not create the absent folder to make the save succeed.
    EXPECT_FALSE(QFileInfo::exists(vanished));
    EXPECT_EQ(QDir(HomePath(QStringLiteral("site"))).entryList(QDir::Files),
              QStringList{QStringLiteral("page.htm")}); // no temporary file left behind
    // The word struct is needed because the function stat has the same name. The empty braces zero
    // the members.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    // A write that puts a new file in the target's place would have turned the pipe into a regular
    // file. Asking stat for the type does not open the pipe, so it cannot block.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The same on a real small file system: full, then mounted read-only. Needs the right to
// mount; skipped without it.
TEST_F(DocumentFiles, RealFullAndReadOnlyFileSystemsKeepThePreviousFile)
{
    const QString mount = HomePath(QStringLiteral("small"));
    QDir().mkpath(mount);
    // True only when mount ran, ended within ten seconds and returned 0. A program that cannot be
    // started makes waitForFinished return false and so leads to the skip as well.
    const auto run = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("mount"), arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    if (!run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mount}))
        GTEST_SKIP() << "no right to mount a small file system here";
    // Unmounts in the destructor, so that it also happens when an ASSERT leaves the test early. It
    // is declared after the skip and therefore runs only for a mount that succeeded.
    struct Unmount
    {
        QString at;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {at}); }
    } unmount{mount};

    const QString path = mount + QStringLiteral("/page.htm");
    {
        // Closed at the end of the block, so the bytes are in the file before it is opened as a
        // document.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous page");
    }
    frmTavDocument &doc = Open(path);
    // Ten characters 20,000 times make at least 200,000 bytes, about three times the 65,536 the
    // file system can hold. The write has to run out of space whatever the line ends are.
    doc.Texte->setText(QStringLiteral("xxxxxxxxx\n").repeated(20000));
    EXPECT_FALSE(WriteDocumentFile(path, doc));
    EXPECT_EQ(ReadBytes(path), QByteArray("previous page"));
    EXPECT_TRUE(doc.Changed);
    EXPECT_EQ(QDir(mount).entryList(QDir::Files), QStringList{QStringLiteral("page.htm")});

    // The same mount changes to read-only, so page.htm keeps its content and the second failure
    // starts from the same file.
    ASSERT_TRUE(run({QStringLiteral("-o"), QStringLiteral("remount,ro"), mount}));
    // Five characters would fit easily, which leaves the read-only mount as the reason for this
    // failure.
    doc.Texte->setText(QStringLiteral("small"));
    utility->messages.clear();
    EXPECT_FALSE(WriteDocumentFile(path, doc));
    EXPECT_EQ(ReadBytes(path), QByteArray("previous page"));
    ASSERT_FALSE(utility->messages.isEmpty());
    // Just the path is checked, since the refusal may come from the check for read-only files or
    // from the write itself, and their messages differ.
    EXPECT_TRUE(utility->messages.last().text.startsWith(path));
}

TEST_F(DocumentFiles, SaveKeepsTheFilesPermissions)
{
    const QString path = WriteFile(QStringLiteral("private.htm"), "a");
    // Owner access alone is narrower than the usual default for new files. If the save replaced
    // the file by a fresh one without copying the permissions, group or others could gain access.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    frmTavDocument &doc = Open(path);
    doc.Texte->setText(QStringLiteral("b"));
    ASSERT_TRUE(WriteDocumentFile(path, doc));
    const QFileDevice::Permissions kept = QFile::permissions(path);
    EXPECT_TRUE(kept & QFileDevice::WriteOwner);
    // The mask covers four rights at once, and a single one of them would make the check fail.
    EXPECT_FALSE(kept & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                         QFileDevice::WriteOther));
}

// The bytes follow the page's declared charset: a new page (or one whose file held only ASCII)
// is written in it; a declaration that disagrees with the page's own encoding, or a character
// the encoding cannot hold, offers UTF-8 with the declaration changed to match.
TEST_F(DocumentFiles, TheDeclaredCharsetDecidesTheBytesOrIsOfferedUtf8Table)
{
    // The two declarations differ in the charset name alone, so an expected result that starts
    // with utf8 where the page had latin1 shows that the declaration was rewritten and nothing
    // else in the line.
    const QByteArray latin1 =
        "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-1\">\r\n";
    const QByteArray utf8 =
        "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\r\n";
    struct Case
    {
        const char *what;
        QByteArray file;  // empty: a new page
        QString page;     // the new page's text
        QString added;    // put at the end of the page
        int answer;       // to the question; 0: no question
        // Also says whether the write succeeds: an empty value stands for a refused save, which
        // must return false and leave no file.
        QByteArray saved; // empty: nothing written
        int message;      // the icon of a message after the write; 0: none
    };
    const QString cafe = QStringLiteral("Caf\u00e9");
    const QString arrow = QStringLiteral("\u2192");
    const QString latin1Page = QString::fromLatin1(latin1);
    // The accent shows the encoding: E9 in ISO-8859-1 and Windows-1252, C3 A9 in UTF-8. Answering
    // No has two outcomes. If a character does not fit, as with the arrow, nothing can be written
    // and the save is refused. If the declaration merely disagrees with the page's encoding, the
    // page is saved in its own encoding with the declaration left alone. A charset that cannot be
    // written gets UTF-8 bytes and a notice, without a question.
    const Case cases[] = {
        {"a new page declaring ISO-8859-1", {}, latin1Page, cafe, 0, latin1 + "Caf\xe9", 0},
        {"a new page declaring UTF-8",
         {},
         QStringLiteral("<meta charset=utf-8>"),
         cafe,
         0,
         "<meta charset=utf-8>Caf\xc3\xa9",
         0},
        {"a new page without a declaration", {}, {}, cafe, 0, "Caf\xc3\xa9", 0},
        {"an ASCII file declaring ISO-8859-1 takes an accent",
         latin1 + "Cafe",
         {},
         cafe,
         0,
         latin1 + "CafeCaf\xe9",
         0},
        {"ISO-8859-1 cannot hold an arrow: UTF-8",
         {},
         latin1Page,
         arrow,
         vbYes,
         utf8 + "\xe2\x86\x92",
         0},
        {"ISO-8859-1 cannot hold an arrow: refused", {}, latin1Page, arrow, vbNo, {}, 0},
        {"a UTF-8 file declaring ISO-8859-1: UTF-8 declared",
         latin1 + "Caf\xc3\xa9",
         {},
         {},
         vbYes,
         utf8 + "Caf\xc3\xa9",
         0},
        {"a UTF-8 file declaring ISO-8859-1: kept",
         latin1 + "Caf\xc3\xa9",
         {},
         {},
         vbNo,
         latin1 + "Caf\xc3\xa9",
         0},
        {"a Windows-1252 file declaring UTF-8",
         utf8 + "Caf\xe9",
         {},
         {},
         vbYes,
         utf8 + "Caf\xc3\xa9",
         0},
        {"a Windows-1252 file without a declaration takes an arrow",
         "Caf\xe9",
         {},
         arrow,
         vbYes,
         "Caf\xc3\xa9\xe2\x86\x92",
         0},
        {"a charset the program cannot write",
         {},
         QStringLiteral("<meta charset=\"shift_jis\">"),
         cafe,
         0,
         "<meta charset=\"shift_jis\">Caf\xc3\xa9",
         int(vbInformation)},
    };
    for (const Case &c : cases) {
        const QString path = HomePath(QStringLiteral("page.htm"));
        // The cases share one path. Without the removal, a file from an earlier case would make
        // the check that a refused save wrote nothing fail.
        QFile::remove(path);
        frmTavDocument *doc = nullptr;
        if (c.file.isEmpty())
            doc = &NewDoc(c.page); // as a wizard wrote it
        else
            doc = &Open(WriteFile(QStringLiteral("page.htm"), c.file));
        // With the caret at the end, SelText appends. An empty addition leaves the text as loaded,
        // so those cases test the page's own characters.
        doc->Texte->setSelStart(doc->Texte->Length());
        doc->Texte->setSelText(c.added);
        utility->messages.clear();
        // The answer has to be queued before the write, which asks in the middle of its work.
        if (c.answer)
            utility->queueAnswer(c.answer);
        const bool done = WriteDocumentFile(path, *doc);
        EXPECT_EQ(done, !c.saved.isEmpty()) << c.what;
        if (c.saved.isEmpty()) {
            EXPECT_EQ(Files().gFileError, 1) << c.what;
            EXPECT_FALSE(QFile::exists(path)) << c.what;
            EXPECT_TRUE(doc->Changed) << c.what;
        } else {
            // Compared as spaced hex, so a failure shows which bytes differ even where they are
            // not printable.
            EXPECT_EQ(ReadBytes(path).toHex(' ').toStdString(), c.saved.toHex(' ').toStdString())
                << c.what;
        }
        // Serves as a count and as an index: the notice after the write is message 0 when no
        // question came before it and message 1 otherwise.
        const int asked = c.answer ? 1 : 0;
        ASSERT_EQ(utility->messages.size(), asked + (c.message ? 1 : 0)) << c.what;
        if (c.answer) {
            EXPECT_EQ(utility->messages[0].style, vbYesNo | vbQuestion) << c.what;
            EXPECT_TRUE(utility->messages[0].text.startsWith(path + QStringLiteral(".\n")));
        }
        if (c.message) {
            EXPECT_EQ(utility->messages[asked].icon(), c.message) << c.what;
        }
        // This holds after No as well: a page kept in UTF-8 against its declaration does not ask
        // again, so the choice stays with the document. The notice about a charset that cannot be
        // written does return with each save.
        if (done) { // a second save asks nothing and writes the same
            utility->messages.clear();
            ASSERT_TRUE(WriteDocumentFile(path, *doc)) << c.what;
            EXPECT_EQ(ReadBytes(path), c.saved) << c.what;
            EXPECT_EQ(utility->messages.size(), c.message ? 1 : 0) << c.what;
        }
    }
}

TEST_F(DocumentFiles, WriteGivesTheDocumentItsFileAndCaption)
{
    frmTavDocument &doc = NewDoc(QStringLiteral("text"));
    const QString path = HomePath(QStringLiteral("Page.htm"));
    ASSERT_TRUE(WriteDocumentFile(path, doc));
    EXPECT_EQ(doc.CompletePath, path);
    EXPECT_TRUE(doc.FileInto);
    EXPECT_FALSE(doc.Changed);
    // the list re-keyed the row, which gives the caption its extension back
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("Page.htm"));
    // The list still has a single row, now under the new path; the untitled name must not remain
    // beside it.
    EXPECT_EQ(editor->RowPaths(), QStringList{path});
    // the same path again: no re-key, the caption is the name without extension
    ASSERT_TRUE(WriteDocumentFile(path, doc));
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("Page"));
    // The old and new path are needed only while a write is going on, so both must be empty again
    // afterwards.
    EXPECT_TRUE(Files().gPreviousPath.isEmpty());
    EXPECT_TRUE(Files().gNewPath.isEmpty());
}

TEST_F(DocumentFiles, InsertFileAtCaretIsOneUndoableChangeWithoutOuterBlanks)
{
    // The blanks dropped are spaces: two go from each end, while the tab and the last line break
    // stay. CR LF becomes LF on the way into the text box, which gives "\tone\ntwo\n" between the
    // brackets.
    const QString path = WriteFile(QStringLiteral("part.txt"), "  \tone\r\ntwo\r\n  ");
    frmTavDocument &doc = NewDoc(QStringLiteral("[]"));
    doc.Texte->setSelStart(1);
    InsertFileAtCaret(path, doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("[\tone\ntwo\n]"));
    EXPECT_EQ(doc.UndoValue, CommandCode::InsertTextFile);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_TRUE(doc.HInitRedo);
    // A single undo must restore the text from before the insertion, so the file may not be
    // recorded as several changes.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("[]"));

    // A file that cannot be read gives a message and leaves both the text and the undo flag alone.
    // Recording an undo step before reading would set the flag here.
    InsertFileAtCaret(HomePath(QStringLiteral("none.txt")), doc);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), int(vbExclamation));
    EXPECT_FALSE(doc.HInitUndo);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("[]"));
}

TEST_F(DocumentFiles, InsertTextAsksForTheFileInTheOtherFilesFolder)
{
    App().settings.gOtherFiles = HomePath(QStringLiteral("other/"));
    const QString path = WriteFile(QStringLiteral("other/t.txt"), "inserted");
    frmTavDocument &doc = NewDoc();
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
    // Takes no document: the text goes into the active one, which is the document just made.
    InsertTextFile();
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("inserted"));
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gOtherFiles);
    EXPECT_TRUE(dialogs->requests[0].dialog.Flags & cdl::OFNHideReadOnly);
    // After a cancelled dialog nothing may be inserted, neither an empty text nor the previous
    // file again.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    InsertTextFile();
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("inserted"));
}

TEST_F(DocumentFiles, CommandLineFileOpensLockedWhenReadOnly)
{
    const QString path = Page(QStringLiteral("crlf.htm"));
    // Answers true for any path, so the load has to take the read-only branch although the file
    // itself can be written.
    FileSystemSeam().IsReadOnly = [](const QString &) { return true; };
    frmTavDocument &doc = NewDoc();
    ASSERT_TRUE(LoadCommandLineFile(path, doc));
    EXPECT_TRUE(doc.Texte->Locked());
    EXPECT_TRUE(doc.windowTitle().endsWith(Texts().Text(u"ReadOnlyMark")));
    EXPECT_FALSE(editor->edition[5]->isEnabled());
    EXPECT_EQ(editor->recent[1]->data().toString(), path);
    // Locking and marking the caption must not count as a change of the text, which would ghost
    // the row.
    EXPECT_FALSE(editor->RowGhosted(path));

    // A failed load at startup leaves a usable empty document and reports the error in gFileError.
    frmTavDocument &other = NewDoc();
    EXPECT_FALSE(LoadCommandLineFile(HomePath(QStringLiteral("missing.htm")), other));
    EXPECT_EQ(Files().gFileError, 1);
    EXPECT_EQ(other.Texte->Length(), 0);
}

} // namespace
} // namespace tav::test
