/*
 * Loads the captions of both languages from a table and works out their texts. Read turns each
 * four-field row (target, property, French, English) into a CaptionRow and records a message for
 * each row it has to leave out; Captions() does this once and logs the messages. Sources stay
 * unresolved in the table: Resolve() asks the string table at each call, so the text follows its
 * current state. The row's own methods take the target apart on demand.
 */
#include "mainwindow/CaptionTable.h"

#include "core/ApplicationTitle.h"
#include "core/StringTable.h"
#include "platform/TextTables.h"

#include <QRegularExpression>

#include <optional>

namespace tav {

QString CaptionSource::Resolve() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Number:
        return ResString(number);
    case Kind::Cut: {
        const QString whole = ResString(number);
        // chopped() must not be asked for more than the text holds, hence the minimum: "Open..."
        // gives "Open", a two-character text gives an empty one.
        return whole.chopped(qMin<qsizetype>(3, whole.size()));
    }
    case Kind::Fixed:
        return text;
    case Kind::NumberAndText:
        return ResString(number) + u' ' + text;
    case Kind::Title:
        return ApplicationTitle();
    }
    return {};
}

// "name(digits)": where the parenthesis opens, or -1 for a target without a position. Every
// caption row of a switch asks, so no pattern is matched.
static qsizetype PositionStart(const QString &target)
{
    // The shortest target with a position has four characters, as in "a(1)".
    if (target.size() < 4 || !target.endsWith(u')'))
        return -1;
    const qsizetype open = target.lastIndexOf(u'(');
    // Refuses an empty name, as in "(12)", and empty parentheses: in "ab()" open is 2, and 2 + 2
    // reaches the size of 4.
    if (open < 1 || open + 2 >= target.size())
        return -1;
    for (qsizetype i = open + 1; i < target.size() - 1; ++i) {
        if (target[i] < u'0' || target[i] > u'9')
            return -1;
    }
    // A name with parentheses of its own has no position: "a(1)(2)" stays whole as the control's
    // name.
    const QStringView name = QStringView(target).left(open);
    if (name.contains(u'(') || name.contains(u')'))
        return -1;
    return open;
}

QString CaptionRow::Control() const
{
    const qsizetype open = PositionStart(target);
    return open < 0 ? target : target.left(open);
}

int CaptionRow::Position() const
{
    const qsizetype open = PositionStart(target);
    // For "mnuEditionItem(4)" open is 14 and the size 17, so one character is read from 15 on and
    // the result is 4. Digits too large for an int give 0.
    return open < 0 ? -1 : QStringView(target).mid(open + 1, target.size() - open - 2).toInt();
}

QString CaptionRow::Window() const
{
    const qsizetype dot = target.indexOf(u'.');
    return dot < 0 ? QString() : target.left(dot);
}

QString CaptionRow::WindowControl() const
{
    const qsizetype dot = target.indexOf(u'.');
    // The first dot splits, so any later dot stays in the control's part.
    return dot < 0 ? QString() : target.mid(dot + 1);
}

QList<int> CaptionRow::Numbers() const
{
    // A row read from the table fills either its rules or its sources, so adding up both covers
    // either sort. A number used by both languages appears twice.
    QList<int> numbers = frenchRule + englishRule;
    for (const CaptionSource *source : {&french, &english}) {
        if (source->kind == CaptionSource::Kind::Number ||
            source->kind == CaptionSource::Kind::Cut ||
            source->kind == CaptionSource::Kind::NumberAndText)
            numbers << source->number;
    }
    return numbers;
}

// "34", "401 cut", "\"Bookmark\"", "337 \"Tavelo\"", "title" or "-".
static std::optional<CaptionSource> ParseSource(QStringView field)
{
    using Kind = CaptionSource::Kind;
    // The group that captured tells the kind. The anchors make the whole field match, and quotes
    // inside a quoted text are kept. "-" fits the last group, which is not tested below: the
    // source then keeps its default kind None.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(\\d+)|(\\d+) cut|\"(.*)\"|(\\d+) \"(.*)\"|(title)|(-))$"));
    const QRegularExpressionMatch m = pattern.match(field.toString());
    if (!m.hasMatch())
        return std::nullopt;
    CaptionSource source;
    if (m.hasCaptured(1)) {
        source.kind = Kind::Number;
        source.number = m.captured(1).toInt();
    } else if (m.hasCaptured(2)) {
        source.kind = Kind::Cut;
        source.number = m.captured(2).toInt();
    } else if (m.hasCaptured(3)) {
        source.kind = Kind::Fixed;
        source.text = m.captured(3);
    } else if (m.hasCaptured(4)) {
        source.kind = Kind::NumberAndText;
        source.number = m.captured(4).toInt();
        source.text = m.captured(5);
    } else if (m.hasCaptured(6)) {
        source.kind = Kind::Title;
    }
    return source;
}

static std::optional<QList<int>> ParseRule(QStringView field)
{
    QList<int> numbers;
    for (QStringView word : field.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers << word.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // The numbers are picked by their UndoRepeatTexts position, so a rule with seven or nine
    // numbers is refused whole.
    if (numbers.size() != UndoRepeatTextCount)
        return std::nullopt;
    return numbers;
}

// The French and the English source of a row, both or neither.
template <typename Parse, typename Value>
static bool ParseBoth(const QList<QStringView> &fields, Parse parse, Value &french, Value &english)
{
    // Both fields are parsed before either result is stored, so an unreadable language leaves both
    // outputs untouched.
    const auto frenchValue = parse(fields[2]);
    const auto englishValue = parse(fields[3]);
    if (!frenchValue || !englishValue)
        return false;
    french = *frenchValue;
    english = *englishValue;
    return true;
}

CaptionTable CaptionTable::Read(const QString &path)
{
    CaptionTable table;
    const bool read = ForEachTableRow(path, [&](QStringView line, const QList<QStringView> &f) {
        // Checked first because ParseBoth reads fields 2 and 3 without looking at the size.
        if (f.size() != 4) {
            table.errors << QStringLiteral("malformed caption row: ") + line.toString();
            return;
        }
        CaptionRow row;
        row.target = f[0].toString();
        row.property = f[1].toString();
        const bool parsed = row.property == u"rule"
                                ? ParseBoth(f, ParseRule, row.frenchRule, row.englishRule)
                                : ParseBoth(f, ParseSource, row.french, row.english);
        if (!parsed) {
            table.errors << QStringLiteral("unreadable caption sources: ") + line.toString();
            return;
        }
        table.rows << row;
    });
    // The table is returned even so; a caller learns of the failure from errors alone.
    if (!read)
        table.errors << QStringLiteral("cannot read ") + path;
    return table;
}

const CaptionTable &Captions()
{
    static const CaptionTable table = [] {
        CaptionTable read = CaptionTable::Read(QStringLiteral(":/texts/CaptionTable.tsv"));
        for (const QString &error : std::as_const(read.errors))
            qWarning("%s", qPrintable(error));
        return read;
    }();
    return table;
}

} // namespace tav
