#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "platform/impl/QtUtilityLibrary.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace tav::test {
namespace {

using Seams = PlatformFixture;

TEST_F(Seams, FakeMessageBoxRecordsWhatTheCallerAskedAndGivesTheQueuedAnswer)
{
    utility->queueAnswer(vbNo);
    const int answer = Utility().ShowMessage(QStringLiteral("Title"), QStringLiteral("Save?"),
                                             vbQuestion + vbYesNoCancel + vbDefaultButton2);
    EXPECT_EQ(answer, vbNo);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].title, QStringLiteral("Title"));
    EXPECT_EQ(utility->messages[0].text, QStringLiteral("Save?"));
    EXPECT_EQ(utility->messages[0].icon(), vbQuestion);
    EXPECT_EQ(utility->messages[0].buttons(), vbYesNoCancel);
    // A plain information box needs no queued answer.
    EXPECT_EQ(Utility().ShowMessage({}, QStringLiteral("Done"), vbInformation), vbOK);
}

TEST_F(Seams, ModalDriverAnswersARealMessageBoxFromInsideItsExec)
{
    QtUtilityLibrary real;
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int answer;
    };
    for (const Case c : {Case{vbOKOnly, QMessageBox::Ok, vbOK},
                         Case{vbYesNo + vbQuestion, QMessageBox::No, vbNo},
                         Case{vbRetryCancel + vbCritical, QMessageBox::Retry, vbRetry},
                         Case{vbYesNoCancel, QMessageBox::Cancel, vbCancel}}) {
        OnNextModal<QMessageBox>([c](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Tavelo"));
            QAbstractButton *button = box.button(c.press);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(real.ShowMessage(QStringLiteral("Tavelo"), QStringLiteral("?"), c.style), c.answer)
            << c.style;
    }
}

TEST_F(Seams, ModalDriverCanDefaultTheSecondButton)
{
    QtUtilityLibrary real;
    OnNextModal<QMessageBox>([](QMessageBox &box) {
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(real.ShowMessage({}, QStringLiteral("?"), vbYesNo + vbDefaultButton2), vbNo);
}

TEST_F(Seams, CommonDialogFiltersBecomeQtFilters)
{
    struct Case {
        const char *filter;
        const char *qt;
    };
    for (const Case c : {Case{"Pages HTML (*.htm;*.html)|*.htm;*.html|Tous (*.*)|*.*",
                              "Pages HTML (*.htm *.html);;Tous (*.*)"},
                         Case{"Text|*.txt", "Text (*.txt)"}, Case{"", ""}}) {
        EXPECT_EQ(QtFilterFromCommonFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt))
            << c.filter;
    }
    EXPECT_EQ(FilterPatterns(QStringLiteral("A|*.a;*.b|B|*.c"), 1),
              (QStringList{QStringLiteral("*.a"), QStringLiteral("*.b")}));
    EXPECT_EQ(FilterPatterns(QStringLiteral("A|*.a;*.b|B|*.c"), 2), QStringList{QStringLiteral("*.c")});
    EXPECT_TRUE(FilterPatterns(QStringLiteral("A|*.a"), 3).isEmpty());
}

TEST_F(Seams, FakeClipboardFailsTheNextCallsWhenAsked)
{
    Clipboard &board = TheClipboard();
    clipboard->failNext(2, ClipboardError::CannotEmpty);
    EXPECT_EQ(board.Clear(), ClipboardError::CannotEmpty);
    EXPECT_EQ(board.SetText(QStringLiteral("x")), ClipboardError::CannotEmpty);
    EXPECT_FALSE(board.HasText());
    EXPECT_EQ(board.SetText(QStringLiteral("x")), ClipboardError::None);
    QString got;
    EXPECT_EQ(board.GetText(got), ClipboardError::None);
    EXPECT_EQ(got, QStringLiteral("x"));
}

} // namespace
} // namespace tav::test
