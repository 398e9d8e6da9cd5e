#include "tests/search/SearchFixture.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/frmTavFilesMgr.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

class FilesManager : public SearchFixture
{
protected:
    static void OpenRow(frmTavFilesMgr &dialog, const QString &text)
    {
        const QList<QTreeWidgetItem *> rows =
            dialog.TavFileList->findItems(text, Qt::MatchExactly, 0);
        ASSERT_EQ(rows.size(), 1) << text.toStdString();
        dialog.TavFileList->setCurrentItem(rows[0]);
        emit dialog.TavFileList->itemClicked(rows[0], 0);
        ASSERT_TRUE(dialog.cmdOpenClose->isEnabled());
        dialog.cmdOpenClose->click();
    }
    static QStringList FileRows(const QTreeWidget &list)
    {
        QStringList rows;
        for (int k = 0; k < list.topLevelItemCount(); ++k)
            rows << list.topLevelItem(k)->text(0);
        return rows;
    }
};

TEST_F(FilesManager, ListsTheKnownListsThatArePresent)
{
    EXPECT_EQ(frmTavFilesMgr::KnownLists().size(), 29);
    WriteFile(QStringLiteral("Data/anchors.tav"), "a\r\n");
    WriteFile(QStringLiteral("Data/Find.Tav"), "f\r\n");
    WriteFile(QStringLiteral("Data/Other.Tav"), "o\r\n");
    WriteFile(QStringLiteral("Data/Meta Name.Tav"), "m\r\n");
    WriteFile(QStringLiteral("Data/Image.bak"), "i\r\n");
    frmTavFilesMgr dialog;
    EXPECT_EQ(FileRows(*dialog.TavFileList), (QStringList{"Anchors", "Find", "Meta Name"}));
    EXPECT_EQ(dialog.TavFileList->topLevelItem(0)->data(0, Qt::UserRole).toString(),
              HomePath(QStringLiteral("Data/anchors.tav")));
    EXPECT_EQ(dialog.windowTitle(), Texts().TextIn(u"FilesMgrCaption", App().gLangue));
}

// Nothing is chosen for the user: the lists open with no row and no entry selected, so neither
// Delete nor Remove nor Change acts before the user selects; the file list is headed "File".
TEST_F(FilesManager, NothingIsSelectedUntilTheUserSelects)
{
    WriteFile(QStringLiteral("Data/Anchors.Tav"), "first\r\nsecond\r\n");
    WriteFile(QStringLiteral("Data/Find.Tav"), "f\r\n");
    const int kept = App().gLangue;
    for (int language : {0, 1}) {
        App().gLangue = language;
        frmTavFilesMgr dialog;
        dialog.show();
        EXPECT_EQ(dialog.TavFileList->headerItem()->text(0),
                  language == 1 ? QStringLiteral("Fichier") : QStringLiteral("File"));
        QFocusEvent focusFiles(QEvent::FocusIn);
        QCoreApplication::sendEvent(dialog.TavFileList, &focusFiles);
        EXPECT_FALSE(dialog.cmdOpenClose->isEnabled());
        QTest::keyClick(dialog.TavFileList, Qt::Key_Delete);
        EXPECT_EQ(dialog.ListOpen, 0) << "no row chosen yet";

        OpenRow(dialog, QStringLiteral("Anchors"));
        ASSERT_EQ(dialog.ListOpen, 1);
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(dialog.CUrlList, &focus);
        EXPECT_TRUE(dialog.CUrlList->selectedItems().isEmpty());
        EXPECT_TRUE(dialog.CUrlText->text().isEmpty());
        EXPECT_FALSE(dialog.cmdRemove->isEnabled());
        utility->messages.clear();
        QTest::keyClick(dialog.CUrlList, Qt::Key_Delete);
        EXPECT_TRUE(utility->messages.isEmpty()) << "no removal question";
        EXPECT_EQ(Rows(*dialog.CUrlList), (QStringList{"first", "second"}));

        // the user's choice, by keyboard as by mouse
        dialog.CUrlList->item(1)->setSelected(true);
        EXPECT_EQ(dialog.CUrlText->text(), QStringLiteral("second"));
        EXPECT_TRUE(dialog.cmdRemove->isEnabled());
        utility->queueAnswer(vbYes);
        dialog.cmdRemove->click();
        EXPECT_EQ(Rows(*dialog.CUrlList), QStringList{"first"});
        dialog.cmdClose->click();
    }
    App().gLangue = kept;
}

TEST_F(FilesManager, OpensEditsAndSavesOneList)
{
    const QString path =
        WriteFile(QStringLiteral("Data/Anchors.Tav"), "one\r\n\r\n   \r\n two \r\n");
    frmTavFilesMgr dialog;
    OpenRow(dialog, QStringLiteral("Anchors"));
    EXPECT_EQ(dialog.ListOpen, 1);
    EXPECT_EQ(Rows(*dialog.CUrlList), (QStringList{"one", " two "}));
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - Anchors")));
    EXPECT_FALSE(dialog.TavFileList->isEnabled());
    EXPECT_FALSE(dialog.cmdCancel->isEnabled());
    EXPECT_TRUE(dialog.cmdClear->isEnabled());

    // a duplicate, letter case aside, is refused and the box emptied
    utility->messages.clear();
    dialog.CNew->setText(QStringLiteral("ONE"));
    dialog.cmdAddNew->click();
    EXPECT_EQ(TakeMessages(), QStringList{Texts().TextIn(u"FilesMgrDuplicateText", App().gLangue)});
    EXPECT_TRUE(dialog.CNew->text().isEmpty());
    dialog.CNew->setText(QStringLiteral("three"));
    dialog.cmdAddNew->click();
    // change the first entry
    dialog.CUrlList->setCurrentRow(0);
    emit dialog.CUrlList->itemClicked(dialog.CUrlList->item(0));
    EXPECT_EQ(dialog.CUrlText->text(), QStringLiteral("one"));
    dialog.cmdChange->click(); // unchanged: finds itself
    EXPECT_EQ(utility->messages.size(), 1);
    utility->messages.clear();
    dialog.CUrlText->setText(QStringLiteral("uno"));
    dialog.cmdChange->click();
    // closing the window while the list is open is refused
    QCloseEvent close;
    QApplication::sendEvent(&dialog, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(TakeMessages(), QStringList{Texts().TextIn(u"FilesMgrMustCloseText", App().gLangue)});

    dialog.cmdOpenClose->click(); // Save And Close
    EXPECT_EQ(dialog.ListOpen, 0);
    EXPECT_EQ(ReadBytes(path), QByteArray("uno\r\n two \r\nthree\r\n"));
    EXPECT_EQ(Rows(*dialog.CUrlList), QStringList{});
    EXPECT_TRUE(dialog.cmdCancel->isEnabled());

    // Remove All, No first, then saved empty: a file of length zero and no backup
    OpenRow(dialog, QStringLiteral("Anchors"));
    utility->queueAnswer(vbNo);
    dialog.cmdClear->click();
    EXPECT_EQ(dialog.CUrlList->count(), 3);
    utility->queueAnswer(vbYes);
    dialog.cmdClear->click();
    EXPECT_EQ(dialog.CUrlList->count(), 0);
    dialog.cmdOpenClose->click();
    EXPECT_EQ(ReadBytes(path), QByteArray());
    EXPECT_EQ(QDir(HomePath(QStringLiteral("Data"))).entryList(QDir::Files),
              QStringList{"Anchors.Tav"});

    // Close Without Change leaves the file alone
    WriteFile(QStringLiteral("Data/Anchors.Tav"), "kept\r\n");
    OpenRow(dialog, QStringLiteral("Anchors"));
    dialog.CNew->setText(QStringLiteral("dropped"));
    dialog.cmdAddNew->click();
    dialog.cmdClose->click();
    EXPECT_EQ(ReadBytes(path), QByteArray("kept\r\n"));
}

// An entry comes back from the file as it went: a line break inside stays one entry, and what
// the file cannot hold (only spaces, a carriage return) is refused when it is typed.
TEST_F(FilesManager, AnEntryComesBackAsItWentOrIsRefused)
{
    const QString path = WriteFile(QStringLiteral("Data/Anchors.Tav"), "one\r\n");
    frmTavFilesMgr dialog;
    OpenRow(dialog, QStringLiteral("Anchors"));
    dialog.CNew->setText(QStringLiteral("<p>\n</p>"));
    dialog.cmdAddNew->click();
    for (const QString &typed : {QStringLiteral("   "), QStringLiteral("a\rb")}) {
        utility->messages.clear();
        dialog.CNew->setText(typed);
        dialog.cmdAddNew->click();
        EXPECT_EQ(utility->messages.size(), 1) << typed.toStdString();
        EXPECT_EQ(dialog.CNew->text(), typed) << "left to be put right";
    }
    dialog.CUrlList->setCurrentRow(0);
    emit dialog.CUrlList->itemClicked(dialog.CUrlList->item(0));
    utility->messages.clear();
    dialog.CUrlText->setText(QStringLiteral("  "));
    dialog.cmdChange->click();
    EXPECT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(Rows(*dialog.CUrlList), (QStringList{"one", "<p>\n</p>"}));
    dialog.cmdOpenClose->click();
    EXPECT_EQ(ReadBytes(path), QByteArray("one\r\n<p>\n</p>\r\n"));
    OpenRow(dialog, QStringLiteral("Anchors"));
    EXPECT_EQ(Rows(*dialog.CUrlList), (QStringList{"one", "<p>\n</p>"}));
    dialog.cmdClose->click();
}

// A save that cannot be written keeps the list open with its entries and the file as it was.
TEST_F(FilesManager, ASaveThatFailsLosesNoEntry)
{
    const QString path = WriteFile(QStringLiteral("Data/Find.Tav"), "kept\r\n");
    frmTavFilesMgr dialog;
    OpenRow(dialog, QStringLiteral("Find"));
    dialog.CNew->setText(QStringLiteral("new"));
    dialog.cmdAddNew->click();
    // the folder replaced by a file of its name: nothing can be created there
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    utility->messages.clear();
    dialog.cmdOpenClose->click();
    EXPECT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(dialog.ListOpen, 1);
    EXPECT_EQ(Rows(*dialog.CUrlList), (QStringList{"kept", "new"}));
    dialog.cmdClose->click();
}

// A plain left click on a row opens its list at once; with Shift held it only selects the row;
// Delete on a row opens it too. In French the caption names the open list after the base one.
TEST_F(FilesManager, APlainClickOrDeleteOpensTheList)
{
    WriteFile(QStringLiteral("Data/Anchors.Tav"), "a\r\n");
    const int language = App().gLangue;
    App().gLangue = 1;
    frmTavFilesMgr dialog;
    dialog.show();
    QTreeWidget &files = *dialog.TavFileList;
    const QRect row = files.visualItemRect(files.topLevelItem(0));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::ShiftModifier, row.center());
    EXPECT_EQ(dialog.ListOpen, 0);
    EXPECT_TRUE(dialog.cmdOpenClose->isEnabled());
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(dialog.ListOpen, 1);
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("Gestion des Fichiers de Donn\u00E9es - Anchors"));
    EXPECT_EQ(dialog.cmdOpenClose->text(), QStringLiteral("&Enregistrer et Fermer"));
    dialog.cmdClose->click();
    files.setCurrentItem(files.topLevelItem(0));
    QTest::keyClick(&files, Qt::Key_Delete);
    EXPECT_EQ(dialog.ListOpen, 1);
    dialog.cmdClose->click();
    App().gLangue = language;
}

TEST_F(FilesManager, TheToolsItemAndTheToolbarButtonOpenIt)
{
    for (const auto &click : std::initializer_list<std::function<void()>>{
             [this] { editor->mnuToolsItemClick(3); },
             [this] { editor->StandardToolbarButtonClick(25); }}) {
        bool shown = false;
        OnNextModal<frmTavFilesMgr>([&](frmTavFilesMgr &dialog) {
            shown = true;
            dialog.cmdCancel->click();
        });
        click();
        EXPECT_TRUE(shown);
    }
}

} // namespace
} // namespace tav::test
