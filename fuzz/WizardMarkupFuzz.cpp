// The page wizards' markup from any typed values: what is typed never changes the markup's
// shape. The same wizard fed the same values with every character but blanks and line breaks
// turned into "x" writes the same tags in the same order, and every "<" the markup holds opens
// a tag whose quoted values close before it ends.
#include "fuzz/FuzzSupport.h"
#include "platform/WizardMarkup.h"

#include <QRegularExpression>

#include <functional>

using namespace tav;
using namespace tav::fuzz;

namespace {

// The typed values, given out in turn (again from the first when they run out).
class Values
{
public:
    explicit Values(QStringList texts) : m_texts(std::move(texts)) {}
    QString next()
    {
        if (m_texts.isEmpty())
            return {};
        return m_texts.at(m_next++ % m_texts.size());
    }
    QStringList list(int count)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << next();
        return out;
    }

private:
    QStringList m_texts;
    qsizetype m_next = 0;
};

// The same text with nothing in it that markup could read: blanks and line breaks stay.
QString Neutral(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (!c.isSpace())
            c = u'x';
    return out;
}

// The tags in order ("<ul", "</li" ...), or why the markup cannot be read.
QStringList Tags(const QString &markup, QString *fault)
{
    QStringList tags;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] == u'>') {
            *fault = QStringLiteral("a \">\" outside a tag at %1").arg(i);
            return tags;
        }
        if (markup[i] != u'<')
            continue;
        // a comment holds no tags
        if (QStringView(markup).mid(i).startsWith(u"<!--")) {
            const qsizetype end = markup.indexOf(QStringLiteral("-->"), i + 4);
            if (end < 0) {
                *fault = QStringLiteral("a comment that does not close at %1").arg(i);
                return tags;
            }
            tags << QStringLiteral("<!--");
            i = end + 2;
            continue;
        }
        static const QRegularExpression name(QStringLiteral("^</?[A-Za-z!][A-Za-z0-9]*"));
        const auto match = name.match(QStringView(markup).mid(i));
        if (!match.hasMatch()) {
            *fault = QStringLiteral("a \"<\" that opens no tag at %1").arg(i);
            return tags;
        }
        tags << match.captured(0).toLower();
        bool quoted = false;
        qsizetype j = i + match.capturedLength();
        for (; j < markup.size(); ++j) {
            const QChar c = markup[j];
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == u'>')
                break;
            else if (!quoted && c == u'<')
                break;
        }
        if (j >= markup.size() || markup[j] != u'>') {
            *fault = QStringLiteral("a tag that does not close at %1").arg(i);
            return tags;
        }
        i = j;
    }
    return tags;
}

// The wizards, each built from the values handed out by `take` (typed, or neutral).
QStringList Markups(const std::function<QString()> &take, const QList<int> &numbers)
{
    QStringList out;
    auto number = [&numbers](int i, int low, int high) {
        const int n = numbers.value(i % qMax(1, int(numbers.size())));
        return low + (n % (high - low + 1));
    };

    ListInput list;
    list.listType = number(0, 1, 5);
    for (int i = 0; i < number(1, 0, 4); ++i) {
        list.items << take();
        list.definitions << take();
    }
    list.numbering = take();
    list.start = number(2, -3, 30);
    list.compact = number(3, 0, 1);
    out << ListMarkup(list);

    TableInput table;
    table.rows = number(4, 1, 4);
    table.columns = number(5, 1, 4);
    table.headerRow = number(6, 0, 1);
    table.width = take();
    table.caption = take();
    for (int r = 0; r < table.rows; ++r) {
        QStringList row;
        for (int c = 0; c < table.columns; ++c)
            row << take();
        table.cells << row;
    }
    out << TableMarkup(table);

    const QList<FramesLayout> &layouts = FramesLayouts();
    if (!layouts.isEmpty()) {
        FramesInput frames;
        frames.shape = layouts.at(number(7, 0, int(layouts.size()) - 1)).shape;
        for (int i = 0; i < FramesInShape(frames.shape); ++i)
            frames.frames << FrameInput{take(), take(), take(), bool(number(8 + i, 0, 1))};
        frames.noFramesText = take();
        out << FramesMarkup(frames) << FramesPage(frames, take());
    }

    MetaInput meta;
    meta.description = take();
    meta.keywords = take();
    meta.author = take();
    meta.email = take();
    meta.generator = take();
    meta.characterSet = take();
    meta.refreshSeconds = number(9, 0, 5);
    meta.refreshUrl = take();
    meta.robots = take();
    out << MetaMarkup(meta);

    // the script's own code and language are the author's: only what names things is typed
    ScriptInput script;
    script.source = take();
    script.forObject = take();
    script.event = take();
    script.code = QStringLiteral("go();");
    out << ScriptMarkup(script);

    PageInput page;
    page.title = take();
    page.generator = take();
    page.author = take();
    page.email = take();
    page.characterSet = take();
    page.colors = {take(), take(), take(), take(), take()};
    page.backgroundImage = take();
    page.watermark = number(10, 0, 1);
    page.externalStyle = take();
    page.heading = take();
    page.subheading = take();
    page.text = take();
    for (int i = 0; i < number(11, 0, 3); ++i)
        page.links << PageLink{take(), take()};
    page.homePage = number(12, 0, 1);
    int caret = -1;
    const QString whole = PageMarkup(page, &caret);
    if (caret < -1 || caret > whole.size())
        Broken("the caret lies outside the page", QString::number(caret));
    out << whole;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    QList<int> numbers;
    for (qsizetype i = 0; i < qMin<qsizetype>(bytes.size(), 16); ++i)
        numbers << static_cast<unsigned char>(bytes[i]);
    const QStringList texts = Texts(bytes);

    Values typed(texts);
    QStringList neutralTexts;
    for (const QString &text : texts)
        neutralTexts << Neutral(text);
    Values neutral(neutralTexts);

    const QStringList written = Markups([&typed] { return typed.next(); }, numbers);
    const QStringList plain = Markups([&neutral] { return neutral.next(); }, numbers);
    for (qsizetype i = 0; i < written.size(); ++i) {
        QString fault;
        const QStringList tags = Tags(written[i], &fault);
        if (!fault.isEmpty())
            Broken(qPrintable(fault), written[i]);
        QString plainFault;
        const QStringList plainTags = Tags(plain.value(i), &plainFault);
        if (plainFault.isEmpty() && tags != plainTags)
            Broken("a typed value changed the tags", written[i]);
    }
    return 0;
}
