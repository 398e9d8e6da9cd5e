/*
 * Runs the page wizards: each shows a modal dialog over the text box's window, turns the values
 * gathered there into markup, puts that into the box and emits a signal. The plain and in-project
 * entry points are thin pairs that meet in one private Run method, mostly told apart by a pointer
 * that is null when there is no project. A null box, or a dialog not answered with OK, ends the
 * run before anything is changed or emitted. The language and font name are the only state kept
 * between calls, so they have to be set before a wizard starts. The signals carry the text and
 * selection as they were before the edit, which is why the snapshot is taken ahead of every
 * insertion.
 */
#include "platform/WizardEngine.h"

#include "platform/UZUrlBdr.h"
#include "platform/WizardDialogs.h"
#include "platform/WizardMarkup.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace tav {

namespace {

// The box's text as the user sees it; unlike toPlainText() it keeps non-breaking spaces, so
// an undo gives back exactly what was there.
QString TextOf(const QPlainTextEdit &box)
{
    // The raw text separates blocks with U+2029. Swapping it for a newline is one character for
    // one, so an offset in the result is also a cursor position in the document; HeadEnd's callers
    // rely on that.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString SelectedText(const QPlainTextEdit &box)
{
    // Qt returns block breaks in a selection as U+2029 too; without the swap ListWizard's split on
    // newlines would see a single line. With nothing selected the result is empty.
    QString text = box.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The bookmarks of the URL list, then the anchors as "#name".
QStringList OfferedAddresses(const WizardLinkLists &links)
{
    UZUrlBdr lists;
    lists.UrlListFile = links.urlList;
    lists.AnchorsFile = links.anchorsList;
    return lists.AddressHistory();
}

// Where the head of the page ends; -1 when it has no </head>.
int HeadEnd(const QPlainTextEdit &box)
{
    // Finds the first match whatever its case, so </HEAD> counts as well. The offset is that of
    // the tag's "<", and text inserted there lands just before the tag.
    return int(TextOf(box).indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive));
}

// Shows the wizard's dialog in the engine's font; true when the user answered OK.
template <typename Dialog> bool Answered(Dialog &dialog, const QString &fontName)
{
    // Only the family is replaced; the size and style of the dialog's font stay. An empty name
    // leaves the font alone.
    if (!fontName.isEmpty()) {
        QFont font = dialog.font();
        font.setFamily(fontName);
        dialog.setFont(font);
    }
    // The call blocks until the dialog closes. The dialog object belongs to the caller and
    // outlives this, so its fields can still be read afterwards. The answer is taken from HitOk,
    // not from the result of exec().
    dialog.exec();
    return dialog.HitOk;
}

// What a new page starts from: the settings' generator, author and character set.
template <typename Args> PageInput PageStart(const Args &args)
{
    // A template because the home page and minimal page arguments share these four field names but
    // no base type. All other fields keep their defaults for the caller to fill.
    PageInput page;
    page.generator = args.generator;
    page.author = args.author;
    page.email = args.email;
    page.characterSet = args.characterSet;
    return page;
}

PageColorsInput PageColors(const WizardPageColors &colors)
{
    // The values are passed by position, so their order has to follow the fields of
    // PageColorsInput.
    return {colors.backColor, colors.textColor, colors.linkColor, colors.activeLinkColor,
            colors.visitedLinkColor};
}

} // namespace

WizardEngine::Before WizardEngine::Snapshot(const QPlainTextEdit &box)
{
    const QTextCursor cursor = box.textCursor();
    // The caret may stand before the anchor when the user selected backwards: anchor 12 and
    // position 5 give start 5 and length 7, the same as a forward selection.
    return {TextOf(box), int(std::min(cursor.position(), cursor.anchor())),
            int(std::abs(cursor.position() - cursor.anchor()))};
}

WizardEngine::Before WizardEngine::Write(QPlainTextEdit &box, const QString &markup, bool wholePage,
                                         int caretInMarkup)
{
    // Must come first: the insertion below changes both the text and the selection that the signal
    // reports.
    const Before before = Snapshot(box);
    QTextCursor cursor = box.textCursor();
    if (wholePage)
        cursor.select(QTextCursor::Document);
    // Read before inserting, since insertText moves the cursor to the end of the new text. With
    // the whole document selected this is 0.
    const int start = int(std::min(cursor.position(), cursor.anchor()));
    // Removing the selection and inserting the markup form one undo step.
    cursor.beginEditBlock();
    cursor.insertText(markup);
    cursor.endEditBlock();
    // The caret offset counts from the start of the markup: with a start of 40 and an offset of 10
    // the caret goes to 50.
    if (caretInMarkup >= 0)
        cursor.setPosition(start + caretInMarkup);
    // The cursor is a copy, so the box's own caret follows only once it is handed back.
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
    return before;
}

// ---- Lists ----------------------------------------------------------------------------------

void WizardEngine::ListWizard(QPlainTextEdit *box, int ListType)
{
    if (!box)
        return;
    QStringList items;
    const QString selection = SelectedText(*box);
    // Lines are trimmed and blank ones dropped, so "one", an empty line and "  two" give two
    // items. An empty selection splits into one empty string, which is dropped too, and the list
    // starts empty.
    for (const QString &line : selection.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            items << line.trimmed();
    }
    frmWizList dialog(box->window(), m_language, ListType, items);
    if (!Answered(dialog, m_fontName))
        return;
    const QString markup = ListMarkup(dialog.input());
    // Empty markup would otherwise delete the selection, so the box is left alone and no signal is
    // sent.
    if (markup.isEmpty())
        return;
    const Before before = Write(*box, markup, false);
    emit ListCreated(ListType, before.text, before.selStart, before.selLength);
}

// ---- Tables ---------------------------------------------------------------------------------

void WizardEngine::TableWizard(QPlainTextEdit *box, const TableWizardArgs &args)
{
    RunTable(box, args, nullptr);
}

void WizardEngine::TableWizardInProject(QPlainTextEdit *box, const TableWizardProjectArgs &args)
{
    RunTable(box, args.plain, &args.place);
}

void WizardEngine::RunTable(QPlainTextEdit *box, const TableWizardArgs &,
                            const WizardProjectPlace *)
{
    if (!box)
        return;
    frmWizTable dialog(box->window(), m_language, {});
    // the selected text starts the first cell
    const QString selection = SelectedText(*box).trimmed();
    // The table widget takes ownership of the item, so it is not deleted here.
    if (!selection.isEmpty())
        dialog.Cells->setItem(0, 0, new QTableWidgetItem(selection));
    if (!Answered(dialog, m_fontName))
        return;
    const Before before = Write(*box, TableMarkup(dialog.input()), false);
    emit TableCreated(before.text, before.selStart, before.selLength);
}

// ---- Frames ---------------------------------------------------------------------------------

void WizardEngine::FramesWizard(QPlainTextEdit *box, const FramesWizardArgs &args)
{
    RunFrames(box, args, nullptr);
}

void WizardEngine::FramesWizardInProject(QPlainTextEdit *box, const FramesWizardProjectArgs &args)
{
    // Passing the address of the argument's member is sound because the run finishes before this
    // call returns.
    RunFrames(box, args.plain, &args.place);
}

void WizardEngine::RunFrames(QPlainTextEdit *box, const FramesWizardArgs &args,
                             const WizardProjectPlace *place)
{
    if (!box)
        return;
    QStringList addresses;
    QString ownPage;
    // in a project, its pages are offered first, as the page refers to them; the page being
    // written is never one of them
    if (place && !place->projectFolder.isEmpty()) {
        const QDir folder(place->projectFolder);
        // Only an absolute path not starting with "WebPage" counts as saved. Otherwise addresses
        // are worked out from the project folder, and there is no own page to leave out.
        const bool saved = !place->documentPath.startsWith(QStringLiteral("WebPage")) &&
                           QFileInfo(place->documentPath).isAbsolute();
        const QString base = saved ? place->documentPath : place->projectFolder;
        if (saved)
            ownPage = QFileInfo(place->documentPath).fileName();
        // Made absolute to compare with the listed files in the same form. For an unsaved page it
        // is empty and matches none, so all the listed pages are offered.
        const QString own = saved ? QFileInfo(place->documentPath).absoluteFilePath() : QString();
        // Lists the folder itself, sorted by name, without descending into subfolders.
        for (const QFileInfo &page : folder.entryInfoList(
                 {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
            if (page.absoluteFilePath() != own)
                addresses << UZUrlBdr::RelativeUrl(base, page.absoluteFilePath());
        }
    }
    for (const QString &address : OfferedAddresses(args.links)) {
        // Anchors are skipped because they name places, not pages. An address already in the list
        // is not repeated, and the own page is left out by file name in any case: for index.htm,
        // "INDEX.HTM" is dropped but "sub/index.htm" stays.
        if (!address.startsWith(u'#') && !addresses.contains(address) &&
            (ownPage.isEmpty() || address.compare(ownPage, Qt::CaseInsensitive) != 0))
            addresses << address;
    }
    frmWizFrames dialog(box->window(), m_language, addresses, ownPage);
    if (!Answered(dialog, m_fontName))
        return;
    // an empty page becomes a frame set document of its own; elsewhere the sets go at the caret
    const bool wholePage = TextOf(*box).trimmed().isEmpty();
    const QString markup =
        wholePage ? FramesPage(dialog.input(), m_language == 1 ? QStringLiteral("Cadres")
                                                               : QStringLiteral("Frames"))
                  : FramesMarkup(dialog.input());
    if (markup.isEmpty())
        return;
    // When the box holds only white space, that is replaced as well, so none of it remains around
    // the frame set document.
    const Before before = Write(*box, markup, wholePage);
    emit FramesCreated(before.text, before.selStart, before.selLength);
}

// ---- Scripts --------------------------------------------------------------------------------

void WizardEngine::ScriptWizard(QPlainTextEdit *box, const ScriptWizardArgs &args)
{
    RunScript(box, args, nullptr);
}

void WizardEngine::ScriptWizardInProject(QPlainTextEdit *box, const ScriptWizardProjectArgs &args)
{
    RunScript(box, args.plain, &args.place);
}

void WizardEngine::RunScript(QPlainTextEdit *box, const ScriptWizardArgs &args,
                             const WizardProjectPlace *)
{
    if (!box)
        return;
    frmWizScript dialog(box->window(), m_language, OfferedAddresses(args.links));
    // The selection goes in untrimmed, keeping the indentation of code that was already in the
    // page.
    dialog.Code->setPlainText(SelectedText(*box));
    if (!Answered(dialog, m_fontName))
        return;
    const ScriptInput in = dialog.input();
    const QString markup = ScriptMarkup(in);
    const int head = HeadEnd(*box);
    // If the head was asked for but the page has no </head>, the block falls through to the
    // ordinary write at the caret.
    if (in.inHead && head >= 0) {
        // the selection stays as it was; the block goes at the end of the head
        const Before before = Snapshot(*box);
        // A separate cursor without a selection, so inserting does not overwrite what the user had
        // selected. Afterwards it stands behind the block, right before </head>, and becomes the
        // box's caret.
        QTextCursor at(box->document());
        at.setPosition(head);
        at.beginEditBlock();
        at.insertText(markup);
        at.endEditBlock();
        box->setTextCursor(at);
        emit ScriptInserted(before.text, before.selStart, before.selLength);
        return;
    }
    const Before before = Write(*box, markup, false);
    emit ScriptInserted(before.text, before.selStart, before.selLength);
}

// ---- META -----------------------------------------------------------------------------------

void WizardEngine::MetaWizard(QPlainTextEdit *box, const MetaWizardArgs &args)
{
    RunMeta(box, args);
}

void WizardEngine::MetaWizardInProject(QPlainTextEdit *box, const MetaWizardProjectArgs &args)
{
    RunMeta(box, args.plain);
}

void WizardEngine::RunMeta(QPlainTextEdit *box, const MetaWizardArgs &args)
{
    if (!box)
        return;
    // These only prefill the dialog; the markup is built from what the dialog returns.
    MetaInput defaults;
    defaults.generator = args.generator;
    defaults.characterSet = args.characterSet;
    defaults.author = args.author;
    defaults.email = args.email;
    frmWizMeta dialog(box->window(), m_language, defaults, OfferedAddresses(args.links));
    if (!Answered(dialog, m_fontName))
        return;
    const Before before = Write(*box, MetaMarkup(dialog.input()), false);
    emit MetaCreated(before.text, before.selStart, before.selLength);
}

// ---- Pages ----------------------------------------------------------------------------------

void WizardEngine::HomePageWizard(QPlainTextEdit *box, const HomePageWizardArgs &args)
{
    RunHomePage(box, args, nullptr);
}

void WizardEngine::HomePageWizardInProject(QPlainTextEdit *box,
                                           const HomePageWizardProjectArgs &args)
{
    RunHomePage(box, args.plain, &args);
}

void WizardEngine::RunHomePage(QPlainTextEdit *box, const HomePageWizardArgs &args,
                               const HomePageWizardProjectArgs *project)
{
    if (!box)
        return;
    // Used twice: to prefill the dialog, and again in input(defaults), which carries through the
    // values the dialog does not show.
    PageInput defaults = PageStart(args);
    QString documentName;
    if (project) {
        defaults.colors = PageColors(project->colors);
        defaults.backgroundImage = project->backgroundImage;
        defaults.internalStyle = project->internalStyle;
        defaults.externalStyle = project->externalStyle;
        // Only a suggestion the user can edit: for a folder "/site" it is "/site/index.htm".
        documentName = QDir(project->projectFolder).filePath(QStringLiteral("index.htm"));
    }
    frmWizHomePage dialog(box->window(), m_language, defaults, OfferedAddresses(args.links),
                          documentName);
    if (!Answered(dialog, m_fontName))
        return;
    // If it is still negative after PageMarkup, Write leaves the caret behind the markup.
    int caret = -1;
    const QString markup = PageMarkup(dialog.input(defaults), &caret);
    const Before before = Write(*box, markup, true, caret);
    // The page is not saved here; the receiver of the signal gets the name, trimmed of outer
    // spaces.
    emit HomePageCreated(before.text, before.selStart, before.selLength,
                         project ? dialog.DocumentName->text().trimmed() : QString());
}

void WizardEngine::MinimalPageWizard(QPlainTextEdit *box, const MinimalPageWizardArgs &args)
{
    RunMinimalPage(box, args, nullptr);
}

void WizardEngine::MinimalPageWizardInProject(QPlainTextEdit *box,
                                              const MinimalPageWizardProjectArgs &args)
{
    RunMinimalPage(box, args.plain, &args);
}

void WizardEngine::RunMinimalPage(QPlainTextEdit *box, const MinimalPageWizardArgs &args,
                                  const MinimalPageWizardProjectArgs *project)
{
    if (!box)
        return;
    frmWizMinimalPage dialog(box->window(), m_language);
    if (!Answered(dialog, m_fontName))
        return;
    // The dialog supplies just the title; everything else on the page comes from the arguments.
    PageInput in = PageStart(args);
    in.title = dialog.Title->text();
    if (project) {
        in.colors = PageColors(project->colors);
        // Any value other than 1 leaves the watermark off.
        in.watermark = project->backgroundWatermark == 1;
        in.internalStyle = project->internalStyle;
        // the page refers to its pictures and style sheet from where it will be saved
        auto reference = [&](const QString &file) {
            // A relative address is only worked out between two absolute paths. An empty name, a
            // file already given as "img/back.gif", or any file while the document has no absolute
            // path passes through unchanged.
            return file.isEmpty() || !QFileInfo(file).isAbsolute() ||
                           !QFileInfo(project->documentPath).isAbsolute()
                       ? file
                       : UZUrlBdr::RelativeUrl(project->documentPath, file);
        };
        in.backgroundImage = reference(project->backgroundImage);
        in.externalStyle = reference(project->externalStyle);
    }
    int caret = -1;
    const QString markup = PageMarkup(in, &caret);
    // The whole text is replaced whatever was selected; the old text and selection survive in the
    // signal.
    const Before before = Write(*box, markup, true, caret);
    emit MinimalDocument(before.text, before.selStart, before.selLength);
}

} // namespace tav
