#include "core/FileIconStore.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>

namespace tav::test {
namespace {

using FileIcons = PlatformFixture;

TEST_F(FileIcons, FilesOfOneTypeShareOnePairAndOwnIconsGetOneEach)
{
    FileIconStore store;
    const QString a = WriteFile(QStringLiteral("a.htm"), "<p>");
    const QString b = WriteFile(QStringLiteral("sub/b.htm"), "<p>");
    const QString icon1 = WriteFile(QStringLiteral("one.ico"), "x");
    const QString icon2 = WriteFile(QStringLiteral("TWO.ICO"), "x");
    EXPECT_EQ(store.KeyOf(a), store.KeyOf(b));
    EXPECT_NE(store.KeyOf(a), a);
    // An extension in capitals counts as its lower-case form.
    EXPECT_EQ(store.KeyOf(icon1), icon1);
    EXPECT_EQ(store.KeyOf(icon2), icon2);

    // one pair per type, one per file that is its own icon, on top of the placeholder
    const struct
    {
        QString file;
        qsizetype count;
        const char *what;
    } listed[] = {
        {a, 2, "the first page adds its type's pair"},
        {b, 2, "a second page of the same type adds nothing"},
        {icon1, 3, "an icon file adds a pair of its own"},
        {icon1, 3, "the same icon file again adds nothing"},
        {icon2, 4, "another icon file adds its own pair"},
    };
    for (const auto &c : listed) {
        EXPECT_FALSE(store.IconFor(c.file).isNull()) << c.what;
        EXPECT_EQ(store.Count(), c.count) << c.what;
        EXPECT_TRUE(store.Contains(store.KeyOf(c.file))) << c.what;
    }
    EXPECT_EQ(store.DocumentImages.keys(), store.BigFiles.keys()) << "both lists keep one key set";
}

TEST_F(FileIcons, ThePlaceholderIsAlwaysFirstAndAResetKeepsOnlyIt)
{
    FileIconStore store;
    EXPECT_TRUE(store.Contains(QStringLiteral("dummy")));
    store.IconFor(WriteFile(QStringLiteral("a.css"), "p{}"));
    store.Reset();
    EXPECT_EQ(store.Count(), 1);
    EXPECT_FALSE(store.Placeholder().isNull());
}

TEST_F(FileIcons, AttachingResetsForTheMainWindowAndFailsOnListsThatCannotServe)
{
    FileIconStore &shared = TheFileIconStore();
    shared.IconFor(WriteFile(QStringLiteral("a.css"), "p{}"));
    ASSERT_EQ(shared.Count(), 2);
    EXPECT_TRUE(AttachFileIconLists(3)) << "a tool's list takes the store as it is";
    EXPECT_EQ(shared.Count(), 2);
    EXPECT_TRUE(AttachFileIconLists(1));
    EXPECT_EQ(shared.Count(), 1) << "the main window starts from the placeholder alone";

    // a store whose lists lost the placeholder, or whose two lists disagree, serves no list
    shared.BigFiles.remove(QStringLiteral("dummy"));
    EXPECT_FALSE(AttachFileIconLists(2));
    EXPECT_TRUE(AttachFileIconLists(8)) << "a number outside 1 to 7 changes nothing";
    EXPECT_FALSE(shared.BigFiles.contains(QStringLiteral("dummy")));
    EXPECT_TRUE(AttachFileIconLists(1)) << "the reset mends it";
    shared.DocumentImages.insert(QStringLiteral("orphan"), QPixmap(16, 16));
    EXPECT_FALSE(AttachFileIconLists(7));
    shared.Reset();
}

TEST_F(FileIcons, AProgramIsKeyedByItsPath)
{
    const QString program = WriteFile(QStringLiteral("bin/tool"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    EXPECT_EQ(FileIconStore().KeyOf(program), program);
}

} // namespace
} // namespace tav::test
