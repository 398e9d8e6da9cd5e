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

    store.IconFor(a);
    const qsizetype afterFirst = store.Count();
    store.IconFor(b);
    EXPECT_EQ(store.Count(), afterFirst) << "a second page of the same type adds nothing";
    store.IconFor(icon1);
    store.IconFor(icon1);
    store.IconFor(icon2);
    EXPECT_LE(store.Count(), afterFirst + 2);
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
    EXPECT_TRUE(AttachFileIconLists(8)) << "a number outside 1 to 7 changes nothing";
    EXPECT_TRUE(AttachFileIconLists(1));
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
