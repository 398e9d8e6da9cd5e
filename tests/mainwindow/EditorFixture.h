#pragma once

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "core/SettingsStore.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/frmTavEditor.h"
#include "tests/support/PlatformFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>

namespace tav::test {

// A main window of its own for each test, known to core as the running one, with the shared
// values reset. The window never asks its exit question when the test lets it go.
class EditorFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        editor = new frmTavEditor;
        SetTheEditor(editor);
    }

    void TearDown() override
    {
        SetProgramArguments({});
        if (editor) {
            editor->CanUnload = true;
            delete editor.data();
        }
        SetTheEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App() = AppState{};
        PlatformFixture::TearDown();
    }

    // Loads the main window as a start with no command line and no page at start would.
    void LoadWithNoPage()
    {
        WriteSettings("[Configuration]\nNewDocOnStartUp=0\n");
        SetProgramArguments({});
        editor->Load();
    }

    // The settings file of this test's home.
    static QString SettingsPath() { return SettingsStore::UserFilePath(); }
    // Replaces the settings file with these lines.
    static void WriteSettings(const QByteArray &content)
    {
        const QString path = SettingsPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray ReadSettings()
    {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QPointer<frmTavEditor> editor;
};

// The loaded main window with one new page open, its engines bound to it. A fixture that adds
// to this SetUp returns at once when it failed (HasFatalFailure), as there is no page then.
class EditorWithPageFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        LoadWithNoPage();
        page = NewDocument();
        ASSERT_NE(page, nullptr);
    }

    // Runs action as it runs with no document open when noDocument (the count of open documents
    // reads 0 meanwhile); the count is given back afterwards.
    template <typename Action> static void RunWithNoDocumentIf(bool noDocument, Action &&action)
    {
        const int docCount = App().gDocCount;
        if (noDocument)
            App().gDocCount = 0;
        action();
        App().gDocCount = docCount;
    }

    // Leaves node alone selected in its tree; null clears the selection.
    static void SelectOnly(QTreeWidget &tree, QTreeWidgetItem *node)
    {
        tree.clearSelection();
        if (node)
            node->setSelected(true);
    }
    // Double-clicks with node alone selected in tree (null: none), on a page that holds "text",
    // locked or not, and with no document open when noDocument: the page and its Undo stay as
    // they were, and the program beeps that many times.
    template <typename DoubleClick>
    void ExpectDoubleClickChangesNothing(QTreeWidget &tree, QTreeWidgetItem *node, bool locked,
                                         bool noDocument, int beeps, DoubleClick &&doubleClick)
    {
        utility->beeps = 0;
        page->Texte->LoadText(QStringLiteral("text"));
        page->UndoValue = CommandCode::Nothing;
        page->Texte->setLocked(locked);
        SelectOnly(tree, node);
        RunWithNoDocumentIf(noDocument, doubleClick);
        EXPECT_EQ(page->Texte->Text(), u"text");
        EXPECT_EQ(CodeValue(page->UndoValue), 0);
        EXPECT_EQ(utility->beeps, beeps);
        page->Texte->setLocked(false);
    }

    frmTavDocument *page = nullptr;
};

} // namespace tav::test
