/*
 * Loads an engine's insertable items from a tab-separated file and finds them by item number or
 * operation name. FromFile checks and unescapes each line, then appends the item and enters its
 * position in two hashes; a line that fails a check is reported and leaves no trace. Named keeps
 * one loaded catalogue per name for the whole run.
 */
#include "platform/EngineCatalogue.h"

#include "platform/TextTables.h"

#include <QFile>

#include <memory>

namespace tav {

// Unescapes a markup field; *selectionAt receives the position of "\s" (or stays -1).
static QString UnescapeMarkup(QStringView field, qsizetype *selectionAt)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != u'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar n = field[++i];
        if (n == u'n')
            out += u'\n';
        else if (n == u't')
            out += u'\t';
        else if (n == u's')
            *selectionAt = out.size();
        else if (n >= u'1' && n <= u'9')
            out += QChar(char16_t(FirstValueMark + (n.unicode() - u'1')));
        else
            out += n;
    }
    return out;
}

static QString UnescapeLabel(QStringView field)
{
    // A label has no place for a selection, so \s simply vanishes from it.
    qsizetype ignored = -1;
    return UnescapeMarkup(field, &ignored);
}

EngineCatalogue EngineCatalogue::FromFile(const QString &path, QStringList *errors)
{
    EngineCatalogue catalogue;
    auto report = [&](const QString &what) {
        if (errors)
            errors->append(what);
        else
            qWarning("engine catalogue %s: %s", qPrintable(path), qPrintable(what));
    };
    const bool read = ForEachTableRow(path, [&](QStringView line,
                                                const QList<QStringView> &fields) {
        bool numeric = false;
        const int index = fields.value(0).toInt(&numeric);
        // The count test comes first, so the fixed indexes below stay within the line: 6 fields,
        // or 11 with a command row.
        if ((fields.size() != 6 && fields.size() != 11) || !numeric || index < 0 ||
            fields[1].isEmpty()) {
            report(QStringLiteral("malformed line: ") + line.toString());
            return;
        }
        EngineItem item;
        item.item = index;
        item.operation = fields[1].toString();
        item.french = UnescapeLabel(fields[2]);
        item.english = UnescapeLabel(fields[3]);
        qsizetype selectionAt = -1;
        item.markup = UnescapeMarkup(fields[4], &selectionAt);
        if (fields[5] == u"selection") {
            item.asks = ItemAsks::Selection;
        } else if (fields[5] != u"nothing") {
            report(QStringLiteral("unknown request of item %1").arg(index));
            return;
        }
        if (item.asks == ItemAsks::Selection && selectionAt < 0) {
            report(
                QStringLiteral("item %1 wraps the selection but has no place for it").arg(index));
            return;
        }
        item.hasSelectionPlace = selectionAt >= 0;
        // Position 0 can also be a real place, so hasSelectionPlace is what tells the two apart.
        item.selectionAt = selectionAt < 0 ? 0 : selectionAt;
        if (item.markup.isEmpty()) {
            report(QStringLiteral("item %1 has no markup").arg(index));
            return;
        }
        if (fields.size() == 11) {
            auto field = [&](int i) {
                return fields[i] == u"-" ? QString() : fields[i].toString();
            };
            bool codeNumeric = false;
            item.code = fields[6] == u"-" ? -1 : fields[6].toInt(&codeNumeric);
            // A written negative number is refused, because -1 stands for an item without a
            // command.
            if (fields[6] != u"-" && (!codeNumeric || item.code < 0)) {
                report(QStringLiteral("item %1 has a bad command code").arg(index));
                return;
            }
            item.procedure = field(7);
            item.argument = field(8);
            item.repeat = field(9);
            item.group = field(10);
        }
        // Both keys are tested before anything is stored, so the first line wins and the two
        // hashes stay in step with m_items.
        if (catalogue.m_byItem.contains(index)) {
            report(QStringLiteral("item %1 is given twice").arg(index));
            return;
        }
        if (catalogue.m_byOperation.contains(item.operation)) {
            report(QStringLiteral("operation %1 is given twice").arg(item.operation));
            return;
        }
        // The size before the append is the position the item is about to take.
        catalogue.m_byItem.insert(index, catalogue.m_items.size());
        catalogue.m_byOperation.insert(item.operation, catalogue.m_items.size());
        catalogue.m_items.append(std::move(item));
    });
    if (!read)
        report(QStringLiteral("cannot be read"));
    return catalogue;
}

const EngineCatalogue &EngineCatalogue::Named(const QString &name)
{
    // The user-interface thread is the only one that creates engines.
    static QHash<QString, std::shared_ptr<const EngineCatalogue>> loaded;
    // The hash holds shared pointers so that references already handed out survive when a later
    // insertion moves its entries. A catalogue that could not be read is kept too, empty, and is
    // not tried again.
    auto it = loaded.constFind(name);
    if (it == loaded.constEnd())
        it = loaded.insert(name, std::make_shared<const EngineCatalogue>(
                                     FromFile(QStringLiteral(":/engines/") + name)));
    return **it;
}

// The pointer leads into m_items and is valid only as long as this catalogue.
const EngineItem *EngineCatalogue::find(int item) const
{
    const auto it = m_byItem.constFind(item);
    return it == m_byItem.constEnd() ? nullptr : &m_items[*it];
}

const EngineItem *EngineCatalogue::findOperation(const QString &operation) const
{
    const auto it = m_byOperation.constFind(operation);
    return it == m_byOperation.constEnd() ? nullptr : &m_items[*it];
}

bool FirstValueInAttribute(const QString &markup)
{
    // Looks for the mark of \1 right after an equals sign and a double quote, so src="\1" matches,
    // while src="a\1" and src='\1' do not.
    return markup.contains(QStringLiteral("=\"") + QChar(FirstValueMark));
}

} // namespace tav
