/*
 * Moves pages between disk and document windows: it reads and decodes files, settles the encoding,
 * writes files back and inserts text files. A load runs from ReadFileBytes through DecodeFileBytes
 * to PutFileText; a save runs from DocumentFileText through EncodePage to SaveFileBytes. Each
 * document carries its encoding, whether bytes decided that encoding, and the size and time of its
 * file as dynamic properties, which later saves read. Files() holds the state shared with the
 * commands, such as gFileError and gOpenReadOnly. Reads report failure before the page is touched,
 * and writes replace the old file only once complete.
 */
#include "documents/DocumentFiles.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/Charsets.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFilesState.h"
#include "documents/DocumentServices.h"
#include "documents/FileProgress.h"
#include "documents/OpenDocumentsList.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {

DocumentFilesState &Files()
{
    // Built on the first call and shared by every caller afterwards, so the order in which source
    // files are initialised does not matter.
    static DocumentFilesState state;
    return state;
}

DocumentFileSystem &FileSystemSeam()
{
    // Its function members start empty, and an empty member means that the real file system is
    // used; FileIsReadOnly and SaveFileBytes test for this before calling.
    static DocumentFileSystem seam;
    return seam;
}

void ResetDocumentFilesState()
{
    // New values are assigned into the existing objects, so references already taken from Files()
    // and FileSystemSeam() stay valid.
    Files() = DocumentFilesState{};
    FileSystemSeam() = DocumentFileSystem{};
}

static bool FileIsReadOnly(const QString &path)
{
    const DocumentFileSystem &seam = FileSystemSeam();
    return seam.IsReadOnly ? seam.IsReadOnly(path) : Utility().IsReadOnly(path);
}

QString AbsoluteFilePath(const QString &path)
{
    // An empty path stays empty, so callers can still recognise it as no file.
    if (path.isEmpty())
        return path;
    // With /home/u as the current folder, "x/../b.html" becomes /home/u/b.html. The cleaning works
    // on the text alone and does not resolve links, so a link and its target count as two
    // different paths.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// ---- Reading bytes --------------------------------------------------------------------------

static QString SystemReason(int error)
{
    return qt_error_string(error);
}

static QString KindReason(mode_t mode)
{
    return Texts().Text(S_ISDIR(mode) ? u"FolderNotFileText" : u"SpecialFileText");
}

// Reads a whole regular file in two looks: the name is checked before opening, then the open
// descriptor is checked again. On failure ok stays false and reason says why; partly read bytes
// are never handed back.
FileRead ReadFileBytes(const QString &path)
{
    FileRead read;
    const QByteArray name = QFile::encodeName(path);
    struct stat before
    {
    };
    // For an empty path stat is not called and errno means nothing, so ENOENT is given as the
    // reason instead.
    if (path.isEmpty() || ::stat(name.constData(), &before) != 0) {
        read.reason = SystemReason(path.isEmpty() ? ENOENT : errno);
        return read;
    }
    // Checked before opening, because merely opening a device or a pipe can have effects of its
    // own.
    if (!S_ISREG(before.st_mode)) {
        read.reason = KindReason(before.st_mode);
        return read;
    }
    // Refused from the size alone, before any memory is reserved for it.
    if (before.st_size > MaxDocumentFileSize) {
        read.reason = Texts().Text(u"FileTooLargeText",
                                   {QString::number(MaxDocumentFileSize / (1024 * 1024))});
        return read;
    }
    // not blocking, in case the name was given to a pipe since the look above
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.reason = SystemReason(errno);
        return read;
    }
    struct stat opened
    {
    };
    // The name may lead to something else than it did at the first look, so what counts is the
    // type of the file that was really opened.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        read.reason = KindReason(opened.st_mode);
        ::close(fd);
        return read;
    }
    QByteArray bytes;
    // The size is only a hint that spares regrowing; the loop below reads until the end, so a file
    // that shrank or grew meanwhile still comes out right.
    bytes.reserve(qsizetype(opened.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived; nothing is lost, so the read is
        // simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.reason = SystemReason(errno);
            ::close(fd);
            return read;
        }
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
        // Tested after each piece of at most 65536 bytes, so memory use passes the limit by no
        // more than one piece.
        if (bytes.size() > MaxDocumentFileSize) { // it grew while being read
            read.reason = Texts().Text(u"FileTooLargeText",
                                       {QString::number(MaxDocumentFileSize / (1024 * 1024))});
            ::close(fd);
            return read;
        }
    }
    ::close(fd);
    read.ok = true;
    read.bytes = std::move(bytes);
    return read;
}

// ---- The page and its file form -------------------------------------------------------------

static constexpr char kEncodingProperty[] = "tavFileEncoding";

TextEncoding DocumentEncoding(const frmTavDocument &document)
{
    const QVariant value = document.property(kEncodingProperty);
    // A document that never had the property gives an invalid value, which stands for UTF-8, the
    // rule for new pages.
    return value.isValid() ? TextEncoding(value.toInt()) : TextEncoding::Utf8;
}

void SetDocumentEncoding(frmTavDocument &document, TextEncoding encoding)
{
    document.setProperty(kEncodingProperty, int(encoding));
}

static constexpr char kEncodingDecidedProperty[] = "tavFileEncodingDecided";

bool EncodingDecided(const frmTavDocument &document)
{
    // An unset property reads as false, so a new page starts undecided and its META declaration
    // can still choose the encoding.
    return document.property(kEncodingDecidedProperty).toBool();
}

void SetEncodingDecided(frmTavDocument &document, bool decided)
{
    document.setProperty(kEncodingDecidedProperty, decided);
}

void PutFileText(frmTavDocument &document, const FileText &file)
{
    // These three values are what DocumentFileText later reads back, so a page that was not edited
    // keeps its encoding and line ends.
    document.Texte->LoadText(file.text);
    SetDocumentEncoding(document, file.encoding);
    document.Texte->SetLineEnds(file.lineEnds);
}

FileText DocumentFileText(const frmTavDocument &document)
{
    FileText file;
    file.encoding = DocumentEncoding(document);
    const QTextDocument &page = *document.Texte->document();
    // characterCount also counts the end of the last block, so it is one more than needed: lines
    // "ab" and "c" count 5, while the text "ab\nc" has 4.
    file.text.reserve(page.characterCount());
    const QTextBlock last = page.lastBlock();
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        // the block's own text keeps what the whole-text readers change (non-breaking spaces,
        // line separators)
        file.text.append(block.text());
        // A break goes between blocks, not after the last. A file ending in a line break has an
        // empty last block, so "a\n" comes back as "a\n" and no break is gained or lost.
        if (block != last)
            file.text.append(u'\n');
    }
    file.lineEnds = document.Texte->LineEnds();
    return file;
}

// ---- The file as the program last saw it ---------------------------------------------------

static constexpr char kDiskSizeProperty[] = "tavDiskSize";
static constexpr char kDiskTimeProperty[] = "tavDiskTime";

// Size and modification time in nanoseconds; nothing when there is no file.
static std::optional<std::pair<qint64, qint64>> DiskStamp(const QString &path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Seconds are scaled up and the nanoseconds added, so 2 s and 5 ns give 2000000005. Two writes
    // within the same second can then still be told apart where the file system records it.
    return std::pair<qint64, qint64>(
        qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec);
}

void RememberDiskStamp(frmTavDocument &document, const QString &path)
{
    const auto stamp = DiskStamp(path);
    // An invalid value removes the property, so a missing file leaves no stamp from an earlier one
    // behind.
    document.setProperty(kDiskSizeProperty, stamp ? QVariant(stamp->first) : QVariant());
    document.setProperty(kDiskTimeProperty, stamp ? QVariant(stamp->second) : QVariant());
}

bool ChangedOnDisk(const frmTavDocument &document, const QString &path)
{
    const auto stamp = DiskStamp(path);
    if (!stamp) // gone meanwhile: nothing to overwrite
        return false;
    const QVariant size = document.property(kDiskSizeProperty);
    const QVariant time = document.property(kDiskTimeProperty);
    // A file is there but none was recorded for this document, so it came from elsewhere and
    // counts as changed.
    if (!size.isValid() || !time.isValid())
        return true;
    // Either difference is enough: an edit that keeps the length, such as one letter replaced,
    // still shows in the time.
    return size.toLongLong() != stamp->first || time.toLongLong() != stamp->second;
}

// ---- Messages -------------------------------------------------------------------------------

// The path first, then the text, then the reason when there is one.
static void ShowFileMessage(const QString &path, QStringView entry, int style,
                            const QString &reason = {})
{
    QString text = path + QStringLiteral(".\n") + Texts().Text(entry);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    Utility().ShowMessage(ApplicationTitle(), text, style);
}

static QString Caption(QStringView entry, const QString &path)
{
    return Texts().Text(entry, {path});
}

// ---- Reading a document ---------------------------------------------------------------------

// What a failed read leaves: the document as it was, the error flag, the command states.
static void LoadFailed(frmTavDocument &doc, const QString &path, const QString &reason)
{
    // The waiting cursor is taken off while the message is up and put back afterwards, so Qt's
    // cursor stack has the same depth for the caller's HourglassPointer, which is still alive.
    QGuiApplication::restoreOverrideCursor();
    ShowFileMessage(path, u"FileCannotBeRead", vbCritical, reason);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ResetProgress();
    Files().gFileError = 1;
    doc.Texte->setFocus();
    UpdateDocumentCountStates();
    UpdateCommandStates();
    // No command is left to undo or redo after the failed read, so both are switched off.
    SetUndoRedoFlags(doc, false, false);
    RefreshUndoRedoCommands(doc);
}

// Reads the file into the page and makes the document that file's window; false (nothing
// changed) when the file cannot be read.
static bool ReadIntoDocument(const QString &path, frmTavDocument &doc, QString &reason)
{
    // Noted before CompletePath is replaced below, as the old path cannot be recovered afterwards.
    Files().gPreviousPath = doc.CompletePath;
    FileRead read = ReadFileBytes(path);
    if (!read.ok) {
        reason = read.reason;
        return false;
    }
    const FileText file = DecodeFileBytes(read.bytes);
    // a file of ASCII alone reads the same in every encoding: its declaration decides on saving
    const bool decided = file.encoding == TextEncoding::Utf8WithBom ||
                         std::any_of(read.bytes.cbegin(), read.bytes.cend(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // The raw bytes are let go before the page is filled, so a large file is not held in memory
    // more often than necessary.
    read.bytes = QByteArray();
    if (file.convertedToDos)
        SetProgressCaption(Caption(u"OpeningConversionCaption", path));
    PutFileText(doc, file);
    SetEncodingDecided(doc, decided);
    ResetProgress();

    doc.StatusDocBar->setPanelText(3, QString());
    doc.FileWithoutPath = Utility().NameWithoutPath(path);
    doc.CompletePath = path;
    doc.setWindowTitle(App().settings.gShowFullPath ? path : Utility().DisplayName(path));
    Files().gNewPath = doc.CompletePath;
    // SaveDocument compares the file with this stamp to notice a write by another program.
    RememberDiskStamp(doc, path);
    return true;
}

bool LoadFileIntoDocument(const QString &Path, frmTavDocument &Doc)
{
    DocumentFilesState &files = Files();
    files.gFileError = 0;
    const QString path = AbsoluteFilePath(Path);
    // The document already is this file; reading it again would replace unsaved edits with the
    // copy on disk. The error flag is set, but no message is shown.
    if (Doc.CompletePath == path) {
        files.gFileError = 1;
        return false;
    }
    // Either reason is enough to lock: the box ticked in the Open dialog or the file's own state.
    // The lock itself is applied later, by FinishOpeningRoad.
    files.gOpenReadOnly = files.gAskedReadOnly || FileIsReadOnly(path);
    const HourglassPointer hourglass;
    QString reason;
    if (!ReadIntoDocument(path, Doc, reason)) {
        LoadFailed(Doc, path, reason);
        files.gAskedReadOnly = false;
        return false;
    }
    // The stored undo text belongs to the previous content; kept, it could be put back into a
    // window that now bears another file's name.
    Doc.UndoText = QString();
    Doc.UndoStart = 0;
    Doc.HInitUndo = false;
    Doc.HInitRedo = false;
    Doc.UndoValue = CommandCode::Nothing;
    Doc.FileInto = true;
    // Cleared after the page was filled, so that any mark left by the filling does not make a
    // freshly read file look edited.
    Doc.Changed = false;
    Doc.IsTemplate = false;
    Doc.Texte->setFocus();
    UpdateCommandStates();
    return true;
}

bool LoadCommandLineFile(const QString &Path, frmTavDocument &Doc)
{
    DocumentFilesState &files = Files();
    const QString path = AbsoluteFilePath(Path);
    // No dialog was involved, so the file's own state alone decides. Unlike LoadFileIntoDocument,
    // this finishes the opening itself and its caller need not.
    files.gOpenReadOnly = FileIsReadOnly(path);
    const HourglassPointer hourglass;
    QString reason;
    if (!ReadIntoDocument(path, Doc, reason)) {
        LoadFailed(Doc, path, reason);
        return false;
    }
    Doc.FileInto = true;
    Doc.Changed = false;
    Doc.IsTemplate = false;
    Doc.Texte->setFocus();
    // a read-only file is locked as it is when opened from the Open dialog
    FinishOpeningRoad(Doc, path);
    return true;
}

// ---- Writing a document ---------------------------------------------------------------------

bool SaveFileBytes(const QString &path, const QByteArray &bytes, QString &reason)
{
    const QFileInfo target(path);
    // A path where nothing exists yet passes this test and is created below.
    if (target.exists() && !target.isFile()) {
        // never replace a folder, a device or a pipe by a page
        struct stat info
        {
        };
        reason = ::stat(QFile::encodeName(path).constData(), &info) == 0 ? KindReason(info.st_mode)
                                                                         : QString();
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so the old page stays
    // whole if anything before that fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    const DocumentFileSystem &seam = FileSystemSeam();
    const qint64 written = seam.Write ? seam.Write(file, bytes) : file.write(bytes);
    // A short write counts as a failure. The reason is fetched before the cancelling, and the
    // commit after cancelWriting only discards the temporary file.
    if (written != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    // Even after a full write, flushing or putting the file in place can fail, so success is not
    // reported before this.
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

static int SaveFormat()
{
    const AppState &app = App();
    // An open project's server platform takes precedence over the user's own setting.
    return app.project.gProjectOpen ? app.project.gProjectServerPlatform : app.settings.gSaveFormat;
}

static constexpr char kKeptCharsetProperty[] = "tavKeptCharset";

// What a write puts on disk and in what encoding, once the page's declaration is settled.
struct PageBytes
{
    std::optional<FileBytes> bytes; // nothing: the write is refused
    TextEncoding encoding = TextEncoding::Utf8;
    // The declared character set is none the program writes: the page went out by the usual
    // rule, which the user is told afterwards.
    QString unwritableCharset;
};

// The encoding of the page's bytes: the one it was read in, once bytes decided it; otherwise, a
// new page or one whose file held only ASCII, the one its META declares (UTF-8 without one). When
// the declaration disagrees with it, or a character cannot be held, the user is offered UTF-8
// with the declaration changed to match.
static PageBytes EncodePage(const QString &path, frmTavDocument &doc, int format)
{
    PageBytes out;
    FileText page = DocumentFileText(doc);
    const std::optional<CharsetDeclaration> declaration = FindCharsetDeclaration(page.text);
    // Stays empty in two cases: the page declares nothing, or it declares a character set the
    // program does not write. The declaration itself tells them apart further down.
    std::optional<TextEncoding> declared;
    if (declaration)
        declared = EncodingOfCharset(declaration->name);
    out.encoding = page.encoding;
    // A new page declaring a set the program writes goes out in that set; one without a
    // declaration goes out in UTF-8. A byte order mark read from the file is kept in the latter
    // case.
    if (!doc.FileInto || !EncodingDecided(doc))
        out.encoding =
            declared.value_or(page.encoding == TextEncoding::Utf8WithBom ? TextEncoding::Utf8WithBom
                                                                         : TextEncoding::Utf8);
    // Encoding is tried first because it is the only way to learn whether every character fits;
    // empty bytes mean that one did not.
    out.bytes = EncodeFileBytes(page.text, page.lineEnds, format, out.encoding);
    // No question is asked here, since there is no known encoding to compare with;
    // WriteDocumentFile tells the user after the save.
    if (declaration && !declared) {
        out.unwritableCharset = declaration->name;
        if (!out.bytes) { // as ever: whole in UTF-8 rather than lose a character
            out.encoding = TextEncoding::Utf8;
            out.bytes = EncodeFileBytes(page.text, page.lineEnds, format, out.encoding);
        }
        return out;
    }
    // a disagreement the user chose to keep is not asked about again for this page
    const QString pair =
        declaration ? declaration->name + u'/' + EncodingName(out.encoding) : QString();
    const bool disagrees = declared && !SameCharset(*declared, out.encoding) &&
                           doc.property(kKeptCharsetProperty).toString() != pair;
    if (out.bytes && !disagrees)
        return out;
    // When bytes exist here the two encodings disagree, which requires a declaration, so the first
    // branch can use its name. The other branch must work without one.
    const QString question =
        out.bytes ? Texts().Text(u"CharsetDisagreesQuestion",
                                 {declaration->name, EncodingName(out.encoding)})
                  : Texts().Text(u"CharsetCannotHoldQuestion", {EncodingName(out.encoding)});
    const int answer = Utility().ShowMessage(
        ApplicationTitle(), path + QStringLiteral(".\n") + question, vbYesNo | vbQuestion);
    // No: as it stands, or, when a character cannot be held, nothing written rather than lost
    if (answer != vbYes) {
        // Remembered only when the page can be written as it stands. Otherwise the empty bytes go
        // back and the write is refused, so the question returns at the next save.
        if (out.bytes)
            doc.setProperty(kKeptCharsetProperty, pair);
        return out;
    }
    if (declaration) {
        // DocumentFileText gives one character for each break, as the editor's positions do, so
        // offsets in the text fit the page. A ten-letter name at 40 means replacing 40 to 50; page
        // is then read again because its copy still holds the old name.
        doc.Texte->ReplaceRange(int(declaration->start),
                                int(declaration->start + declaration->name.size()),
                                QStringLiteral("UTF-8"));
        page = DocumentFileText(doc);
    }
    // A byte order mark the file came with is kept, since both forms are UTF-8.
    out.encoding =
        page.encoding == TextEncoding::Utf8WithBom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    out.bytes = EncodeFileBytes(page.text, page.lineEnds, format, out.encoding);
    return out;
}

static std::function<void(const QString &)> &DocumentWrittenListener()
{
    static std::function<void(const QString &)> listener;
    return listener;
}

void SetDocumentWrittenListener(std::function<void(const QString &path)> listener)
{
    // There is one listener at a time: a new one replaces the last, and an empty function turns
    // the notice off.
    DocumentWrittenListener() = std::move(listener);
}

bool WriteDocumentFile(const QString &Path, frmTavDocument &Doc)
{
    DocumentFilesState &files = Files();
    files.gFileError = 0;
    const QString path = AbsoluteFilePath(Path);
    // Only an existing file can be read-only in this sense; a new name goes on to the write, which
    // reports its own failure.
    if (Utility().FileExists(path) && FileIsReadOnly(path)) {
        ShowFileMessage(path, u"FileIsReadOnly", vbExclamation);
        files.gFileError = 1;
        return false;
    }

    const int format = SaveFormat();
    // Done before the waiting cursor is shown, because it may ask a question. It may also change
    // the page's declaration, so the document can differ afterwards even if the write fails.
    const PageBytes page = EncodePage(path, Doc, format);
    if (!page.bytes) {
        files.gFileError = 1;
        return false;
    }
    const FileBytes &bytes = *page.bytes;
    QString reason;
    bool written = false;
    {
        const HourglassPointer hourglass;
        if (format == 2 || format == 3)
            SetProgressCaption(Caption(u"SavingConversionCaption", path));
        written = SaveFileBytes(path, bytes.bytes, reason);
        ResetProgress();
        if (written) {
            Doc.StatusDocBar->setPanelText(3, QString());
            // A template is a copy on the side: the document keeps its path, title, encoding and
            // disk stamp, so its next save still goes to its own file.
            if (!files.gSaveAsTemplate) {
                if (bytes.uniformBreaks)
                    Doc.Texte->ForgetLineEnds();
                SetDocumentEncoding(Doc, page.encoding);
                // only bytes beyond ASCII (or a mark) tie the page to its encoding
                if (page.encoding == TextEncoding::Utf8WithBom ||
                    std::any_of(bytes.bytes.cbegin(), bytes.bytes.cend(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                    SetEncodingDecided(Doc, true);
                files.gPreviousPath = Doc.CompletePath;
                Doc.FileWithoutPath = Utility().NameWithoutPath(path);
                Doc.CompletePath = path;
                Doc.setWindowTitle(App().settings.gShowFullPath ? path : Utility().BaseName(path));
                files.gNewPath = Doc.CompletePath;
                // Without the new stamp, the next save would take this very write for another
                // program's change and ask about it.
                RememberDiskStamp(Doc, path);
            }
            Doc.IsTemplate = files.gSaveAsTemplate;
            Doc.FileInto = true;
            Doc.Changed = false;
            Doc.Sauve = false;
        }
    }
    // Handled outside the block above, so the waiting cursor has already gone when the message
    // appears.
    if (!written) {
        ShowFileMessage(path, u"FileCannotBeSaved", vbExclamation, reason);
        files.gFileError = 1;
        return false;
    }
    if (!files.gSaveAsTemplate)
        SyncOpenDocumentsList(3, Doc);
    UpdateCommandStates();
    // Called once the document's own state is settled, with the absolute path, and for templates
    // as well.
    if (DocumentWrittenListener())
        DocumentWrittenListener()(path);
    if (!page.unwritableCharset.isEmpty())
        Utility().ShowMessage(
            ApplicationTitle(),
            path + QStringLiteral(".\n") +
                Texts().Text(u"CharsetNotWritableText",
                             {page.unwritableCharset, EncodingName(page.encoding)}),
            vbInformation);
    return true;
}

// ---- Inserting a text file ------------------------------------------------------------------

void InsertTextFile()
{
    frmTavDocument *doc = ActiveDocument();
    EditorWindow *editor = TheEditor();
    // Text can only go into an active document, and the dialog needs the main window as its
    // parent, so without either one the command does nothing.
    if (!doc || !editor)
        return;
    CommonDialog local;
    CommonDialog &dialog = editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
    dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNPathMustExist | cdl::OFNFileMustExist;
    dialog.DialogTitle = Texts().Text(u"InsertTextFileTitle");
    dialog.Filter = Texts().Text(u"TextFilesFilter");
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    dialog.InitDir = App().settings.gOtherFiles;
    if (!Dialogs().ShowOpen(dialog, &editor->Frame()) || dialog.FileName.isEmpty())
        return;
    InsertFileAtCaret(dialog.FileName, *doc);
}

// Only blanks go: tabs and line breaks at the ends stay.
static QString TrimSpaces(const QString &text)
{
    // With two leading spaces, "  a b \n" becomes "a b \n": the line break at the end stops the
    // trimming, so the space before it stays. Text of spaces alone comes out empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

void InsertFileAtCaret(const QString &Path, frmTavDocument &Doc)
{
    const QString path = AbsoluteFilePath(Path);
    const HourglassPointer hourglass;
    // Taken before the page changes, since undoing the insertion has to bring back the text as it
    // was.
    TakeUndoSnapshot(Doc);
    const FileRead read = ReadFileBytes(path);
    if (!read.ok) {
        QGuiApplication::restoreOverrideCursor();
        ShowFileMessage(path, u"FileCannotBeRead", vbExclamation, read.reason);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ResetProgress();
        // Nothing was inserted, so the snapshot just taken must not be offered as something to
        // undo.
        SetUndoRedoFlags(Doc, false, false);
        RefreshUndoRedoCommands(Doc);
        return;
    }
    const FileText file = DecodeFileBytes(read.bytes);
    if (file.convertedToDos)
        SetProgressCaption(Caption(u"InsertingConversionCaption", path));
    // the inserted lines take the editor's break, like typed ones
    Doc.Texte->setSelText(TrimSpaces(file.text));
    ResetProgress();
    // Names the command the snapshot belongs to, and is set only once the text is in, so a failed
    // read does not record an insertion.
    Doc.UndoValue = CommandCode::InsertTextFile;
    SetUndoRedoFlags(Doc, true, true);
    RefreshUndoRedoCommands(Doc);
}

} // namespace tav
