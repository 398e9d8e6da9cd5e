#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/PlatformFixture.h"

namespace tav::test {
namespace {

using TextTables = PlatformFixture;

TEST_F(TextTables, EveryTextProviderEntryExistsInBothLanguages)
{
    const TextProvider &texts = Texts();
    const QStringList names = texts.EntryNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_TRUE(texts.DuplicateNames().isEmpty()) << texts.DuplicateNames().join(u' ').toStdString();
    for (const QString &name : names) {
        EXPECT_FALSE(texts.TextIn(name, 1).trimmed().isEmpty()) << "French " << name.toStdString();
        EXPECT_FALSE(texts.TextIn(name, 2).trimmed().isEmpty()) << "English " << name.toStdString();
    }
}

TEST_F(TextTables, LanguageSelectsTheTextAndAnyOtherValueReadsEnglish)
{
    TextProvider &texts = Texts();
    texts.setLanguage(1);
    EXPECT_EQ(texts.Text(u"HelpContentsTitle"), QStringLiteral("Sommaire"));
    for (int other : {2, 0, 3, -1}) {
        texts.setLanguage(other);
        EXPECT_EQ(texts.Text(u"HelpContentsTitle"), QStringLiteral("Contents")) << other;
    }
    EXPECT_TRUE(texts.Text(u"NoSuchEntry").isEmpty());
}

TEST_F(TextTables, ArgumentsAreReplacedOnceAndNeverExpandedAgain)
{
    // An argument that itself holds "%2" must come out as it was given.
    TextProvider &texts = Texts();
    ASSERT_TRUE(texts.HasEntry(u"HelpNoPages"));
    const QString plain = texts.Text(u"HelpNoPages", {QStringLiteral("%2"), QStringLiteral("x")});
    EXPECT_EQ(plain, texts.Text(u"HelpNoPages"));
}

TEST_F(TextTables, OperationNamesFollowTheLanguage)
{
    OperationNames &names = Operations();
    names.setOperationCode(7);
    names.setLanguage(1);
    EXPECT_EQ(names.OperationName(), QStringLiteral("Coller"));
    names.setLanguage(2);
    EXPECT_EQ(names.OperationName(), QStringLiteral("Paste"));
    names.setOperationCode(999999);
    EXPECT_TRUE(names.OperationName().isEmpty());
    for (qint32 code : names.Codes()) {
        EXPECT_FALSE(names.NameOf(code, 1).isEmpty()) << code;
        EXPECT_FALSE(names.NameOf(code, 2).isEmpty()) << code;
    }
}

} // namespace
} // namespace tav::test
