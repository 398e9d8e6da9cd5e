// The item dialogs that the table of fields describes: one generic dialog per item, so that
// an element's attributes are a few rows of data.
#include "platform/EngineCatalogue.h"
#include "platform/HtmlDialogFields.h"
#include "platform/HtmlEngine.h"
#include "platform/HtmlEngineShared.h"
#include "platform/frmHtmlAttributes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace tav {

namespace {

// Typed values limited to what the kind allows.
void LimitTyping(QComboBox &row, HtmlFieldKind kind)
{
    // The two digits a Count takes keep it within the 99 to which InsertAsked clamps it. Length
    // accepts "50%" where Number stops at "50", and both let the row be empty. A kind without a
    // pattern is left free.
    const char *pattern = kind == HtmlFieldKind::Number   ? "\\d{0,6}"
                          : kind == HtmlFieldKind::Length ? "\\d{0,6}%?"
                          : kind == HtmlFieldKind::Count  ? "\\d{0,2}"
                                                          : nullptr;
    // A combo box that isn't editable has no line edit. The row owns the validator, which goes
    // away with it.
    if (pattern && row.lineEdit())
        row.lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), &row));
}

// A text as it goes inside a comment: two dashes would end it.
QString CommentText(QString text)
{
    // One pass isn't enough for an odd run of dashes: "---" becomes "- --", which still holds a
    // pair, and the second pass gives "- - -".
    while (text.contains(QStringLiteral("--")))
        text.replace(QStringLiteral("--"), QStringLiteral("- -"));
    return text;
}

} // namespace

// Runs in two passes over the same table rows: the first builds a dialog row per field, the second
// reads each row back under the same attribute name, so both must treat a kind alike. A non-empty
// `only` fixes the item to insert, while `operation` still chooses the fields.
void HtmlEngine::InsertAsked(const QString &operation, const OptionalText &text,
                             const QString &only)
{
    const QList<HtmlDialogField> *fields = HtmlDialogFields::Shared().find(operation);
    // An operation without fields needs no dialog and goes straight in.
    if (!fields) {
        InsertWithText(only.isEmpty() ? operation : only, text);
        return;
    }
    QPlainTextEdit *box = TargetTextBox();
    const EngineItem *entry = Catalogue().findOperation(only.isEmpty() ? operation : only);
    if (!box || !entry)
        return;
    const QString selection = SelectedText();
    // a text other than the selection takes the selection's place
    const bool textGiven = text && *text != selection;

    frmHtmlAttributes dialog(box->window(), Language(),
                             Language() == 1 ? entry->french : entry->english);
    // A selection over several lines, or a long one, is shown by its start and wrapped as it
    // stands: a one-line box can neither show nor keep it.
    const bool wrapsOnly = !textGiven && (selection.contains(u'\n') || selection.size() > 200);
    QString contentShown;
    for (const HtmlDialogField &f : *fields) {
        const QByteArray name = f.attribute.toLatin1();
        QStringList offered = f.values;
        // Earlier entries come ahead of the table's own suggestions.
        if (f.historyList >= 0)
            offered = HistoryEntries(static_cast<HtmlHistoryList>(f.historyList)) + offered;
        switch (f.kind) {
        case HtmlFieldKind::Content:
        case HtmlFieldKind::Comment: {
            const QString shown =
                textGiven   ? *text
                : wrapsOnly ? selection.section(u'\n', 0, 0).left(60) + QStringLiteral(" ...")
                            : selection;
            QComboBox *row = dialog.addText(name, f.english, f.french, {}, shown);
            row->setEnabled(!wrapsOnly);
            // Read back from the row, not copied from `shown`, so that the later comparison
            // detects only what the user changed, not what the box itself did to the text.
            contentShown = row->currentText();
            break;
        }
        case HtmlFieldKind::Choice: {
            QComboBox *row = dialog.addChoice(name, f.english, f.french, f.labels);
            // An initial value that isn't in the table gives -1, which becomes the first choice.
            // Labels and values must stay in the same order, as the row's index is used for both.
            row->setCurrentIndex(std::max<qsizetype>(0, f.values.indexOf(f.initial)));
            break;
        }
        case HtmlFieldKind::Item:
            if (only.isEmpty())
                dialog.addChoice(name, f.english, f.french, f.labels);
            else
                dialog.addChoice(name, f.english, f.french,
                                 {f.labels.value(f.values.indexOf(only), only)});
            break;
        case HtmlFieldKind::Check:
            dialog.addCheck(name, f.english, f.french)->setChecked(!f.initial.isEmpty());
            break;
        // The table's first value is an argument of its own here, not a suggestion, so the list
        // gets the history alone and not `offered`.
        case HtmlFieldKind::File:
            dialog
                .addFile(name, f.english, f.french,
                         f.historyList >= 0
                             ? HistoryEntries(static_cast<HtmlHistoryList>(f.historyList))
                             : QStringList(),
                         DefaultFolder(), f.values.value(0))
                ->setCurrentText(f.initial);
            break;
        case HtmlFieldKind::Address:
            dialog.addAddress(name, f.english, f.french, offered, DefaultFolder(), f.initial);
            break;
        case HtmlFieldKind::Colour:
            dialog.addColour(name, f.english, f.french, f.initial);
            break;
        // The time has to be UTC because the format writes a literal Z after it.
        case HtmlFieldKind::DateTime:
            dialog.addText(
                name, f.english, f.french, {},
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
            break;
        case HtmlFieldKind::Count:
            LimitTyping(*dialog.addText(name, f.english, f.french, {}, f.initial), f.kind);
            break;
        default:
            LimitTyping(*dialog.addText(name, f.english, f.french, offered, f.initial), f.kind);
            break;
        }
    }
    // Cancelling leaves both the page and the history lists as they were.
    if (!Ask(dialog))
        return;

    QString inserted = only.isEmpty() ? operation : only;
    QStringList values(ValueMarkCount);
    QString attributes;
    // Unset, it leaves the selection in place to be wrapped; set, it takes the selection's place,
    // even when empty.
    std::optional<QString> replacement;
    for (const HtmlDialogField &f : *fields) {
        const QByteArray name = f.attribute.toLatin1();
        if (f.kind == HtmlFieldKind::Check) {
            if (dialog.check(name)->isChecked())
                attributes += u' ' + f.attribute;
            continue;
        }
        QComboBox *row = dialog.field(name);
        if (f.kind == HtmlFieldKind::Item) {
            if (only.isEmpty())
                inserted = f.values.value(row->currentIndex(), operation);
            continue;
        }
        if (f.kind == HtmlFieldKind::Content || f.kind == HtmlFieldKind::Comment) {
            // left as it was shown, the selection is wrapped as it stands
            const QString typed = row->currentText();
            // A shortened row holds only the start of the selection, so its text must never
            // replace the whole. A given text replaces even when unedited, since the page doesn't
            // hold it yet.
            if (!wrapsOnly && (textGiven || typed != contentShown))
                replacement =
                    f.kind == HtmlFieldKind::Comment ? CommentText(typed) : ContentText(typed);
            continue;
        }
        const QString typed = row->currentText().trimmed();
        // History keeps the text as typed, before it is escaped or made relative to the page.
        if (f.historyList >= 0)
            AddToHistory(static_cast<HtmlHistoryList>(f.historyList), typed);
        QString value;
        switch (f.kind) {
        case HtmlFieldKind::Choice: // the table's own text
            value = f.values.value(row->currentIndex());
            break;
        case HtmlFieldKind::Count:
            // One copy fewer than the number typed: "3" gives two copies of the table's text,
            // while "1", "0" or an empty row gives none.
            value = f.values.value(0).repeated(std::clamp(typed.toInt(), 1, 99) - 1);
            break;
        case HtmlFieldKind::Inner:
            value = ContentText(typed);
            break;
        case HtmlFieldKind::File:
        case HtmlFieldKind::Address:
            // The path is made relative to the page first, and the result is then escaped for the
            // attribute.
            value = AttributeValue(PageReference(typed));
            break;
        default:
            value = AttributeValue(typed);
            break;
        }
        // Place n fills slot n - 1, even with an empty value; a field without a place becomes an
        // attribute such as ` width="50%"`, or nothing when empty.
        if (f.place > 0)
            values[f.place - 1] = value;
        else if (!value.isEmpty())
            attributes += u' ' + f.attribute + QStringLiteral("=\"") + value + u'"';
    }
    // The first slot belongs to the collected attributes and is written last, so a field given
    // place 1 would be overwritten. Each attribute brings its own leading space.
    values[0] = attributes;
    InsertOperation(inserted, values, replacement);
}

} // namespace tav
