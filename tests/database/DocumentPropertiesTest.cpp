/*
 * Drives the page where a user sets the properties of an HTML table, together with the block for
 * page background and colours, and checks the attribute strings built from them. Some tests send
 * keys to the boxes to check what typing leaves in them; others set the widgets directly and call
 * BuildPageTableAttributes, which reads their present state. Attributes come back with a leading
 * blank, ready to be joined to a tag, and are empty when there is nothing to write.
 */
#include "tests/support/PlatformFixture.h"

#include "database/DatabaseDocumentProperties.h"
#include "documents/PagePropertiesBlock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace tav::test {
namespace {

using DocumentPropertiesTest = PlatformFixture;

// Types the characters one key at a time (QTest knows only the keys of an ASCII keyboard).
void Type(QWidget &box, const QString &text)
{
    // Each character travels as the text of an event with an unknown key code. sendEvent delivers
    // at once and does not take ownership, so the events can live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &release);
    }
}

// Goes through codes 160 to 255 one by one, then checks typing behind existing text and over a
// selection.
TEST_F(DocumentPropertiesTest, EntityKeysTakeTheirEntityAndTheOthersAreTypedAsTheyAre)
{
    QLineEdit box;
    InstallEntityKeys(box);
    box.show();
    box.setFocus();
    // the whole Latin-1 range of the code set: the characters that become entities
    const std::vector<int> asEntity = [] {
        std::vector<int> codes;
        // Both ends of a pair are included. The gaps are the characters typed as they are: 233 (é)
        // lies in 224 to 239 and becomes an entity, while 161 (¡) and 223 (ß) lie in no range.
        for (const auto &[from, to] : std::vector<std::pair<int, int>>{{162, 167},
                                                                       {169, 170},
                                                                       {174, 174},
                                                                       {176, 186},
                                                                       {188, 207},
                                                                       {209, 214},
                                                                       {216, 221},
                                                                       {224, 239},
                                                                       {241, 246},
                                                                       {248, 252},
                                                                       {254, 255}})
            for (int c = from; c <= to; ++c)
                codes.push_back(c);
        return codes;
    }();
    for (int code = 160; code <= 255; ++code) {
        box.clear();
        Type(box, QString(QChar(code)));
        const bool entity = std::find(asEntity.begin(), asEntity.end(), code) != asEntity.end();
        if (entity) {
            // Only the form is checked here, an ampersand to a semicolon; the entity's name is
            // checked for é below.
            EXPECT_TRUE(box.text().startsWith(u'&') && box.text().endsWith(u';'))
                << code << " gave " << box.text().toStdString();
        } else {
            EXPECT_EQ(box.text(), QString(QChar(code))) << code;
        }
    }
    box.setText(QStringLiteral("Caf"));
    Type(box, QStringLiteral("é"));
    EXPECT_EQ(box.text(), u"Caf&eacute;");
    box.selectAll();
    // With everything selected, the first character must replace the old text and the second must
    // join it, though neither becomes an entity.
    Type(box, QStringLiteral("ß¡"));
    EXPECT_EQ(box.text(), u"ß¡");
}

TEST_F(DocumentPropertiesTest, BorderAndWidthTakeDigitsOnlyWithTheirCap)
{
    TablePropertiesPage page;
    page.show();
    EXPECT_EQ(page.CBorder->text(), u"0");
    EXPECT_EQ(page.CTableAlign->currentText(), u"center");

    page.CTableWidth->setFocus();
    // The letters are dropped and the digits that remain make 150, which is over the cap of 100.
    QTest::keyClicks(page.CTableWidth, QStringLiteral("1a5b0"));
    EXPECT_EQ(page.CTableWidth->text(), u"100"); // 150 is capped
    QTest::keyClick(page.CTableWidth, Qt::Key_Backspace);
    EXPECT_EQ(page.CTableWidth->text(), u"100"); // Backspace does not delete here
    page.CTableWidth->selectAll();
    QTest::keyClick(page.CTableWidth, Qt::Key_Delete);
    EXPECT_TRUE(page.CTableWidth->text().isEmpty()); // an empty width stays empty
    QTest::keyClicks(page.CTableWidth, QStringLiteral("50"));
    EXPECT_EQ(page.CTableWidth->text(), u"50");

    page.CBorder->setFocus();
    page.CBorder->selectAll();
    QTest::keyClick(page.CBorder, Qt::Key_Delete);
    EXPECT_TRUE(page.CBorder->text().isEmpty()); // an emptied border stays empty...
    QTest::keyClick(page.CBorder, Qt::Key_1);
    EXPECT_EQ(page.CBorder->text(), u"1"); // ...so the next digit is the whole border
    page.CBorder->selectAll();
    // The refused x must not undo the selection: if it did, the 2 would join the 1 and give 12.
    QTest::keyClicks(page.CBorder, QStringLiteral("x2"));
    EXPECT_EQ(page.CBorder->text(), u"2");

    // the arrows obey the same rules
    page.CTableWidth->setText(QStringLiteral("99"));
    // The first step goes from 99 to 100 and the second has to stay there.
    page.UpDown2->Step(1);
    page.UpDown2->Step(1);
    EXPECT_EQ(page.CTableWidth->text(), u"100");
    // The border holds 2 from the typing above, so five steps down would give -3; it stops at 0.
    page.UpDown1->Step(-5);
    EXPECT_EQ(page.CBorder->text(), u"0");
}

// The alignment box and its label are enabled only while there is a caption. Clearing the caption
// disables them but keeps "top", so the choice is still there if a caption is typed again.
TEST_F(DocumentPropertiesTest, TheCaptionAlignmentFollowsTheCaptionAndKeepsItsText)
{
    TablePropertiesPage page;
    EXPECT_FALSE(page.CCaptionAlign->isEnabled());
    EXPECT_FALSE(page.Label9->isEnabled());
    page.CTableCaption->setText(QStringLiteral("Prices"));
    EXPECT_TRUE(page.CCaptionAlign->isEnabled());
    EXPECT_TRUE(page.Label9->isEnabled());
    page.CCaptionAlign->setEditText(QStringLiteral("top"));
    page.CTableCaption->clear();
    EXPECT_FALSE(page.CCaptionAlign->isEnabled());
    EXPECT_FALSE(page.Label9->isEnabled());
    EXPECT_EQ(page.CCaptionAlign->currentText(), u"top");
}

// What the lists offer, walked with the arrow keys as a user does: each choice is a value that
// HTML 3.0 gives the attribute it goes into, each reaches that attribute, none is offered
// twice, the sorted lists are sorted, and rows and columns offer the same.
TEST_F(DocumentPropertiesTest, EveryListChoiceIsAValueOfItsAttributeAndReachesIt)
{
    PagePropertiesBlock block(PagePropertiesBlock::Background::Typed);
    TablePropertiesPage page;
    page.show();
    // A disabled box takes no key presses, so without a caption the walk through CCaptionAlign
    // would find nothing.
    page.CTableCaption->setText(QStringLiteral("Prices")); // the caption's alignment with it
    const QStringList cellAlign = {QStringLiteral("left"), QStringLiteral("center"),
                                   QStringLiteral("right"), QStringLiteral("justify")};
    const QStringList vAlign = {QStringLiteral("top"), QStringLiteral("middle"),
                                QStringLiteral("bottom"), QStringLiteral("baseline")};
    using A = PageTableAttributes;
    // Ties a box to the attribute it feeds. The pointer to member lets one loop read a different
    // string of the built attributes for each box, and name is the text expected in front of the
    // choice.
    struct List
    {
        QComboBox *box;
        QString A::*attribute;
        const char *name;
        QStringList html; // the values HTML 3.0 defines for the attribute
        bool sorted;
    };
    const List lists[] = {
        {page.CTableAlign,
         &A::HTableAlign,
         " align=",
         {QStringLiteral("bleedleft"), QStringLiteral("left"), QStringLiteral("center"),
          QStringLiteral("right"), QStringLiteral("bleedright"), QStringLiteral("justify")},
         false},
        {page.CCaptionAlign,
         &A::HCaptionAlign,
         " align=",
         {QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("left"),
          QStringLiteral("right")},
         false},
        {page.CRowAlign, &A::HRowAlign, " align=", cellAlign, true},
        {page.CRowVAlign, &A::HRowVAlign, " valign=", vAlign, false},
        {page.CRowDp, &A::HRowDp, " dp=", {QStringLiteral("."), QStringLiteral(",")}, false},
        {page.CHeaderAlign, &A::HHeaderAlign, " align=", cellAlign, true},
        {page.CHeaderVAlign, &A::HHeaderVAlign, " valign=", vAlign, false},
        {page.CHeaderDp, &A::HHeaderDp, " dp=", {QStringLiteral("."), QStringLiteral(",")}, false},
    };
    std::map<QComboBox *, QStringList> offered;
    for (const List &l : lists) {
        SCOPED_TRACE(l.box->objectName().toStdString());
        l.box->setFocus();
        // With no entry chosen, the first press of Down lands on the first one, so the walk misses
        // none.
        l.box->setCurrentIndex(-1);
        QStringList seen;
        // The limit only keeps the loop finite; a list normally ends it by repeating its last
        // choice, because Down does nothing at the end.
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(l.box, Qt::Key_Down);
            const QString choice = l.box->currentText();
            if (!seen.isEmpty() && seen.last() == choice)
                break; // the end of the list
            seen << choice;
            EXPECT_TRUE(l.html.contains(choice)) << choice.toStdString();
            // Built anew after each key press, with no background and no watermark. Choosing
            // "left" in CRowAlign must give " align=left" in HRowAlign.
            const A built = BuildPageTableAttributes({}, false, block, page);
            EXPECT_EQ(built.*l.attribute, QLatin1String(l.name) + choice);
        }
        EXPECT_FALSE(seen.isEmpty());
        // Removing duplicates must change nothing, which catches a choice that turns up twice
        // anywhere in the walk.
        QStringList unique = seen;
        unique.removeDuplicates();
        EXPECT_EQ(unique, seen);
        if (l.sorted) {
            QStringList order = seen;
            order.sort();
            EXPECT_EQ(order, seen);
        }
        offered[l.box] = seen;
    }
    // Compared after the loop because both lists of a pair must have been walked first.
    EXPECT_EQ(offered[page.CRowAlign], offered[page.CHeaderAlign]);
    EXPECT_EQ(offered[page.CRowVAlign], offered[page.CHeaderVAlign]);
    EXPECT_EQ(offered[page.CRowDp], offered[page.CHeaderDp]);
}

TEST_F(DocumentPropertiesTest, BuildMakesTheAttributeStrings)
{
    PagePropertiesBlock block(PagePropertiesBlock::Background::Typed);
    TablePropertiesPage page;
    // Reads the widgets anew on each call, so the test can change a box and build again without
    // making a new page.
    auto build = [&] {
        return BuildPageTableAttributes(block.CBackGround->text(), block.CWaterMark->isChecked(),
                                        block, page);
    };
    // A fresh page already aligns the table to the center, while its border of 0 and its empty
    // width write nothing.
    PageTableAttributes a = build();
    EXPECT_EQ(a.HTableAlign, u" align=center");
    EXPECT_TRUE(a.HTableBorder.isEmpty());
    EXPECT_TRUE(a.HTableWidth.isEmpty());
    EXPECT_TRUE(a.HBackground.isEmpty());
    EXPECT_TRUE(a.HCaptionAlign.isEmpty());

    struct Border
    {
        const char *text;
        const char *attribute;
    };
    // Of these four values just 1 gives an attribute; 2 and 10 give an empty string like 0.
    for (const Border &b :
         {Border{"1", " border=1"}, Border{"0", ""}, Border{"2", ""}, Border{"10", ""}}) {
        page.CBorder->setText(QString::fromLatin1(b.text));
        EXPECT_EQ(build().HTableBorder, QLatin1String(b.attribute)) << b.text;
    }

    block.CBackGround->setText(QStringLiteral("img/back.gif"));
    block.CWaterMark->setChecked(true);
    block.SetColourText(PagePropertiesBlock::BackColor, QStringLiteral("navy"));
    block.SetColourText(PagePropertiesBlock::VisitedLinkColor, QStringLiteral("#FF0000"));
    page.CTableWidth->setText(QStringLiteral("50"));
    page.CNoFlow->setChecked(true);
    page.CCaptionAlign->setEditText(QStringLiteral("top")); // also without a caption
    page.CRowVAlign->setEditText(QStringLiteral("top"));
    page.CRowDp->setEditText(QStringLiteral(","));
    page.CHeaderAlign->setEditText(QStringLiteral("right"));
    page.CHeaderNoWrap->setChecked(true);
    a = build();
    EXPECT_EQ(a.HBackground, u" background=\"img/back.gif\"");
    EXPECT_EQ(a.HWatermark, u" bgproperties=fixed");
    EXPECT_EQ(a.HBGColor, u" bgcolor=\"navy\"");
    EXPECT_EQ(a.HVLColor, u" vlink=\"#FF0000\"");
    EXPECT_TRUE(a.HTColor.isEmpty());
    // The box holds the bare number 50 and the percent sign is added in building.
    EXPECT_EQ(a.HTableWidth, u" width=50%");
    EXPECT_EQ(a.HNoFlow, u" noflow");
    EXPECT_EQ(a.HCaptionAlign, u" align=top");
    // Setting one row property must not bring in its neighbours: the vertical alignment and dp
    // were set, the horizontal alignment and nowrap were not.
    EXPECT_TRUE(a.HRowAlign.isEmpty());
    EXPECT_EQ(a.HRowVAlign, u" valign=top");
    EXPECT_EQ(a.HRowDp, u" dp=,");
    EXPECT_TRUE(a.HRowNoWrap.isEmpty());
    EXPECT_EQ(a.HHeaderAlign, u" align=right");
    EXPECT_EQ(a.HHeaderNoWrap, u" nowrap");

    // no background: neither the picture nor the watermark, whatever was built before
    block.CBackGround->clear();
    // Emptying the background unchecks the watermark by itself, so the next build is passed false
    // without the test touching the box.
    EXPECT_FALSE(block.CWaterMark->isChecked());
    a = build();
    EXPECT_TRUE(a.HBackground.isEmpty());
    EXPECT_TRUE(a.HWatermark.isEmpty());
}

} // namespace
} // namespace tav::test
