#pragma once

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "tests/support/PlatformFixture.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QProgressBar>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

class QAction;
class QMdiArea;

namespace tav::test {

// The main window as the document files and commands see it: a real document area, the
// open-documents list kept by the documents' own row procedures, the recent-file and Edit menu
// items, the progress bar and the common dialog.
class FilesEditor final : public EditorWindow
{
public:
    FilesEditor();
    ~FilesEditor() override;

    QMainWindow frame;
    QMdiArea *area = nullptr;
    QTreeWidget ListOpenDoc;
    QProgressBar progress;
    CommonDialog dialog;
    QList<QAction *> recent;  // mnuFichiersRecents 0 to 4
    QList<QAction *> edition; // mnuEditionItem 0 to 9
    int clipboardStarts = 0;
    QStringList changedRows; // "old -> new" for each re-key

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override;
    QList<QWidget *> DocumentWindows() const override;
    bool CloseDocumentAtExit(QWidget *document) override;
    int ListWidth() const override { return 0; }
    QHash<QString, QList<QAction *>> ControlArrays() const override;
    void SetOpenDocumentRowGhosted(const QString &path, bool ghosted) override;
    void RemoveOpenDocumentRow(const QString &path) override;
    void vbAddFileItem(const QString &name, const QString &path) override;
    void vbChangeFileItem(const QString &oldName, const QString &newName, QWidget &owner) override;
    void StartClipboardTimer() override { ++clipboardStarts; }
    QProgressBar *ProgressBarControl() override { return &progress; }
    CommonDialog *CommonDialogControl() override { return &dialog; }

    // The row's path column, text and modified mark.
    QStringList RowPaths() const;
    bool RowGhosted(const QString &path) const;
};

// Platform fakes, the main window above, fresh shared values and the real save commands.
class FilesFixture : public PlatformFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The bytes of a fixture file under tests/documents/fixtures.
    static QByteArray Fixture(const QString &name);
    static QByteArray ReadBytes(const QString &path);
    // A new document window from the New command, active.
    frmTavDocument &NewDoc(const QString &text = {});
    frmTavDocument *Active() const;
    int WindowCount() const;

    std::unique_ptr<FilesEditor> editor;
};

} // namespace tav::test
