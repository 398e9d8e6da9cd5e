/*
 * Checks what the editor keeps between sessions: the map syntax and the four most recent pictures.
 * Each test plants settings or works in the window, then compares the menu and the store after
 * leaving. The store is read when the window opens and written by ExitBuilder, so settings have to
 * be in place before Open, and written values are looked at only after the exit. Menu items 5 to 8
 * hold the recent pictures.
 */
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "tests/imagemap/ImageMapFixture.h"

#include <QFile>

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

namespace tav::test {
namespace {

using ImageMapSettings = ImageMapFixture;

const QString kConfiguration = QStringLiteral("Configuration");
const QString kSyntax = QStringLiteral("MapMakerSyntax");
const QString kRecents = QStringLiteral("Recents Files");

QString Stored(const QString &key, const QString &section)
{
    return ReadSetting(key, QStringLiteral("<none>"), section);
}

// What is stored, whether a page allows client-side maps, the item checked and what Exit
// writes back.
TEST_F(ImageMapSettings, TheSyntaxIsReadAndWrittenBack)
{
    // The rows share one store and nothing clears it between them, so the row without a setting
    // has to come first: placed later, it would read what the row before it wrote on exit.
    const struct
    {
        const char16_t *stored; // null: no setting
        bool htmlAllowed;
        int checked;
        // Compared with its case: a missing setting or a refused Html comes back as Cern, an empty
        // or unknown value as CERN, and ncsa keeps its small letters.
        const char16_t *written;
    } cases[] = {
        {nullptr, false, 0, u"Cern"}, {u"ncsa", false, 1, u"ncsa"}, {u"Html", true, 2, u"Html"},
        {u"Html", false, 0, u"Cern"}, {u"", false, 0, u"CERN"},     {u"dummy", true, 0, u"CERN"},
    };
    for (const auto &c : cases) {
        const QString label = c.stored ? QString::fromUtf16(c.stored) : QStringLiteral("none");
        if (c.stored)
            WriteSetting(kConfiguration, kSyntax, QString::fromUtf16(c.stored));
        MapValues().gMapHtmlAllowed = c.htmlAllowed;
        frmImkMain &e = Open();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(e.mnuSyntaxeItem[i]->isChecked(), i == c.checked) << label.toStdString();
        // Syntax counts from 1 and the menu items from 0, so item 2 checked means Syntax 3.
        EXPECT_EQ(e.Syntax, c.checked + 1) << label.toStdString();
        e.ExitBuilder();
        EXPECT_EQ(Stored(kSyntax, kConfiguration), QString::fromUtf16(c.written))
            << label.toStdString();
    }
}

// Only Exit writes the settings; the close box without a pending map writes nothing.
TEST_F(ImageMapSettings, OnlyExitWritesThem)
{
    frmImkMain &e = Open();
    e.mnuSyntaxeItem[1]->trigger();
    Load(Picture(QStringLiteral("a.png")));
    e.CloseImage();
    // Leaves by the close box after both a syntax change and a loaded picture, so either one
    // reaching the store would show below.
    e.close();
    EXPECT_EQ(Stored(kSyntax, kConfiguration), QStringLiteral("<none>"));
    EXPECT_EQ(Stored(QStringLiteral("Picture1"), kRecents), QStringLiteral("<none>"));
    frmImkMain &again = Open();
    again.mnuSyntaxeItem[1]->trigger();
    Load(Picture(QStringLiteral("a.png")));
    again.CloseImage();
    again.ExitBuilder();
    EXPECT_EQ(Stored(kSyntax, kConfiguration), QStringLiteral("Ncsa"));
    EXPECT_EQ(Stored(QStringLiteral("Picture1"), kRecents), HomePath(QStringLiteral("a.png")));
    EXPECT_EQ(Stored(QStringLiteral("Picture2"), kRecents), QString());
}

// The list starts with a missing file in place 1, nothing in place 2 and a real file in place 3.
// The real one is shown as number 1, and on exit it is stored as Picture1 while places 2 to 4 are
// written empty.
TEST_F(ImageMapSettings, MissingPicturesAreDroppedAndTheOthersMoveUp)
{
    WriteSetting(kRecents, QStringLiteral("Picture1"), HomePath(QStringLiteral("gone.png")));
    WriteSetting(kRecents, QStringLiteral("Picture3"), Picture(QStringLiteral("here.png")));
    frmImkMain &e = Open();
    EXPECT_TRUE(e.mnuFichierItem[4]->isVisible());
    EXPECT_EQ(e.mnuFichierItem[5]->text(), QStringLiteral("&1 here.png"));
    EXPECT_FALSE(e.mnuFichierItem[6]->isVisible());
    e.ExitBuilder();
    EXPECT_EQ(Stored(QStringLiteral("Picture1"), kRecents), HomePath(QStringLiteral("here.png")));
    for (const char *key : {"Picture2", "Picture3", "Picture4"})
        EXPECT_EQ(Stored(QString::fromLatin1(key), kRecents), QString()) << key;
}

// A recent picture deleted since gives its message and leaves the entry and the editor alone.
TEST_F(ImageMapSettings, AMissingRecentPictureSaysSoInBothLanguages)
{
    for (int language : {2, 1}) {
        Texts().setLanguage(language);
        App().gLangue = language;
        const QString path = Picture(QStringLiteral("soon gone.png"));
        WriteSetting(kRecents, QStringLiteral("Picture1"), path);
        frmImkMain &e = Open();
        // Removed only after Open, since a picture already missing at that point would be dropped
        // from the list and there would be no entry to choose.
        QFile::remove(path);
        utility->messages.clear();
        e.mnuFichierItem[5]->trigger();
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text,
                  language == 1 ? path + QStringLiteral(".\nCe fichier n'existe pas. Veuillez "
                                                        "vérifier le chemin d'accès.")
                                : path + QStringLiteral(" doesn't exist."));
        EXPECT_EQ(utility->messages[0].icon(), 16);
        EXPECT_FALSE(e.ImgLoad);
        EXPECT_TRUE(e.mnuFichierItem[5]->isVisible());
    }
}

// Reads the list as label and target together: the text of each visible entry, then the file name
// taken from the path in its data. An entry whose label moved without its path, or the reverse,
// would fail the comparison.
class RecentPictures : public ImageMapFixture
{
protected:
    QStringList Shown() const
    {
        QStringList shown;
        for (int i = 5; i <= 8; ++i) {
            if (editor->mnuFichierItem[i]->isVisible())
                shown << editor->mnuFichierItem[i]->text() + u'=' +
                             Utility().NameWithoutPath(
                                 editor->mnuFichierItem[i]->data().toString());
        }
        return shown;
    }
    void LoadAndClose(const QString &name)
    {
        Load(HomePath(name));
        // Closed at once because the Open command and the recent entries are disabled while a
        // picture is loaded.
        editor->CloseImage();
    }
};

// The order rules: a new picture goes first and the oldest of four falls off; a picture already
// listed moves to the front, the ones before it move down; the first stays as it is.
TEST_F(RecentPictures, TheListKeepsTheMostRecentFirst)
{
    for (const char *name : {"A.png", "B.png", "C.png", "D.png", "E.png", "a.png"})
        Picture(QString::fromLatin1(name));
    frmImkMain &e = Open();
    EXPECT_FALSE(e.mnuFichierItem[4]->isVisible());
    LoadAndClose(QStringLiteral("D.png"));
    LoadAndClose(QStringLiteral("C.png"));
    EXPECT_EQ(Shown(), (QStringList{u"&1 C.png=C.png"_qs, u"&2 D.png=D.png"_qs}));
    EXPECT_TRUE(e.mnuFichierItem[4]->isVisible());
    LoadAndClose(QStringLiteral("B.png"));
    LoadAndClose(QStringLiteral("A.png"));
    EXPECT_EQ(Shown(), (QStringList{u"&1 A.png=A.png"_qs, u"&2 B.png=B.png"_qs,
                                    u"&3 C.png=C.png"_qs, u"&4 D.png=D.png"_qs}));
    LoadAndClose(QStringLiteral("A.png"));
    EXPECT_EQ(Shown().first(), u"&1 A.png=A.png"_qs);
    // C is third in A, B, C, D: it goes to the front, A and B each move down one, and D keeps
    // place 4.
    LoadAndClose(QStringLiteral("C.png"));
    EXPECT_EQ(Shown(), (QStringList{u"&1 C.png=C.png"_qs, u"&2 A.png=A.png"_qs,
                                    u"&3 B.png=B.png"_qs, u"&4 D.png=D.png"_qs}));
    // E is the fifth picture, so D, the last of C, A, B, D, drops out.
    LoadAndClose(QStringLiteral("E.png"));
    EXPECT_EQ(Shown(), (QStringList{u"&1 E.png=E.png"_qs, u"&2 C.png=C.png"_qs,
                                    u"&3 A.png=A.png"_qs, u"&4 B.png=B.png"_qs}));
    // two files that differ only in case are two pictures
    LoadAndClose(QStringLiteral("a.png"));
    EXPECT_EQ(Shown(), (QStringList{u"&1 a.png=a.png"_qs, u"&2 E.png=E.png"_qs,
                                    u"&3 C.png=C.png"_qs, u"&4 A.png=A.png"_qs}));
    // recent pictures are disabled while a picture is loaded
    Load(HomePath(QStringLiteral("B.png")));
    EXPECT_FALSE(e.mnuFichierItem[5]->isEnabled());
    e.CloseImage();
    EXPECT_TRUE(e.mnuFichierItem[5]->isEnabled());
    // choosing an entry loads it
    OnNextModal<frmImkMapDefault>([](frmImkMapDefault &d) { d.cmdOk->click(); });
    // Loading B has turned a, E, C, A into B, a, E, C, so item 7, the third entry, is now E.
    e.mnuFichierItem[7]->trigger();
    EXPECT_EQ(e.PicturePath(), HomePath(QStringLiteral("E.png")));
    EXPECT_EQ(Shown().first(), u"&1 E.png=E.png"_qs);
}

} // namespace
} // namespace tav::test
