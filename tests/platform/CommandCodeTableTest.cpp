#include "platform/CommandCodeTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tav::test {
namespace {

class CommandCodeTableFiles : public ::testing::Test
{
protected:
    void Write(const QString &relative, const QByteArray &content)
    {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    CommandCodeTable Read() const
    {
        return CommandCodeTable::Read(folder.filePath(QStringLiteral("commands")),
                                      folder.filePath(QStringLiteral("engines")));
    }
    static bool Reports(const CommandCodeTable &table, const QString &part)
    {
        for (const QString &error : table.Errors()) {
            if (error.contains(part))
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
};

TEST_F(CommandCodeTableFiles, CommandFilesAndEngineRowsMergeIntoOneRowPerCode)
{
    Write(QStringLiteral("commands/html.tsv"),
          "# code\tprocedure\targument\trepeat\tgroup\tFrench\tEnglish\n"
          "43\tInsertTagBold\t-\t=\thtml.text\tGras\tBold\n"
          "70\tInsertTagInput\t1\tInsertTagInput 1,2\thtml.text\tMot de passe\tPassword\n"
          "35\tInsertTagBase\t-\t-\thtml.text\tBase\tBase\n"
          "100\t-\t-\tInsertHtmlCharacters -\t-\tCaract\xc3\xa8res\tCharacters\n");
    Write(QStringLiteral("commands/groups-html.tsv"),
          "html\t-\t10\tHtml\tHTML\tHTML\n"
          "html.text\thtml\t20\t-\tTexte\tText\n");
    Write(QStringLiteral("engines/vbscript.tsv"),
          "0\tVbScriptItemGroup673:1\tLeftB\tLeftB\tLeftB(\\s)\tnothing\t674\t"
          "InsertVbScriptItemGroup673\t\"B\"\t=\tvbs.functions\n"
          "1\tVbScriptItem808\tr\tr\tr()\tnothing\t808\t-\t-\t-\t-\n"
          "2\tNoCommand\tx\tx\tx()\tnothing\t-\t-\t-\t-\t-\n");
    Write(QStringLiteral("commands/groups-vbscript.tsv"),
          "vbs\t-\t50\t-\tVBScript\tVBScript\n"
          "vbs.functions\tvbs\t10\tScriptMethod\tFonctions\tFunctions\n");

    const CommandCodeTable table = Read();
    EXPECT_TRUE(table.Errors().isEmpty()) << table.Errors().join(u'\n').toStdString();
    ASSERT_EQ(table.Rows().size(), 6);

    const CommandCodeRow *bold = table.Row(43);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->tags.procedure, u"InsertTagBold");
    EXPECT_TRUE(bold->repeat == bold->tags);
    EXPECT_EQ(bold->group, u"html.text");
    EXPECT_EQ(bold->french, u"Gras");
    EXPECT_EQ(bold->source, u"html.tsv");

    const CommandCodeRow *password = table.Row(70);
    EXPECT_EQ(password->tags.argument.kind, CommandArgument::Kind::Index);
    EXPECT_EQ(password->tags.argument.number, 1);
    EXPECT_EQ(password->repeat.argument.kind, CommandArgument::Kind::KindAndSubKind);
    EXPECT_EQ(password->repeat.argument.subKind, 2);

    EXPECT_FALSE(table.Row(35)->repeat.runs());
    EXPECT_FALSE(table.Row(100)->tags.runs());
    EXPECT_EQ(table.Row(100)->repeat.procedure, u"InsertHtmlCharacters");

    const CommandCodeRow *leftB = table.Row(674);
    ASSERT_NE(leftB, nullptr);
    EXPECT_EQ(leftB->tags.argument.kind, CommandArgument::Kind::Text);
    EXPECT_EQ(leftB->tags.argument.text, u"B");
    EXPECT_TRUE(leftB->repeat == leftB->tags);
    EXPECT_EQ(leftB->source, u"engines/vbscript.tsv");
    EXPECT_EQ(leftB->english, u"LeftB");
    // an engine item without a command still has its row and name; one without a code has none
    ASSERT_NE(table.Row(808), nullptr);
    EXPECT_FALSE(table.Row(808)->tags.runs());
    EXPECT_EQ(table.Row(2), nullptr);

    ASSERT_EQ(table.Groups().size(), 4);
    EXPECT_EQ(table.Group(QStringLiteral("vbs.functions"))->picture, u"ScriptMethod");
    EXPECT_TRUE(table.Group(QStringLiteral("vbs"))->picture.isEmpty());
    EXPECT_EQ(table.Group(QStringLiteral("html"))->order, 10);
}

TEST_F(CommandCodeTableFiles, ACodeGivenTwiceOrAMalformedRowIsReportedAndTheFirstRowKept)
{
    Write(QStringLiteral("commands/a.tsv"),
          "7\t-\t-\tPasteFromClipboard -\t-\tColler\tPaste\n"
          "8\t-\t-\t-\t-\tSix fields\n"
          "9\t-\tx\t-\t-\tMauvais\tBad argument\n"
          "10\t-\t-\tNoSpace\t-\tMauvais\tBad repeat\n"
          "1400\t-\t-\t-\t-\tHors\tOut of range\n"
          "11\t-\t-\t-\tgroup.none\tGroupe\tIn a group, runs nothing\n"
          "12\tInsertSomething\t-\t=\tgroup.none\tGroupe\tIn a group that does not exist\n"
          "13\tInsertUnnamed\t-\t=\t-\t\tNo French name\n");
    Write(QStringLiteral("commands/b.tsv"), "7\tOther\t-\t-\t-\tEncore\tAgain\n");
    Write(QStringLiteral("commands/groups-x.tsv"),
          "child\tmissing\t1\t-\tEnfant\tChild\n"
          "child\t-\t2\t-\tEnfant\tChild\n"
          "bad\t-\tx\t-\tMauvais\tBad\n");
    Write(QStringLiteral("engines/javascript.tsv"),
          "0\tJavaScriptItem419\tindexOf\tindexOf\tx.indexOf()\tnothing\t7\t-\t-\t-\t-\n");

    const CommandCodeTable table = Read();
    EXPECT_EQ(table.Row(7)->source, u"a.tsv");
    EXPECT_EQ(table.Row(7)->repeat.procedure, u"PasteFromClipboard");
    EXPECT_TRUE(Reports(table, QStringLiteral("code 7 is given twice: a.tsv and b.tsv")));
    EXPECT_TRUE(Reports(table, QStringLiteral("code 7 is given twice: a.tsv and engines/javascript.tsv")));
    for (int code : {8, 9, 10})
        EXPECT_EQ(table.Row(code), nullptr) << code;
    EXPECT_TRUE(Reports(table, QStringLiteral("malformed line: 8\t")));
    EXPECT_TRUE(Reports(table, QStringLiteral("malformed line: 9\t")));
    EXPECT_TRUE(Reports(table, QStringLiteral("malformed repeat: 10\t")));
    EXPECT_TRUE(Reports(table, QStringLiteral("code 1400 is out of range")));
    EXPECT_TRUE(Reports(table, QStringLiteral("code 11 stands in the Tags tree but runs nothing")));
    EXPECT_TRUE(Reports(table, QStringLiteral("code 12 stands in no group group.none")));
    EXPECT_TRUE(Reports(table, QStringLiteral("code 13 lacks a name")));
    EXPECT_TRUE(Reports(table, QStringLiteral("group child has no parent missing")));
    EXPECT_TRUE(Reports(table, QStringLiteral("group child is given twice")));
    EXPECT_TRUE(Reports(table, QStringLiteral("malformed group line: bad")));
}

TEST(CommandArguments, ParseEachKindAndRefuseTheRest)
{
    using Kind = CommandArgument::Kind;
    struct Case {
        const char *field;
        bool ok;
        Kind kind;
        int number;
        int subKind; // -1 none
        const char *text;
    };
    const Case cases[] = {
        {"-", true, Kind::None, 0, -1, ""},       {"", true, Kind::None, 0, -1, ""},
        {"5", true, Kind::Index, 5, -1, ""},      {"3,4", true, Kind::KindAndSubKind, 3, 4, ""},
        {"\"\"", true, Kind::Text, 0, -1, ""},    {"\"Rev\"", true, Kind::Text, 0, -1, "Rev"},
        {"x", false, Kind::None, 0, -1, ""},      {"-2", false, Kind::None, 0, -1, ""},
        {"3,", false, Kind::None, 0, -1, ""},     {"3,x", false, Kind::None, 0, -1, ""},
        {"\"B", false, Kind::None, 0, -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const std::optional<CommandArgument> argument =
            CommandCodeTable::ParseArgument(QString::fromUtf8(c.field));
        ASSERT_EQ(argument.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(argument->kind, c.kind);
        EXPECT_EQ(argument->number, c.number);
        EXPECT_EQ(argument->subKind.value_or(-1), c.subKind);
        EXPECT_EQ(argument->text, QString::fromUtf8(c.text));
    }
    const CommandCall tags{QStringLiteral("InsertTagInput"), *CommandCodeTable::ParseArgument(u"1")};
    EXPECT_TRUE(*CommandCodeTable::ParseRepeat(u"=", tags) == tags);
    EXPECT_FALSE(CommandCodeTable::ParseRepeat(u"-", tags)->runs());
    const std::optional<CommandCall> exact = CommandCodeTable::ParseRepeat(u"InsertTagInput 1,2", tags);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->argument.subKind, 2);
    EXPECT_FALSE(CommandCodeTable::ParseRepeat(u"InsertTagInput", tags).has_value());
    EXPECT_FALSE(CommandCodeTable::ParseRepeat(u"InsertTagInput x", tags).has_value());
}

} // namespace
} // namespace tav::test
