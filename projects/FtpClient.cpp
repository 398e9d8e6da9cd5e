/*
 * Talks to one FTP server through a single libcurl handle: it lists folders, moves files both
 * ways, makes folders, and turns addresses and listing rows into plain values. A call first puts
 * its own options on the handle and its device or buffer into the shared Handle, then Perform adds
 * the common options and runs the transfer. Perform clears these afterwards, so they must be set
 * anew before each run. The libcurl callbacks reach the data through Handle, and Fail keeps the
 * number and text of the latest failure. Because all calls share this state, a client can serve
 * only one at a time.
 */
#include "projects/FtpClient.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace tav {

// ---- Addresses and listings -----------------------------------------------------------------

FtpSite ParseFtpAddress(const QString &address, int defaultPort)
{
    QString rest = address.trimmed();
    if (rest.startsWith(u"ftp://", Qt::CaseInsensitive))
        rest.remove(0, 6);
    rest.replace(u'\\', u'/');
    FtpSite site;
    const qsizetype slash = rest.indexOf(u'/');
    QString host = slash < 0 ? rest : rest.left(slash);
    site.folder = slash < 0 ? QString() : rest.mid(slash + 1);
    while (site.folder.endsWith(u'/'))
        site.folder.chop(1);
    while (site.folder.startsWith(u'/'))
        site.folder.remove(0, 1);
    // A default outside 1 to 65535 falls back to 21, the standard FTP port.
    site.port = defaultPort >= 1 && defaultPort <= 65535 ? defaultPort : 21;
    const qsizetype colon = host.lastIndexOf(u':');
    // A "]" marks a bracketed IPv6 address, whose own colons must not be read as the start of a
    // port.
    if (colon > 0 && !host.contains(u']')) {
        bool ok = false;
        const int port = host.mid(colon + 1).toInt(&ok);
        if (ok && port >= 1 && port <= 65535) {
            site.port = port;
            host.truncate(colon);
        }
    }
    site.host = host;
    return site;
}

static bool IsDotName(const QString &name)
{
    return name == u"." || name == u"..";
}

// A name that no command can carry: a NUL ends it early, a CR ends the command line and lets
// the rest be read as another command. Such a row is left out; no server lists it honestly.
static bool IsCommandSafeName(const QString &name)
{
    return !name.contains(QChar(0)) && !name.contains(u'\r') && !name.contains(u'\n');
}

QList<FtpEntry> ParseMlsdListing(const QByteArray &listing)
{
    QList<FtpEntry> entries;
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // "fact=value;fact=value; name": the name follows the first blank
        const qsizetype blank = line.indexOf(' ');
        // A row without a blank has no name; the empty piece after the last line end is dropped
        // here too.
        if (blank < 0)
            continue;
        FtpEntry entry;
        entry.name = QString::fromUtf8(line.mid(blank + 1));
        QByteArray type;
        for (const QByteArray &fact : line.left(blank).split(';')) {
            const qsizetype equal = fact.indexOf('=');
            // Facts end with ";", so the split leaves an empty last piece without "=".
            if (equal < 0)
                continue;
            const QByteArray key = fact.left(equal).toLower();
            const QByteArray value = fact.mid(equal + 1);
            if (key == "type")
                type = value.toLower();
            else if (key == "size")
                entry.size = std::max<qint64>(-1, value.toLongLong()); // -1: not said
            else if (key == "modify")
                entry.modified = QDateTime::fromString(QString::fromLatin1(value.left(14)),
                                                       QStringLiteral("yyyyMMddHHmmss"))
                                     .toTimeZone(QTimeZone::utc());
        }
        if (entry.modified.isValid())
            entry.modified.setTimeZone(QTimeZone::utc());
        // "cdir" and "pdir" are the listed folder itself and its parent; kept as entries, they
        // would send a folder walk round in circles.
        if (type == "cdir" || type == "pdir" || IsDotName(entry.name) || entry.name.isEmpty() ||
            !IsCommandSafeName(entry.name))
            continue;
        entry.folder = type == "dir";
        // A row without a type fact leaves type empty and is dropped here as well.
        if (type != "file" && !entry.folder)
            continue; // links and devices are not published
        entries << entry;
    }
    return entries;
}

QList<FtpEntry> ParseListListing(const QByteArray &listing)
{
    // "drwxr-xr-x 2 owner group 4096 Dec 27 08:15 name"
    static const QRegularExpression row(
        QStringLiteral(R"(^([\-dl])\S*\s+\S+\s+\S+\s+\S+\s+(\d+)\s+\S+\s+\S+\s+\S+\s(.+)$)"));
    QList<FtpEntry> entries;
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // "-rw-r--r-- 1 owner group 512 Jan 02 10:30 my file.txt" gives "-", 512 and "my
        // file.txt". Rows of another shape, such as "total 12", do not match. The date is matched
        // but not read, so modified stays invalid.
        const QRegularExpressionMatch m = row.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        FtpEntry entry;
        entry.name = m.captured(3);
        // The name of a link's row usually holds " -> target" as well, so it would not be a usable
        // path.
        if (m.captured(1) == u"l")
            continue;
        entry.folder = m.captured(1) == u"d";
        entry.size = m.captured(2).toLongLong();
        if (!IsDotName(entry.name) && IsCommandSafeName(entry.name))
            entries << entry;
    }
    return entries;
}

QString SafeDownloadName(const QString &remoteName)
{
    QString name = remoteName;
    name.replace(u'\\', u'/');
    // Backslashes were turned into "/" first, so "..\dir/a.txt" comes down to "a.txt", while
    // "dir/" leaves nothing and ends as "download".
    name = name.section(u'/', -1);
    QString kept;
    for (const QChar c : std::as_const(name)) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            kept += c;
    }
    // Dots and blanks are stripped in one loop, so that ". .x" becomes "x" and ".." becomes empty.
    while (kept.startsWith(u'.') || kept.startsWith(u' '))
        kept.remove(0, 1);
    kept = kept.trimmed();
    return kept.isEmpty() ? QStringLiteral("download") : kept;
}

QString FtpErrorText(int number, const QString &detail)
{
    // Number 42 looks up "FtpError42"; a number without such an entry gets the general text with
    // the detail filled in.
    const QString entry = QStringLiteral("FtpError%1").arg(number);
    if (Texts().HasEntry(entry))
        return detail.isEmpty() ? Texts().Text(entry)
                                : Texts().Text(entry) + QStringLiteral(" (") + detail + u')';
    return Texts().Text(u"FtpErrorOther", {detail});
}

// ---- The connection -------------------------------------------------------------------------

struct FtpClient::Handle
{
    CURL *easy = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // The source of an upload or the target of a download; it belongs to the caller and is set
    // only until Perform ends.
    QIODevice *device = nullptr;
    // When set, received bytes go here instead of to the device; List uses it to collect a
    // listing.
    QByteArray *buffer = nullptr;
    // Points at the client's m_keepGoing, so a function set later takes effect without touching
    // the handle.
    std::function<bool()> *keepGoing = nullptr;
    // Tells a local read or write failure from a server one, since libcurl's own code does not say
    // which device failed.
    bool deviceFailed = false;
};

namespace {

size_t WriteToDevice(char *data, size_t size, size_t count, void *user)
{
    auto *h = static_cast<FtpClient::Handle *>(user);
    const qint64 length = qint64(size * count);
    if (h->buffer) {
        h->buffer->append(data, length);
        return size_t(length);
    }
    // Returning fewer bytes than were offered makes libcurl stop the transfer with a write error;
    // Perform then reports ErrorLocalFile because of the flag.
    if (!h->device || h->device->write(data, length) != length) {
        h->deviceFailed = true;
        return 0;
    }
    return size_t(length);
}

size_t ReadFromDevice(char *data, size_t size, size_t count, void *user)
{
    auto *h = static_cast<FtpClient::Handle *>(user);
    // A result of 0 tells libcurl that the file has ended, so a read error must return the abort
    // code instead.
    const qint64 got = h->device ? h->device->read(data, qint64(size * count)) : -1;
    if (got < 0) {
        h->deviceFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(got);
}

int Progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *h = static_cast<FtpClient::Handle *>(user);
    // A result other than 0 makes libcurl abort with error 42. Without a function to ask, the
    // transfer runs on.
    return h->keepGoing && *h->keepGoing && !(*h->keepGoing)() ? 1 : 0;
}

struct CurlGlobal
{
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

QByteArray EncodedPath(const QString &path)
{
    // Encodes segment by segment so that "/" stays a separator: "a b/c#d" becomes "a%20b/c%23d".
    // Empty segments vanish.
    QByteArray out;
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += '/';
        out += QUrl::toPercentEncoding(segment);
    }
    return out;
}

// A path that cannot smuggle a second command onto the control connection.
bool IsSafePath(const QString &path)
{
    for (const QChar c : path) {
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

FtpClient::FtpClient(const FtpSite &site, const QString &login, const QString &password)
    : m_site(site), m_login(login.toUtf8()), m_password(password.toUtf8())
{
    // A local static is built once per process, on the first client, so libcurl is initialised
    // before any handle is made.
    static CurlGlobal global;
    m_handle = new Handle;
    m_handle->easy = curl_easy_init();
    m_handle->keepGoing = &m_keepGoing;
}

FtpClient::~FtpClient()
{
    // The easy handle goes first, because libcurl may still use the error buffer inside Handle
    // while it closes the connection.
    if (m_handle->easy)
        curl_easy_cleanup(m_handle->easy);
    delete m_handle;
    m_password.fill('\0');
}

QByteArray FtpClient::UrlOf(const QString &path, bool folder) const
{
    QString host = m_site.host;
    // A bare IPv6 address needs brackets, or its colons would run into the port.
    if (host.contains(u':') && !host.startsWith(u'['))
        host = u'[' + host + u']';
    QByteArray url = "ftp://" + QUrl::toAce(host);
    if (url.size() == 6)
        url += host.toUtf8();
    url += ':' + QByteArray::number(m_site.port) + '/';
    QString full = m_site.folder;
    if (!path.isEmpty())
        full += (full.isEmpty() ? QString() : QStringLiteral("/")) + path;
    url += EncodedPath(full);
    // libcurl takes a URL ending in "/" as a folder to list, and one without it as a file.
    if (folder && !url.endsWith('/'))
        url += '/';
    return url;
}

void FtpClient::Fail(int number)
{
    m_errorNumber = number;
    QString detail = QString::fromUtf8(m_handle->error).trimmed();
    // Prefers the message libcurl left in the buffer and falls back on its general text.
    // ErrorLocalFile is a number of ours, for which libcurl's text would be about something else.
    if (detail.isEmpty() && number != ErrorLocalFile && number != ErrorAborted)
        detail = QString::fromUtf8(curl_easy_strerror(CURLcode(number)));
    m_errorDescription = FtpErrorText(number, detail);
}

bool FtpClient::Perform(const QByteArray &url)
{
    CURL *easy = m_handle->easy;
    // curl_easy_init may have returned null in the constructor; each call then fails here.
    if (!easy) {
        m_handle->error[0] = 0;
        Fail(CURLE_FAILED_INIT);
        return false;
    }
    // Emptied first, so that Fail cannot pick up the message of an earlier call.
    m_handle->error[0] = 0;
    m_handle->deviceFailed = false;
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_handle->error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    // No change of directory is made, so the paths in CommandPath count from the login's folder in
    // each command, whatever ran before on this connection.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(easy, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    // Without a login, libcurl signs in as anonymous.
    if (!m_login.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, m_login.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, m_password.constData());
    }
    // libcurl calls the progress function only when this is 0; without it SetKeepGoing could not
    // stop a transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, m_handle);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToDevice);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_handle);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadFromDevice);
    curl_easy_setopt(easy, CURLOPT_READDATA, m_handle);
    const CURLcode code = curl_easy_perform(easy);
    // the next call starts from clean options, on the same connection
    curl_easy_reset(easy);
    m_handle->device = nullptr;
    m_handle->buffer = nullptr;
    // A success does not clear the last error, so callers must go by the return value, not by
    // ErrorNumber.
    if (code == CURLE_OK)
        return true;
    if (m_handle->deviceFailed) {
        // The buffer would only hold libcurl's remark on the stopped transfer, not the cause on
        // the local side.
        m_handle->error[0] = 0;
        Fail(ErrorLocalFile);
    } else {
        Fail(code);
    }
    return false;
}

bool FtpClient::List(const QString &folder, QList<FtpEntry> &entries)
{
    entries.clear();
    if (!IsSafePath(folder)) {
        Fail(CURLE_URL_MALFORMAT);
        return false;
    }
    QByteArray listing;
    if (!m_mlsdFailed) {
        m_handle->buffer = &listing;
        // Replaces the LIST command that libcurl would send for a folder.
        curl_easy_setopt(m_handle->easy, CURLOPT_CUSTOMREQUEST, "MLSD");
        if (Perform(UrlOf(folder, true))) {
            entries = ParseMlsdListing(listing);
            return true;
        }
        // a server without the machine listing refuses the command: the usual listing then
        if (m_errorNumber == CURLE_LOGIN_DENIED || m_errorNumber == CURLE_COULDNT_CONNECT ||
            m_errorNumber == CURLE_COULDNT_RESOLVE_HOST ||
            m_errorNumber == CURLE_OPERATION_TIMEDOUT || m_errorNumber == ErrorAborted ||
            m_errorNumber == CURLE_REMOTE_ACCESS_DENIED ||
            m_errorNumber == CURLE_PEER_FAILED_VERIFICATION)
            return false;
        // A failed attempt may have left part of a listing; it must not mix with the rows that
        // follow.
        listing.clear();
    }
    // Perform cleared the buffer pointer and the custom command, so this second run sends the
    // usual LIST.
    m_handle->buffer = &listing;
    if (!Perform(UrlOf(folder, true)))
        return false;
    // Set only once the usual listing has worked: later calls then skip MLSD, while a failure of
    // both leaves it to be tried again.
    m_mlsdFailed = true;
    entries = ParseListListing(listing);
    return true;
}

bool FtpClient::Download(const QString &path, QIODevice &into)
{
    if (!IsSafePath(path)) {
        Fail(CURLE_URL_MALFORMAT);
        return false;
    }
    m_handle->device = &into;
    return Perform(UrlOf(path, false));
}

QByteArray FtpClient::CommandPath(const QString &path) const
{
    QString full = m_site.folder;
    if (!path.isEmpty())
        full += (full.isEmpty() ? QString() : QStringLiteral("/")) + path;
    // Not percent-encoded, unlike UrlOf: the command line carries the name itself, so "b c.txt"
    // keeps its blank.
    return full.toUtf8();
}

bool FtpClient::Send(const QString &path, QIODevice &from, const QList<QByteArray> &after)
{
    // Upload may send the same device twice, so a device that can seek starts from its first byte
    // each time.
    if (!from.isSequential() && !from.seek(0)) {
        m_handle->error[0] = 0;
        Fail(ErrorLocalFile);
        return false;
    }
    curl_slist *commands = nullptr;
    for (const QByteArray &command : after)
        commands = curl_slist_append(commands, command.constData());
    m_handle->device = &from;
    curl_easy_setopt(m_handle->easy, CURLOPT_UPLOAD, 1L);
    // A sequential device cannot tell its full length, so none is announced for it.
    if (!from.isSequential())
        curl_easy_setopt(m_handle->easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(from.size()));
    // libcurl runs these only after the transfer has succeeded, so a broken upload never reaches
    // the rename.
    if (commands)
        curl_easy_setopt(m_handle->easy, CURLOPT_POSTQUOTE, commands);
    const bool sent = Perform(UrlOf(path, false));
    // libcurl keeps only a pointer to the list, so it is freed after Perform and not before.
    curl_slist_free_all(commands);
    return sent;
}

bool FtpClient::Command(const QByteArray &command)
{
    curl_slist *commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(m_handle->easy, CURLOPT_QUOTE, commands);
    // With no body asked for, libcurl signs in, runs the command and transfers no listing.
    curl_easy_setopt(m_handle->easy, CURLOPT_NOBODY, 1L);
    const bool done = Perform(UrlOf(QString(), true));
    curl_slist_free_all(commands);
    return done;
}

bool FtpClient::Upload(const QString &path, QIODevice &from)
{
    if (!IsSafePath(path)) {
        Fail(CURLE_URL_MALFORMAT);
        return false;
    }
    const QString temporary = TemporaryName(path);
    const QString named = path.section(u'/', -1) + QStringLiteral(".\n");
    // For "a/x.txt" the data goes to "a/x.txt.part", then RNFR names that file and RNTO gives it
    // the name "a/x.txt".
    if (Send(temporary, from, {"RNFR " + CommandPath(temporary), "RNTO " + CommandPath(path)}))
        return true;
    // Kept aside because a DELE that fails overwrites both through Fail, and the caller must hear
    // why the upload itself failed.
    const int number = m_errorNumber;
    const QString description = m_errorDescription;
    // the whole file reached the server but it refused the rename: the temporary copy goes,
    // and the file is sent under its own name, the one way such a server takes it
    if (number == CURLE_QUOTE_ERROR) {
        Command("DELE " + CommandPath(temporary));
        if (Send(path, from, {}))
            return true;
        m_errorDescription =
            named + m_errorDescription + u'\n' + Texts().Text(u"FtpServerCopyMayBePartial");
        return false;
    }
    // best effort: a server that went away keeps the partial file, never in the target's place;
    // one that stopped answering is not waited for a second time
    if (number != CURLE_COULDNT_CONNECT && number != CURLE_COULDNT_RESOLVE_HOST &&
        number != CURLE_LOGIN_DENIED && number != CURLE_OPERATION_TIMEDOUT)
        Command("DELE " + CommandPath(temporary));
    // Puts back the upload's own error, whatever became of the DELE.
    m_errorNumber = number;
    m_errorDescription = named + description + u'\n' + Texts().Text(u"FtpServerCopyKept");
    return false;
}

bool FtpClient::MakeFolder(const QString &folder)
{
    if (!IsSafePath(folder)) {
        Fail(CURLE_URL_MALFORMAT);
        return false;
    }
    return Command("MKD " + CommandPath(folder));
}

bool FtpClient::MakeSiteFolder()
{
    const QStringList levels = m_site.folder.split(u'/', Qt::SkipEmptyParts);
    if (levels.isEmpty() || !IsSafePath(m_site.folder))
        return false;
    QString made;
    bool done = false;
    // For "a/b/c" this sends MKD for "a", "a/b" and "a/b/c" in turn, as MKD does not make missing
    // parents. The paths start at the login's folder, so CommandPath, which would put the site's
    // folder in front, is not used.
    for (const QString &level : levels) {
        made += (made.isEmpty() ? QString() : QStringLiteral("/")) + level;
        // a level that is already there refuses its MKD: only the last one must be made
        done = Command("MKD " + made.toUtf8());
    }
    return done;
}

} // namespace tav
