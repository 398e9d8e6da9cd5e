/*
 * Checks how tables of item questions are read and how the dialog made from them collects its
 * answers. The reading tests pass tables through FromFile, both built-in ones and a temporary one
 * with deliberate mistakes. The last test answers a live dialog, with its handler queued before
 * AskItemQuestions is called.
 */
#include "platform/ItemQuestions.h"

#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace tav::test {
namespace {

TEST(ItemQuestions, TheServerEnginesQuestionsReadCleanly)
{
    for (const char *name : {"questions/ssi.tsv", "questions/coldfusion.tsv"}) {
        QStringList errors;
        const ItemQuestions questions =
            ItemQuestions::FromFile(QStringLiteral(":/engines/") + QLatin1String(name), &errors);
        EXPECT_TRUE(errors.isEmpty()) << name << ": " << errors.join(u'\n').toStdString();
        // Guards the loops below, which would pass over an empty table unnoticed.
        EXPECT_FALSE(questions.all().isEmpty()) << name;
        for (const QList<ItemQuestion> &asked : questions.all())
            for (const ItemQuestion &question : asked)
                EXPECT_FALSE(question.french.isEmpty() || question.english.isEmpty());
    }
}

TEST(ItemQuestions, RefusesMalformedLinesAndKeepsTheOthersInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.tsv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six fields parted by tabs: item, place, kind, French label, English label and the values
    // offered, with "-" for none.
    file.write("# comment\n"
               "Item1\t2\tchoice\tDeux :\tTwo:\ta|b|c\n"
               "Item1\t1\tfile\tUn :\tOne:\t*.inc\n"
               "Item1\t1\ttext\tEncore :\tAgain:\t-\n"     // a place asked twice
               "Item2\t0\ttext\tZéro :\tZero:\t-\n"        // no place 0
               "Item2\t10\ttext\tDix :\tTen:\t-\n"         // nor 10
               "Item2\t1\tcolour\tCouleur :\tColour:\t-\n" // no such kind
               "Item2\t1\ttext\tCourt :\tShort:\n"         // a field missing
               "Item3\t9\tcondition\tSi \\t:\tIf:\t-\n");
    // Closing flushes the text to disk before it is read back.
    file.close();
    QStringList errors;
    const ItemQuestions questions = ItemQuestions::FromFile(path, &errors);
    // One error for each of the five faulty lines; the comment line counts as none.
    EXPECT_EQ(errors.size(), 5) << errors.join(u'\n').toStdString();
    const QList<ItemQuestion> first = questions.of(QStringLiteral("Item1"));
    ASSERT_EQ(first.size(), 2);
    // File order is kept: place 2 stands first because its line does.
    EXPECT_EQ(first[0].place, 2);
    EXPECT_EQ(first[0].kind, QuestionKind::Choice);
    EXPECT_EQ(first[0].offered,
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(first[1].kind, QuestionKind::File);
    EXPECT_EQ(first[1].english, u"One:");
    // All four lines of this item were refused, so nothing remains of it.
    EXPECT_TRUE(questions.of(QStringLiteral("Item2")).isEmpty());
    const QList<ItemQuestion> third = questions.of(QStringLiteral("Item3"));
    ASSERT_EQ(third.size(), 1);
    // The file holds a backslash and a t, which are read as a tab inside the label and not as a
    // field separator.
    EXPECT_EQ(third[0].french, u"Si \t:");
    EXPECT_TRUE(third[0].offered.isEmpty());
    EXPECT_TRUE(questions.of(QStringLiteral("Nothing")).isEmpty());
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// An item that names a file is refused an empty one: OK waits until the file is there.
TEST(ItemQuestions, OkWaitsForEveryFileTheItemNames)
{
    const QList<ItemQuestion> questions = {
        {1, QuestionKind::File, QStringLiteral("&Fichier :"), QStringLiteral("&File:"), {}},
        {2, QuestionKind::Text, QStringLiteral("&Texte :"), QStringLiteral("&Text:"), {}},
    };
    QuestionSetup setup;
    // Each flag starts as the opposite of what is expected, so the test fails if the handler never
    // runs.
    bool okAtFirst = true;
    bool okWithText = true;
    bool okWithFile = false;
    OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &dialog) {
        okAtFirst = dialog.cmdOk->isEnabled();
        // Rows are named "value" plus their place. The text is filled first to show that it alone
        // does not enable OK.
        dialog.field("value2")->setCurrentText(QStringLiteral("words"));
        okWithText = dialog.cmdOk->isEnabled();
        dialog.field("value1")->setCurrentText(QStringLiteral("inc/header.inc"));
        okWithFile = dialog.cmdOk->isEnabled();
        dialog.cmdOk->click();
    });
    const std::optional<QStringList> values = AskItemQuestions(questions, setup);
    EXPECT_FALSE(okAtFirst);
    EXPECT_FALSE(okWithText);
    EXPECT_TRUE(okWithFile);
    ASSERT_TRUE(values.has_value());
    // Answers follow the order of the questions, although value2 was filled before value1.
    EXPECT_EQ(*values, (QStringList{QStringLiteral("inc/header.inc"), QStringLiteral("words")}));
}

} // namespace
} // namespace tav::test
