/*
 * Reads an INI text into lines grouped by section, changes single entries in place and writes the
 * result back, so that comments, blank lines and spellings nobody touched survive. Bytes are
 * decoded to one text, and a line is a stretch of it until an edit gives the line its own text.
 * Lookups go through a section index and a key index per section, built on first use; edits that
 * shift lines must drop or rebuild them. The first section slot holds what precedes the first
 * header. A second, append-only writer builds a new file with the same value encoding, and both
 * save through the same atomic write.
 */
#include "core/IniFile.h"
#include "core/IniValue.h"

#include <algorithm>

#include <QSet>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace tav {

// Names are compared in this form, so "[ Tools ]" and "tools" are the same section. Index keys and
// lookups must both use it, or a name that is present is not found.
static QString Folded(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

static bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// A CR counts as well as an LF because the reader ends a line at either; a value holding one would
// be cut in two when read back.
static bool HasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The one-line form of a value with line breaks: the reader unescapes nothing else.
static constexpr QStringView kLinesOpen = u"@Lines(";

static QString UnescapeLines(QStringView escaped)
{
    QString value;
    value.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c == u'\\' && i + 1 < escaped.size()) {
            const QChar next = escaped[i + 1];
            if (next == u'n' || next == u'r' || next == u'\\') {
                value += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\\';
                ++i;
                continue;
            }
        }
        value += c;
    }
    return value;
}

// The backslash is doubled along with the line breaks, so a backslash followed by a real "n" does
// not come back as a line break. For example a, LF, b becomes @Lines(a\nb).
static QString EscapeLines(const QString &value)
{
    QString escaped = kLinesOpen.toString();
    escaped.reserve(value.size() + kLinesOpen.size() + 8);
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped + u')';
}

// The value as it reads from the text after "=".
static QString DecodeValue(QStringView raw)
{
    QStringView value = raw.trimmed();
    // This test comes before the one for quotes and looks at the unquoted text, so "@Lines(x)"
    // inside quotes is read as plain text. The extra 1 in the length drops the closing bracket.
    if (value.startsWith(kLinesOpen) && value.endsWith(u')'))
        return UnescapeLines(value.sliced(kLinesOpen.size(), value.size() - kLinesOpen.size() - 1));
    // One pair of quotes is taken off, and what lies inside is not trimmed again: " a " in quotes
    // keeps its blanks. The size test keeps a lone quote character from counting as its own
    // partner.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

// The text after "=" that reads back as value: quoted when blanks at its ends or a pair of
// quotes around it would otherwise be lost, in the escaped form when it holds a line break
// (or would read as that form).
static QString EncodeValue(const QString &value)
{
    // Returns early because the tests below read the first and last character, which an empty
    // value does not have.
    if (value.isEmpty())
        return value;
    if (HasLineBreak(value) || value.startsWith(kLinesOpen))
        return EscapeLines(value);
    const bool blankEnds = value.front().isSpace() || value.back().isSpace();
    const bool quoted =
        value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
    // Quotes inside need no escape, since the reader strips just the outer pair: the value "a"
    // with its quotes is written ""a"" and reads back with one pair left.
    if (blankEnds || quoted)
        return u'"' + value + u'"';
    return value;
}

QString IniValueText(const QString &value)
{
    return EncodeValue(value);
}

static bool IsCommentStart(QChar c)
{
    return c == u';' || c == u'#';
}

// Expects a trimmed name. A "]" is refused because the reader ends the name at the first one:
// "a]b" would come back as "a".
static bool IsWritableSectionName(const QString &name)
{
    return !name.isEmpty() && !HasLineBreak(name) && !name.contains(u']') &&
           QStringView(name).isValidUtf16();
}

// Expects a trimmed key and refuses what the reader would take for something else: an "=" would
// end the key early, a leading "[" would start a header, and a leading ";" or "#" would make the
// line a comment.
static bool IsWritableKey(const QString &key)
{
    return !key.isEmpty() && !HasLineBreak(key) && !key.contains(u'=') && key.front() != u'[' &&
           !IsCommentStart(key.front()) && QStringView(key).isValidUtf16();
}

// Tries UTF-8 first and falls back to a single-byte reading of the whole content when one sequence
// is invalid. The bom result tells toBytes whether to put the mark back. Since toBytes writes
// UTF-8, a file read through the fallback changes its encoding when it is saved.
static QString DecodeText(const QByteArray &bytes, bool &bom)
{
    bom = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArray body = bom ? bytes.mid(3) : bytes;
    // Only the first mark is the file's; a second one is text and is written back.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    // In the fallback the three mark bytes are decoded as ordinary characters from the full
    // content, so the mark must not be written a second time.
    bom = false;
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows(bytes);
    // Reached when Qt has no converter of that name. Latin-1 gives the same characters except for
    // bytes 0x80 to 0x9F, which become control characters.
    return QString::fromLatin1(bytes);
}

// A null own text means the line still lies in m_text. Lines keep offsets there rather than views,
// so they stay valid when the object is copied or moved, but m_text must not change after parsing.
QStringView IniFile::textOf(const Line &line) const
{
    return line.own.isNull() ? QStringView(m_text).sliced(line.start, line.length)
                             : QStringView(line.own);
}

// keyStart counts from the start of the line's text, not of m_text, so whoever replaces own must
// set keyStart and keyLength again.
QStringView IniFile::keyOf(const Line &line) const
{
    return textOf(line).sliced(line.keyStart, line.keyLength);
}

QStringView IniFile::endText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return u"\n";
    case LineEnd::CrLf:
        return u"\r\n";
    case LineEnd::Cr:
        return u"\r";
    case LineEnd::None:
        break;
    }
    return {};
}

// Maps each folded key to its position in the section's lines. The positions hold only while no
// line moves, so code that inserts or erases in front of others must clear indexed.
const QHash<QString, int> &IniFile::keysOf(const Section &section) const
{
    if (!section.indexed) {
        section.keyIndex.clear();
        section.keyIndex.reserve(qsizetype(section.lines.size()));
        for (int i = 0; i < int(section.lines.size()); ++i) {
            const Line &line = section.lines[i];
            if (!line.entry)
                continue;
            // of two equal keys the first counts
            const QString folded = keyOf(line).toString().toCaseFolded();
            if (!section.keyIndex.contains(folded))
                section.keyIndex.insert(folded, i);
        }
        section.indexed = true;
    }
    return section.keyIndex;
}

// The nameless first section exists from the start, which lets the parser and setValue use
// m_sections.back() without a test. The loops that remove sections skip it.
IniFile::IniFile(const QString &path) : m_path(path)
{
    m_sections.emplace_back();
}

// A missing file and one that cannot be read both give an empty object, but with different states:
// save() may create the first and refuses to overwrite the second.
IniFile IniFile::load(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        IniFile ini(path);
        ini.m_status = Status::Missing;
        return ini;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        IniFile ini(path);
        ini.m_status = Status::Unreadable;
        return ini;
    }
    const QByteArray bytes = file.readAll();
    // readAll can return part of the content before an error. That part is dropped, since saving
    // it later would cut the file short.
    if (file.error() != QFileDevice::NoError) {
        IniFile ini(path);
        ini.m_status = Status::Unreadable;
        return ini;
    }
    return fromBytes(bytes, path);
}

IniFile IniFile::fromBytes(const QByteArray &bytes, const QString &path)
{
    IniFile ini(path);
    ini.m_status = Status::Loaded;
    ini.m_text = DecodeText(bytes, ini.m_bom);
    const QStringView text(ini.m_text);
    const QChar *const begin = text.data();
    const qsizetype size = text.size();

    bool newlineKnown = false;
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && begin[end] != u'\n' && begin[end] != u'\r')
            ++end;
        const QStringView lineView = text.sliced(start, end - start);
        Line line;
        line.start = start;
        line.length = end - start;
        if (end < size) {
            // A CR directly followed by an LF is one line end, so two characters are skipped;
            // otherwise "a", CR LF, "b" would gain an empty line in between.
            const bool crlf = begin[end] == u'\r' && end + 1 < size && begin[end + 1] == u'\n';
            line.end = crlf ? LineEnd::CrLf : begin[end] == u'\r' ? LineEnd::Cr : LineEnd::Lf;
            start = end + (crlf ? 2 : 1);
        } else {
            start = end;
        }
        // The first line end found becomes the one for added lines. Lines already read keep their
        // own, so a file with mixed ends stays mixed.
        if (!newlineKnown && line.end != LineEnd::None) {
            ini.m_newline = line.end;
            newlineKnown = true;
        }
        const QStringView trimmed = lineView.trimmed();
        if (trimmed.startsWith(u'[')) {
            // The name ends at the first "]", and the whole line is kept as the header, so text
            // after the bracket survives. A line with "[" but no "]" falls through and is stored
            // as plain text, even when it holds an "=".
            const qsizetype close = trimmed.indexOf(u']');
            if (close > 0) {
                Section section;
                section.name = trimmed.sliced(1, close - 1).trimmed().toString();
                section.header = true;
                section.headerLine = line;
                ini.m_sections.push_back(std::move(section));
                continue;
            }
        } else if (!trimmed.isEmpty() && !IsCommentStart(trimmed.front())) {
            const qsizetype equal = lineView.indexOf(u'=');
            // Without a key before the "=" the line stays plain text: it is written back but no
            // lookup finds it. The first "=" splits the line, so "a=b=c" has key "a" and value
            // "b=c".
            if (equal > 0) {
                const QStringView key = lineView.first(equal).trimmed();
                if (!key.isEmpty()) {
                    line.entry = true;
                    line.keyStart = key.data() - lineView.data();
                    line.keyLength = key.size();
                    line.value = DecodeValue(lineView.sliced(equal + 1));
                }
            }
        }
        ini.m_sections.back().lines.push_back(std::move(line));
    }
    ini.reindexSections();
    return ini;
}

// Starts at 1, so the lines before the first header cannot be reached by name. Of several sections
// with the same folded name the first is the one lookups see; entries in the later ones stay
// hidden.
void IniFile::reindexSections()
{
    m_sectionIndex.clear();
    for (int i = 1; i < int(m_sections.size()); ++i) {
        const QString folded = Folded(m_sections[i].name);
        if (!m_sectionIndex.contains(folded))
            m_sectionIndex.insert(folded, i);
    }
}

const IniFile::Section *IniFile::find(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(Folded(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
}

// The pointer leads into m_sections and is void once a section is added or removed.
IniFile::Section *IniFile::find(const QString &section)
{
    const auto it = m_sectionIndex.constFind(Folded(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    return s && keysOf(*s).contains(Folded(key));
}

// The default stands for a section or key that is absent. A key with nothing after its "=" is
// present and gives its empty value.
QString IniFile::value(const QString &section, const QString &key,
                       const QString &defaultValue) const
{
    const Section *s = find(section);
    if (!s)
        return defaultValue;
    const QHash<QString, int> &keys = keysOf(*s);
    const auto it = keys.constFind(Folded(key));
    return it == keys.constEnd() ? defaultValue : s->lines[*it].value;
}

// One pass over the section fills the slots: with prefix "Item" and count 3, "Item2=b" sets
// values[1] to "b", while "Item02" and "Item4" are passed over. Slots without a key stay empty,
// and a count below 1 gives an empty list.
QStringList IniFile::numberedValues(const QString &section, QStringView prefix, int count) const
{
    QStringList values(qMax(count, 0));
    const Section *s = find(section);
    if (!s || count < 1)
        return values;
    std::vector<bool> found(size_t(count), false);
    for (const Line &line : s->lines) {
        if (!line.entry)
            continue;
        // the key is prefix + a number as QString::number writes it: no sign, no leading zero
        const QStringView key = keyOf(line);
        const QStringView digits = key.mid(qMin(prefix.size(), key.size()));
        if (digits.isEmpty() || digits.front() == u'0' ||
            key.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0)
            continue;
        if (!std::all_of(digits.begin(), digits.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        // A run of digits too long for an int fails here and is skipped.
        bool ok = false;
        const int n = digits.toInt(&ok);
        // of two equal keys the first counts, as for value()
        if (ok && n >= 1 && n <= count && !found[size_t(n - 1)]) {
            found[size_t(n - 1)] = true;
            values[n - 1] = line.value;
        }
    }
    return values;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (size_t i = 1; i < m_sections.size(); ++i)
        names << m_sections[i].name;
    return names;
}

// Keys come in file order and as spelled there, and a key that occurs twice is listed twice.
QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = find(section)) {
        for (const Line &line : s->lines) {
            if (line.entry)
                names << keyOf(line).toString();
        }
    }
    return names;
}

// Replaces the entry that value() would find, or adds one, creating the section if needed. False
// means that a name or the value cannot be written, and nothing has changed. The change stays in
// memory until save().
bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    // UTF-8 cannot hold a lone surrogate: it would come back as another character.
    if (!IsWritableSectionName(sectionName) || !IsWritableKey(keyName) ||
        !QStringView(value).isValidUtf16())
        return false;

    Section *s = find(sectionName);
    if (!s) {
        Section added;
        added.name = sectionName;
        added.header = true;
        added.headerLine.own = u'[' + sectionName + u']';
        added.headerLine.end = m_newline;
        // A blank line between sections, as people write them.
        const Section &last = m_sections.back();
        // With no lines, the section's header counts as text. The nameless section of an empty
        // file has neither, so a new file does not begin with a blank line.
        const bool lastHasText =
            last.lines.empty() ? last.header : !textOf(last.lines.back()).trimmed().isEmpty();
        if (lastHasText) {
            Line blank; // an empty stretch: the blank line
            blank.end = m_newline;
            m_sections.back().lines.push_back(std::move(blank));
        }
        // an empty section: its index is there at once
        added.indexed = true;
        m_sections.push_back(std::move(added));
        // the new section comes last: no other section moves
        m_sectionIndex.insert(Folded(sectionName), int(m_sections.size()) - 1);
        s = &m_sections.back();
    }

    // This call also brings the index up to date, which the append at the end of the method relies
    // on when it adds just one key.
    const QHash<QString, int> &keys = keysOf(*s);
    const auto it = keys.constFind(Folded(keyName));
    if (it != keys.constEnd()) {
        Line &line = s->lines[*it];
        // A copy is needed because keyOf gives a view that may lie in own, which the next
        // statement replaces. The key keeps its spelling in the file, while blanks around it and
        // the "=" are lost. The line stays where it is, so the index still holds.
        const QString spelled = keyOf(line).toString();
        line.own = spelled + u'=' + EncodeValue(value);
        line.keyStart = 0;
        line.keyLength = spelled.size();
        line.value = value;
        return true;
    }

    Line line;
    line.entry = true;
    line.own = keyName + u'=' + EncodeValue(value);
    line.keyStart = 0;
    line.keyLength = keyName.size();
    line.value = value;
    line.end = m_newline;
    // After the section's last entry, so that blank lines and comments that close the
    // section stay in front of the next one.
    int at = 0;
    // With the lines "a=1", ";note" and a blank one, the new entry goes to position 1, right below
    // "a=1". Position 0 can only mean that no entry was found.
    for (int i = int(s->lines.size()) - 1; i >= 0; --i) {
        if (s->lines[i].entry) {
            at = i + 1;
            break;
        }
    }
    if (at == 0) {
        // No entry yet: after any comments that follow the header, before trailing blanks.
        at = int(s->lines.size());
        while (at > 0 && textOf(s->lines[at - 1]).trimmed().isEmpty())
            --at;
    }
    // Taken before the insertion, which changes the size.
    const bool atEnd = at == int(s->lines.size());
    s->lines.insert(s->lines.begin() + at, std::move(line));
    // Appending moves no line, so only the new key needs an index entry: files written a key
    // at a time (the bookmark files) stay linear in their size.
    if (atEnd)
        s->keyIndex.insert(Folded(keyName), at);
    else
        s->indexed = false;
    return true;
}

// Removes every line with that key in the section, since a second one would otherwise surface as
// the key's value. Comments next to it stay.
bool IniFile::removeKey(const QString &section, const QString &key)
{
    Section *s = find(section);
    if (!s)
        return false;
    const QString folded = Folded(key);
    const auto before = s->lines.size();
    std::erase_if(s->lines, [&](const Line &line) {
        return line.entry && keyOf(line).toString().toCaseFolded() == folded;
    });
    if (s->lines.size() == before)
        return false;
    s->indexed = false;
    return true;
}

bool IniFile::removeSection(const QString &section)
{
    const QString folded = Folded(section);
    if (!m_sectionIndex.contains(folded))
        return false;
    // Every section of that name goes, so that a later one cannot take its place.
    for (int i = int(m_sections.size()) - 1; i >= 1; --i) {
        if (Folded(m_sections[i].name) == folded)
            m_sections.erase(m_sections.begin() + i);
    }
    reindexSections();
    return true;
}

// Does in one pass what repeated calls of removeSection would do with a new index each time. The
// result counts sections, so a name that occurs twice in the file adds 2.
int IniFile::removeSections(const QStringList &sections)
{
    QSet<QString> folded;
    for (const QString &section : sections)
        folded.insert(Folded(section));
    std::vector<Section> kept;
    kept.reserve(m_sections.size());
    int removed = 0;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (i > 0 && folded.contains(Folded(m_sections[i].name))) {
            ++removed;
            continue;
        }
        kept.push_back(std::move(m_sections[i]));
    }
    m_sections = std::move(kept);
    if (removed > 0)
        reindexSections();
    return removed;
}

QByteArray IniFile::toBytes() const
{
    // A last line read without a line end keeps it that way, unless lines now follow it.
    QString text;
    text.reserve(m_text.size() + 64);
    const QStringView newline = endText(m_newline);
    bool pending = false;
    LineEnd pendingEnd = LineEnd::None;
    // A line's end is held back until the next line arrives, because only then is it known whether
    // a missing end must be filled in: "a=1" without an end, followed by an added "b=2", gets
    // m_newline between them.
    const auto put = [&](const Line &line) {
        if (pending)
            text += pendingEnd == LineEnd::None ? newline : endText(pendingEnd);
        text += textOf(line);
        pending = true;
        pendingEnd = line.end;
    };
    for (const Section &section : m_sections) {
        if (section.header)
            put(section.headerLine);
        for (const Line &line : section.lines)
            put(line);
    }
    if (pending)
        text += endText(pendingEnd);
    QByteArray bytes = text.toUtf8();
    if (m_bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

// Missing parent folders are created. QSaveFile writes to a temporary file and puts it in place at
// commit, so a return before that leaves the previous file untouched.
bool SaveFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a full disk the last write can stop short and still count as done: the file's own
    // size says whether all of it is there.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IniFile::save()
{
    // After a failed read the object does not hold the file's content, and writing it would
    // replace that content with little more than the latest changes.
    if (m_path.isEmpty() || m_status == Status::Unreadable)
        return false;
    if (!SaveFileAtomically(m_path, toBytes()))
        return false;
    m_status = Status::Loaded;
    return true;
}

IniWriter::IniWriter(QString newline) : m_newline(std::move(newline)) {}

// Entries belong to the section opened last. A refused name writes nothing, so a caller that goes
// on after false adds its entries to the section before.
bool IniWriter::section(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!IsWritableSectionName(trimmed))
        return false;
    if (!m_text.isEmpty())
        m_text += m_newline;
    m_text += u'[' + trimmed + u']' + m_newline;
    return true;
}

// Appends without looking for an earlier entry of the same key; when the file is read, the first
// one would count.
bool IniWriter::entry(const QString &key, const QString &value)
{
    const QString trimmed = key.trimmed();
    if (!IsWritableKey(trimmed) || !QStringView(value).isValidUtf16())
        return false;
    m_text += trimmed + u'=' + EncodeValue(value) + m_newline;
    return true;
}

bool IniWriter::save(const QString &path) const
{
    return SaveFileAtomically(path, toBytes());
}

} // namespace tav
