/*
 * Reads tab-separated tables of questions and asks an item's questions in one dialog, returning
 * the answers ordered by place. Named loads a table through FromFile on first use and keeps it.
 * QuestionSetupOf collects from an engine what the dialog needs besides the questions.
 * AskItemQuestions then builds one row per question and reads each row back under the same
 * RowName. Answered turns a row's text into what the markup receives, both after a click on the
 * browse button and after OK.
 */
#include "platform/ItemQuestions.h"

#include "platform/EngineCatalogue.h"
#include "platform/InsertionEngine.h"
#include "platform/TextTables.h"
#include "platform/frmHtmlAttributes.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace tav {

// The match is exact and case-sensitive, so "File" or an empty field gives nullopt, and FromFile
// then rejects the whole line.
static std::optional<QuestionKind> KindNamed(QStringView name)
{
    static const QHash<QString, QuestionKind> kinds = {
        {QStringLiteral("file"), QuestionKind::File},
        {QStringLiteral("path"), QuestionKind::Path},
        {QStringLiteral("serverfile"), QuestionKind::ServerFile},
        {QStringLiteral("applet"), QuestionKind::Applet},
        {QStringLiteral("text"), QuestionKind::Text},
        {QStringLiteral("choice"), QuestionKind::Choice},
        {QStringLiteral("label"), QuestionKind::Label},
        {QStringLiteral("name"), QuestionKind::Name},
        {QStringLiteral("expression"), QuestionKind::Expression},
        {QStringLiteral("condition"), QuestionKind::Condition},
    };
    const auto it = kinds.constFind(name.toString());
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

ItemQuestions ItemQuestions::FromFile(const QString &path, QStringList *errors)
{
    ItemQuestions questions;
    // With a list from the caller, problems are collected there without the path; without one they
    // go to the log, where the path tells which table is meant.
    auto report = [&](const QString &what) {
        if (errors)
            errors->append(what);
        else
            qWarning("item questions %s: %s", qPrintable(path), qPrintable(what));
    };
    const bool read =
        ForEachTableRow(path, [&](QStringView line, const QList<QStringView> &fields) {
            bool numeric = false;
            // value() yields an empty view for a missing column, so a short line reaches the check
            // below instead of reading past the end of the list.
            const int place = fields.value(1).toInt(&numeric);
            const auto kind = KindNamed(fields.value(2));
            // The size test comes first because fields[0] is only valid once it has passed; it
            // also covers the plain indexing of columns 3 to 5 further down. Places 0 and 10 are
            // refused, since markup places run from 1 to 9.
            if (fields.size() != 6 || fields[0].isEmpty() || !numeric || place < 1 || place > 9 ||
                !kind) {
                report(QStringLiteral("malformed line: ") + line.toString());
                return;
            }
            ItemQuestion question;
            question.place = place;
            question.kind = *kind;
            question.french = UnescapeTableField(fields[3]);
            question.english = UnescapeTableField(fields[4]);
            // Only "|" separates entries: "a|b" gives two, while "*.shtml;*.htm" stays one entry,
            // which the file rows later use whole as their pattern list.
            if (fields[5] != u"-")
                question.offered = fields[5].toString().split(u'|');
            QList<ItemQuestion> &list = questions.m_byOperation[fields[0].toString()];
            // A place may occur once per operation, because the dialog names its rows by place and
            // the answers are stored by it. The first line wins; a later one is reported and
            // dropped.
            for (const ItemQuestion &other : list) {
                if (other.place == place) {
                    report(QStringLiteral("place %1 of %2 is asked twice")
                               .arg(place)
                               .arg(fields[0].toString()));
                    return;
                }
            }
            list.append(question);
        });
    // The caller still gets an object when reading fails; only the report tells an unreadable
    // table from one without questions.
    if (!read)
        report(QStringLiteral("cannot be read"));
    return questions;
}

// Each table is parsed once per name, even when that gave no questions. The returned reference
// stays valid for the rest of the run: entries are never removed, and the shared pointer keeps the
// object in place when the hash grows.
const ItemQuestions &ItemQuestions::Named(const QString &name)
{
    // created on the user-interface thread only, like the engines that read them
    static QHash<QString, std::shared_ptr<const ItemQuestions>> loaded;
    auto it = loaded.constFind(name);
    if (it == loaded.constEnd())
        it = loaded.insert(name, std::make_shared<const ItemQuestions>(
                                     FromFile(QStringLiteral(":/engines/") + name)));
    return **it;
}

// The object name of a place's row: "value1" ... "value9".
static QByteArray RowName(int place)
{
    return "value" + QByteArray::number(place);
}

// Parent stays null when the engine has no text box, and the title stays empty when the catalogue
// lacks the operation. The labels are not filled in here, so a caller with Label questions sets
// them itself.
QuestionSetup QuestionSetupOf(ProjectInsertionEngine &engine, const QString &operation)
{
    QuestionSetup setup;
    if (QPlainTextEdit *box = engine.TargetTextBox())
        setup.parent = box->window();
    setup.language = engine.Language();
    if (const EngineItem *item = engine.Catalogue().findOperation(operation))
        setup.title = engine.ItemLabel(item->item);
    setup.startFolder = engine.DefaultFolder();
    // Holds a plain pointer to the engine, so the setup must not be used after the engine is gone.
    setup.reference = [engine = &engine](const QString &file, bool byUrl) {
        return engine->PageReference(file, byUrl ? ReferenceForm::Url : ReferenceForm::Path);
    };
    return setup;
}

// A picked (or typed) file as the page refers to it.
static QString PageReference(const QuestionSetup &setup, const QString &file, bool byUrl)
{
    return setup.reference ? setup.reference(file, byUrl) : file;
}

// A row's text as the item writes it: a file as the page refers to it, an applet by its name.
static QString Answered(const ItemQuestion &question, const QuestionSetup &setup,
                        const QString &value)
{
    switch (question.kind) {
    case QuestionKind::File:
        return PageReference(setup, value, true);
    case QuestionKind::Path:
    case QuestionKind::ServerFile:
        return PageReference(setup, value, false);
    case QuestionKind::Applet:
        // "applets/Clock.class" becomes "Clock". Only the last suffix is cut, so
        // "demo.Clock.class" keeps its package as "demo.Clock". A name typed without ".class"
        // passes unchanged, which also makes a second conversion harmless.
        if (value.endsWith(u".class", Qt::CaseInsensitive))
            return QFileInfo(QDir::fromNativeSeparators(value)).completeBaseName();
        return value;
    default:
        return value;
    }
}

// An empty list and nullopt mean different things to the caller: the first is an item with nothing
// to ask, which can be inserted at once, the second a cancelled dialog.
std::optional<QStringList> AskItemQuestions(const QList<ItemQuestion> &questions,
                                            const QuestionSetup &setup)
{
    if (questions.isEmpty())
        return QStringList();
    frmHtmlAttributes dialog(setup.parent, setup.language, setup.title);
    const bool french = setup.language == 1;
    for (const ItemQuestion &question : questions) {
        const QByteArray name = RowName(question.place);
        switch (question.kind) {
        case QuestionKind::File:
        case QuestionKind::Path:
        case QuestionKind::ServerFile:
        case QuestionKind::Applet: {
            const QString patterns =
                question.kind == QuestionKind::Applet
                    ? QStringLiteral("*.class")
                    : question.offered.value(0, QStringLiteral("*.htm;*.html"));
            // The patterns appear twice, once in the visible text and once after the bar as the
            // filter itself: "Files (*.class)|*.class".
            const QString filter =
                (french ? QStringLiteral("Fichiers (") : QStringLiteral("Files (")) + patterns +
                u')' + u'|' + patterns;
            QComboBox *row = dialog.addFile(name.constData(), question.english, question.french, {},
                                            setup.startFolder, filter);
            // the picked file shows at once as the page will refer to it
            auto *browse = dialog.findChild<QPushButton *>(QString::fromLatin1(name + "Browse"));
            // Qt runs slots in the order they were connected, so this one follows any that addFile
            // itself attached to the click. The lambda keeps copies of question and setup, and
            // using row as context ends the connection with the row. The converted text goes
            // through Answered again at OK, so setup.reference also receives its own results.
            QObject::connect(browse, &QPushButton::clicked, row, [row, question, setup] {
                row->setCurrentText(Answered(question, setup, row->currentText().trimmed()));
            });
            break;
        }
        case QuestionKind::Choice:
            dialog.addChoice(name.constData(), question.english, question.french, question.offered);
            break;
        // The entries come from setup.labels; whatever the table offers for a label question is
        // not used.
        case QuestionKind::Label:
            dialog.addText(name.constData(), question.english, question.french, setup.labels);
            break;
        // These four kinds share one sort of row, and no check of the typed syntax is made here.
        // value(0) gives an empty string when nothing is offered.
        case QuestionKind::Text:
        case QuestionKind::Name:
        case QuestionKind::Expression:
        case QuestionKind::Condition:
            dialog.addText(name.constData(), question.english, question.french, question.offered,
                           question.offered.value(0));
            break;
        }
    }
    dialog.finish();
    // an item that names a file means nothing without one: OK waits for every file
    QList<QComboBox *> files;
    for (const ItemQuestion &question : questions) {
        if (question.kind == QuestionKind::File || question.kind == QuestionKind::Path ||
            question.kind == QuestionKind::ServerFile || question.kind == QuestionKind::Applet)
            files.append(dialog.field(RowName(question.place).constData()));
    }
    // Blanks alone do not count as a file name. With no file rows the list is empty, all_of is
    // true and OK is enabled from the start.
    const auto allNamed = [&dialog, files] {
        dialog.cmdOk->setEnabled(std::all_of(files.cbegin(), files.cend(), [](QComboBox *row) {
            return !row->currentText().trimmed().isEmpty();
        }));
    };
    for (QComboBox *row : files)
        QObject::connect(row, &QComboBox::currentTextChanged, &dialog, allNamed);
    // The signal fires only on a change, so the first state of OK has to be set by hand before the
    // dialog opens.
    allNamed();
    dialog.exec();
    if (!dialog.HitOk)
        return std::nullopt;

    QStringList values;
    for (const ItemQuestion &question : questions) {
        const QString value =
            Answered(question, setup, dialog.value(RowName(question.place).constData()));
        // Questions may come in any order and leave gaps, so the list grows to the place needed.
        // With places 3 and 1, the first answer makes three entries and fills index 2, the second
        // fills index 0, and index 1 stays empty. The result is as long as the highest place
        // asked.
        while (values.size() < question.place)
            values.append(QString());
        values[question.place - 1] = value;
    }
    return values;
}

} // namespace tav
