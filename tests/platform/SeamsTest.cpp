/*
 * Exercises the program's platform calls twice over: through the fakes that the fixture holds in
 * utility and clipboard, and through the Qt classes that show real dialogs and use the real
 * clipboard. A real dialog blocks its caller until it is closed, so a test first hands OnNextModal
 * a callback and then makes the blocking call. The callback inspects the open window and ends it,
 * and the test goes on with what the call returned. The text table's language and the desktop
 * clipboard are shared state, so tests that depend on them set them first.
 */
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "platform/TextProvider.h"
#include "platform/impl/PlainTextLabels.h"
#include "platform/impl/QtClipboard.h"
#include "platform/impl/QtCommonDialogs.h"
#include "platform/impl/QtUtilityLibrary.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/WholeText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace tav::test {
namespace {

using Seams = PlatformFixture;

TEST_F(Seams, FakeMessageBoxRecordsWhatTheCallerAskedAndGivesTheQueuedAnswer)
{
    utility->queueAnswer(vbNo);
    // The style is one sum of icon, button set and default button, here 32 + 3 + 256 = 291. The
    // record must take it apart again: icon() gives the 32 and buttons() the 3, with the default
    // button leaking into neither.
    const int answer = Utility().ShowMessage(QStringLiteral("Title"), QStringLiteral("Save?"),
                                             vbQuestion + vbYesNoCancel + vbDefaultButton2);
    EXPECT_EQ(answer, vbNo);
    // Stops the test here if nothing was recorded, since messages[0] would otherwise read past an
    // empty list.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].title, QStringLiteral("Title"));
    EXPECT_EQ(utility->messages[0].text, QStringLiteral("Save?"));
    EXPECT_EQ(utility->messages[0].icon(), vbQuestion);
    EXPECT_EQ(utility->messages[0].buttons(), vbYesNoCancel);
    // A plain information box needs no queued answer.
    EXPECT_EQ(Utility().ShowMessage({}, QStringLiteral("Done"), vbInformation), vbOK);
}

// Each round clicks one real button and expects the matching vb code, so the test covers both the
// buttons a style puts up and the translation of Qt's answer back.
TEST_F(Seams, ModalDriverAnswersARealMessageBoxFromInsideItsExec)
{
    QtUtilityLibrary real;
    struct Case
    {
        int style;
        QMessageBox::StandardButton press;
        int answer;
    };
    for (const Case c :
         {Case{vbOKOnly, QMessageBox::Ok, vbOK}, Case{vbYesNo + vbQuestion, QMessageBox::No, vbNo},
          Case{vbRetryCancel + vbCritical, QMessageBox::Retry, vbRetry},
          Case{vbYesNoCancel, QMessageBox::Cancel, vbCancel}}) {
        // Registered before ShowMessage, which does not return until a button is pressed; the
        // callback runs inside that call.
        OnNextModal<QMessageBox>([c](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Tavelo"));
            QAbstractButton *button = box.button(c.press);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(real.ShowMessage(QStringLiteral("Tavelo"), QStringLiteral("?"), c.style),
                  c.answer)
            << c.style;
    }
}

// A question whose No would throw work away is never answered by Escape; one whose default
// No changes nothing takes it on Escape.
TEST_F(Seams, OnlyABoxWithALeaveItButtonAnswersEscapeOrItsCloseButton)
{
    QtUtilityLibrary real;
    struct Case
    {
        int style;
        int escapeAnswer; // 0: Escape and the close button leave the question open
    };
    // Yes/No stands here twice. With its first button as default, Escape must do nothing; with
    // vbDefaultButton2 the default is No, and the same Escape answers vbNo.
    for (const Case c : {Case{vbYesNo + vbQuestion, 0}, Case{vbAbortRetryIgnore, 0},
                         Case{vbYesNo + vbQuestion + vbDefaultButton2, vbNo},
                         Case{vbYesNoCancel + vbQuestion, vbCancel}, Case{vbOKCancel, vbCancel},
                         Case{vbRetryCancel, vbCancel}, Case{vbOKOnly + vbInformation, vbOK}}) {
        SCOPED_TRACE(c.style);
        // Written by the callback while ShowMessage is still running and read after it returns. It
        // stays false in the rounds where Escape is expected to answer.
        bool stillOpen = false;
        OnNextModal<QMessageBox>([c, &stillOpen](QMessageBox &box) {
            QTest::keyClick(&box, Qt::Key_Escape);
            // Escape has already answered these boxes, so there is nothing left to close or click.
            if (c.escapeAnswer)
                return;
            // The title bar offers no close button, yet a close request can still reach the
            // window, so close() is tried as well.
            EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
            box.close();
            // Lets events that the close request left pending run before visibility is read;
            // otherwise a box about to vanish could still count as open.
            QApplication::processEvents();
            stillOpen = box.isVisible();
            // the question is answered by its buttons, and only by them
            QAbstractButton *first = box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes)
                                                                  : box.button(QMessageBox::Abort);
            // A box that refuses Escape and close() needs this click, or ShowMessage would never
            // return. It presses Yes, or Abort where there is no Yes, which is the answer expected
            // below.
            QTest::mouseClick(first, Qt::LeftButton);
        });
        const int answer = real.ShowMessage(QStringLiteral("Tavelo"), QStringLiteral("?"), c.style);
        if (c.escapeAnswer) {
            EXPECT_EQ(answer, c.escapeAnswer);
        } else {
            EXPECT_TRUE(stillOpen);
            // The low four bits of the style hold the button set: vbYesNo + vbQuestion is 4 + 32 =
            // 36, and 36 & 0x0f gives 4 again, which is vbYesNo.
            EXPECT_EQ(answer, (c.style & 0x0f) == vbYesNo ? vbYes : vbAbort);
        }
    }
}

TEST_F(Seams, MessageBoxesShowTheProgramsTextAsItIs)
{
    QtUtilityLibrary real;
    // With Qt's automatic format detection, a text holding a tag can be taken for rich text, and
    // the tag would then disappear from the message.
    const QString text = QStringLiteral("This document already contains a title (<TITLE>).");
    for (const bool replacePrompt : {false, true}) {
        OnNextModal<QMessageBox>([text](QMessageBox &box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            // This is the name Qt itself gives the label inside a message box. The label is
            // checked too because it is what draws the text.
            const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), text);
            // Which button ends the box does not matter, as neither call's answer is looked at.
            // The last one exists in both kinds of box.
            box.buttons().constLast()->click();
        });
        if (replacePrompt)
            real.ConfirmReplace(text, false, QStringLiteral("Tavelo"));
        else
            real.ShowMessage(QStringLiteral("Tavelo"), text, vbExclamation);
    }
}

TEST_F(Seams, LabelsShowTheirTextAsItIs)
{
    // Comes before the labels are made. One label has its text before the dialog is shown and the
    // other gets it afterwards, so both moments are covered.
    ShowLabelsAsPlainText();
    QDialog dialog;
    auto *early = new QLabel(QStringLiteral("<TITLE> already there"), &dialog);
    auto *late = new QLabel(&dialog);
    dialog.show();
    late->setText(QStringLiteral("/site/<b>/page.htm"));
    for (QLabel *label : {early, late}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        // shown whole: the tag and what follows take room
        EXPECT_GT(label->sizeHint().width(),
                  label->fontMetrics().horizontalAdvance(QStringLiteral("already")));
    }
}

TEST_F(Seams, EachCommonDialogHasItsOwnTitle)
{
    QtCommonDialogs real;
    // One object serves the four dialogs in turn, so a title taken from it would show up as the
    // wrong window title.
    CommonDialog shared;
    shared.DialogTitle = QStringLiteral("Enregistrer sous"); // left by the last file dialog
    struct Case
    {
        const char *title;
        // A pointer to the member function to call, so that one loop can drive the four dialogs,
        // which share a signature.
        bool (QtCommonDialogs::*show)(CommonDialog &, QWidget *);
    };
    for (const Case c : {Case{"ColorDialogTitle", &QtCommonDialogs::ShowColor},
                         Case{"FontDialogTitle", &QtCommonDialogs::ShowFont},
                         Case{"PrintDialogTitle", &QtCommonDialogs::ShowPrinter},
                         Case{"PrinterSetupTitle", &QtCommonDialogs::ShowPrinterSetup}}) {
        const QString expected = Texts().Text(QString::fromUtf8(c.title));
        // A missing entry reads as an empty text, which would match a dialog that has no title at
        // all.
        ASSERT_FALSE(expected.isEmpty()) << c.title;
        QString shown;
        OnNextModal<QDialog>([&shown](QDialog &dialog) {
            shown = dialog.windowTitle();
            // Rejecting counts as cancelling, hence the false expected from the call.
            dialog.reject();
        });
        EXPECT_FALSE((real.*c.show)(shared, nullptr));
        EXPECT_EQ(shown, expected) << c.title;
    }
    // The shared title must also come through unchanged, so that showing these dialogs does not
    // disturb what the caller had set.
    EXPECT_EQ(shared.DialogTitle, QStringLiteral("Enregistrer sous"));
}

// The file dialogs speak the interface language, their own read-only box too, and show their
// texts whole.
TEST_F(Seams, TheFileDialogsShowTheirTextsWholeInTheInterfaceLanguage)
{
    QtCommonDialogs real;
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Texts().setLanguage(language);
        // Qt's own texts in the language, as the start installs them
        QTranslator qtTexts;
        // Qt's built-in texts are English, so a translator is needed for French alone.
        if (language == 1) {
            ASSERT_TRUE(qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"),
                                     QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qtTexts);
        }
        CommonDialog open;
        open.DialogTitle = Texts().Text(u"ColorDialogTitle");
        open.InitDir = HomePath();
        // Stays empty if the dialog has no ReadOnlyBox, and the comparison after the call then
        // fails.
        QString box;
        QStringList faults;
        OnNextModal<QDialog>([&](QDialog &dialog) {
            if (auto *readOnly = dialog.findChild<QAbstractButton *>(QStringLiteral("ReadOnlyBox")))
                box = readOnly->text();
            // Collected while the dialog is open, because its widgets can be inspected only from
            // inside the callback; the verdict is given after the call.
            faults = CutTexts(dialog) + TextsInOtherLanguage(dialog, language);
            dialog.reject();
        });
        EXPECT_FALSE(real.ShowOpen(open, nullptr));
        EXPECT_EQ(box, language == 1 ? u"Ouvrir en lecture seule" : u"Open as read-only");
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // Ends the French texts before the next round. In the English round nothing was installed,
        // and Qt then just returns false.
        QCoreApplication::removeTranslator(&qtTexts);
    }
    Texts().setLanguage(2);
}

TEST_F(Seams, ModalDriverCanDefaultTheSecondButton)
{
    QtUtilityLibrary real;
    OnNextModal<QMessageBox>([](QMessageBox &box) {
        // The default is checked before Return is pressed, since Return activates whichever button
        // is the default.
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(real.ShowMessage({}, QStringLiteral("?"), vbYesNo + vbDefaultButton2), vbNo);
}

TEST_F(Seams, CommonDialogFiltersBecomeQtFilters)
{
    struct Case
    {
        const char *filter;
        const char *qt;
    };
    // The input alternates description and patterns between bars. Patterns become space separated
    // and the pairs are joined by two semicolons. A description that already ends in its patterns
    // does not get them twice, while plain "Text" gains "(*.txt)".
    for (const Case c : {Case{"Pages HTML (*.htm;*.html)|*.htm;*.html|Tous (*.*)|*.*",
                              "Pages HTML (*.htm *.html);;Tous (*.*)"},
                         Case{"Text|*.txt", "Text (*.txt)"}, Case{"", ""}}) {
        EXPECT_EQ(QtFilterFromCommonFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt))
            << c.filter;
    }
    // The index counts filters from 1, not fields: index 2 of "A|*.a;*.b|B|*.c" is the pair B, so
    // it gives "*.c". An index past the last filter gives an empty list.
    EXPECT_EQ(FilterPatterns(QStringLiteral("A|*.a;*.b|B|*.c"), 1),
              (QStringList{QStringLiteral("*.a"), QStringLiteral("*.b")}));
    EXPECT_EQ(FilterPatterns(QStringLiteral("A|*.a;*.b|B|*.c"), 2),
              QStringList{QStringLiteral("*.c")});
    EXPECT_TRUE(FilterPatterns(QStringLiteral("A|*.a"), 3).isEmpty());
}

TEST_F(Seams, FakeClipboardFailsTheNextCallsWhenAsked)
{
    Clipboard &board = TheClipboard();
    // The count runs across different calls: Clear uses up the first failure and SetText the
    // second, so the next SetText succeeds.
    clipboard->failNext(2, ClipboardError::CannotEmpty);
    EXPECT_EQ(board.Clear(), ClipboardError::CannotEmpty);
    EXPECT_EQ(board.SetText(QStringLiteral("x")), ClipboardError::CannotEmpty);
    // The failed SetText must have stored nothing.
    EXPECT_FALSE(board.HasText());
    EXPECT_EQ(board.SetText(QStringLiteral("x")), ClipboardError::None);
    QString got;
    EXPECT_EQ(board.GetText(got), ClipboardError::None);
    EXPECT_EQ(got, QStringLiteral("x"));
}

// The desktop's clipboard is asked what it holds once per change, and every change is seen:
// by this program's own copy, by a clear, by a picture in place of text.
TEST_F(Seams, DesktopClipboardFollowsEveryChangeOfTheClipboard)
{
    QtClipboard desktop;
    QClipboard *board = QGuiApplication::clipboard();
    ASSERT_NE(board, nullptr);
    // Starts from a known state, as the clipboard belongs to the whole process and may hold an
    // earlier test's text.
    board->clear();
    EXPECT_FALSE(desktop.HasText());
    EXPECT_FALSE(desktop.HasText());
    EXPECT_EQ(desktop.SetText(QStringLiteral("copied")), ClipboardError::None);
    EXPECT_TRUE(desktop.HasText());
    // Changed directly on Qt's clipboard, past the object under test, which must still drop the
    // answer it gave a moment ago.
    board->clear();
    EXPECT_FALSE(desktop.HasText());
    board->setText(QStringLiteral("from another program"));
    EXPECT_TRUE(desktop.HasText());
    auto *picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    // The clipboard takes ownership of the QMimeData, so the test must not delete it.
    board->setMimeData(picture);
    EXPECT_FALSE(desktop.HasText());
    EXPECT_EQ(desktop.Clear(), ClipboardError::None);
    EXPECT_FALSE(desktop.HasText());
    board->setText(QStringLiteral("again"));
    QString text;
    EXPECT_EQ(desktop.GetText(text), ClipboardError::None);
    EXPECT_EQ(text, u"again");
    EXPECT_TRUE(desktop.HasText());
}

} // namespace
} // namespace tav::test
