/*
 * Checks the shared helper procedures against expected values: path and text cutting, pixel units,
 * window placing, list styles, caret lines, file times, sorting, folder trees, disk search,
 * opening through the desktop, errors, the colour dialog and the wait cursor. The helpers read
 * process-wide state such as App(), the default QLocale and the TZ variable, so the fixtures reset
 * or restore it around each test. Many tests run a table of small Case records through one loop
 * and attach the input to a failure. File tests build real folders and links below the fixture's
 * home, while desktop and dialog calls end in fakes whose recorded requests are compared
 * afterwards. The sorting tests must set the sort column in App() before they sort, because the
 * comparison callbacks take no column argument.
 */
#include "core/AppState.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/ModHtmlColor.h"
#include "core/ObjectError.h"
#include "core/Twips.h"
#include "platform/CommonDialogs.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimeZone>
#include <QTreeWidget>

#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace tav::test {
namespace {

class SharedProcedures : public PlatformFixture
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the state handled here lives entirely
        // inside the base fixture's lifetime.
        PlatformFixture::SetUp();
        App() = AppState{};
        // A default-constructed QLocale is a copy of the current default. It is kept because
        // several tests call QLocale::setDefault, which acts on the whole process and would
        // otherwise change number and date texts in later tests.
        m_locale = QLocale();
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        App() = AppState{};
        PlatformFixture::TearDown();
    }

    // Makes a folder below the test's home; returns its path.
    QString MakeFolder(const QString &relative) const
    {
        const QString path = HomePath(relative);
        EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return path;
    }
    // Writes a small shell script and adds the three execute bits to the permissions the file
    // already has, so its read and write bits stay as they were. The execute bits are what set it
    // apart from a file made by WriteFile alone in the disk search tests.
    QString MakeProgram(const QString &relative) const
    {
        const QString path = WriteFile(relative, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner |
                                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
        return path;
    }

private:
    QLocale m_locale;
};

QString Nul()
{
    // The result has length one and is not empty. A string literal would not do as simply, since
    // conversions from a char pointer stop at the first NUL.
    return QString(QChar(0));
}

// ---- Texts and paths ------------------------------------------------------------------------

TEST_F(SharedProcedures, PathAndTextHelpersCutWhereTheyShould)
{
    struct Case
    {
        // A plain function pointer lets helpers with the same signature share one table and one
        // loop; the name beside it is there only for the failure message.
        QString (*f)(const QString &);
        const char *name;
        QString in, out;
    };
    const QString nul = Nul();
    // TrimSlashes takes at most one slash or backslash off each end, so "//host//" keeps its inner
    // pair as "/host/". ParentFolderOf cuts at the last slash: "/home/me/" gives "/home/me", while
    // "/page.htm" and "page.htm" both give an empty text, so a parent at the root is not "/".
    // StripTrailingBackslash removes one trailing forward slash, which turns "/" itself into an
    // empty text. TrimAtNul keeps what stands before the first NUL, which is nothing when the NUL
    // comes first.
    const Case cases[] = {
        {TrimSlashes, "TrimSlashes", QStringLiteral("/"), QString()},
        {TrimSlashes, "TrimSlashes", QString(), QString()},
        {TrimSlashes, "TrimSlashes", QStringLiteral("//host//"), QStringLiteral("/host/")},
        {TrimSlashes, "TrimSlashes", QStringLiteral("\\host/"), QStringLiteral("host")},
        {TrimSlashes, "TrimSlashes", QStringLiteral("host"), QStringLiteral("host")},
        {TrimSlashes, "TrimSlashes", QStringLiteral("ftp.site.com/"),
         QStringLiteral("ftp.site.com")},
        {ParentFolderOf, "ParentFolderOf", QString(), QString()},
        {ParentFolderOf, "ParentFolderOf", QStringLiteral("/home/me/page.htm"),
         QStringLiteral("/home/me")},
        {ParentFolderOf, "ParentFolderOf", QStringLiteral("/page.htm"), QString()},
        {ParentFolderOf, "ParentFolderOf", QStringLiteral("/home/me/"), QStringLiteral("/home/me")},
        {ParentFolderOf, "ParentFolderOf", QStringLiteral("page.htm"), QString()},
        {StripTrailingBackslash, "StripTrailingBackslash", QStringLiteral("/"), QString()},
        {StripTrailingBackslash, "StripTrailingBackslash", QStringLiteral("/srv/site/"),
         QStringLiteral("/srv/site")},
        {StripTrailingBackslash, "StripTrailingBackslash", QStringLiteral("/srv/site"),
         QStringLiteral("/srv/site")},
        {StripTrailingBackslash, "StripTrailingBackslash", QStringLiteral("/srv//"),
         QStringLiteral("/srv/")},
        {StripTrailingBackslash, "StripTrailingBackslash", QString(), QString()},
        {TrimAtNul, "TrimAtNul", QStringLiteral("abc") + nul + QStringLiteral("def"),
         QStringLiteral("abc")},
        {TrimAtNul, "TrimAtNul", QStringLiteral("abc"), QStringLiteral("abc")},
        {TrimAtNul, "TrimAtNul", nul + QStringLiteral("x"), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.f(c.in), c.out) << c.name << "(" << c.in.toStdString() << ")";
}

// PopNulSeparated returns the text before the first NUL and shortens its argument past that NUL,
// so repeated calls walk the list. When no NUL is left it returns the whole rest and empties the
// list.
TEST_F(SharedProcedures, PopNulSeparatedTakesOneItemAtATime)
{
    const QString nul = Nul();
    QString list = QStringLiteral("/") + nul + QStringLiteral("/home/me/") + nul + nul;
    EXPECT_EQ(PopNulSeparated(list), QStringLiteral("/"));
    EXPECT_EQ(PopNulSeparated(list), QStringLiteral("/home/me/"));
    EXPECT_EQ(list, nul); // the final NUL: the end of a drive list
    // Popping a lone NUL yields an empty item and consumes the NUL. An empty result alone
    // therefore does not tell a caller whether the list was already used up.
    EXPECT_EQ(PopNulSeparated(list), QString());
    EXPECT_EQ(list, QString());

    QString single = QStringLiteral("last");
    EXPECT_EQ(PopNulSeparated(single), QStringLiteral("last"));
    EXPECT_TRUE(single.isEmpty());
}

TEST_F(SharedProcedures, DriveListStartsAtTheRootHoldsHomeAndEndsWithTwoNuls)
{
    QString list = LogicalDriveList();
    // Fatal on purpose, because the loop below relies on this ending to recognise where the list
    // stops.
    ASSERT_TRUE(list.endsWith(Nul() + Nul()));
    QStringList roots;
    // After the last root is popped, one of the two closing NULs is still there. Stopping at that
    // single NUL keeps an empty text from being added as a root; the isEmpty test ends the loop
    // for a list that has run out altogether.
    while (!list.isEmpty() && list != Nul())
        roots << PopNulSeparated(list);
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.first(), QStringLiteral("/"));
    EXPECT_TRUE(roots.contains(QDir::homePath() + u'/'));
    // removeDuplicates returns how many entries it removed, so zero means that no root was listed
    // twice.
    EXPECT_EQ(roots.removeDuplicates(), 0);
    for (const QString &root : roots) {
        EXPECT_TRUE(root.endsWith(u'/')) << root.toStdString();
        EXPECT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
    }
}

// ---- Twips ----------------------------------------------------------------------------------

TEST_F(SharedProcedures, PixelsToTwipsDoesNotOverflowPastTwoThousandPixels)
{
    struct Case
    {
        qint32 x, y, tx, ty;
    };
    // One pixel is 15 twips. 2184 pixels make 32760, which still fits in a signed 16-bit number,
    // and 2185 make 32775, which does not, so the cases stand on both sides of that limit.
    // Negative values scale the same way: -3 becomes -45.
    for (const Case c : {Case{0, 0, 0, 0}, Case{1, 2, 15, 30}, Case{2184, 2184, 32760, 32760},
                         Case{2185, 2186, 32775, 32790}, Case{10000, 40000, 150000, 600000},
                         Case{-3, 5, -45, 75}}) {
        qint32 x = c.x;
        qint32 y = c.y;
        // Both arguments are converted in place, hence the copies of the case's values.
        PixelsToTwips(x, y);
        EXPECT_EQ(x, c.tx) << c.x;
        EXPECT_EQ(y, c.ty) << c.y;
        EXPECT_EQ(TwipsToPixels(c.tx), c.x);
    }
    // The way back rounds to the nearest pixel instead of cutting off: 7/15 is below a half and
    // gives 0, 8/15 is above it and gives 1, and -8 rounds away from zero to -1.
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(-8), -1);
}

// ---- Windows --------------------------------------------------------------------------------

TEST_F(SharedProcedures, CenterFormOverFormCentresAndPullsBackOnlyAtTheRightAndBottom)
{
    QWidget reference;
    QWidget placed;
    const QRect s = reference.screen()->geometry();
    struct Case
    {
        QRect reference;
        QSize placed;
        QPoint expected;
        const char *what;
    };
    // Taken as start plus width because QRect::right() is one less than that for historical
    // reasons; the same goes for the bottom edge.
    const int right = s.x() + s.width();
    const int bottom = s.y() + s.height();
    // The centred position is the reference's corner plus half the difference in size: 100 + (400
    // - 200) / 2 = 200 across and 50 + (300 - 100) / 2 = 150 down. A window that would pass the
    // right or bottom edge is then moved back flush with it. In the second case centring gives a
    // left of -150, the right edge would lie 150 beyond the screen, and the pull back makes it
    // -300. Nothing pushes a window right or down, so the last case keeps -500 + 50 = -450.
    const Case cases[] = {
        {QRect(s.x() + 100, s.y() + 50, 400, 300), QSize(200, 100),
         QPoint(s.x() + 200, s.y() + 150), "centred"},
        {QRect(s.x(), s.y(), s.width(), 200), QSize(s.width() + 300, 100),
         QPoint(right - (s.width() + 300), s.y() + 50), "wider than the screen: negative left"},
        {QRect(right - 100, s.y(), 300, 200), QSize(200, 100), QPoint(right - 200, s.y() + 50),
         "near the right edge: flush right"},
        {QRect(s.x(), bottom - 50, 200, 300), QSize(100, 200), QPoint(s.x() + 50, bottom - 200),
         "near the bottom: flush bottom"},
        {QRect(s.x() - 500, s.y() - 400, 200, 200), QSize(100, 100),
         QPoint(s.x() - 450, s.y() - 350), "off the top left: kept negative"},
    };
    for (const Case &c : cases) {
        reference.setGeometry(c.reference);
        // Starts the window at a spot that is not an expected result, so a call that moves nothing
        // fails; the size has to survive the move.
        placed.setGeometry(QRect(QPoint(7, 9), c.placed));
        CenterFormOverForm(reference, placed);
        EXPECT_EQ(placed.frameGeometry().topLeft(), c.expected) << c.what;
        EXPECT_EQ(placed.size(), c.placed) << c.what;
    }
}

// ---- List styles ----------------------------------------------------------------------------

TEST_F(SharedProcedures, ListViewExStyleTurnsOnEachFeatureAndIgnoresUnknownValues)
{
    QTreeWidget list;
    list.setColumnCount(2);
    // As a list without any style: the tree view's own defaults select rows, move columns.
    list.setSelectionBehavior(QAbstractItemView::SelectItems);
    list.header()->setSectionsMovable(false);
    new QTreeWidgetItem(&list, QStringList{QStringLiteral("a"), QStringLiteral("1")});

    // The style is kept unchanged by values that match no single known feature, and nothing of the
    // list itself may change either, which the three checks after the loop confirm.
    for (const int unknown : {0, 2, 33, 4096, -1}) {
        SetListViewExStyle(list, unknown);
        EXPECT_EQ(ListViewExStyle(list), 0) << unknown;
    }
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_FALSE(list.header()->sectionsMovable());
    EXPECT_FALSE(list.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());

    // Each call adds one feature and leaves the earlier ones on. The style read back at the end is
    // therefore the combination of all four flags, not the last one set.
    SetListViewExStyle(list, lvs::FullRowSelect);
    SetListViewExStyle(list, lvs::HeaderDragDrop);
    SetListViewExStyle(list, lvs::CheckBoxes);
    SetListViewExStyle(list, lvs::TrackSelect);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list.allColumnsShowFocus());
    EXPECT_TRUE(list.header()->sectionsMovable());
    EXPECT_TRUE(list.hasMouseTracking());
    EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Unchecked);
    auto *later = new QTreeWidgetItem(&list, QStringList{QStringLiteral("b")});
    EXPECT_EQ(later->checkState(0), Qt::Unchecked); // rows added afterwards get a box too

    // An unknown value after known ones still changes nothing.
    SetListViewExStyle(list, 3);
    EXPECT_EQ(ListViewExStyle(list),
              lvs::FullRowSelect | lvs::HeaderDragDrop | lvs::CheckBoxes | lvs::TrackSelect);
}

TEST_F(SharedProcedures, OneClickActivationActivatesOnceAndHotItemsGetTheirDelegate)
{
    QTreeWidget list;
    auto *item = new QTreeWidgetItem(&list, QStringList{QStringLiteral("row")});
    list.resize(200, 120);
    list.show();
    // The click further down needs a window that is laid out and on screen; before that the row's
    // rectangle is not reliable.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    SetListViewExStyle(list, lvs::OneClickActivate);
    // Setting the style again must not add a second connection, or one click would emit activated
    // twice and the spy below would count 2.
    SetListViewExStyle(list, lvs::OneClickActivate); // twice still activates once per click
    QSignalSpy activated(&list, &QAbstractItemView::activated);
    // visualItemRect gives viewport coordinates, which is why the click goes to the viewport and
    // not to the list widget.
    const QPoint centre = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(activated.count(), 1);

    // The delegate is remembered so the check can show that the hot underline installs one of its
    // own. Mouse tracking has to be on as well, since otherwise move events arrive only while a
    // button is pressed.
    QAbstractItemDelegate *before = list.itemDelegate();
    SetListViewExStyle(list, lvs::UnderlineHot);
    EXPECT_NE(list.itemDelegate(), before);
    EXPECT_TRUE(list.hasMouseTracking());
    EXPECT_EQ(ListViewExStyle(list), lvs::OneClickActivate | lvs::UnderlineHot);
}

// ---- Text boxes -----------------------------------------------------------------------------

TEST_F(SharedProcedures, CaretLineNumberIsTheLineOfTheSelectionStart)
{
    QPlainTextEdit plain;
    plain.setPlainText(QStringLiteral("one\ntwo\nthree"));
    QTextEdit rich;
    rich.setPlainText(plain.toPlainText());

    // The first setPosition moves anchor and caret together, and the second moves only the caret,
    // so an anchor behind the position makes a backward selection.
    auto place = [](auto &box, int anchor, int position) {
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    };
    struct Case
    {
        int anchor, position, line;
    };
    for (const Case c : {Case{0, 0, 1}, Case{9, 9, 3}, Case{13, 13, 3}, Case{12, 5, 2},
                         Case{5, 12, 2}, Case{3, 3, 1}, Case{4, 4, 2}}) {
        place(plain, c.anchor, c.position);
        place(rich, c.anchor, c.position);
        EXPECT_EQ(CaretLineNumber(&plain), c.line) << c.anchor << "-" << c.position;
        EXPECT_EQ(CaretLineNumber(&rich), c.line) << c.anchor << "-" << c.position;
    }
    // The casts say which kind of box is meant, as a bare nullptr has no type to choose by. Lines
    // count from 1, so 0 is free to mean that there is no box.
    EXPECT_EQ(CaretLineNumber(static_cast<QPlainTextEdit *>(nullptr)), 0);
    EXPECT_EQ(CaretLineNumber(static_cast<QTextEdit *>(nullptr)), 0);
}

// ---- File times -----------------------------------------------------------------------------

class SharedFileTimes : public SharedProcedures
{
protected:
    // Fixes the local time zone to UTC, so that local times shown in the texts equal the UTC times
    // the tests start from on any machine. tzset makes the C library take up the changed variable.
    void SetUp() override
    {
        SharedProcedures::SetUp();
        m_tz = qgetenv("TZ");
        // qgetenv returns an empty array both for an unset and for an empty variable. The flag
        // keeps the two apart, so that TearDown can remove TZ instead of leaving it set to
        // nothing.
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "UTC");
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            qputenv("TZ", m_tz);
        else
            qunsetenv("TZ");
        tzset();
        SharedProcedures::TearDown();
    }

private:
    QByteArray m_tz;
    bool m_hadTz = false;
};

TEST_F(SharedFileTimes, FrenchShowsTwentyFourHoursAndEnglishTwelveWithATrailingBlank)
{
    // The 59 seconds show that the time is cut to the minute and not rounded: the text says 15:04,
    // not 15:05.
    const QDateTime afternoon(QDate(2024, 3, 9), QTime(15, 4, 59), QTimeZone::utc());
    const QDateTime midnight(QDate(2024, 12, 25), QTime(0, 7), QTimeZone::utc());
    const QDateTime noon(QDate(2024, 12, 25), QTime(12, 30), QTimeZone::utc());

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // gLangue selects the clock style, 1 for the French 24 hours and 2 for the English 12, while
    // the date part follows the default locale. Both have to be switched together.
    App().gLangue = 1;
    const QString frDate = QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    EXPECT_EQ(frDate, QStringLiteral("09/03/2024"));
    EXPECT_EQ(FormatFileTime(afternoon), frDate + QStringLiteral(" 15:04"));
    EXPECT_EQ(FormatFileTime(midnight).right(6), QStringLiteral(" 00:07"));
    // A time given as second argument takes the place of the time in the date value; the day still
    // comes from the first.
    EXPECT_EQ(FormatFileTime(afternoon, QTime(8, 5)), frDate + QStringLiteral(" 08:05"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    App().gLangue = 2;
    // The English date is taken from QLocale and not written out, because the short format comes
    // from Qt's locale data. Only the time part is fixed here.
    const QString enDate = QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    EXPECT_EQ(FormatFileTime(afternoon), enDate + QStringLiteral(" 03:04 PM "));
    // On the 12-hour clock the hour 0 is written 12 AM, so 00:07 becomes 12:07 AM, and 12:30 stays
    // 12:30 with PM. The blank after the marker belongs to the text.
    EXPECT_TRUE(FormatFileTime(midnight).endsWith(QStringLiteral(" 12:07 AM ")));
    EXPECT_TRUE(FormatFileTime(noon).endsWith(QStringLiteral(" 12:30 PM ")));
    EXPECT_EQ(FormatFileTime(afternoon, QTime(8, 5)), enDate + QStringLiteral(" 08:05 AM "));

    // An invalid date and time gives an empty text and not a placeholder date.
    EXPECT_EQ(FormatFileTime(QDateTime()), QString());
}

// ---- Sorting --------------------------------------------------------------------------------

QStringList Column(const QTreeWidget &tree, int column)
{
    // Reads the cells in the order in which the rows now stand, so joining them gives a compact
    // picture of a sort result.
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(column);
    return texts;
}

void Fill(QTreeWidget &tree, const QList<QStringList> &rows)
{
    // clear deletes the old items, so item pointers taken before a refill must not be used after
    // it. Rows with fewer than four texts leave their remaining cells empty.
    tree.clear();
    tree.setColumnCount(4);
    for (const QStringList &row : rows)
        new QTreeWidgetItem(&tree, row);
}

TEST_F(SharedProcedures, NumberSortOrdersBothWaysAndKeepsUnreadableCellsTogether)
{
    // The English locale makes the comma in "1,234" a group separator, so that cell reads as 1234.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTreeWidget tree;
    const QList<QStringList> rows{
        {QStringLiteral("a"), {}, {}, QStringLiteral("10")},
        {QStringLiteral("b"), {}, {}, QString()}, // an empty file's size
        {QStringLiteral("c"), {}, {}, QStringLiteral("2")},
        {QStringLiteral("d"), {}, {}, QStringLiteral("1,234")},
        {QStringLiteral("e"), {}, {}, QStringLiteral("n/a")},
        {QStringLiteral("f"), {}, {}, QStringLiteral("5000000000")}, // past 2 GiB
        {QStringLiteral("g"), {}, {}, QStringLiteral("2")},
    };
    App().sorting.gSortColumn = 3;

    Fill(tree, rows);
    // -1 sorts upwards and 0 downwards. The empty cell b and the text "n/a" in e both count as 0
    // and so come first here: b, e, then c and g with 2, a with 10, d with 1234 and f.
    App().sorting.gSortOrder = -1;
    tree.header()->setSectionsClickable(true);
    SortTopLevelItems(tree, CompareItemsByNumber);
    EXPECT_EQ(Column(tree, 0).join(QString()), QStringLiteral("becgadf"));
    EXPECT_TRUE(tree.header()->sectionsClickable()) << "the header still takes clicks";

    Fill(tree, rows);
    App().sorting.gSortOrder = 0;
    SortTopLevelItems(tree, CompareItemsByNumber);
    // The order is not simply the first result reversed: the equal pairs c, g and b, e keep their
    // filled order in both directions, so the sort has to be stable.
    EXPECT_EQ(Column(tree, 0).join(QString()), QStringLiteral("fdacgbe"));

    // The callback itself: before, equal, after.
    Fill(tree, rows);
    // The refill has put the rows back in their original order, so these indexes mean a, b, c and
    // e again.
    auto *ten = tree.topLevelItem(0);
    auto *empty = tree.topLevelItem(1);
    auto *two = tree.topLevelItem(2);
    auto *unreadable = tree.topLevelItem(4);
    App().sorting.gSortOrder = -1;
    EXPECT_EQ(CompareItemsByNumber(two, ten), -1);
    EXPECT_EQ(CompareItemsByNumber(ten, two), 1);
    EXPECT_EQ(CompareItemsByNumber(empty, unreadable), 0);
    // A missing item compares as equal instead of being read.
    EXPECT_EQ(CompareItemsByNumber(nullptr, empty), 0);
    // The direction is applied inside the callback, so the same pair, 2 and 10, changes from -1 to
    // 1, while equal cells stay 0.
    App().sorting.gSortOrder = 0;
    EXPECT_EQ(CompareItemsByNumber(two, ten), 1);
    EXPECT_EQ(CompareItemsByNumber(empty, unreadable), 0);
    App().sorting.gSortColumn = 9; // no such column: every cell is unreadable
    EXPECT_EQ(ListItemNumber(ten), 0);
    EXPECT_EQ(CompareItemsByNumber(two, ten), 0);
}

TEST_F(SharedFileTimes, DateSortReadsTheExplorersOwnTextsInBothLanguages)
{
    const QDateTime older(QDate(1999, 12, 31), QTime(23, 0), Qt::LocalTime);
    const QDateTime newer(QDate(2024, 3, 9), QTime(15, 4), Qt::LocalTime);
    const QDateTime sameDayEarlier(QDate(2024, 3, 9), QTime(9, 30), Qt::LocalTime);

    for (const int langue : {1, 2}) {
        // Clears the sort settings left by the previous language; gLangue must be set after this
        // and before any text is formatted.
        App() = AppState{};
        App().gLangue = langue;
        QLocale::setDefault(langue == 1 ? QLocale(QLocale::French, QLocale::France)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
        QTreeWidget tree;
        // The cells are made by FormatFileTime itself, so the sort has to read back both the
        // 24-hour and the 12-hour form. An ISO text is accepted too, and "yesterday" is
        // unreadable. Two rows share a day, so only the time of day can order them.
        Fill(tree, {{QStringLiteral("new"), {}, FormatFileTime(newer.toUTC())},
                    {QStringLiteral("bad"), {}, QStringLiteral("yesterday")},
                    {QStringLiteral("old"), {}, FormatFileTime(older.toUTC())},
                    {QStringLiteral("iso"), {}, QStringLiteral("2010-06-01T12:00:00")},
                    {QStringLiteral("early"), {}, FormatFileTime(sameDayEarlier.toUTC())}});
        App().sorting.gSortColumn = 2;
        App().sorting.gSortOrder = -1;
        SortTopLevelItems(tree, CompareItemsByDate);
        EXPECT_EQ(Column(tree, 0).join(u' '), QStringLiteral("bad old iso early new")) << langue;
        App().sorting.gSortOrder = 0;
        SortTopLevelItems(tree, CompareItemsByDate);
        EXPECT_EQ(Column(tree, 0).join(u' '), QStringLiteral("new early iso old bad")) << langue;

        // Days since 30 December 1899, the time of day as the fraction.
        const QTreeWidgetItem *newest = tree.topLevelItem(0);
        // 9 March 2024 is day 45360 of that count, and 15:04 is 904 of the 1440 minutes in a day.
        // After the downward sort this row is first and the unreadable one last, with 0 as its
        // value.
        EXPECT_DOUBLE_EQ(ListItemDate(newest), 45360 + (15 * 60 + 4) / 1440.0) << langue;
        EXPECT_EQ(ListItemDate(tree.topLevelItem(4)), 0) << langue;
    }
}

TEST_F(SharedProcedures, SortingKeepsTheSelectionAndAppendsLaterRows)
{
    QTreeWidget tree;
    Fill(tree, {{QStringLiteral("a"), QStringLiteral("3")},
                {QStringLiteral("b"), QStringLiteral("1")},
                {QStringLiteral("c"), QStringLiteral("2")}});
    // Qt's own sorting is switched on beforehand to show that it does not interfere: left active,
    // it would place new rows by its own rule.
    tree.setSortingEnabled(true);
    // b is the middle one of three names, so index 1 is b whether Qt has just sorted the first
    // column up or down.
    QTreeWidgetItem *b = tree.topLevelItem(1);
    tree.setCurrentItem(b);
    App().sorting.gSortColumn = 1;
    // gSortOrder is left as AppState sets it, which the result b, c, a (1, 2, 3) shows to be
    // upwards. Selection and current row follow the item and not its row number.
    SortTopLevelItems(tree, CompareItemsByNumber);
    EXPECT_EQ(Column(tree, 0).join(QString()), QStringLiteral("bca"));
    EXPECT_EQ(tree.currentItem(), b);
    EXPECT_TRUE(b->isSelected());
    // The new row has the smallest number, yet it stays at the end: a sort is a single act, and
    // later rows wait for the next one.
    new QTreeWidgetItem(&tree, QStringList{QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(Column(tree, 0).join(QString()), QStringLiteral("bca0"));
}

// ---- Folder trees ---------------------------------------------------------------------------

// True when every node's subtree follows it directly in the list: the depth-first order.
bool SubtreesFollowTheirNodes(const QList<QTreeWidgetItem *> &nodes)
{
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        qsizetype j = i + 1;
        // Climbs from n through its parents and reports whether node i is among them, so deeper
        // descendants count and not only direct children.
        auto inside = [&](const QTreeWidgetItem *n) {
            for (const QTreeWidgetItem *p = n->parent(); p; p = p->parent()) {
                if (p == nodes[i])
                    return true;
            }
            return false;
        };
        // Moves j past the unbroken run of descendants right after node i. Any descendant found
        // beyond j breaks the order: in root, a, b, child of a, the run after a is empty because b
        // comes next, and the child found later makes the result false.
        while (j < nodes.size() && inside(nodes[j]))
            ++j;
        for (qsizetype k = j; k < nodes.size(); ++k) {
            if (inside(nodes[k]))
                return false;
        }
    }
    return true;
}

// Looks only at direct children and compares the first column. It returns nullptr when no child
// matches, so a caller that goes on to use the node relies on the name being there.
QTreeWidgetItem *Child(const QTreeWidgetItem *node, const QString &text)
{
    for (int i = 0; i < node->childCount(); ++i) {
        if (node->child(i)->text(0) == text)
            return node->child(i);
    }
    return nullptr;
}

TEST_F(SharedProcedures, FullPathJoinsTheTextsAndKnowsTheRoot)
{
    QTreeWidget tree;
    // A root shown as "/" and one with an empty text must both give "/usr/bin": the first must not
    // double the slash, and the second must still get one.
    for (const QString &rootText : {QStringLiteral("/"), QString()}) {
        auto *root = new QTreeWidgetItem(&tree, QStringList{rootText});
        auto *usr = new QTreeWidgetItem(root, QStringList{QStringLiteral("usr")});
        auto *bin = new QTreeWidgetItem(usr, QStringList{QStringLiteral("bin")});
        EXPECT_EQ(NodeFullPath(bin), QStringLiteral("/usr/bin"));
    }
    auto *site = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("/srv/site")});
    EXPECT_EQ(NodeFullPath(new QTreeWidgetItem(site, QStringList{QStringLiteral("img")})),
              QStringLiteral("/srv/site/img"));
    EXPECT_EQ(NodeFullPath(nullptr), QString());
}

TEST_F(SharedProcedures, SubfolderTreeIsKeyedSortedAndSurvivesLinkLoops)
{
    const QString top = MakeFolder(QStringLiteral("site"));
    // y is made before x and b before A, so the order expected below comes from sorting and not
    // from the order of creation.
    for (const char *folder : {"site/b", "site/A", "site/c/y", "site/c/x/deep", "site/.hidden"})
        MakeFolder(QString::fromLatin1(folder));
    WriteFile(QStringLiteral("site/c/page.htm"), "<html>"); // files are not nodes
    // The first argument of QFile::link is the target. This link leads from inside the tree back
    // to its top, and the one to "/" leads to a folder that contains the top; following either
    // would go round without end.
    ASSERT_TRUE(QFile::link(top, top + QStringLiteral("/c/x/loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), top + QStringLiteral("/toRoot")));
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/b"), top + QStringLiteral("/toB")));

    QTreeWidget tree;
    auto *root = new QTreeWidgetItem(&tree, QStringList{top});
    AddSubfolderNodes(tree, root, QIcon(), QIcon());

    QStringList names;
    for (int i = 0; i < root->childCount(); ++i)
        names << root->child(i)->text(0);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral(".hidden"), QStringLiteral("A"), QStringLiteral("b"),
                           QStringLiteral("c"), QStringLiteral("toB"), QStringLiteral("toRoot")}));
    QTreeWidgetItem *c = Child(root, QStringLiteral("c"));
    ASSERT_NE(c, nullptr);
    // The key is the folder's full path with "Dir" put directly behind it, without a separator.
    EXPECT_EQ(c->data(0, NodeKeyRole).toString(), top + QStringLiteral("/cDir"));
    ASSERT_EQ(c->childCount(), 2);
    QTreeWidgetItem *x = c->child(0);
    EXPECT_EQ(x->text(0), QStringLiteral("x"));
    EXPECT_EQ(x->data(0, NodeKeyRole).toString(), top + QStringLiteral("/c/xDir"));
    EXPECT_EQ(NodeFullPath(Child(x, QStringLiteral("deep"))), top + QStringLiteral("/c/x/deep"));

    // Links back up the tree are shown but not entered; a link elsewhere is.
    QTreeWidgetItem *loop = Child(x, QStringLiteral("loop"));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->childCount(), 0);
    EXPECT_EQ(Child(root, QStringLiteral("toRoot"))->childCount(), 0);
    EXPECT_EQ(Child(root, QStringLiteral("toB"))->childCount(), 0); // b is empty

    const QList<QTreeWidgetItem *> order = NodesInCollectionOrder(tree);
    // The root, its 6 children, x and y below c, and deep and loop below x make 11. The unentered
    // links count as nodes of their own, and page.htm does not.
    EXPECT_EQ(order.size(), 11);
    EXPECT_EQ(order.first(), root);
    EXPECT_TRUE(SubtreesFollowTheirNodes(order));
}

TEST_F(SharedProcedures, AThousandSubfoldersAreAllWalked)
{
    const QString top = MakeFolder(QStringLiteral("wide"));
    // The numbers are padded to four digits so that sorting by text gives the numeric order;
    // without it f10 would come before f2.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(QDir(top).mkdir(QStringLiteral("f%1").arg(i, 4, 10, QChar(u'0'))));
    MakeFolder(QStringLiteral("wide/f0999/inner"));
    QTreeWidget tree;
    auto *root = new QTreeWidgetItem(&tree, QStringList{top});
    AddSubfolderNodes(tree, root, QIcon(), QIcon());
    ASSERT_EQ(root->childCount(), 1000);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("f0000"));
    EXPECT_EQ(root->child(999)->text(0), QStringLiteral("f0999"));
    EXPECT_EQ(root->child(999)->childCount(), 1);
    // 1000 folders, the root and the one inner folder make 1002.
    EXPECT_EQ(NodesInCollectionOrder(tree).size(), 1002);
}

TEST_F(SharedProcedures, AnUnreadableFolderHasNoChildrenAndTheWalkGoesOn)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from reading";
    const QString top = MakeFolder(QStringLiteral("mixed"));
    MakeFolder(QStringLiteral("mixed/locked/inner"));
    MakeFolder(QStringLiteral("mixed/open/inner"));
    const QString locked = top + QStringLiteral("/locked");
    // An empty permission set takes away reading and entering for the owner too, so the walk
    // cannot list the folder.
    QFile::setPermissions(locked, {});
    QTreeWidget tree;
    auto *root = new QTreeWidgetItem(&tree, QStringList{top});
    AddSubfolderNodes(tree, root, QIcon(), QIcon());
    // Given back before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave a folder behind that cannot be emptied.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(Child(root, QStringLiteral("locked"))->childCount(), 0);
    EXPECT_EQ(Child(root, QStringLiteral("open"))->childCount(), 1);
}

// ---- Disk search ----------------------------------------------------------------------------

TEST_F(SharedProcedures, DiskSearchFindsTheProgramInTheGivenRootsOnly)
{
    const QString disk = MakeFolder(QStringLiteral("disk"));
    MakeFolder(QStringLiteral("disk/empty/more"));
    WriteFile(QStringLiteral("disk/docs/browser"), "not a program"); // not executable
    const QString program = MakeProgram(QStringLiteral("disk/apps/web/browser"));
    // A link back to the top of the searched tree, so the search has to end even when the wanted
    // name is nowhere to be found.
    ASSERT_TRUE(QFile::link(disk, disk + QStringLiteral("/apps/loop")));

    DiskSearchOptions options;
    options.roots = {disk + u'/'};
    // Leaves PATH out, so a program called browser on the machine running the test cannot answer
    // in place of the one made here.
    options.searchPath = false;
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("browser"), options), program);
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("nothing"), options), QString());
    // Only a plain file name is matched: a relative path finds nothing, although apps/web/browser
    // exists. An empty name finds nothing either.
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("web/browser"), options), QString());
    EXPECT_EQ(FindExecutableOnDisks(QString(), options), QString());

    options.depthLimit = 1; // web is two levels below the root
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("browser"), options), QString());

    // The root's own folder comes first; later roots only when earlier ones hold nothing.
    const QString other = MakeFolder(QStringLiteral("other"));
    const QString inRoot = MakeProgram(QStringLiteral("other/browser"));
    options.depthLimit = 12;
    // Both roots now hold a browser, so the result shows that the order of the list decides.
    options.roots = {other, disk};
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("browser"), options), inRoot);
    options.roots = {MakeFolder(QStringLiteral("nothing here")), disk};
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("browser"), options), program);
    // Searches that found something and searches that did not must all have taken back any wait
    // cursor they set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SharedProcedures, DiskSearchLooksInThePathFirst)
{
    DiskSearchOptions options;
    options.roots = {MakeFolder(QStringLiteral("empty"))};
    // sh can be expected in PATH on any Unix system, while the given root is empty. A hit
    // therefore comes from PATH, and the same search with searchPath off finds nothing.
    const QString sh = FindExecutableOnDisks(QStringLiteral("sh"), options);
    EXPECT_TRUE(sh.endsWith(QStringLiteral("/sh"))) << sh.toStdString();
    EXPECT_TRUE(QFileInfo(sh).isExecutable());
    options.searchPath = false;
    EXPECT_EQ(FindExecutableOnDisks(QStringLiteral("sh"), options), QString());
}

// ---- The desktop ----------------------------------------------------------------------------

TEST_F(SharedProcedures, ShellOpenHandsPagesAndAddressesToTheDesktopButNoPrograms)
{
    const QString page = WriteFile(QStringLiteral("site/page.html"), "<html></html>");
    struct Case
    {
        QString operation, target, folder;
        QString opened; // empty: nothing opened
    };
    const Case cases[] = {
        {QStringLiteral("open"), QStringLiteral("http://example.com/a.html"), QStringLiteral("/"),
         QStringLiteral("http://example.com/a.html")},
        {QStringLiteral("open"), QStringLiteral("www.example.com"), QStringLiteral("/"),
         QStringLiteral("http://www.example.com")},
        {QStringLiteral("open"),
         QStringLiteral("mailto:me@example.com"),
         {},
         QStringLiteral("mailto:me@example.com")},
        {QStringLiteral("open"), page, QStringLiteral("/"), QUrl::fromLocalFile(page).toString()},
        {QString(), QStringLiteral("page.html"), HomePath(QStringLiteral("site")),
         QUrl::fromLocalFile(page).toString()},
        {QStringLiteral("open"), QStringLiteral("javascript:alert(1)"), {}, {}},
        {QStringLiteral("open"), QStringLiteral("smb://host/share"), {}, {}},
        {QStringLiteral("print"), page, {}, {}},
        {QStringLiteral("open"), QStringLiteral("  "), {}, {}},
    };
    for (const Case &c : cases) {
        shell->opened.clear();
        ShellOpen(c.operation, c.target, c.folder);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(shell->opened.isEmpty()) << c.target.toStdString();
        } else {
            // Fatal, because the next line reads the first entry and there has to be one.
            ASSERT_EQ(shell->opened.size(), 1) << c.target.toStdString();
            EXPECT_EQ(shell->opened[0].toString(), c.opened);
        }
        // started is not cleared between the cases, so the check covers every case run so far.
        EXPECT_TRUE(shell->started.isEmpty());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A failure of the desktop is not reported.
    shell->succeed = false;
    shell->opened.clear();
    ShellOpen(QStringLiteral("open"), page, {});
    EXPECT_EQ(shell->opened.size(), 1);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(SharedProcedures, ShellOpenNeverStartsAProgramFile)
{
    // Telling a script from a page depends on the MIME database, so without that type there is
    // nothing to test.
    if (!QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-shellscript")).isValid())
        GTEST_SKIP() << "no MIME database";
    const QString script = MakeProgram(QStringLiteral("run.sh"));
    ShellOpen(QStringLiteral("open"), script, {});
    // The same file in URL form must be refused as well, not only its plain path.
    ShellOpen(QStringLiteral("open"), QUrl::fromLocalFile(script).toString(), {});
    EXPECT_TRUE(shell->opened.isEmpty());
}

// ---- Errors, colours, the pointer -----------------------------------------------------------

TEST_F(SharedProcedures, RaiseObjectErrorThrowsTheBasePlusTheNumber)
{
    const QString text = QStringLiteral("Project:Name Property Let");
    try {
        RaiseObjectError(9999, text);
        // Reached only when the call returns normally, which would break the code of callers that
        // rely on it to leave.
        FAIL() << "returned";
    } catch (const ObjectError &error) {
        // The base -2147221504 is 0x80040000, Visual Basic's vbObjectError; with 9999 added the
        // number is -2147211505. The one text serves as source, description and what().
        EXPECT_EQ(error.Number(), -2147221504 + 9999);
        EXPECT_EQ(error.Source(), text);
        EXPECT_EQ(error.Description(), text);
        EXPECT_STREQ(error.what(), "Project:Name Property Let");
    }
    // The number 0 and an empty text still throw, and the error can be caught as a std::exception
    // by a general handler.
    EXPECT_THROW(RaiseObjectError(0, QString()), std::exception);
}

TEST_F(SharedProcedures, ColorDialogReturnsTheChoiceOrMinusOne)
{
    CommonDialog dialog;
    dialog.Flags = 0x40;
    dialog.Color = 0x00112233;
    dialogs->queueColor(0x004080FF);
    EXPECT_EQ(ShowColorDialog(dialog), 0x004080FF);
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].kind, FakeCommonDialogs::Kind::Color);
    // The caller's own Flags are not passed on: the request carries exactly CCRGBInit, which makes
    // the dialog start from Color.
    EXPECT_EQ(dialogs->requests[0].dialog.Flags, cdl::CCRGBInit);
    EXPECT_EQ(dialogs->requests[0].dialog.Color, 0x00112233); // opens on the given colour

    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    // -1 cannot be mistaken for a choice, because a colour made of three bytes is never negative.
    EXPECT_EQ(ShowColorDialog(dialog), -1);
}

// Qt keeps override cursors on a stack, so each guard must take back exactly the one it added.
// When the inner guard ends, the outer one's wait cursor has to be showing still, and only the end
// of the outer guard leaves no override.
TEST_F(SharedProcedures, HourglassGuardsNest)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        HourglassPointer outer;
        {
            HourglassPointer inner;
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tav::test
