#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tav {

class EngineCatalogue;
struct EngineItem;

// Common ground of the ten insertion engines: the text box they insert into, the
// interface language and the font of their own dialogs. Each engine reads its items
// from a catalogue in the resources and raises its own insertion signal after every
// insertion, with the text and selection from before it.
class InsertionEngine : public QObject
{
    Q_OBJECT
public:
    // catalogueName: the file name under :/engines/ ("html.tsv").
    InsertionEngine(const QString &catalogueName, QObject *parent);
    ~InsertionEngine() override;

    // The box to insert into; null while no document is open. Compared by identity.
    QPlainTextEdit *TargetTextBox() const { return m_target.data(); }
    void setTargetTextBox(QPlainTextEdit *box) { m_target = box; }
    // 1 French, 2 English.
    int Language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString &fontName) { m_fontName = fontName; }

    // Inserts the markup of `item` at the target's selection (wrapping the selection
    // where the item says so, else after it) and raises the insertion signal. values fill the
    // item's places \1 to \9 as they stand (a missing one stays empty); a replacement takes
    // the selection's place first. False, with nothing inserted and nothing raised, when
    // there is no target or the engine has no such item.
    bool InsertItem(int item, const QStringList &values = {},
                    const std::optional<QString> &replacement = std::nullopt);
    // The same for the item of that operation.
    bool InsertOperation(const QString &operation, const QStringList &values = {},
                         const std::optional<QString> &replacement = std::nullopt);
    // The target's selected text, line breaks as '\n'; empty without a target.
    QString SelectedText() const;

    const EngineCatalogue &Catalogue() const { return *m_catalogue; }
    // The item's label in the engine's language; empty for an unknown item.
    QString ItemLabel(int item) const;

signals:
    // The engine is about to change the box. A receiver that keeps the box's text before the
    // change itself (its undo record) sets *textKept; the insertion signal then carries a null
    // text instead of a copy of the whole page.
    void insertionStarting(QPlainTextEdit *box, bool *textKept);

protected:
    // An attribute of the markup whose value is a place left empty (` name="\2"`) is left out
    // with its name.
    void setEmptyAttributesLeftOut(bool leftOut) { m_emptyAttributesLeftOut = leftOut; }
    // Emits the engine's own signal.
    virtual void raiseInserted(int item, const QString &oldText, int oldSelStart,
                               int oldSelLength) = 0;

private:
    QPointer<QPlainTextEdit> m_target;
    int m_language = 2;
    QString m_fontName;
    const EngineCatalogue *m_catalogue;
    bool m_emptyAttributesLeftOut = false;
};

// How a file picked in an engine's dialog is written into the page.
enum class ReferenceForm {
    Url,  // a URL relative to the page ("../img/a%20b.png"), for what a browser fetches
    Path, // a path from the page's folder ("../img/a b.png"), for what the server reads
};

// The nine engines that also know the current project, the document's path, the
// bookmark lists and the start folder of their file dialogs (all but JavaScript).
class ProjectInsertionEngine : public InsertionEngine
{
    Q_OBJECT
public:
    using InsertionEngine::InsertionEngine;

    // The file the page in `box` is saved in; empty while it has none.
    using SavedPageSource = std::function<QString(const QPlainTextEdit *box)>;
    // How the engine learns, at each use, which file the target's page is saved in (a page
    // may be saved under a new name at any time). Without it, only DocumentPath is known.
    void setSavedPageSource(SavedPageSource source) { m_savedPage = std::move(source); }

    // Where the page's references start from: the page's own file (in a project,
    // DocumentPath; outside one, the file the page is saved in), the project's folder (ending
    // in "/") for a page of the project not saved yet, or empty for an untitled page outside a
    // project, which has nothing to be relative to.
    QString ReferenceBase() const;
    // A file as the page refers to it, from ReferenceBase. Anything that is not an absolute
    // path (typed relative, an address) stays as it is; with no base the file keeps its full
    // path, and the engine says so (statusNote).
    QString PageReference(const QString &file, ReferenceForm form = ReferenceForm::Url);

    QString ProjectFolder() const { return m_projectFolder; }
    void setProjectFolder(const QString &folder) { m_projectFolder = folder; }
    QString DocumentPath() const { return m_documentPath; }
    void setDocumentPath(const QString &path) { m_documentPath = path; }
    bool ProjectOpen() const { return m_projectOpen; }
    void setProjectOpen(bool open) { m_projectOpen = open; }
    QString AnchorsFile() const { return m_anchorsFile; }
    void setAnchorsFile(const QString &path) { m_anchorsFile = path; }
    QString UrlListFile() const { return m_urlListFile; }
    void setUrlListFile(const QString &path) { m_urlListFile = path; }
    // Start folder of the engine's file dialogs.
    QString DefaultFolder() const { return m_defaultFolder; }
    void setDefaultFolder(const QString &folder) { m_defaultFolder = folder; }

signals:
    // A word for the main window's status bar, in the engine's language.
    void statusNote(const QString &text);

private:
    SavedPageSource m_savedPage;
    QString m_projectFolder;
    QString m_documentPath;
    bool m_projectOpen = false;
    QString m_anchorsFile;
    QString m_urlListFile;
    QString m_defaultFolder;
};

} // namespace tav
