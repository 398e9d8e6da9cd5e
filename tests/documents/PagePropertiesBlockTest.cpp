/*
 * Builds the page properties block on its own and drives it as a user would, with keys, list
 * choices, button clicks and the colour dialog, which the fixture replaces with queued answers. A
 * colour lives in two places, the text of its box and the sample label beside it, and the tests
 * check that both change together while the neighbouring boxes stay as they were. The rest covers
 * the background picture box, which controls the watermark check box and can be typed in only in
 * one form of the block.
 */
#include "tests/support/PlatformFixture.h"

#include "documents/PagePropertiesBlock.h"
#include "platform/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tav::test {
namespace {

using PagePropertiesBlockTest = PlatformFixture;
using Block = PagePropertiesBlock;

// The sample shows its colour as the label's text colour, so it is read from the palette and not
// from a style sheet.
QColor SampleColor(const Block &block, Block::Colour colour)
{
    return block.Sample(colour).palette().color(QPalette::WindowText);
}

TEST_F(PagePropertiesBlockTest, ColourBoxesOfferTheNamesSortedAndStartEmpty)
{
    Block block(Block::Background::SelectOnly);
    for (int i = 0; i < 5; ++i) {
        const QComboBox &box = block.ColourBox(Block::Colour(i));
        ASSERT_GT(box.count(), 100);
        // An editable combo box selects its first item once it is filled, so an empty text means
        // the block has cleared that choice.
        EXPECT_TRUE(box.lineEdit()->text().isEmpty());
        // Neighbouring rows are compared with the case-sensitive string order, and equal names
        // would pass.
        for (int row = 1; row < box.count(); ++row)
            EXPECT_LE(box.itemText(row - 1), box.itemText(row));
        EXPECT_NE(box.findText(QStringLiteral("navy")), -1);
    }
}

TEST_F(PagePropertiesBlockTest, ColourBoxRules)
{
    Block block(Block::Background::SelectOnly);
    block.show();
    const auto link = Block::LinkColor;
    QComboBox &box = block.ColourBox(link);
    QLineEdit &edit = *box.lineEdit();

    // typing changes nothing
    block.SetColourText(link, QStringLiteral("#00FF00"));
    EXPECT_EQ(SampleColor(block, link), QColor(0, 255, 0));
    edit.setFocus();
    // Letters, digits, the hash sign and Backspace must all be swallowed. Setting the text from
    // code still works, as the line before the focus change shows.
    QTest::keyClicks(&edit, QStringLiteral("a1#"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(block.ColourText(link), QStringLiteral("#00FF00"));

    // Delete empties it and the sample goes back to plain black
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_TRUE(block.ColourText(link).isEmpty());
    EXPECT_EQ(SampleColor(block, link), QColor(0, 0, 0));

    // a name chosen from the list colours the sample
    const int navy = box.findText(QStringLiteral("navy"));
    box.setCurrentIndex(navy);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test sends it by hand.
    emit box.activated(navy);
    EXPECT_EQ(block.ColourText(link), QStringLiteral("navy"));
    EXPECT_EQ(SampleColor(block, link), QColor(0, 0, 128));

    // the other boxes were left alone
    EXPECT_TRUE(block.ColourText(Block::TextColor).isEmpty());
    EXPECT_TRUE(block.CBackGround->text().isEmpty());
}

TEST_F(PagePropertiesBlockTest, PickerWritesHtmlColourAndCancelKeepsTheBox)
{
    Block block(Block::Background::SelectOnly);
    block.SetColourText(Block::TextColor, QStringLiteral("navy"));
    // The answer has to be queued before the click, because the dialog is asked for and answered
    // inside the click itself.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    block.SelectTColor->click();
    EXPECT_EQ(block.ColourText(Block::TextColor), QStringLiteral("navy"));
    EXPECT_EQ(SampleColor(block, Block::TextColor), QColor(0, 0, 128));

    // Green is the middle byte, so this value reads the same whether red or blue comes first.
    dialogs->queueColor(0x00ff00);
    block.SelectTColor->click();
    EXPECT_EQ(block.ColourText(Block::TextColor), QStringLiteral("#00FF00"));
    EXPECT_EQ(SampleColor(block, Block::TextColor), QColor(0, 255, 0));
    // only the box on the button's row
    EXPECT_TRUE(block.ColourText(Block::BackColor).isEmpty());
    EXPECT_TRUE(block.CBackGround->text().isEmpty());
}

TEST_F(PagePropertiesBlockTest, WatermarkFollowsTheBackgroundPicture)
{
    Block block(Block::Background::Typed);
    EXPECT_FALSE(block.CWaterMark->isEnabled());
    block.CBackGround->setText(QStringLiteral("back.gif"));
    EXPECT_TRUE(block.CWaterMark->isEnabled());
    EXPECT_FALSE(block.CWaterMark->isChecked());
    // The tick is set here so that clearing the picture has something to remove. Naming another
    // picture later enables the box again but must not bring the old tick back.
    block.CWaterMark->setChecked(true);
    block.CBackGround->clear();
    EXPECT_FALSE(block.CWaterMark->isEnabled());
    EXPECT_FALSE(block.CWaterMark->isChecked());
    block.CBackGround->setText(QStringLiteral("other.gif"));
    EXPECT_TRUE(block.CWaterMark->isEnabled());
    EXPECT_FALSE(block.CWaterMark->isChecked());
}

TEST_F(PagePropertiesBlockTest, BackgroundBoxTypedOnlyInTheTypedForm)
{
    Block locked(Block::Background::SelectOnly);
    Block typed(Block::Background::Typed);
    EXPECT_TRUE(locked.CBackGround->isReadOnly());
    EXPECT_FALSE(typed.CBackGround->isReadOnly());
}

} // namespace
} // namespace tav::test
