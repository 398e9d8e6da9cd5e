/*
 * Drives the editor's Open and Save As commands for an FTP server, from the command to the files
 * on both sides. The dialogs are modal and hold the command up, so a test registers the answers
 * for the password and the browser first, runs the command, then looks at the messages, the open
 * documents, the download folder and the server's folder. StartServer must come before a command
 * that is to reach the server, because it puts the address and port into the settings.
 */
#include "projects/FtpTools.h"
#include "projects/ModFtp.h"
#include "projects/frmFtpDialogs.h"
#include "tests/projects/FtpFixture.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {

namespace {

// File > Open and Save As > FTP server against a real server on loopback.
class FtpOpenSave : public FtpFixture
{
protected:
    void SetUp() override
    {
        FtpFixture::SetUp();
        // GTEST_SKIP in the base class leaves just that SetUp, so this one has to stop by itself.
        if (IsSkipped())
            return;
        GeneralSettings &s = App().settings;
        s.gDownload = Folder(QStringLiteral("Download")) + u'/';
        s.gFTPLogin = QString::fromLatin1(FtpServer::User);
    }
    // The settings name the host and the site's folder; the port is the settings' own.
    void StartServer(bool writable = true)
    {
        QString error;
        ASSERT_TRUE(server.Start(writable, &error)) << error.toStdString();
        App().settings.gFTPUrl = QStringLiteral("127.0.0.1/site");
        App().settings.gFTPPort = server.Port();
    }
    // Answers the next password question; records that the field hides what is typed.
    void AnswerPassword(const QString &password = QString::fromLatin1(FtpServer::Password))
    {
        // The handler runs later, when the command opens the dialog, so the password is captured
        // by value; a reference would outlive this helper's argument.
        OnNextModal<frmFtpPassword>([this, password](frmFtpPassword &dialog) {
            passwordHidden = dialog.CPassword->echoMode() == QLineEdit::Password;
            dialog.CPassword->setText(password);
            dialog.cmdOk->click();
        });
    }
    static QTreeWidgetItem *Row(const frmFtpBrowser &browser, const QString &name)
    {
        const QList<QTreeWidgetItem *> found = browser.FileList->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Walks into each folder of the path, then opens or sends the named file.
    void Browse(const QStringList &folders, const QString &name)
    {
        // Activating a row must refill the list before the emit returns, as the next folder is
        // looked up at once. A name found in the list is selected, as for an existing file to
        // open; one that is not there is typed, as for new.htm in the refused upload.
        OnNextModal<frmFtpBrowser>([folders, name](frmFtpBrowser &browser) {
            for (const QString &folder : folders) {
                QTreeWidgetItem *row = Row(browser, folder);
                ASSERT_NE(row, nullptr) << folder.toStdString();
                emit browser.FileList->itemActivated(row, 0);
            }
            if (QTreeWidgetItem *row = Row(browser, name))
                browser.FileList->setCurrentItem(row);
            else
                browser.CFileName->setText(name);
            browser.cmdOk->click();
        });
    }
    QStringList ErrorMessages() const
    {
        QStringList texts;
        for (const auto &m : utility->messages) {
            if (m.text.startsWith(u"Err "))
                texts << m.text;
        }
        return texts;
    }

    // Stays false if the password dialog did not come, so a true value proves both that the
    // password was asked and that it was hidden.
    bool passwordHidden = false;
};

TEST_F(FtpOpenSave, OpenDownloadsIntoTheDownloadFolderUnderASafeNameAndOpensIt)
{
    const QByteArray page("<html>\r\n<p>caf\xc3\xa9</p>\r\n</html>\r\n");
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/pages/.hidden page.htm"), page));
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/top.htm"), "top"));
    StartServer();

    AnswerPassword();
    Browse({QStringLiteral("pages")}, QStringLiteral(".hidden page.htm"));
    editor->mnuOpenClick(5);

    EXPECT_TRUE(passwordHidden);
    EXPECT_TRUE(ErrorMessages().isEmpty()) << ErrorMessages().join(u'\n').toStdString();
    // The dot at the start of the server's name is dropped for the local copy, while the bytes
    // stay as sent.
    const QString local = App().settings.gDownload + QStringLiteral("hidden page.htm");
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), page);
    frmTavDocument *doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CompletePath, local);
    EXPECT_FALSE(doc->Changed);
    EXPECT_TRUE(IsDocumentOpen(local));

    // the same file again, changed on the server meanwhile: the copy open in the editor is not
    // replaced behind the document, and the user is told why, before any replace question
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/pages/.hidden page.htm"), "<p>newer</p>"));
    // Text and count are taken before the second try, to show what it changes: the shown text
    // stays, and one more document is counted.
    const QString shown = doc->Texte->Text();
    const int count = App().gDocCount;
    utility->messages.clear();
    AnswerPassword();
    Browse({QStringLiteral("pages")}, QStringLiteral(".hidden page.htm"));
    editor->mnuOpenClick(5);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              local + QStringLiteral(".\n") + Texts().Text(u"FtpAlreadyOpen"));
    EXPECT_EQ(utility->messages[0].style, vbExclamation);
    // Closed and opened again, because the first readAll left the position at the end of the file.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), page);
    EXPECT_EQ(doc->Texte->Text(), shown);
    // the empty document prepared for it stays
    EXPECT_EQ(App().gDocCount, count + 1);

    // a downloaded copy that is not open is replaced on request
    CloseAllDocuments();
    utility->messages.clear();
    // The answer is queued before the command, which asks whether to replace hidden page.htm,
    // still in the download folder from the first open.
    utility->queueAnswer(vbYes);
    AnswerPassword();
    Browse({QStringLiteral("pages")}, QStringLiteral(".hidden page.htm"));
    editor->mnuOpenClick(5);
    ASSERT_GE(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, vbYesNo + vbQuestion);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<p>newer</p>"));
}

TEST_F(FtpOpenSave, SaveAsSendsTheDocumentsFileAndAnUntitledOneIsRefused)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/other.htm"), "other"));
    StartServer();
    const QByteArray bytes("<p>edited</p>\n");
    const QString path = WriteFile(QStringLiteral("work/page.htm"), bytes);
    ASSERT_TRUE(OpenFileInEmptyDocument(path));
    // Entry 1 of Save As is the FTP one, expected to be enabled once a file from the disk is open.
    ASSERT_TRUE(EnabledOf("mnuSaveAs", 1));

    AnswerPassword();
    QString accept;
    // References are enough here, because the handler runs inside mnuSaveAsClick while these
    // locals exist. The button's text is read before the click closes the dialog.
    OnNextModal<frmFtpBrowser>([&](frmFtpBrowser &browser) {
        accept = browser.cmdOk->text();
        browser.CFileName->setText(QStringLiteral("page.htm"));
        QTest::mouseClick(browser.cmdOk, Qt::LeftButton);
    });
    editor->mnuSaveAsClick(1);
    EXPECT_EQ(accept, QStringLiteral("&Save"));
    // a send that went through asks nothing, and the status bar says what went where
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_EQ(server.ReadFile(QStringLiteral("site/page.htm")), bytes);
    EXPECT_EQ(editor->statusBar()->currentMessage(),
              QStringLiteral("page.htm sent to ftp://127.0.0.1/site/page.htm"));

    // the same in French, into a folder of the site
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/news/x.htm"), "x"));
    // The language is set in two places, the program's own value and the text table; 1 gives
    // French and 2 English.
    App().gLangue = 1;
    Texts().setLanguage(1);
    AnswerPassword();
    OnNextModal<frmFtpBrowser>([&](frmFtpBrowser &browser) {
        accept = browser.cmdOk->text();
        emit browser.FileList->itemActivated(Row(browser, QStringLiteral("news")), 0);
        browser.CFileName->setText(QStringLiteral("page.htm"));
        QTest::mouseClick(browser.cmdOk, Qt::LeftButton);
    });
    editor->mnuSaveAsClick(1);
    // English has to be back before the messages below are compared with English text.
    App().gLangue = 2;
    Texts().setLanguage(2);
    EXPECT_EQ(accept, QStringLiteral("&Enregistrer"));
    EXPECT_EQ(editor->statusBar()->currentMessage(),
              QStringLiteral("page.htm envoyé vers ftp://127.0.0.1/site/news/page.htm"));
    EXPECT_EQ(server.ReadFile(QStringLiteral("site/news/page.htm")), bytes);

    // a page whose file is gone from the disk: the local file is what is missing
    utility->messages.clear();
    ASSERT_TRUE(QFile::remove(path));
    // No dialog answer is registered: the missing file must be noticed before the password is
    // asked.
    editor->mnuSaveAsClick(1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              path + QStringLiteral(".\nThis file is not on the disk: save the page first."));

    // an untitled document has no file to send: refused before anything is asked
    utility->messages.clear();
    frmTavDocument &untitled = OpenDocument(QStringLiteral("text"));
    SaveDocumentToFtp(untitled.CompletePath);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"FtpUntitledRefused"));
}

TEST_F(FtpOpenSave, AWrongPasswordAndARefusedUploadAreReportedWithTheirNumber)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/x.htm"), "x"));
    StartServer(false);
    // No browser answer is needed, as the refused login ends the command before a list is shown.
    AnswerPassword(QStringLiteral("wrong"));
    OpenFileFromFtpServer();
    ASSERT_EQ(ErrorMessages().size(), 1);
    EXPECT_TRUE(ErrorMessages()[0].startsWith(u"Err 67 : ")) << ErrorMessages()[0].toStdString();
    EXPECT_EQ(utility->messages.last().buttons(), vbOKOnly);

    // the server takes no file: the failure is told, never taken for a success
    utility->messages.clear();
    const QString path = WriteFile(QStringLiteral("work/page.htm"), "<p>x</p>");
    ASSERT_TRUE(OpenFileInEmptyDocument(path));
    AnswerPassword();
    Browse({}, QStringLiteral("new.htm"));
    SaveDocumentToFtp(path);
    ASSERT_EQ(ErrorMessages().size(), 1);
    EXPECT_TRUE(ErrorMessages()[0].startsWith(u"Err 25 : ")) << ErrorMessages()[0].toStdString();
    EXPECT_TRUE(server.ReadFile(QStringLiteral("site/new.htm")).isNull());
}

TEST_F(FtpOpenSave, ThePasswordIsAskedEachTimeAndWrittenNowhere)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/x.htm"), "x"));
    StartServer();
    for (int time = 0; time < 2; ++time) {
        // Reset in each round, so that a password remembered from the first one would leave it
        // false and fail the test.
        passwordHidden = false;
        AnswerPassword();
        Browse({}, QStringLiteral("x.htm"));
        utility->queueAnswer(vbYes); // the second download replaces the first
        OpenFileFromFtpServer();
        EXPECT_TRUE(passwordHidden) << "asked at time " << time;
    }
    // The settings are written first so that the search below covers them; it reads the files
    // under the home folder, hidden ones and subfolders included.
    SaveSettings();
    QDirIterator files(HomePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(FtpServer::Password)) << file.fileName().toStdString();
    }
}

TEST_F(FtpOpenSave, CancellingOpensNothingAndLeavesTheEmptyDocument)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/x.htm"), "x"));
    StartServer();
    // The first command is cancelled at the password, the second at the browser, after a login.
    OnNextModal<frmFtpPassword>([](frmFtpPassword &dialog) { dialog.cmdCancel->click(); });
    OpenFileFromFtpServer();
    AnswerPassword();
    OnNextModal<frmFtpBrowser>([](frmFtpBrowser &browser) { browser.reject(); });
    OpenFileFromFtpServer();
    EXPECT_TRUE(utility->messages.isEmpty());
    // Two cancelled commands still leave one document, so the empty one is used again instead of a
    // second being added.
    EXPECT_EQ(App().gDocCount, 1);
    frmTavDocument *doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsEmptyDocument(*doc));
    EXPECT_TRUE(QDir(App().settings.gDownload).isEmpty());
}

TEST_F(FtpOpenSave, WithoutTheClientTheCommandsSayErr429)
{
    // With the client's registration gone the command fails before a dialog opens, so no answer is
    // prepared and no server is started.
    OptionalTools().Unregister(QString::fromUtf16(ProgIdFtpClient));
    OpenFileFromFtpServer();
    ASSERT_EQ(ErrorMessages().size(), 1);
    EXPECT_TRUE(ErrorMessages()[0].startsWith(u"Err 429 : "));
    // An error on the way must not leave a wait cursor over the program.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace

} // namespace tav::test
