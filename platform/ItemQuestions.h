#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tav {

// What an item of the server-side engines (includes, ColdFusion) asks before it is inserted:
// each question fills one value place (\1 to \9) of the item's markup.
enum class QuestionKind {
    File,       // a page or file by its URL, typed or picked (the chooser starts in
                // DefaultFolder); a picked file goes in as a URL relative to the page
    Path,       // the same by its path on the server's disk, relative to the page's folder
    ServerFile, // a path for a file the server script opens: it goes inside a quoted string
    Applet,     // an applet class picked from the files: its name, without ".class"
    Text,       // a typed value, offered the entries given
    Choice,     // one of the entries given, nothing typed
    Label,      // a variable name of the author's own, offered and kept in the labels list
    Name,       // a variable name: letters, digits, "_" and "." only
    Expression, // an expression written as it stands inside an attribute
    Condition,  // an expression written bare inside the tag
};

struct ItemQuestion
{
    int place = 1; // 1 to 9
    QuestionKind kind = QuestionKind::Text;
    QString french;
    QString english;
    QStringList offered;
};

// The questions of one engine's items, read once from :/engines/<name>. Lines:
//   operation<TAB>place<TAB>kind<TAB>French<TAB>English<TAB>offered
// where kind is file, path, serverfile, applet, text, choice, label, name, expression or
// condition, and offered holds entries separated by "|" ("-" none); for a file, the patterns the
// chooser shows first ("*.shtml;*.htm"). An item's questions stand in the order of its lines; an
// item with no line asks nothing.
class ItemQuestions
{
public:
    static const ItemQuestions &Named(const QString &name);
    static ItemQuestions FromFile(const QString &path, QStringList *errors = nullptr);

    QList<ItemQuestion> of(const QString &operation) const
    {
        return m_byOperation.value(operation);
    }
    const QHash<QString, QList<ItemQuestion>> &all() const { return m_byOperation; }

private:
    QHash<QString, QList<ItemQuestion>> m_byOperation;
};

// What the dialog of an item needs beyond its questions.
struct QuestionSetup
{
    QWidget *parent = nullptr;
    int language = 2; // 1 French, else English
    QString title;
    QString startFolder; // where picking a file starts
    // A picked file as the page refers to it, as a URL or a path (the engine's
    // PageReference); without it a file stays as it is.
    std::function<QString(const QString &file, bool byUrl)> reference;
    QStringList labels; // what a Label question offers
};

class ProjectInsertionEngine;

// The dialog of an engine's item: over the page, in the engine's language, titled by the
// item, browsing from DefaultFolder, a picked file referred to from the engine's page.
QuestionSetup QuestionSetupOf(ProjectInsertionEngine &engine, const QString &operation);

// Asks the questions in one small dialog (OK, Cancel). The values by place (index 0 is \1),
// trimmed, a picked file already made relative to the page (a URL or a path); nothing when the user
// cancelled.
std::optional<QStringList> AskItemQuestions(const QList<ItemQuestion> &questions,
                                            const QuestionSetup &setup);

} // namespace tav
