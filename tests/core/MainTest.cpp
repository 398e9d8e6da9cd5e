#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/Main.h"
#include "core/SettingsStore.h"
#include "core/SingleInstance.h"
#include "core/frmComPresentation.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

namespace tav::test {
namespace {

class StartAndExit : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        SetTheEditor(nullptr);
    }
    void TearDown() override
    {
        UnloadPresentation();
        ReleaseInstanceLock();
        SetTheEditor(nullptr);
        PlatformFixture::TearDown();
    }
    void Install(const QString &version)
    {
        WriteFile(QStringLiteral("system/Tavelo.ini"),
                  "[Version]\nTavelo=" + version.toUtf8() + "\n");
    }
    void StoreLanguage(const QString &langue)
    {
        ASSERT_TRUE(WriteSetting(QStringLiteral("Configuration"), QStringLiteral("Langue"), langue));
    }
};

TEST_F(StartAndExit, AFreshUserStartsInFrenchWithTheSplash)
{
    Install(Texts().BuildVersion());
    ASSERT_TRUE(Main());
    EXPECT_EQ(App().gLangue, 1);
    EXPECT_EQ(Texts().Language(), 1);
    EXPECT_EQ(Texts().TextSet(), 2);
    EXPECT_EQ(Utility().Language(), 1);
    EXPECT_TRUE(utility->messages.isEmpty());
    ASSERT_NE(ThePresentation(), nullptr);
    EXPECT_TRUE(ThePresentation()->isVisible());
}

TEST_F(StartAndExit, OnlyLangueOneGivesFrench)
{
    Install(Texts().BuildVersion());
    struct Case {
        const char *stored;
        int langue;
    };
    for (const Case c : {Case{"1", 1}, Case{"2", 2}, Case{"0", 2}, Case{"3", 2}, Case{"abc", 2},
                         Case{" 1 ", 1}, Case{"", 2}}) {
        StoreLanguage(QString::fromLatin1(c.stored));
        ASSERT_TRUE(Main()) << c.stored;
        EXPECT_EQ(App().gLangue, c.langue) << c.stored;
        UnloadPresentation();
        ReleaseInstanceLock();
    }
}

TEST_F(StartAndExit, ASecondInstanceIsRefusedWithOneWarningAndNoWindow)
{
    Install(Texts().BuildVersion());
    SingleInstance other;   // the lock the running editor holds
    ASSERT_TRUE(other.Acquire());
    EXPECT_FALSE(Main());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, 48);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"AlreadyRunningText"));
    EXPECT_EQ(ThePresentation(), nullptr);
    EXPECT_FALSE(QFile::exists(SettingsStore::UserFilePath()));
}

TEST_F(StartAndExit, AnInstalledVersionThatDiffersEndsTheStartWithACriticalMessage)
{
    for (const QString &installed : {QStringLiteral("3.2.0"), QStringLiteral(""),
                                     QStringLiteral("3.3"), QStringLiteral("3.3.0.1")}) {
        utility->messages.clear();
        Install(installed);
        EXPECT_FALSE(Main()) << installed.toStdString();
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].style, 16);
        EXPECT_EQ(utility->messages[0].text, Texts().Text(u"VersionMismatchText"));
        EXPECT_EQ(ThePresentation(), nullptr);
    }
    // The refused start let the lock go: the next start is not taken for a second instance.
    Install(Texts().BuildVersion());
    EXPECT_TRUE(Main());
}

// A main window as the exit sees it: documents that close or refuse to.
class ExitEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    QList<QWidget *> documents;
    QStringList closed;
    QStringList minimisedWhenClosed;
    QString refuse;   // the document whose save fails

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return documents.value(documents.size() - 1); }
    QList<QWidget *> DocumentWindows() const override { return documents; }
    bool CloseDocumentAtExit(QWidget *document) override
    {
        if (document->objectName() == refuse)
            return false;
        closed << document->objectName();
        if (document->isMinimized())
            minimisedWhenClosed << document->objectName();
        documents.removeOne(document);
        delete document;
        --App().gDocCount;
        return true;
    }
    int ListWidth() const override { return 3000; }
};

class Exit : public StartAndExit
{
protected:
    void OpenDocuments(ExitEditor &editor, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *document = new QWidget;
            document->setObjectName(name);
            document->show();
            editor.documents << document;
            ++App().gDocCount;
        }
    }
};

TEST_F(Exit, ClosesTheDocumentsFromTheLastOpenedAndWritesTheSettings)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    editor.frame.setGeometry(100, 120, 640, 480);
    editor.frame.show();
    OpenDocuments(editor, {QStringLiteral("WebPage1"), QStringLiteral("WebPage2"),
                           QStringLiteral("WebPage3")});
    ASSERT_TRUE(QuitApplication(0));
    EXPECT_EQ(editor.closed, (QStringList{QStringLiteral("WebPage3"), QStringLiteral("WebPage2"),
                                          QStringLiteral("WebPage1")}));
    EXPECT_EQ(editor.minimisedWhenClosed, editor.closed);
    EXPECT_TRUE(App().gQuitting);
    EXPECT_TRUE(editor.CanUnload);
    EXPECT_EQ(editor.xWindowState, 0);
    EXPECT_EQ(editor.xWindowWidth, editor.frame.width() * 15);
    EXPECT_EQ(editor.xWindowLeft, editor.frame.pos().x() * 15);
    EXPECT_TRUE(QFile::exists(SettingsStore::UserFilePath()));
}

TEST_F(Exit, WithNoDocumentTheQuittingFlagStaysDown)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    ASSERT_TRUE(QuitApplication(0));
    EXPECT_FALSE(App().gQuitting);
    EXPECT_TRUE(editor.closed.isEmpty());
}

TEST_F(Exit, ADocumentThatCannotBeSavedStopsTheExitAndNothingIsWritten)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    OpenDocuments(editor, {QStringLiteral("WebPage1"), QStringLiteral("WebPage2"),
                           QStringLiteral("WebPage3")});
    editor.refuse = QStringLiteral("WebPage2");
    EXPECT_FALSE(QuitApplication(0));
    EXPECT_EQ(editor.closed, QStringList{QStringLiteral("WebPage3")});
    EXPECT_FALSE(App().gQuitting);
    EXPECT_FALSE(editor.CanUnload);
    EXPECT_FALSE(QFile::exists(SettingsStore::UserFilePath()));
    qDeleteAll(editor.documents);
}

TEST_F(Exit, APlacementBeyondSixteenBitsLeavesTheMemberAsItWas)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    editor.xWindowWidth = 9000;
    editor.frame.setGeometry(0, 0, 2600, 400);   // 39,000 twips do not fit
    ASSERT_TRUE(QuitApplication(0));
    if (editor.frame.width() * 15 > 32767) {
        EXPECT_EQ(editor.xWindowWidth, 9000);
    }
}

} // namespace
} // namespace tav::test
