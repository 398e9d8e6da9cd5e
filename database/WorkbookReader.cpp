#include "database/WorkbookReader.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>

#include <freexl.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace tav::db {

namespace {

// The answer: a first line, then frames of one kind byte, a 32-bit little-endian length and
// that many bytes (UTF-8 text, or a number written in decimal), ended by an end frame.
constexpr char kMagic[] = "TAVXLS1\n";
namespace frame {
constexpr char Sheet = 'S'; // a worksheet begins; its name
constexpr char Row = 'R';   // a row of that sheet begins
constexpr char Null = '0';  // the cells of the row, one frame each
constexpr char Int = 'I';
constexpr char Double = 'F';
constexpr char Text = 'T';
constexpr char Date = 'D';     // yyyy-mm-dd
constexpr char DateTime = 'd'; // yyyy-mm-dd hh:mm:ss
constexpr char Time = 't';     // hh:mm:ss
constexpr char End = 'E';
} // namespace frame

// The reader's bounds. The memory bound counts the heap the reader takes once it runs; the
// editor's own time limit also covers a reader stopped in some wait.
constexpr rlim_t kReaderMemory = rlim_t(512) << 20;
constexpr rlim_t kReaderSeconds = 20;
constexpr int kReaderWaitMs = 30000;
// An answer larger than the largest sheet of short cells could give is no answer.
constexpr qsizetype kMaxAnswer = qsizetype(1) << 30;

// Under the address sanitizer (the fuzz build) the heap lies in address space the sanitizer
// reserved at start, which the data bound counts: the bound would refuse the reader its first
// allocation. The sanitizer's own memory limit (hard_rss_limit_mb) stands in for it there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kDataBound = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kDataBound = false;
#else
constexpr bool kDataBound = true;
#endif
#else
constexpr bool kDataBound = true;
#endif

void SetBound(int resource, rlim_t value)
{
    rlimit limit{value, value};
    ::setrlimit(resource, &limit);
}

void Put(std::FILE *out, char kind, const char *data, std::size_t size)
{
    const auto length = static_cast<quint32>(size);
    const unsigned char head[5] = {static_cast<unsigned char>(kind),
                                   static_cast<unsigned char>(length & 0xff),
                                   static_cast<unsigned char>((length >> 8) & 0xff),
                                   static_cast<unsigned char>((length >> 16) & 0xff),
                                   static_cast<unsigned char>((length >> 24) & 0xff)};
    std::fwrite(head, 1, sizeof head, out);
    if (size)
        std::fwrite(data, 1, size, out);
}

void PutText(std::FILE *out, char kind, const char *text)
{
    Put(out, kind, text ? text : "", text ? std::strlen(text) : 0);
}

void PutCell(std::FILE *out, const void *handle, unsigned int row, unsigned short column)
{
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK) {
        Put(out, frame::Null, nullptr, 0);
        return;
    }
    char number[64];
    switch (cell.type) {
    case FREEXL_CELL_INT:
        std::snprintf(number, sizeof number, "%d", cell.value.int_value);
        PutText(out, frame::Int, number);
        return;
    case FREEXL_CELL_DOUBLE:
        std::snprintf(number, sizeof number, "%.17g", cell.value.double_value);
        PutText(out, frame::Double, number);
        return;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        PutText(out, frame::Text, cell.value.text_value);
        return;
    case FREEXL_CELL_DATE:
        PutText(out, frame::Date, cell.value.text_value);
        return;
    case FREEXL_CELL_DATETIME:
        PutText(out, frame::DateTime, cell.value.text_value);
        return;
    case FREEXL_CELL_TIME:
        PutText(out, frame::Time, cell.value.text_value);
        return;
    default:
        Put(out, frame::Null, nullptr, 0);
        return;
    }
}

// The value and the field type of one cell of the answer; false when it is malformed.
bool CellOf(char kind, const QByteArray &payload, QVariant &value, int &type)
{
    bool ok = true;
    switch (kind) {
    case frame::Null:
        value = QVariant();
        type = dbText;
        return payload.isEmpty();
    case frame::Int:
        value = payload.toInt(&ok);
        type = dbLong;
        return ok;
    case frame::Double:
        value = payload.toDouble(&ok);
        type = dbDouble;
        return ok;
    case frame::Text:
        value = QString::fromUtf8(payload);
        type = dbText;
        return true;
    case frame::Date:
        value = QDate::fromString(QString::fromLatin1(payload), Qt::ISODate);
        type = dbDate;
        return true;
    case frame::DateTime:
        value = QDateTime::fromString(QString::fromLatin1(payload),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        type = dbDate;
        return true;
    case frame::Time:
        value = QString::fromLatin1(payload);
        type = dbDate;
        return true;
    default:
        return false;
    }
}

// Builds one sheet from its rows as they come: the first row names the fields, the second
// types them.
class SheetBuilder
{
public:
    explicit SheetBuilder(QString name) { m_sheet.Name = std::move(name); }

    bool StartRow()
    {
        if (!EndRow() || m_rowCount >= kWorkbookMaxRows)
            return false;
        ++m_rowCount;
        m_open = true;
        return true;
    }
    bool AddCell(const QVariant &value, int type)
    {
        if (!m_open || m_values.size() >= qsizetype(kWorkbookMaxColumns))
            return false;
        m_values << value;
        m_types << type;
        return true;
    }
    bool EndRow()
    {
        if (!m_open)
            return true;
        m_open = false;
        if (m_rowCount == 1) {
            for (const QVariant &name : std::as_const(m_values)) {
                Field f;
                f.Name = name.toString();
                f.Size = 255;
                m_sheet.Fields << f;
            }
        } else {
            // every row of a sheet has the sheet's columns
            if (m_values.size() != m_sheet.Fields.size())
                return false;
            if (m_rowCount == 2) {
                for (int c = 0; c < m_sheet.Fields.size(); ++c)
                    m_sheet.Fields[c].Type = m_types.at(c);
            }
            m_sheet.Rows << m_values;
        }
        m_values.clear();
        m_types.clear();
        return true;
    }
    WorkbookSheet Take() { return std::move(m_sheet); }

private:
    WorkbookSheet m_sheet;
    QList<QVariant> m_values;
    QList<int> m_types;
    unsigned int m_rowCount = 0;
    bool m_open = false;
};

} // namespace

WorkbookContents ParseWorkbookAnswer(const QByteArray &answer)
{
    const WorkbookContents damaged;
    const qsizetype magic = qsizetype(sizeof kMagic - 1);
    if (!answer.startsWith(QByteArray::fromRawData(kMagic, magic)))
        return damaged;
    WorkbookContents read;
    std::optional<SheetBuilder> sheet;
    const auto endSheet = [&] {
        if (!sheet)
            return true;
        if (!sheet->EndRow())
            return false;
        read.Sheets << sheet->Take();
        sheet.reset();
        return true;
    };
    qsizetype at = magic;
    const auto *bytes = reinterpret_cast<const unsigned char *>(answer.constData());
    while (at < answer.size()) {
        if (answer.size() - at < 5)
            return damaged;
        const char kind = char(bytes[at]);
        const quint32 length = quint32(bytes[at + 1]) | quint32(bytes[at + 2]) << 8 |
                               quint32(bytes[at + 3]) << 16 | quint32(bytes[at + 4]) << 24;
        at += 5;
        if (length > quint64(answer.size() - at))
            return damaged;
        const QByteArray payload = answer.mid(at, qsizetype(length));
        at += qsizetype(length);
        switch (kind) {
        case frame::End:
            if (at != answer.size() || !payload.isEmpty() || !endSheet())
                return damaged;
            read.Damaged = false;
            return read;
        case frame::Sheet:
            if (!endSheet())
                return damaged;
            sheet.emplace(QString::fromUtf8(payload));
            break;
        case frame::Row:
            if (!sheet || !payload.isEmpty() || !sheet->StartRow())
                return damaged;
            break;
        default: {
            QVariant value;
            int type = dbText;
            if (!sheet || !CellOf(kind, payload, value, type) || !sheet->AddCell(value, type))
                return damaged;
            break;
        }
        }
    }
    return damaged; // no end: the reader stopped before it was done
}

WorkbookContents ReadWorkbook(const QString &path)
{
    QProcess reader;
    reader.setProgram(QCoreApplication::applicationFilePath());
    reader.setArguments({QString::fromLatin1(kReadWorkbookSwitch), path});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(kReaderWaitMs))
        return {};
    const auto giveUp = [&reader] {
        reader.kill();
        reader.waitForFinished(kReaderWaitMs);
        return WorkbookContents{};
    };
    QDeadlineTimer deadline(kReaderWaitMs);
    QByteArray answer;
    while (reader.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return giveUp();
        reader.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        answer += reader.readAllStandardOutput();
        if (answer.size() > kMaxAnswer)
            return giveUp();
    }
    answer += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0 ||
        answer.size() > kMaxAnswer)
        return {};
    return ParseWorkbookAnswer(answer);
}

int RunWorkbookReader(const char *path)
{
    // a crash here leaves no core file behind, and the bounds hold before the library runs
    SetBound(RLIMIT_CORE, 0);
    if (kDataBound)
        SetBound(RLIMIT_DATA, kReaderMemory);
    SetBound(RLIMIT_CPU, kReaderSeconds);

    const void *handle = nullptr;
    if (freexl_open(path, &handle) != FREEXL_OK)
        return 3;
    std::FILE *out = stdout;
    std::fputs(kMagic, out);
    unsigned int count = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    int code = 0;
    for (unsigned int s = 0; s < count && s <= 0xffff && code == 0; ++s) {
        const auto sheet = static_cast<unsigned short>(s);
        const char *name = nullptr;
        freexl_get_worksheet_name(handle, sheet, &name);
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, sheet) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK ||
            rows > kWorkbookMaxRows || columns > kWorkbookMaxColumns) {
            code = 4; // a sheet larger than the format holds is damaged
            break;
        }
        PutText(out, frame::Sheet, name);
        for (unsigned int r = 0; r < rows; ++r) {
            Put(out, frame::Row, nullptr, 0);
            for (unsigned short c = 0; c < columns; ++c)
                PutCell(out, handle, r, c);
        }
    }
    freexl_close(handle);
    if (code != 0)
        return code;
    Put(out, frame::End, nullptr, 0);
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 5;
}

int RunWorkbookReaderSwitch(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], kReadWorkbookSwitch) != 0)
        return -1;
    return RunWorkbookReader(argv[2]);
}

} // namespace tav::db
