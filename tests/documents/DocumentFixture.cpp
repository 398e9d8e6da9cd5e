/*
 * Builds and dismantles the surroundings of a document test: fresh shared state, a fake main
 * window and real document windows. SetUp clears the state before it installs the fake, and
 * NewDocument then makes windows that TearDown deletes.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/DocumentServices.h"
#include "documents/RepeatableCodes.h"

#include <QApplication>

namespace tav::test {

FakeEditor::FakeEditor()
{
    progress.setMaximum(100);
    // The signal fires on changes alone, so setting the same value twice adds one entry.
    QObject::connect(&progress, &QProgressBar::valueChanged, &frame,
                     [this](int value) { progressValues << value; });
}

QList<QWidget *> FakeEditor::DocumentWindows() const
{
    QList<QWidget *> windows;
    for (frmTavDocument *doc : frmTavDocument::LoadedDocuments())
        windows << doc;
    return windows;
}

bool FakeEditor::CloseDocumentAtExit(QWidget *document)
{
    return document->close();
}

void DocumentFixture::SetUp()
{
    PlatformFixture::SetUp();
    App() = AppState{};
    Services() = DocumentServices{};
    SetRepeatableCodeTest(nullptr);
    editor = std::make_unique<FakeEditor>();
    SetTheEditor(editor.get());
}

void DocumentFixture::TearDown()
{
    // Deleted while the fake editor is still installed, so their destructors never meet a dangling
    // main window.
    for (frmTavDocument *doc : documents)
        delete doc;
    documents.clear();
    SetTheEditor(nullptr);
    editor.reset();
    Services() = DocumentServices{};
    PlatformFixture::TearDown();
}

frmTavDocument &DocumentFixture::NewDocument(const QString &text)
{
    // Counted by hand here; closing the window lowers it again.
    App().gDocCount += 1;
    auto *doc = new frmTavDocument;
    documents << doc;
    doc->resize(600, 400);
    doc->show();
    doc->Texte->LoadText(text);
    doc->Texte->setSelStart(doc->Texte->Length());
    doc->Changed = false;
    // as a freshly read document: not modified, its row not marked
    doc->StatusDocBar->setPanelText(3, QString());
    // Clears the whole list, including rows ghosted for earlier documents.
    editor->ghostedRows.clear();
    editor->active = doc;
    return *doc;
}

void DocumentFixture::Select(frmTavDocument &doc, int start, int length)
{
    doc.Texte->setSelStart(start);
    doc.Texte->setSelLength(length);
}

} // namespace tav::test
