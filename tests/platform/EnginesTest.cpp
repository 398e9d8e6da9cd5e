#include "platform/AttributeEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/JavaScriptEngine.h"
#include "platform/OptionalTools.h"
#include "platform/ScriptPadEngine.h"
#include "platform/SsiEngine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace tav {
namespace {

// Items of the HTML engine by the index its signal carries.
constexpr int kBold = 18;    // <b>, wraps the selection
constexpr int kColumn = 119; // <col>, has no place for a selection
constexpr int kList = 99;    // an ordered list, several lines

QString Caret(const QPlainTextEdit &box)
{
    const QTextCursor c = box.textCursor();
    return QStringLiteral("%1+%2")
        .arg(c.selectionStart())
        .arg(c.selectionEnd() - c.selectionStart());
}

TEST(EngineCatalogues, EveryCatalogueReadsCleanly)
{
    const QStringList names =
        QDir(QStringLiteral(":/engines")).entryList({QStringLiteral("*.tsv")}, QDir::Files);
    ASSERT_TRUE(names.contains(QStringLiteral("html.tsv")));
    for (const QString &name : names) {
        if (name == u"attribute-tree.tsv")
            continue;
        QStringList errors;
        const EngineCatalogue catalogue =
            EngineCatalogue::FromFile(QStringLiteral(":/engines/") + name, &errors);
        EXPECT_TRUE(errors.isEmpty())
            << name.toStdString() << ": " << errors.join(u'\n').toStdString();
        for (const EngineItem &item : catalogue.items()) {
            EXPECT_FALSE(item.french.isEmpty() || item.english.isEmpty())
                << name.toStdString() << " item " << item.item;
            EXPECT_EQ(item.markup.indexOf(u'\r'), -1) << "line breaks are '\\n' in memory";
        }
    }
    // The HTML engine numbers its 170 items from 0.
    for (const EngineItem &item : EngineCatalogue::Named(QStringLiteral("html.tsv")).items())
        EXPECT_TRUE(item.item >= 0 && item.item < 170) << item.item;
}

TEST(EngineCatalogues, RefusesMalformedLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.tsv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# comment\n"
               "1\tTagBold\tGras\tBold\t<b>\\s</b>\tselection\n"
               "1\tTagTwice\tDouble\tTwice\t<i>\tnothing\n"
               "2\tTagNoPlace\tSans place\tNo place\t<b></b>\tselection\n"
               "3\tTagUnknown\tInconnu\tUnknown\t<x>\tsomething\n"
               "x\tTagNo\tNon\tNo\t<p>\tnothing\n"
               "4\tTagEmpty\tVide\tEmpty\t\tnothing\n"
               "5\tTagShort\tTrop court\tShort\n"
               "7\tTagBold\tEncore\tAgain\t<i>\tnothing\n"
               "6\tTagLine\tLigne\tLine\tA\\nB\\\\C\\tD\\1\tnothing\r\n"
               "8\tItem419\tindexOf\tindexOf\tx.indexOf()\tnothing\t419\tInsertItem419\t-\t=\tjs.string\n"
               "9\tGroup:2\tg\tg\tg()\tnothing\t424\tInsertGroup\t2\t-\t-\n"
               "10\tItem448\tr\tr\tr()\tnothing\t-\t-\t-\t-\t-\n"
               "11\tBadCode\tb\tb\tb()\tnothing\tx\t-\t-\t-\t-\n"
               "12\tTenFields\tt\tt\tt()\tnothing\t1\t-\t-\t-\n");
    file.close();
    QStringList errors;
    const EngineCatalogue catalogue = EngineCatalogue::FromFile(path, &errors);
    EXPECT_EQ(errors.size(), 9) << errors.join(u'\n').toStdString();
    ASSERT_EQ(catalogue.items().size(), 5);
    EXPECT_EQ(catalogue.find(1)->markup, u"<b></b>");
    EXPECT_EQ(catalogue.find(1)->selectionAt, 3);
    EXPECT_EQ(catalogue.find(6)->markup, u"A\nB\\C\tD\uE001");
    EXPECT_EQ(catalogue.findOperation(QStringLiteral("TagLine")), catalogue.find(6));
    EXPECT_EQ(catalogue.find(2), nullptr);
    // a script engine's command columns
    const EngineItem *indexOf = catalogue.find(8);
    EXPECT_EQ(indexOf->code, 419);
    EXPECT_EQ(indexOf->procedure, u"InsertItem419");
    EXPECT_TRUE(indexOf->argument.isEmpty());
    EXPECT_EQ(indexOf->repeat, u"=");
    EXPECT_EQ(indexOf->group, u"js.string");
    EXPECT_EQ(catalogue.find(9)->argument, u"2");
    EXPECT_TRUE(catalogue.find(9)->repeat.isEmpty());
    EXPECT_EQ(catalogue.find(10)->code, -1);
    EXPECT_EQ(catalogue.find(6)->code, -1);
}

TEST(InsertionEngines, InsertTheItemsMarkupAndRaiseTheBeforeValues)
{
    struct Case
    {
        const char *what;
        int item;
        QString text;
        int anchor, position; // the selection before
        QString after;
        QString caret; // start+length of the selection after
    };
    const Case cases[] = {
        {"wraps the selection", kBold, QStringLiteral("one two three"), 4, 7,
         QStringLiteral("one <b>two</b> three"), QStringLiteral("14+0")},
        {"a selection made backwards", kBold, QStringLiteral("one two three"), 7, 4,
         QStringLiteral("one <b>two</b> three"), QStringLiteral("14+0")},
        {"no selection: the caret waits inside", kBold, QStringLiteral("ab"), 1, 1,
         QStringLiteral("a<b></b>b"), QStringLiteral("4+0")},
        {"no place for a selection keeps it in front", kColumn, QStringLiteral("xyz"), 0, 2,
         QStringLiteral("xy<col>z"), QStringLiteral("7+0")},
        {"a selection over lines", kBold, QStringLiteral("a\nb\nc"), 0, 3,
         QStringLiteral("<b>a\nb</b>\nc"), QStringLiteral("10+0")},
        {"markup of several lines", kList, QStringLiteral("x"), 1, 1,
         QStringLiteral("x<ol>\n  <li></li>\n</ol>"), QStringLiteral("12+0")},
        {"markup of several lines in an indented line", kList, QStringLiteral("  <li>"), 6, 6,
         QStringLiteral("  <li><ol>\n    <li></li>\n  </ol>"), QStringLiteral("19+0")},
        {"an empty document", kBold, QString(), 0, 0, QStringLiteral("<b></b>"),
         QStringLiteral("3+0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPlainTextEdit box;
        box.setPlainText(c.text);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);

        HtmlEngine engine;
        engine.setTargetTextBox(&box);
        QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
        ASSERT_TRUE(engine.InsertItem(c.item));

        EXPECT_EQ(box.toPlainText(), c.after);
        EXPECT_EQ(Caret(box), c.caret);
        ASSERT_EQ(spy.size(), 1);
        const QList<QVariant> args = spy.first();
        EXPECT_EQ(args[0].toInt(), c.item);
        EXPECT_EQ(args[1].toString(), c.text);
        EXPECT_EQ(args[2].toInt(), std::min(c.anchor, c.position));
        EXPECT_EQ(args[3].toInt(), std::abs(c.position - c.anchor));
    }
}

TEST(InsertionEngines, TheBeforeTextIsExactlyWhatWasThere)
{
    // Undo puts this text back: non-breaking spaces and tabs must survive.
    const QString text = QStringLiteral("a\u00A0b\tc\n\nd");
    QPlainTextEdit box;
    box.setPlainText(text);
    HtmlEngine engine;
    engine.setTargetTextBox(&box);
    QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
    ASSERT_TRUE(engine.InsertItem(kBold));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.first()[1].toString(), text);
}

TEST(InsertionEngines, WithoutTargetOrItemNothingHappens)
{
    HtmlEngine engine;
    QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
    EXPECT_FALSE(engine.InsertItem(kBold)); // no document open

    auto box = std::make_unique<QPlainTextEdit>();
    box->setPlainText(QStringLiteral("text"));
    engine.setTargetTextBox(box.get());
    EXPECT_FALSE(engine.InsertItem(100000));
    EXPECT_FALSE(engine.InsertItem(-1));
    EXPECT_EQ(box->toPlainText(), u"text");

    // A closed document's box is forgotten, never written to.
    box.reset();
    EXPECT_EQ(engine.TargetTextBox(), nullptr);
    EXPECT_FALSE(engine.InsertItem(kBold));
    EXPECT_EQ(spy.size(), 0);
}

TEST(InsertionEngines, LabelsFollowTheLanguage)
{
    HtmlEngine engine;
    engine.setLanguage(1);
    EXPECT_EQ(engine.ItemLabel(kBold), u"Gras");
    engine.setLanguage(2);
    EXPECT_EQ(engine.ItemLabel(kBold), u"Bold");
    EXPECT_TRUE(engine.ItemLabel(100000).isEmpty());
}

TEST(InsertionEngines, OnlyTheNineKnowTheProject)
{
    JavaScriptEngine js;
    SsiEngine ssi;
    ScriptPadEngine pad;
    EXPECT_EQ(qobject_cast<ProjectInsertionEngine *>(&js), nullptr);
    EXPECT_NE(qobject_cast<ProjectInsertionEngine *>(&ssi), nullptr);
    EXPECT_NE(qobject_cast<ProjectInsertionEngine *>(&pad), nullptr);
}

TEST(AttributeEngine, FillsGroupsWithKeyedAttributeNodes)
{
    AttributeEngine engine;
    engine.setLanguage(1);
    QTreeWidget tree;
    tree.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("stale")}));
    engine.FillAttributeTree(tree);

    ASSERT_GT(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), u"Général");
    QStringList keys;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = tree.topLevelItem(g);
        EXPECT_TRUE(group->data(0, Qt::UserRole).toString().isEmpty());
        EXPECT_GT(group->childCount(), 0) << group->text(0).toStdString();
        for (int i = 0; i < group->childCount(); ++i) {
            const QString key = group->child(i)->data(0, Qt::UserRole).toString();
            EXPECT_FALSE(key.isEmpty());
            EXPECT_FALSE(keys.contains(key)) << key.toStdString();
            keys.append(key);
        }
    }
    EXPECT_TRUE(keys.contains(QStringLiteral("onClick")));
    EXPECT_TRUE(keys.contains(QStringLiteral("ImgSrc")));
}

// A tool the test provides, counting its objects.
class CountedTool final : public OptionalTool
{
public:
    explicit CountedTool(int *alive) : m_alive(alive) { ++*m_alive; }
    ~CountedTool() override { --*m_alive; }

private:
    int *m_alive;
};

class OptionalToolProbes : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const char16_t *id : kAll)
            OptionalTools().Unregister(QString::fromUtf16(id));
    }
    static constexpr const char16_t *kAll[] = {ProgIdWebBrowser,     ProgIdLinksValidator,
                                               ProgIdFilesConverter, ProgIdActiveChannel,
                                               ProgIdSpider,         ProgIdSiteManager};
};

TEST_F(OptionalToolProbes, WithNoToolEveryProbeIsFalseAndTheViewerStaysEmpty)
{
    std::shared_ptr<OptionalTool> viewer;
    EXPECT_FALSE(IsWebBrowserAvailable(viewer));
    EXPECT_FALSE(IsLinksValidatorAvailable());
    EXPECT_FALSE(IsFilesConverterAvailable());
    EXPECT_FALSE(IsActiveChannelAvailable());
    EXPECT_FALSE(IsSpiderAvailable());
    EXPECT_FALSE(IsSiteManagerAvailable());
    EXPECT_EQ(viewer, nullptr);
}

TEST_F(OptionalToolProbes, AProvidedToolProbesTrueAndIsReleasedAtOnce)
{
    int alive = 0;
    for (const char16_t *id : kAll)
        OptionalTools().Register(QString::fromUtf16(id),
                                 [&alive] { return std::make_unique<CountedTool>(&alive); });
    // A factory that fails counts as a missing tool.
    OptionalTools().Register(QString::fromUtf16(ProgIdSpider), [] { return nullptr; });

    std::shared_ptr<OptionalTool> viewer;
    EXPECT_TRUE(IsWebBrowserAvailable(viewer));
    EXPECT_EQ(viewer, nullptr);
    EXPECT_TRUE(IsLinksValidatorAvailable());
    EXPECT_TRUE(IsFilesConverterAvailable());
    EXPECT_TRUE(IsActiveChannelAvailable());
    EXPECT_FALSE(IsSpiderAvailable());
    EXPECT_TRUE(IsSiteManagerAvailable());
    EXPECT_EQ(alive, 0);
}

TEST(OptionalTool, LanguageCanBeSetByName)
{
    OptionalTool tool;
    ASSERT_TRUE(tool.setProperty("Language", 1));
    EXPECT_EQ(tool.Language(), 1);
    ASSERT_TRUE(tool.setProperty("FontName", QStringLiteral("Arial")));
    EXPECT_EQ(tool.FontName(), u"Arial");
}

} // namespace
} // namespace tav
