#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QByteArray;

namespace tav {

// A settings file in the INI format, read and written the way profile files have always been:
// - sections and keys are found without regard to case; of two equal names the first counts;
// - a value is the text after the first "=", blanks around it do not count, and one pair of
//   quotes around it (double or single) is taken off;
// - CR, LF and CR LF all end a line; one byte-order mark at the start is the file's own;
// - everything else (the order of sections and keys, comments, blank lines, lines that are not
//   understood, each line's end and the byte-order mark) is written back as it was read;
// - a value that holds a line break is written on one line as "@Lines(" + its text + ")", with
//   "\n", "\r" and "\\" standing for LF, CR and a backslash; only that form is unescaped, so
//   the values of older files (backslashes and all) read as they always did, short of one
//   typed in that very form. A value that starts with "@Lines(" is written in the same form,
//   so that it reads back as itself;
// - a file is read as UTF-8 when it is valid UTF-8, otherwise as Windows-1252, and written as
//   UTF-8; it is replaced atomically, so a crash while writing leaves the previous file whole.
// A value the file could not give back unchanged (one that is not valid UTF-16, such as a lone
// surrogate) is refused.
class IniFile
{
public:
    enum class Status {
        Missing, // no file yet: reads as empty, save() creates it
        Loaded,
        Unreadable, // there is a file, but it could not be read: save() never replaces it
    };

    // An empty file that save() writes at path (none: save() fails).
    explicit IniFile(const QString &path = {});

    static IniFile load(const QString &path);
    // Reads the content of a file; path is where save() writes it.
    static IniFile fromBytes(const QByteArray &bytes, const QString &path = {});

    QString path() const { return m_path; }
    Status status() const { return m_status; }

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = {}) const;
    // The values of the keys prefix + "1" ... prefix + count of a section, each as value() gives
    // it (empty when missing), read in one pass over the section rather than one look-up a key.
    QStringList numberedValues(const QString &section, QStringView prefix, int count) const;
    // The sections and the keys of a section, as spelled in the file, in file order.
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Sets the value, adding the section at the end of the file and the key at the end of its
    // section when they are missing. False when a name is empty or cannot stand in a file (a
    // line break, "]" in a section name, "=" in a key, a key that would read as a comment or a
    // section), or when the value is not valid UTF-16; the file is then unchanged.
    bool setValue(const QString &section, const QString &key, const QString &value);
    // False when there was nothing to remove.
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);
    // Removes every section named in the list in one pass; the number of sections removed.
    int removeSections(const QStringList &sections);

    // The content that save() writes.
    QByteArray toBytes() const;
    // Writes the whole file atomically, making its folder when needed. False when it could not
    // be written, or when the file on disk could not be read (it is never replaced then).
    bool save();

private:
    // How a line ended as read; None for a last line without an end.
    enum class LineEnd : quint8 { None, Lf, CrLf, Cr };
    // A line read from the file is a stretch of the file's text, which the file keeps whole: a
    // read makes no copy of a line, its key or its end. A line set or added since holds its own
    // text.
    struct Line
    {
        QString own;         // the text of a line written since reading; null otherwise
        qsizetype start = 0; // the line read: where it stands in the file's text
        qsizetype length = 0;
        qsizetype keyStart = 0; // entries only: the key as spelled, within the line's text
        qsizetype keyLength = 0;
        QString value; // entries only: the value as read
        LineEnd end = LineEnd::None;
        bool entry = false;
    };
    struct Section
    {
        QString name; // empty for the lines before the first section
        bool header = false;
        Line headerLine;
        std::vector<Line> lines;
        // folded key -> first line holding it, made when a key is first looked up
        mutable QHash<QString, int> keyIndex;
        mutable bool indexed = false;
    };

    QStringView textOf(const Line &line) const;
    QStringView keyOf(const Line &line) const;
    static QStringView endText(LineEnd end);
    const QHash<QString, int> &keysOf(const Section &section) const;
    const Section *find(const QString &section) const;
    Section *find(const QString &section);
    void reindexSections();

    QString m_path;
    Status m_status = Status::Missing;
    bool m_bom = false;
    QString m_text;                     // the file's text as read: the lines read are parts of it
    LineEnd m_newline = LineEnd::Lf;    // the first line end read: the one new lines get
    std::vector<Section> m_sections;    // m_sections[0]: lines before any section
    QHash<QString, int> m_sectionIndex; // folded name -> first section of that name
};

// A file written whole from a list, section after section and key after key, with the lines
// that setValue() would add to a fresh file and the same refusals, but without a look-up a key:
// for stores that rewrite tens of thousands of numbered keys. Each key is written once; the
// writer does not look for an earlier one.
class IniWriter
{
public:
    explicit IniWriter(QString newline = QStringLiteral("\r\n"));
    // A section header; a blank line in front of every section but the first.
    bool section(const QString &name);
    // False, and nothing written, when setValue() would refuse the key or the value.
    bool entry(const QString &key, const QString &value);
    QByteArray toBytes() const { return m_text.toUtf8(); }
    // Writes the file atomically, as IniFile::save() does.
    bool save(const QString &path) const;

private:
    QString m_newline;
    QString m_text;
};

// Replaces the file at path with bytes atomically, making its folder when needed; a write that
// stops short (a full disk) fails and leaves the previous file whole.
bool SaveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tav
