/*
 * Builds a working main window for document tests and sets up and clears the shared state around
 * each test. FilesEditor answers the calls documents make on the main window, using a real
 * document area and a real open-documents list, and logs re-keyed rows for the tests to read.
 * FilesFixture registers it as the current editor after the shared values are fresh, and
 * unregisters it before destroying it. The row methods find their row by path, so the path column
 * is the key they share.
 */
#include "tests/documents/FilesFixture.h"

#include "documents/DocumentCommands.h"
#include "documents/DocumentFilesState.h"
#include "documents/DocumentServices.h"
#include "documents/OpenDocumentsList.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tav::test {

FilesEditor::FilesEditor()
{
    area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(900, 700);
    frame.show();
    // Column 1 carries the path, which RowPaths reads back.
    ListOpenDoc.setColumnCount(2);
    // The argument fills both places, so item 3 reads "&3 RecentFile3"; item 0 is the separator.
    // They start hidden.
    for (int i = 0; i <= 4; ++i) {
        auto *item = new QAction(
            i == 0 ? QStringLiteral("-") : QStringLiteral("&%1 RecentFile%1").arg(i), &frame);
        item->setVisible(false);
        recent << item;
    }
    for (int i = 0; i <= 9; ++i)
        edition << new QAction(QStringLiteral("Edit %1").arg(i), &frame);
}

FilesEditor::~FilesEditor()
{
    // the windows go without their closing questions
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (auto *doc = qobject_cast<frmTavDocument *>(sub->widget()))
            doc->Sauve = true;
    }
    // Deleted here rather than left to its parent frame: members go in reverse order, so
    // ListOpenDoc would be gone before the frame took the documents down.
    delete area;
}

QWidget *FilesEditor::ActiveForm() const
{
    QMdiSubWindow *sub = area->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QList<QWidget *> FilesEditor::DocumentWindows() const
{
    QList<QWidget *> windows;
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder))
        windows << sub->widget();
    return windows;
}

// Returns false when the window refuses to close. A document that is no longer in the area counts
// as closed.
bool FilesEditor::CloseDocumentAtExit(QWidget *document)
{
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (sub->widget() == document) {
            sub->showMinimized();
            return sub->close();
        }
    }
    return true;
}

QHash<QString, QList<QAction *>> FilesEditor::ControlArrays() const
{
    return {{QStringLiteral("mnuFichiersRecents"), recent},
            {QStringLiteral("mnuEditionItem"), edition}};
}

void FilesEditor::SetOpenDocumentRowGhosted(const QString &path, bool ghosted)
{
    // The mark lives in the first column under its own role, where RowGhosted looks for it; a path
    // without a row is ignored.
    if (QTreeWidgetItem *row = FindOpenDocumentRow(ListOpenDoc, path))
        row->setData(0, Qt::UserRole + 1, ghosted);
}

void FilesEditor::RemoveOpenDocumentRow(const QString &path)
{
    // Deleting an item also takes it out of its tree, and deleting null does nothing when no row
    // matches.
    delete FindOpenDocumentRow(ListOpenDoc, path);
}

void FilesEditor::vbAddFileItem(const QString &name, const QString &path)
{
    AddOpenDocumentRow(ListOpenDoc, name, path, QIcon());
}

void FilesEditor::vbChangeFileItem(const QString &oldName, const QString &newName, QWidget &owner)
{
    // Logged before the row is looked up, so a request is recorded whether or not a row matched.
    changedRows << oldName + QStringLiteral(" -> ") + newName;
    ChangeOpenDocumentRow(ListOpenDoc, oldName, newName, owner, QIcon());
}

QStringList FilesEditor::RowPaths() const
{
    QStringList paths;
    for (int i = 0; i < ListOpenDoc.topLevelItemCount(); ++i)
        paths << ListOpenDoc.topLevelItem(i)->text(1);
    return paths;
}

bool FilesEditor::RowGhosted(const QString &path) const
{
    const QTreeWidgetItem *row = FindOpenDocumentRow(ListOpenDoc, path);
    return row && row->data(0, Qt::UserRole + 1).toBool();
}

void FilesFixture::SetUp()
{
    PlatformFixture::SetUp();
    App() = AppState{};
    App().settings.gSaveFormat = 1;
    ResetDocumentFilesState();
    Services() = DocumentServices{};
    // Must follow the reset of Services, which would otherwise wipe the commands just installed.
    InstallDocumentCommands();
    editor = std::make_unique<FilesEditor>();
    SetTheEditor(editor.get());
}

void FilesFixture::TearDown()
{
    SetTheEditor(nullptr);
    editor.reset();
    // Runs pending deleteLater calls now, while the services still exist, so no window lingers
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services() = DocumentServices{};
    ResetDocumentFilesState();
    PlatformFixture::TearDown();
}

QByteArray FilesFixture::Fixture(const QString &name)
{
    // the test target's source folder, whatever path the compiler was given
    const QString folder = QStringLiteral(QT_TESTCASE_SOURCEDIR);
    return ReadBytes(folder + QStringLiteral("/fixtures/") + name);
}

QByteArray FilesFixture::ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Marks the test as failed but lets it go on with empty bytes.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

frmTavDocument &FilesFixture::NewDoc(const QString &text)
{
    frmTavDocument *doc = NewDocument();
    EXPECT_NE(doc, nullptr);
    // Without text the document stays exactly as the New command left it, with no setText call to
    // count as a change.
    if (!text.isEmpty()) {
        doc->Texte->setText(text);
    }
    return *doc;
}

frmTavDocument *FilesFixture::Active() const
{
    return ActiveDocument();
}

int FilesFixture::WindowCount() const
{
    return int(editor->DocumentWindows().size());
}

} // namespace tav::test
