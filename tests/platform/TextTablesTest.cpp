/*
 * Checks the tables of texts and operation names, which both hold French as language 1 and English
 * as language 2. The current language and operation code are state kept by the shared objects, so
 * a test sets them before reading; TextIn and NameOf take the language as an argument instead.
 */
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
    // A lookup by name can give one text only, so a name entered twice would hide one of its
    // entries.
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
    // An unknown name reads as an empty text, not as the name itself.
    EXPECT_TRUE(texts.Text(u"NoSuchEntry").isEmpty());
}

TEST_F(TextTables, ArgumentsAreReplacedOnceAndNeverExpandedAgain)
{
    // An argument that itself holds "%1" or "%2" must come out as it was given.
    TextProvider &texts = Texts();
    texts.setLanguage(2);
    const QString raw = texts.Text(u"ToolNotAvailableText");
    // The expected text is built by cutting at a single "%1", so the entry must hold exactly one,
    // and no "%2" that would take in the second argument.
    ASSERT_EQ(raw.count(QStringLiteral("%1")), 1);
    ASSERT_FALSE(raw.contains(QStringLiteral("%2")));
    const qsizetype at = raw.indexOf(QStringLiteral("%1"));
    for (const QString &argument :
         {QStringLiteral("%2"), QStringLiteral("%1"), QStringLiteral("100%1 %2%")}) {
        // The 2 skips the mark itself. With the arguments "%2" and "x", replacing one mark after
        // the other would end in "x"; the result must keep "%2".
        const QString expected = raw.left(at) + argument + raw.mid(at + 2);
        EXPECT_EQ(texts.Text(u"ToolNotAvailableText", {argument, QStringLiteral("x")}), expected)
            << argument.toStdString();
    }
    // a number past the arguments given stays as written
    EXPECT_EQ(texts.Text(u"ToolNotAvailableText", {}), raw);
}

TEST_F(TextTables, OperationNamesFollowTheLanguage)
{
    OperationNames &names = Operations();
    // Set once and read in both languages: changing the language must not lose the code.
    names.setOperationCode(7);
    names.setLanguage(1);
    EXPECT_EQ(names.OperationName(), QStringLiteral("Coller"));
    names.setLanguage(2);
    EXPECT_EQ(names.OperationName(), QStringLiteral("Paste"));
    names.setOperationCode(999999);
    EXPECT_TRUE(names.OperationName().isEmpty());
    // These lookups name their code and language, so the unknown code set just before has no
    // effect on them.
    for (qint32 code : names.Codes()) {
        EXPECT_FALSE(names.NameOf(code, 1).isEmpty()) << code;
        EXPECT_FALSE(names.NameOf(code, 2).isEmpty()) << code;
    }
}

} // namespace
} // namespace tav::test
