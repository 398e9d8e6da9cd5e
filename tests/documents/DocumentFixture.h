#pragma once

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/UZRfc.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/TextPrinter.h"

#include <QMainWindow>
#include <QPoint>
#include <QProgressBar>
#include <QStringList>

#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the documents see it: records what they ask of it.
class FakeEditor final : public EditorWindow
{
public:
    struct Command
    {
        QString caption;
        QString toolTip;
        bool enabled = false;
    };
    QMainWindow frame;
    QWidget *active = nullptr;
    Command undo{QStringLiteral("?"), QStringLiteral("?"), true};
    Command repeat{QStringLiteral("?"), QStringLiteral("?"), true};
    QStringList selectedRows, ghostedRows, removedRows;
    QStringList menus; // "edit" or "styles", each time one opens
    int clipboardTimerStops = 0;
    int userTagsUnloads = 0;
    int engineBindings = 0;
    int engineFontPushes = 0;
    int listLayouts = 0;
    QStringList browserFonts;
    QList<QWidget *> repeated;
    QProgressBar progress;
    QList<int> progressValues;
    UZRfc rfc;
    CommonDialog dialog;
    QStringList items;
    QHash<QString, QList<QAction *>> arrays; // the controls the state passes set

    FakeEditor();
    QHash<QString, QList<QAction *>> ControlArrays() const override { return arrays; }
    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return active; }
    QList<QWidget *> DocumentWindows() const override;
    bool CloseDocumentAtExit(QWidget *document) override;
    int ListWidth() const override { return 0; }

    void ShowUndoCommand(const QString &caption, const QString &toolTip, bool enabled) override
    {
        undo = {caption, toolTip, enabled};
    }
    void ShowRepeatCommand(const QString &caption, const QString &toolTip, bool enabled) override
    {
        repeat = {caption, toolTip, enabled};
    }
    void SelectOpenDocumentRow(const QString &path) override { selectedRows << path; }
    void SetOpenDocumentRowGhosted(const QString &path, bool ghosted) override
    {
        if (ghosted)
            ghostedRows << path;
    }
    void RemoveOpenDocumentRow(const QString &path) override { removedRows << path; }
    void ShowEditContextMenu(const QPoint &) override { menus << QStringLiteral("edit"); }
    void ShowStylesContextMenu(const QPoint &) override { menus << QStringLiteral("styles"); }
    void StopClipboardTimer() override { ++clipboardTimerStops; }
    void UnloadUserTags() override { ++userTagsUnloads; }
    void BindEnginesToActiveDocument() override { ++engineBindings; }
    void SetEnginesFontName() override { ++engineFontPushes; }
    void SetWebBrowserFontName(const QString &name) override { browserFonts << name; }
    void ResizeLists() override { ++listLayouts; }
    void RepeatLastCommand(QWidget &document) override { repeated << &document; }
    QProgressBar *ProgressBarControl() override { return &progress; }
    UZRfc *RfcControl() override { return &rfc; }
    CommonDialog *CommonDialogControl() override { return &dialog; }
    QStringList *ItemList() override { return &items; }
};

// Platform fakes, a fake main window and fresh shared values for every test; documents made
// with NewDocument are counted in gDocCount and become the active one.
class DocumentFixture : public PlatformFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A shown document window with the text, the caret at the end.
    frmTavDocument &NewDocument(const QString &text = {});
    // Selects from start over length characters.
    static void Select(frmTavDocument &doc, int start, int length);

    std::unique_ptr<FakeEditor> editor;
    QList<frmTavDocument *> documents;
};

} // namespace tav::test
