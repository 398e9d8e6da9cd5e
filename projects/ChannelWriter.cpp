/*
 * Builds a channel file, an XML list of a site's pages, and saves it in the site's folder.
 * MakeChannel gathers the pages and their titles, lets the user adjust them in
 * frmChannelDefinition, and copies the answers into a ChannelDefinition. ChannelFileText turns
 * that into XML, which is written only after any existing file has been confirmed for replacement.
 * Page order ties the dialog together: list rows, home page entries and stored pages are added in
 * step.
 */
#include "projects/ChannelWriter.h"

#include "core/ApplicationTitle.h"
#include "documents/FileForm.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace tav {

namespace {

// A channel's time: UTC, to the minute, as the channel format writes it.
QString ChannelTime(const QDateTime &time)
{
    // A page changed at 14:30:45 in a zone two hours ahead of UTC is written with T12:30; the
    // seconds are dropped.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
}

// Characters that XML cannot hold (control characters other than the tab) become blanks.
QString XmlSafe(const QString &text)
{
    QString safe = text;
    for (QChar &c : safe) {
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0xFFFE ||
            c.unicode() == 0xFFFF)
            c = u' ';
    }
    // Trims the ends and folds each run of white space into one blank, so the tabs and line feeds
    // let through above become blanks too. Text made only of control characters ends up empty.
    return safe.simplified();
}

// The page a channel opens on: the site's home page when it has one, else the first page.
QString HomePageOf(const QStringList &pages)
{
    // The names form the outer loop, so their order decides: index.htm wins over default.htm
    // wherever the two stand in the list. The whole path is compared, so a page in a subfolder
    // does not match.
    for (const char16_t *name : {u"index.htm", u"index.html", u"default.htm", u"default.html",
                                 u"index.asp", u"default.asp", u"index.shtml"}) {
        for (const QString &page : pages)
            if (page.compare(QStringView(name), Qt::CaseInsensitive) == 0)
                return page;
    }
    return pages.value(0);
}

// One name inside the folder: no folder separator and not a folder of its own.
bool IsPlainFileName(const QString &name)
{
    // Both kinds of separator are refused on every system, since the name is later appended to the
    // site's folder.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

} // namespace

QByteArray ChannelFileText(const ChannelDefinition &channel)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("CHANNEL"));
    // Address and path are joined with nothing between them, so the slash has to come from one of
    // the parts. Attributes must be written before the element's first child, which is why LASTMOD
    // is worked out before TITLE.
    xml.writeAttribute(QStringLiteral("HREF"), channel.siteAddress + AddressPath(channel.homePage));
    xml.writeAttribute(QStringLiteral("BASE"), channel.siteAddress);
    QDateTime latest;
    for (const ChannelPage &page : channel.pages)
        if (!latest.isValid() || page.modified > latest)
            latest = page.modified;
    // Stays invalid when no page has a usable time, and then the attribute is left out.
    if (latest.isValid())
        xml.writeAttribute(QStringLiteral("LASTMOD"), ChannelTime(latest));
    xml.writeTextElement(QStringLiteral("TITLE"), XmlSafe(channel.title));
    if (!XmlSafe(channel.abstract).isEmpty())
        xml.writeTextElement(QStringLiteral("ABSTRACT"), XmlSafe(channel.abstract));
    xml.writeStartElement(QStringLiteral("SCHEDULE"));
    // An empty element closes itself and still takes the attribute that follows. The end call
    // after it therefore closes SCHEDULE, not INTERVALTIME.
    xml.writeEmptyElement(QStringLiteral("INTERVALTIME"));
    xml.writeAttribute(QStringLiteral("DAY"), QString::number(qMax(1, channel.intervalDays)));
    xml.writeEndElement();
    for (const ChannelPage &page : channel.pages) {
        xml.writeStartElement(QStringLiteral("ITEM"));
        xml.writeAttribute(QStringLiteral("HREF"), channel.siteAddress + AddressPath(page.path));
        if (page.modified.isValid())
            xml.writeAttribute(QStringLiteral("LASTMOD"), ChannelTime(page.modified));
        // A page without a title is listed under its path, so no item has an empty name for that
        // reason.
        xml.writeTextElement(QStringLiteral("TITLE"),
                             XmlSafe(page.title.isEmpty() ? page.path : page.title));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Returns the text of the page's first title element as one line, or an empty string when there is
// none.
QString PageTitle(const QByteArray &page)
{
    TextEncoding encoding = TextEncoding::Utf8;
    const QString text = DecodeTextBytes(page, encoding);
    // The shortest match stops at the first closing tag, and the dot also matches line breaks, so
    // a title may run over several lines. The expression is static so that it is compiled once,
    // not for every page.
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(text);
    if (!match.hasMatch())
        return {};
    // a title holds text: its entities are decoded, what looks like a tag stays as it is
    QString inner = match.captured(1);
    // Without an opening bracket the HTML reader sees no tag, so escaping that one character is
    // enough. Reading the fragment turns it back, together with the entities the page itself used.
    inner.replace(u'<', QStringLiteral("&lt;"));
    return XmlSafe(QTextDocumentFragment::fromHtml(inner).toPlainText());
}

frmChannelDefinition::frmChannelDefinition(int language, QWidget *parent)
    : QDialog(parent), CTitle(new QLineEdit(this)), CAbstract(new QLineEdit(this)),
      CFileName(new QLineEdit(this)), CHomePage(new QComboBox(this)), CInterval(new QSpinBox(this)),
      PageList(new QTreeWidget(this)), lblAddress(new QLabel(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this)), m_language(language)
{
    NameControls({{this, "frmChannelDefinition"},
                  {CTitle, "CTitle"},
                  {CAbstract, "CAbstract"},
                  {CFileName, "CFileName"},
                  {CHomePage, "CHomePage"},
                  {CInterval, "CInterval"},
                  {PageList, "PageList"},
                  {lblAddress, "lblAddress"},
                  {cmdOk, "cmdOk"},
                  {cmdCancel, "cmdCancel"}});
    const auto text = [language](QStringView entry) { return Texts().TextIn(entry, language); };
    setWindowTitle(text(u"PubChannelCaption"));
    // The schedule counts in days, from daily to once a year.
    CInterval->setRange(1, 365);
    CInterval->setSuffix(text(u"PubChannelDays"));
    PageList->setRootIsDecorated(false);
    PageList->setHeaderLabels({text(u"PubChannelPageColumn"), text(u"PubChannelTitleColumn")});
    PageList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblAddress->setWordWrap(true);
    cmdOk->setText(text(u"PubOk"));
    cmdCancel->setText(text(u"PubCancel"));
    cmdOk->setDefault(true);

    auto *form = new QFormLayout;
    const std::pair<QWidget *, const char16_t *> rows[] = {
        {CTitle, u"PubChannelTitle"},       {CAbstract, u"PubChannelAbstract"},
        {CHomePage, u"PubChannelHomePage"}, {CInterval, u"PubChannelInterval"},
        {CFileName, u"PubChannelFileName"},
    };
    // The buddy lets the label's shortcut key move the focus to its field. The accessible name is
    // the label without the shortcut mark; text() returns a copy, so the label keeps its own.
    for (const auto &[field, entry] : rows) {
        auto *label = new QLabel(text(entry), this);
        label->setBuddy(field);
        field->setAccessibleName(label->text().remove(u'&'));
        form->addRow(label, field);
    }
    auto *items = new QLabel(text(u"PubChannelItems"), this);
    items->setBuddy(PageList);
    PageList->setAccessibleName(items->text().remove(u'&'));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblAddress);
    layout->addLayout(form);
    layout->addWidget(items);
    layout->addWidget(PageList, 1);
    AddDialogButtons(*layout, {cmdOk, cmdCancel});
    resize(520, 460);

    // A bad file name keeps the dialog open with the name selected for retyping. HitOk is set only
    // on the way to accept(), and MakeChannel relies on it instead of the result of exec().
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (!IsPlainFileName(CFileName->text().trimmed())) {
            Utility().ShowMessage(ApplicationTitle(),
                                  Texts().TextIn(u"PubChannelBadFileName", m_language),
                                  vbExclamation);
            CFileName->setFocus();
            CFileName->selectAll();
            return;
        }
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Adds the page at the same position in the list, in m_pages and in the home page box. ChosenPages
// depends on this match, so sorting the list or removing a row from it would pick wrong pages.
void frmChannelDefinition::AddPage(const ChannelPage &page)
{
    auto *row = new QTreeWidgetItem(PageList, {page.path, page.title});
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // Every page starts ticked; the user unticks those to leave out.
    row->setCheckState(0, Qt::Checked);
    m_pages << page;
    CHomePage->addItem(page.path);
}

// Trims as the OK check does, then adds the extension if needed: news becomes news.cdf, while
// News.CDF stays as typed.
QString frmChannelDefinition::ChannelFileName() const
{
    QString name = CFileName->text().trimmed();
    if (!name.endsWith(QStringLiteral(".cdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".cdf");
    return name;
}

QList<ChannelPage> frmChannelDefinition::ChosenPages() const
{
    QList<ChannelPage> chosen;
    // The row number is the index into m_pages, which still holds the page's time that the list
    // does not show.
    for (int i = 0; i < PageList->topLevelItemCount(); ++i)
        if (PageList->topLevelItem(i)->checkState(0) == Qt::Checked)
            chosen << m_pages.value(i);
    return chosen;
}

// Returns true only when the file has been written. A missing site folder, a site without pages, a
// cancel, a refused replacement and a failed write all give false.
bool ChannelWriter::MakeChannel(const QString &LocalFolder, const QString &HttpRoot)
{
    ClearError();
    const QString site = SiteFolder(LocalFolder);
    if (site.isEmpty())
        return false;
    const QStringList paths = SiteFiles(site, IsSitePage);
    if (paths.isEmpty()) {
        ShowMessage(Text(u"PubChannelNoPage"), vbExclamation);
        return false;
    }
    ChannelDefinition channel;
    channel.siteAddress = SiteAddress(HttpRoot);
    frmChannelDefinition dialog(Language(), OwnerWindow());
    PrepareDialog(dialog);
    dialog.lblAddress->setText(Text(u"PubChannelAddress", {channel.siteAddress}));
    QString homeTitle;
    const QString home = HomePageOf(paths);
    for (const QString &path : paths) {
        QFile file(site + path);
        // A page that cannot be opened keeps its place with an empty title. The file object ends
        // with each round, so only one page is open at a time.
        const ChannelPage page{
            path, file.open(QIODevice::ReadOnly) ? PageTitle(file.readAll()) : QString(),
            QFileInfo(file).lastModified()};
        dialog.AddPage(page);
        if (path == home)
            homeTitle = page.title;
    }
    // Has to follow the loop, because the text can only select an entry already in the box.
    dialog.CHomePage->setCurrentText(home);
    // The home page's title is offered for the channel, or the folder's name when that page has
    // none.
    dialog.CTitle->setText(homeTitle.isEmpty() ? QDir(site).dirName() : homeTitle);
    dialog.CFileName->setText(QDir(site).dirName() + QStringLiteral(".cdf"));
    dialog.exec();
    if (!dialog.HitOk)
        return false;
    channel.title = dialog.CTitle->text();
    channel.abstract = dialog.CAbstract->text();
    channel.homePage = dialog.CHomePage->currentText();
    channel.intervalDays = dialog.CInterval->value();
    channel.pages = dialog.ChosenPages();
    const QString path = site + dialog.ChannelFileName();
    // The question is asked only when the name is taken, and any answer but Yes leaves the
    // existing file untouched.
    if (QFileInfo::exists(path) &&
        ShowMessage(path + QStringLiteral(".\n") + Text(u"PubReplaceFile"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    // Receives the cause of a failed write, which is shown to the user together with the path.
    QString reason;
    if (!WriteFileAtomically(path, WithLineBreaks(ChannelFileText(channel), SaveFormat), reason)) {
        Raise(PathFileAccessError, Text(u"PubCannotWrite", {path, reason}));
        return false;
    }
    return true;
}

} // namespace tav
