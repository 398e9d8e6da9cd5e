/*
 * Inserts an HTML attribute into the target text box after finding out its value. The Attr methods
 * forward their name and an element kind to Insert, which looks the operation up in the catalogue,
 * lets KindOfValue choose the way of asking, gets the value from AskValue and passes the filled
 * slots to InsertItem. A missing optional means a cancel and stops the chain before anything is
 * inserted, while an empty string is a real value. FillAttributeTree stands apart and only builds
 * the labelled tree.
 */
#include "platform/AttributeEngine.h"

#include "platform/CommonDialogs.h"
#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace tav {

namespace {

// For a ByKind row the choices column is not used: KindOfValue takes the words from ChoicesForKind
// instead.
struct OperationValue {
    const char *operation;
    ValueKind kind;
    const char *choices; // blank-separated
};

// Every operation, in the order of the catalogue's items.
constexpr OperationValue kOperations[] = {
#include "platform/AttributeValues.inc"
};

QStringList Words(const char *text)
{
    // Skipping empty parts makes "" give an empty list, not a list of one empty word; the default
    // dialog takes an empty list to mean a typed value.
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// The values that depend on the element the attribute is for; nullptr: a typed value.
const char *ChoicesForKind(QStringView operation, int kind)
{
    if (operation == u"AttrAlign") {
        switch (kind) {
        case 0:
        case 8:
        case 13:
            return "left right top texttop middle absmiddle baseline bottom absbottom";
        case 11:
            return "left right top texttop middle absmiddle baseline bottom absbottom center";
        case 2:
        case 6:
        case 12:
            return "left center right justify";
        case 4:
            return "left right center bleedleft bleedright justify";
        case 10:
            return "top middle bottom";
        case 14:
            return "left center right decimal";
        case 16:
            return "left center right justify char";
        default:
            return "left center right";
        }
    }
    if (operation == u"AttrType") {
        switch (kind) {
        case 0:
            return "button submit reset";
        case 2:
            return "text password checkbox radio submit reset file hidden image button";
        case 4:
            return "1 a A i I";
        case 5:
            return "horizontal vertical block";
        case 6:
            return "disc circle square";
        default:
            return nullptr; // a content type, typed in
        }
    }
    if (operation == u"AttrWrap")
        return kind == 1 ? "vert horiz" : kind == 0 ? "off soft hard virtual physical" : nullptr;
    if (operation == u"AttrStart")
        return kind == 0 ? "fileopen mouseover" : nullptr;
    if (operation == u"AttrControls")
        return kind == 0 ? "console smallconsole playbutton pausebutton stopbutton volumelever"
                         : nullptr;
    return nullptr;
}

// The attribute a catalogue markup inserts: `\9align="\1"` gives "align".
QString AttributeNameOf(const QString &markup)
{
    // Drops exactly one leading character, so the mark for the blank must be a single character in
    // the stored markup: with "=" at index 6, mid(1, 5) gives "align".
    return markup.mid(1, markup.indexOf(u'=') - 1);
}

// The blank in front of the attribute, unless the caret already follows one ("<img |").
QString LeadingBlank(const QPlainTextEdit &box)
{
    // With a selection, the character tested is the last selected one. At position 0 nothing comes
    // before, so a blank is added; a line break counts as a space, so a caret at the start of a
    // later line adds none.
    const int at = box.textCursor().selectionEnd();
    return at > 0 && box.document()->characterAt(at - 1).isSpace() ? QString()
                                                                      : QStringLiteral(" ");
}

// For example, 0x0080FF gives "#FF8000": red ff, green 80, blue 00. The zero fill to two digits
// keeps a small component from shortening the result.
QString ColourValue(qint32 colour)
{
    // red in the low byte
    return QStringLiteral("#%1%2%3")
        .arg(colour & 0xff, 2, 16, QLatin1Char('0'))
        .arg((colour >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((colour >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QString> AskWithInputDialog(const AttributeQuestion &question)
{
    const bool french = question.language == 1;
    const QString title =
        (french ? QStringLiteral("Attribut %1") : QStringLiteral("Attribute %1")).arg(question.attribute);
    const QString label = french ? QStringLiteral("Valeur :") : QStringLiteral("Value:");
    bool ok = false;
    // The first choice is preselected. The ok flag is what separates a cancel from an accepted
    // empty text.
    const QString value =
        question.choices.isEmpty()
            ? QInputDialog::getText(nullptr, title, label, QLineEdit::Normal, QString(), &ok)
            : QInputDialog::getItem(nullptr, title, label, question.choices, 0, question.editable,
                                    &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

AttributeEngine::AttributeEngine(QObject *parent)
    : ProjectInsertionEngine(QStringLiteral("attributes.tsv"), parent),
      m_valueDialog(AskWithInputDialog)
{
}

// The first row with the operation's name decides. When no row matches, the caller's choices list
// is left untouched, so pass an empty one.
ValueKind AttributeEngine::KindOfValue(const QString &operation, int kind, QStringList *choices)
{
    for (const OperationValue &entry : kOperations) {
        if (operation != QLatin1String(entry.operation))
            continue;
        ValueKind valueKind = entry.kind;
        QStringList words = Words(entry.choices);
        if (valueKind == ValueKind::ByKind) {
            // AttrType with kind 4 stays ByKind with the words 1 a A i I; with kind 3 it has no
            // list and becomes Text. The AttrControls test must come first, because its kind 1 has
            // no list either and would otherwise end as Text.
            const char *forKind = ChoicesForKind(operation, kind);
            // an image's CONTROLS is a switch
            if (operation == u"AttrControls" && kind == 1)
                valueKind = ValueKind::Flag;
            else if (!forKind)
                valueKind = ValueKind::Text;
            words = Words(forKind ? forKind : "");
        }
        if (choices)
            *choices = words;
        return valueKind;
    }
    return ValueKind::Text;
}

std::optional<QString> AttributeEngine::AskValue(const QString &attribute, ValueKind valueKind,
                                                 const QStringList &choices)
{
    switch (valueKind) {
    case ValueKind::Flag:
        return attribute;
    case ValueKind::Event:
        return QString();
    case ValueKind::Colour: {
        CommonDialog dialog;
        dialog.Flags = cdl::CCRGBInit;
        if (!Dialogs().ShowColor(dialog, nullptr))
            return std::nullopt;
        return ColourValue(dialog.Color);
    }
    case ValueKind::File: {
        CommonDialog dialog;
        dialog.InitDir = DefaultFolder();
        dialog.Flags = cdl::OFNFileMustExist | cdl::OFNHideReadOnly;
        dialog.Filter = Language() == 1 ? QStringLiteral("Tous les fichiers (*.*)|*.*")
                                        : QStringLiteral("All files (*.*)|*.*");
        if (!Dialogs().ShowOpen(dialog, nullptr))
            return std::nullopt;
        // a saved page links to its files by the way from its own folder
        return PageReference(QDir::fromNativeSeparators(dialog.FileName));
    }
    case ValueKind::Text:
    case ValueKind::List:
    case ValueKind::EditableList:
    case ValueKind::ByKind:
        break;
    }
    AttributeQuestion question;
    question.attribute = attribute;
    question.choices = choices;
    // ByKind is as closed as List here, since a kind without a list has already been turned into
    // Text.
    question.editable = valueKind != ValueKind::List && valueKind != ValueKind::ByKind;
    question.language = Language();
    // An empty function counts as a cancel; calling it would throw.
    return m_valueDialog ? m_valueDialog(question) : std::nullopt;
}

void AttributeEngine::Insert(const char *operation, int kind)
{
    const QString name = QLatin1String(operation);
    const EngineItem *entry = Catalogue().findOperation(name);
    // Checked before any dialog opens, so the user is not asked for a value that has nowhere to
    // go.
    if (!TargetTextBox() || !entry)
        return;
    QStringList choices;
    const ValueKind valueKind = KindOfValue(name, kind, &choices);
    const bool dirOrId = name == u"AttrDirOrId";
    const QString attribute = dirOrId ? QStringLiteral("dir") : AttributeNameOf(entry->markup);
    const std::optional<QString> value = AskValue(attribute, valueKind, choices);
    if (!value)
        return;
    // The last slot holds the blank before the attribute, the first ones its value parts. The
    // caret is read after the dialog, just before the insertion.
    QStringList values(ValueMarkCount);
    values[ValueMarkCount - 1] = LeadingBlank(*TargetTextBox());
    if (dirOrId) {
        // a text direction makes it DIR, anything else names the element
        const bool direction = choices.contains(*value);
        // The match is exact and case-sensitive: if rtl is among the choices, it selects "dir",
        // while a word outside them, such as intro, selects "id".
        values[0] = direction ? QStringLiteral("dir") : QStringLiteral("id");
        values[1] = HtmlEngine::AttributeValue(*value);
    } else {
        values[0] = HtmlEngine::AttributeValue(*value);
    }
    InsertItem(entry->item, values);
}

#define TAV_DEFINE_PLAIN(name)                                                                   \
    void AttributeEngine::Attr##name() { Insert("Attr" #name, 0); }
// With Align as the name this defines AttrAlign(int kind), which calls Insert("AttrAlign", kind).
// The joined string must equal the catalogue's operation name, or Insert returns without asking;
// if kOperations lacks it, the value is simply typed in.
#define TAV_DEFINE_KINDED(name)                                                                  \
    void AttributeEngine::Attr##name(int kind) { Insert("Attr" #name, kind); }
TAV_PLAIN_ATTRIBUTES(TAV_DEFINE_PLAIN)
TAV_KINDED_ATTRIBUTES(TAV_DEFINE_KINDED)
#undef TAV_DEFINE_PLAIN
#undef TAV_DEFINE_KINDED

void AttributeEngine::FillAttributeTree(QTreeWidget &tree) const
{
    // Rows "group<TAB>French<TAB>English" open a group; the rows after it, until the next
    // group, are "<key><TAB>French<TAB>English" attribute nodes of that group.
    tree.clear();
    // Stays null until the first group row, so attribute rows ahead of it are skipped.
    QTreeWidgetItem *group = nullptr;
    for (const BilingualRow &row :
         ReadBilingualTable(QStringLiteral(":/engines/attribute-tree.tsv"))) {
        const QString &label = Language() == 1 ? row.french : row.english;
        if (row.name == u"group") {
            group = new QTreeWidgetItem(&tree, {label});
            group->setData(0, Qt::UserRole, QString());
        } else if (group) {
            auto *node = new QTreeWidgetItem(group, {label});
            node->setData(0, Qt::UserRole, row.name);
        }
    }
}

} // namespace tav
