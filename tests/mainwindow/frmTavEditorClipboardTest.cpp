/*
 * Drives the main window's Paste refresh, clipboard timer, drop filter, drag acceptance, window
 * list and activation through real Qt widgets. A bare QPlainTextEdit in an MDI subwindow plays the
 * open document, and a fake clipboard says whether there is text. The window's code also reads the
 * application's document count, which the tests set by hand, so the count and the windows really
 * there can be made to disagree.
 */
#include "tests/mainwindow/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

namespace tav::test {
namespace {

class MainWindowClipboard : public EditorFixture
{
protected:
    // A document stand-in: its text box is the window's widget.
    QPlainTextEdit *OpenDocument()
    {
        // The text box is the subwindow's own widget, so ActiveForm() returns it and its
        // parentWidget() is the subwindow, which the window list test uses to set titles.
        auto *texte = new QPlainTextEdit;
        texte->setObjectName(QStringLiteral("Texte"));
        QMdiSubWindow *sub = editor->mdiArea->addSubWindow(texte);
        sub->show();
        editor->mdiArea->setActiveSubWindow(sub);
        // Set, not incremented: after a second call two windows exist and the count is still 1.
        App().gDocCount = 1;
        return texte;
    }
};

TEST_F(MainWindowClipboard, PasteFollowsTheClipboardAndTheLock)
{
    editor->show();
    QPlainTextEdit *texte = OpenDocument();
    ASSERT_EQ(editor->ActiveForm(), texte);
    QAction *menuPaste = editor->mnuEditionItem[5];
    QAction *buttonPaste = editor->StandardButtons[13];
    struct Case
    {
        int docCount;
        bool locked;
        bool clipboardText;
        bool enabled;
    };
    // Paste needs a counted document, no lock and text on the clipboard, all at once. {1, true,
    // true} gives false because the lock outweighs the text. {0, false, true} gives false although
    // the text box is still there, because the count decides.
    for (const Case c :
         {Case{1, false, true, true}, Case{1, false, false, false}, Case{1, true, true, false},
          Case{1, true, false, false}, Case{0, false, true, false}, Case{3, false, true, true}}) {
        App().gDocCount = c.docCount;
        texte->setReadOnly(c.locked);
        clipboard->holdsText = c.clipboardText;
        // start from the other state, so that the tick must set it
        menuPaste->setEnabled(!c.enabled);
        buttonPaste->setEnabled(!c.enabled);
        editor->RefreshPasteState();
        EXPECT_EQ(menuPaste->isEnabled(), c.enabled) << c.docCount << c.locked << c.clipboardText;
        EXPECT_EQ(buttonPaste->isEnabled(), c.enabled) << c.docCount << c.locked << c.clipboardText;
    }
    // the other Edit items keep what the command states gave them
    EXPECT_FALSE(editor->mnuEditionItem[3]->isEnabled());
    EXPECT_FALSE(editor->mnuEditionItem[4]->isEnabled());
}

TEST_F(MainWindowClipboard, WithoutAReachableDocumentPasteKeepsItsState)
{
    App().gDocCount = 1; // counted, but no window is there
    clipboard->holdsText = true;
    // Both start values are tried because a refresh that wrote a fixed value would pass with one
    // of them.
    for (bool before : {true, false}) {
        editor->mnuEditionItem[5]->setEnabled(before);
        editor->StandardButtons[13]->setEnabled(before);
        editor->RefreshPasteState();
        EXPECT_EQ(editor->mnuEditionItem[5]->isEnabled(), before);
        EXPECT_EQ(editor->StandardButtons[13]->isEnabled(), before);
    }
}

TEST_F(MainWindowClipboard, TheTimerTicksOnceASecondWhenDocumentsEnableIt)
{
    EXPECT_FALSE(editor->CClipboard->isActive());
    EXPECT_EQ(editor->CClipboard->interval(), 1000);
    EXPECT_FALSE(editor->CClipboard->isSingleShot());
    editor->show();
    OpenDocument();
    clipboard->holdsText = true;
    editor->CClipboard->start();
    ASSERT_TRUE(editor->CClipboard->isActive());
    // Emits the signal directly, so the connected refresh has run when the call returns and the
    // test need not wait the 1000 ms.
    QMetaObject::invokeMethod(editor->CClipboard, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(editor->mnuEditionItem[5]->isEnabled());
}

TEST_F(MainWindowClipboard, DropOpensOnlyTheEditorsTextTypes)
{
    const QString folder = HomePath(QStringLiteral("drop"));
    struct Case
    {
        const char *name;
        bool opened;
    };
    // The extension decides, whatever its case: page.HTML is taken like page.htm. A name without
    // an extension is refused.
    const Case cases[] = {
        {"page.htm", true},     {"page.HTML", true},      {"picture.png", false},
        {"style.css", true},    {"script.js", true},      {"server.asp", true},
        {"channel.cdf", true},  {"notes.txt", true},      {"tool.pl", true},
        {"tool.tcl", true},     {"macro.vbs", true},      {"include.shtml", true},
        {"query.idc", true},    {"cold.cfm", true},       {"clip.avi", false},
        {"archive.zip", false}, {"transform.xsl", false}, {"noextension", false},
    };
    QList<QUrl> urls;
    QStringList expected;
    for (const Case &c : cases) {
        const QString path = WriteFile(QStringLiteral("drop/") + QLatin1String(c.name), "x");
        urls << QUrl::fromLocalFile(path);
        if (c.opened)
            expected << path;
    }
    // neither a folder, nor an address of the web, nor a file that is already open
    QDir().mkpath(folder + QStringLiteral("/site.htm"));
    // The folder's name ends in .htm, so its extension alone would let it through; it has to be
    // refused for being a folder.
    urls << QUrl::fromLocalFile(folder + QStringLiteral("/site.htm"));
    urls << QUrl(QStringLiteral("http://example.org/index.htm"));
    const QString open = WriteFile(QStringLiteral("drop/open.htm"), "x");
    auto *row = new QTreeWidgetItem(editor->ListOpenDoc);
    row->setText(0, QStringLiteral("open"));
    // Column 1 holds the full path by which an open file is recognised; column 0 is only its
    // title.
    row->setText(1, open);
    urls << QUrl::fromLocalFile(open);
    // a file dropped twice opens once
    urls << urls.first();

    // The lists are compared in order, so the files must come back as they were dropped, with
    // page.htm once, in its first place.
    EXPECT_EQ(editor->DroppedFilesToOpen(urls), expected);
}

TEST_F(MainWindowClipboard, FilesAreTakenOverTheDocumentsOnly)
{
    editor->show();
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls({QUrl::fromLocalFile(WriteFile(QStringLiteral("a.htm"), "x"))});
    // Sends the event to the main window at the centre of the given widget, as the window itself
    // must work out what lies under the pointer. Copy and move are both offered, and only an
    // accepted copy counts: after a move, the source may delete the file.
    const auto accepted = [&](QWidget *over, const QMimeData *data) {
        const QPoint pos = over->mapTo(editor, over->rect().center());
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    };
    EXPECT_TRUE(accepted(editor->mdiArea, mime.get()));
    EXPECT_FALSE(accepted(editor->StandardToolbar, mime.get()));
    EXPECT_FALSE(accepted(editor->ListOpenDoc, mime.get()));
    QMimeData text;
    text.setText(QStringLiteral("plain text"));
    EXPECT_FALSE(accepted(editor->mdiArea, &text));
}

TEST_F(MainWindowClipboard, WindowMenuListsTheOpenDocuments)
{
    editor->show();
    OpenDocument()->parentWidget()->setWindowTitle(QStringLiteral("first.htm"));
    QPlainTextEdit *second = OpenDocument();
    // A single & in a menu text marks the shortcut letter, so the one in this title must come back
    // doubled.
    second->parentWidget()->setWindowTitle(QStringLiteral("R&D.htm"));
    for (int shown = 0; shown < 2; ++shown) {
        // Emitting the signal refreshes the list without popping the menu up, which would wait for
        // input.
        emit editor->mnuFenetre->aboutToShow();
        QStringList entries;
        // The first four actions are the menu's fixed commands; the documents come after them.
        for (QAction *action : editor->mnuFenetre->actions().mid(4)) {
            if (!action->isSeparator())
                entries << action->text() +
                               (action->isChecked() ? QStringLiteral(" *") : QString());
        }
        // listed once however often the menu opens, the active one checked
        EXPECT_EQ(entries, (QStringList{"&1 first.htm", "&2 R&&D.htm *"})) << shown;
    }
    editor->mnuFenetre->actions().last()->trigger();
    EXPECT_EQ(editor->ActiveForm(), second);
}

TEST_F(MainWindowClipboard, ActivationGivesTheFocusBackToTheDocumentAndTheDefaultPointer)
{
    editor->show();
    // hasFocus() is true only inside the active window, so without this line the focus check could
    // not succeed.
    QApplication::setActiveWindow(editor);
    QPlainTextEdit *texte = OpenDocument();
    struct Case
    {
        int docCount;
        bool documentFocused;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        App().gDocCount = c.docCount;
        // The focus starts elsewhere, so that only Activate() can bring it to the document.
        editor->ListOpenDoc->setFocus();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors stack. With two on the stack, restoring once would leave a wait cursor,
        // so Activate() has to empty it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        editor->Activate();
        EXPECT_EQ(texte->hasFocus(), c.documentFocused) << c.docCount;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.docCount;
    }
}

} // namespace
} // namespace tav::test
