#include "platform/UZUrlBdr.h"

#include "platform/CommonDialogs.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace tav {

static QString WithSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

static bool IsInsideFolder(const QString &canonicalPath, const QString &canonicalRoot)
{
    if (canonicalRoot.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath == canonicalRoot || canonicalRoot == QLatin1String("/") ||
           canonicalPath.startsWith(canonicalRoot + u'/');
}

static QString FileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded);
}

// Data files are UTF-8 when they decode as such, otherwise the old Windows code page.
static QString DecodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    return cp1252.isValid() ? cp1252(bytes) : QString::fromLatin1(bytes);
}

static QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return DecodeText(file.readAll()).split(u'\n');
}

// ---------------------------------------------------------------------------------------------

LinkDialog::LinkDialog(const LinkDialogSetup &setup, QWidget *parent)
    : QDialog(parent), lblAddress(new QLabel(this)), CUrl(new QComboBox(this)),
      cmdBrowse(new QPushButton(this)), lblText(new QLabel(this)), CText(new QLineEdit(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), m_setup(setup)
{
    setObjectName(QStringLiteral("LinkDialog"));
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    CUrl->setObjectName(QStringLiteral("CUrl"));
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lblText->setObjectName(QStringLiteral("lblText"));
    CText->setObjectName(QStringLiteral("CText"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buildLayout();

    setWindowTitle(text(m_setup.linkKind == 7 ? u"UrlBuilderPictureTitle" : u"UrlBuilderTitle"));
    lblAddress->setText(text(u"UrlBuilderAddress"));
    lblText->setText(text(u"UrlBuilderText"));
    cmdBrowse->setText(text(u"UrlBuilderBrowse"));
    cmdOk->setText(text(u"UrlBuilderOk"));
    cmdCancel->setText(text(u"UrlBuilderCancel"));

    CUrl->setEditable(true);
    CUrl->setInsertPolicy(QComboBox::NoInsert);
    CUrl->addItems(m_setup.history);
    CUrl->setEditText(m_setup.url);
    CText->setText(m_setup.text);
    cmdBrowse->setVisible(m_setup.canBrowse);
    lblText->setVisible(m_setup.showText);
    CText->setVisible(m_setup.showText);
    cmdOk->setDefault(true);
    cmdOk->setEnabled(!m_setup.url.trimmed().isEmpty());

    connect(CUrl, &QComboBox::editTextChanged, this,
            [this](const QString &address) { cmdOk->setEnabled(!address.trimmed().isEmpty()); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { browse(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (CUrl->currentText().trimmed().isEmpty())
            return;
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LinkDialog::buildLayout()
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblAddress->setBuddy(CUrl);
    lblText->setBuddy(CText);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblAddress, 0, 0, 1, 2);
    grid->addWidget(CUrl, 1, 0);
    grid->addWidget(cmdBrowse, 1, 1);
    grid->addWidget(lblText, 2, 0, 1, 2);
    grid->addWidget(CText, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setSizeGripEnabled(false);
    FitToContents(*this);
}

QString LinkDialog::text(QStringView entry) const
{
    return Texts().TextIn(entry, m_setup.language);
}

QString LinkDialog::AddressOfFile(const QString &path) const
{
    if (m_setup.projectRoot.isEmpty())
        return FileUrl(path);
    // An untitled page has no folder yet: it will be saved in the project.
    const QString base = QDir::isAbsolutePath(m_setup.documentPath)
                             ? m_setup.documentPath
                             : WithSlash(m_setup.projectRoot);
    return UZUrlBdr::RelativeUrl(base, path);
}

void LinkDialog::browse()
{
    CommonDialog d;
    d.DialogTitle = text(u"UrlBuilderBrowseTitle");
    d.Filter = text(m_setup.linkKind == 7 ? u"UrlBuilderPictureFilter" : u"UrlBuilderLinkFilter");
    d.FilterIndex = 1;
    d.InitDir = m_setup.startFolder;
    d.Flags = cdl::OFNFileMustExist | cdl::OFNPathMustExist | cdl::OFNHideReadOnly;
    if (!Dialogs().ShowOpen(d, this) || d.FileName.isEmpty())
        return;
    CUrl->setEditText(AddressOfFile(d.FileName));
    CUrl->setFocus();
}

// ---------------------------------------------------------------------------------------------

UZUrlBdr::UZUrlBdr(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("UZUrlBdr1"));
}

QWidget *UZUrlBdr::ownerWidget() const
{
    for (QObject *o = parent(); o; o = o->parent()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->window();
    }
    return nullptr;
}

QStringList UZUrlBdr::AddressHistory() const
{
    QStringList out;
    auto add = [&out](const QString &entry) {
        if (!entry.isEmpty() && !out.contains(entry))
            out << entry;
    };

    // The bookmark file is an INI file: section [Url], keys Url1, Url2, ... in number order.
    QMap<int, QString> bookmarks;
    bool inUrl = false;
    static const QRegularExpression key(QStringLiteral("^url(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (const QString &raw : ReadLines(UrlListFile)) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inUrl = line.compare(QStringLiteral("[Url]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inUrl || eq <= 0)
            continue;
        const QRegularExpressionMatch m = key.match(line.left(eq).trimmed());
        if (m.hasMatch())
            bookmarks.insert(m.captured(1).toInt(), line.mid(eq + 1).trimmed());
    }
    for (const QString &url : std::as_const(bookmarks))
        add(url);

    for (const QString &raw : ReadLines(AnchorsFile)) {
        const QString name = raw.trimmed();
        if (!name.isEmpty())
            add(name.startsWith(u'#') ? name : u'#' + name);
    }
    return out;
}

void UZUrlBdr::runLinkDialog(LinkDialogSetup setup)
{
    setup.language = Language;
    setup.linkKind = LinkKind;
    setup.history = AddressHistory();
    LinkDialog dialog(setup, ownerWidget());
    dialog.exec();
    if (!dialog.HitOk)
        return;
    emit NewLinkCreated(dialog.CUrl->currentText().trimmed(),
                        setup.showText ? dialog.CText->text() : setup.text);
}

void UZUrlBdr::EditLink(bool flagA, bool flagB, const QString &url, const QString &text)
{
    LinkDialogSetup setup;
    setup.canBrowse = flagA;
    setup.showText = flagB;
    setup.url = url;
    setup.text = text;
    setup.startFolder = StartFolder;
    runLinkDialog(setup);
}

void UZUrlBdr::EditLinkInProject(const QString &projectRoot, const QString &documentPath,
                                 bool flagA, bool flagB, const QString &url, const QString &text)
{
    LinkDialogSetup setup;
    setup.canBrowse = flagA;
    setup.showText = flagB;
    setup.url = url;
    setup.text = text;
    setup.projectRoot = WithSlash(QDir::cleanPath(projectRoot));
    setup.documentPath = documentPath;
    // The choice starts in the project, at the given folder when it lies inside it.
    const QString root = QFileInfo(projectRoot).canonicalFilePath();
    const QString start = QFileInfo(StartFolder).canonicalFilePath();
    setup.startFolder = IsInsideFolder(start, root) ? StartFolder : setup.projectRoot;
    runLinkDialog(setup);
}

void UZUrlBdr::NewFileInProject(const QString &projectRoot, int kind)
{
    const QFileInfo rootInfo(projectRoot);
    const QString rootCanon = rootInfo.canonicalFilePath();
    if (projectRoot.trimmed().isEmpty() || !rootInfo.isDir() || rootCanon.isEmpty()) {
        emit FileSaved({});
        return;
    }
    const QString root = WithSlash(QDir::cleanPath(projectRoot));

    CommonDialog d;
    d.DialogTitle = Texts().TextIn(u"UrlBuilderNewFileTitle", Language);
    // Kind 0 is a page, the only kind the program asks for; any other kind offers all files.
    d.Filter =
        Texts().TextIn(kind == 0 ? u"UrlBuilderPageFilter" : u"UrlBuilderAllFilter", Language);
    d.DefaultExt = kind == 0 ? QStringLiteral("htm") : QString();
    d.FilterIndex = 1;
    d.InitDir = root;
    d.Flags = cdl::OFNOverwritePrompt | cdl::OFNPathMustExist | cdl::OFNHideReadOnly;
    for (;;) {
        if (!Dialogs().ShowSave(d, ownerWidget()) || d.FileName.isEmpty()) {
            emit FileSaved({});
            return;
        }
        // Only a file of the project is accepted; the answer is spelt from the project
        // folder as given, whatever links the user went through.
        const QFileInfo chosen(QDir::cleanPath(d.FileName));
        const QString folder = QFileInfo(chosen.absolutePath()).canonicalFilePath();
        if (!chosen.fileName().isEmpty() && !chosen.isDir() && IsInsideFolder(folder, rootCanon)) {
            const QString inside =
                QDir(rootCanon).relativeFilePath(folder + u'/' + chosen.fileName());
            emit FileSaved(root + inside);
            return;
        }
        Utility().ShowMessage(d.DialogTitle,
                              Texts().TextIn(u"UrlBuilderOutsideProject", Language).arg(root),
                              vbExclamation);
    }
}

// ---------------------------------------------------------------------------------------------

static bool IsAddress(const QString &target)
{
    // "http://...", "mailto:...", an anchor: nothing to make relative. A scheme needs two
    // letters at least, so that a drive-like "c:" is not one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return target.startsWith(u'#') || scheme.match(target).hasMatch();
}

// Qt counts ":..." (its resources) as absolute too; no file the user picks is one of them.
static bool IsAbsoluteFilePath(const QString &path)
{
    return !path.startsWith(u':') && QDir::isAbsolutePath(path);
}

// The segments of a path that cleanPath has made, without the "." it leaves for the current
// folder itself.
static QStringList Segments(const QString &cleanPath)
{
    QStringList segments = cleanPath.split(u'/', Qt::SkipEmptyParts);
    segments.removeAll(QStringLiteral("."));
    return segments;
}

// A file or folder name as a reference writes it: what a browser would read otherwise (a
// blank, "#", "?", "%", letters beyond ASCII) percent-encoded, the way the file URLs spell it.
static QString EncodedSegment(const QString &segment)
{
    if (segment == u"..")
        return segment;
    QUrl url;
    url.setPath(u'/' + segment, QUrl::DecodedMode);
    return url.path(QUrl::FullyEncoded).mid(1);
}

// The reference that climbs that many folders, then goes down the segments.
static QString Reference(qsizetype climbs, const QStringList &segments, bool folder)
{
    QString out;
    for (qsizetype i = 0; i < climbs; ++i)
        out += QStringLiteral("../");
    QStringList encoded;
    for (const QString &segment : segments)
        encoded << EncodedSegment(segment);
    // a first segment holding a colon would read as a scheme ("ab:c.htm")
    if (climbs == 0 && !encoded.isEmpty() && encoded.first().contains(u':'))
        out += QStringLiteral("./");
    out += encoded.join(u'/');
    if (out.isEmpty())
        return QStringLiteral("./");
    if (folder && !out.endsWith(u'/'))
        out += u'/';
    return out;
}

QString UZUrlBdr::RelativeUrl(const QString &basePath, const QString &targetPath)
{
    const QString target = targetPath.trimmed();
    if (target.isEmpty() || IsAddress(target))
        return target;
    const bool targetAbsolute = IsAbsoluteFilePath(target);
    const bool baseAbsolute = IsAbsoluteFilePath(basePath);
    // The last segment of a file is its name; a folder target ("/") is all folders.
    const bool targetIsFolder = target.endsWith(u'/');
    // a folder's own URL keeps its closing slash, as the reference does
    const auto targetUrl = [&target, targetIsFolder] {
        const QString url = FileUrl(target);
        return targetIsFolder && !url.endsWith(u'/') ? url + u'/' : url;
    };
    if (targetAbsolute && !baseAbsolute)
        return targetUrl();
    const QStringList to = Segments(QDir::cleanPath(target));
    if (!targetAbsolute && baseAbsolute)
        return Reference(0, to, targetIsFolder); // already relative to the page

    const QString baseFolder =
        basePath.endsWith(u'/') ? basePath : basePath.left(basePath.lastIndexOf(u'/') + 1);
    const QStringList base = Segments(QDir::cleanPath(baseFolder));
    if (base.contains(QStringLiteral("..")) || to.contains(QStringLiteral(".."))) {
        // relative paths climbing out of their folder: no common ground
        return targetAbsolute ? targetUrl() : Reference(0, to, targetIsFolder);
    }
    // the folder both lie in: as many climbs as the base's folder is deep
    if (to.isEmpty())
        return targetAbsolute ? targetUrl() : Reference(base.size(), {}, true);

    const qsizetype folders = targetIsFolder ? to.size() : to.size() - 1;
    qsizetype common = 0;
    while (common < base.size() && common < folders && base[common] == to[common])
        ++common;
    // Two trees with nothing in common (other disks, other users' areas): a reference that
    // climbs to the root would break as soon as the site moves; the file's own URL does not.
    if (targetAbsolute && common == 0 && !base.isEmpty())
        return targetUrl();
    return Reference(base.size() - common, to.mid(common), targetIsFolder);
}

} // namespace tav
