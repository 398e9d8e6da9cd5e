#include "tests/documents/DocumentFixture.h"

#include <QApplication>
#include <QImage>
#include <QStyleHints>
#include <QTest>

// Images in the failure messages by their size only.
inline void PrintTo(const QImage &image, std::ostream *out)
{
    *out << "image " << image.width() << "x" << image.height();
}

namespace tav::test {
namespace {

// The page in a focused window whose caret flashes quickly, so that a short wait sees flashes.
class CaretFlash : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(60);
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(flashTime);
        DocumentFixture::TearDown();
    }

    // A first paragraph too long for a flashing caret, then a short one.
    frmTavDocument &LongLinePage()
    {
        QString line;
        while (line.size() <= TextBox::SteadyCaretLength)
            line += QStringLiteral("<td>cell</td>");
        frmTavDocument &doc = NewDocument(line + QStringLiteral("\nshort line"));
        doc.activateWindow();
        doc.Texte->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&doc));
        EXPECT_TRUE(doc.Texte->hasFocus());
        return doc;
    }

    // The repaints of the text while the user does nothing for a while (many flash periods).
    static int IdleRepaints(TextBox &box)
    {
        QCoreApplication::processEvents(); // what the last change asked for
        int paints = 0;
        PaintCounter counter(paints);
        box.viewport()->installEventFilter(&counter);
        QTest::qWait(400);
        box.viewport()->removeEventFilter(&counter);
        return paints;
    }

    // The text around the caret as the screen shows it now.
    static QImage CaretArea(TextBox &box)
    {
        QCoreApplication::processEvents();
        return box.viewport()->grab(box.cursorRect().adjusted(-2, 0, 2, 0)).toImage();
    }

    // The same area with the caret gone (the focus elsewhere): differs only by the caret.
    static QImage WithoutCaret(frmTavDocument &doc)
    {
        doc.StatusDocBar->setFocus();
        const QImage image = CaretArea(*doc.Texte);
        doc.Texte->setFocus();
        QCoreApplication::processEvents();
        return image;
    }

    struct PaintCounter : QObject
    {
        explicit PaintCounter(int &count) : paints(count) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int &paints;
    };

    int flashTime = 0;
};

TEST_F(CaretFlash, HeldStillAndShownInAVeryLongParagraphFlashingElsewhere)
{
    frmTavDocument &doc = LongLinePage();
    TextBox &box = *doc.Texte;
    // NewDocument leaves the caret at the end: the short paragraph flashes
    EXPECT_FALSE(box.CaretHeldStill());
    EXPECT_GT(IdleRepaints(box), 2);

    box.setSelStart(100);
    EXPECT_TRUE(box.CaretHeldStill());
    EXPECT_EQ(IdleRepaints(box), 0);
    const QImage still = CaretArea(box);
    EXPECT_NE(still, WithoutCaret(doc)) << "the caret is shown";
    EXPECT_EQ(CaretArea(box), still) << "and does not flash";

    // a typed key there lays the line out once and leaves the caret shown and still
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.Text().mid(100, 1), QStringLiteral("x"));
    EXPECT_EQ(box.SelStart(), 101);
    EXPECT_TRUE(box.CaretHeldStill());
    EXPECT_EQ(IdleRepaints(box), 0);
    const QImage afterKey = CaretArea(box);
    EXPECT_NE(afterKey, WithoutCaret(doc)) << "the caret is shown after a key";

    // with a selection too the caret stays put
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box.SelLength(), 1);
    EXPECT_EQ(IdleRepaints(box), 0);

    // the caret keys take it back to a normal paragraph, where it flashes again
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(box.CaretHeldStill());
    EXPECT_GT(IdleRepaints(box), 2);
}

TEST_F(CaretFlash, FollowsTheFocusTheLockAndTheParagraphsLength)
{
    frmTavDocument &doc = LongLinePage();
    TextBox &box = *doc.Texte;
    box.setSelStart(100);
    ASSERT_TRUE(box.CaretHeldStill());

    // without the focus there is no caret at all, and with it back the caret is held still
    doc.StatusDocBar->setFocus();
    EXPECT_FALSE(box.CaretHeldStill());
    EXPECT_EQ(IdleRepaints(box), 0);
    box.setFocus();
    EXPECT_TRUE(box.CaretHeldStill());
    EXPECT_EQ(IdleRepaints(box), 0);

    // a read-only page never flashes; unlocked again, the long paragraph keeps the caret still
    box.setLocked(true);
    EXPECT_EQ(IdleRepaints(box), 0);
    doc.StatusDocBar->setFocus();
    box.setFocus(); // the focus comes back to the locked page
    EXPECT_EQ(IdleRepaints(box), 0);
    box.setLocked(false);
    EXPECT_TRUE(box.CaretHeldStill());
    EXPECT_EQ(IdleRepaints(box), 0);

    // once the paragraph is cut down to a normal length behind the caret, it flashes again
    box.ReplaceRange(110, int(box.Text().indexOf(u'\n')), QString());
    EXPECT_EQ(box.SelStart(), 100);
    EXPECT_FALSE(box.CaretHeldStill());
    EXPECT_GT(IdleRepaints(box), 2);
}

} // namespace
} // namespace tav::test
