/*
 * Gives the page-building tests an editor to build into and bookmarks to build from. PagesEditor
 * stands in for the main window: the program reaches it through SetTheEditor, and each built page
 * becomes a window of its document area. The fixture installs it after the base set-up and takes
 * it away before the base tear-down, closing the manager window first. The static helpers produce
 * the expected lines and read the written files back for comparison.
 */
#pragma once

#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QDate>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace tav::test {

// The main window as the built pages see it: a document area whose windows are the pages.
class PagesEditor final : public EditorWindow
{
public:
    PagesEditor()
    {
        // The frame owns the area, and the area owns the page windows.
        area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
    }
    ~PagesEditor() override
    {
        // Each page is marked while it still exists, since deleting the area destroys them all.
        for (QMdiSubWindow *sub : area->subWindowList()) {
            if (auto *doc = qobject_cast<frmTavDocument *>(sub->widget()))
                doc->Sauve = true;
        }
        // Deleted by hand so that the pages go while dialog and the overrides of this class are
        // still there. Members are destroyed in reverse order, so if this were left to frame,
        // dialog would be gone before the pages.
        delete area;
    }
    QMainWindow frame;
    QMdiArea *area = nullptr;
    CommonDialog dialog;
    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override
    {
        // The current window, not the active one, so a page is reported even when the frame itself
        // has no focus. Null when no page is open.
        QMdiSubWindow *sub = area->currentSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    QList<QWidget *> DocumentWindows() const override
    {
        QList<QWidget *> windows;
        // Creation order, not stacking order: the tests read the order of building from it.
        for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder))
            windows << sub->widget();
        return windows;
    }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
    CommonDialog *CommonDialogControl() override { return &dialog; }
    QList<frmTavDocument *> Pages() const
    {
        QList<frmTavDocument *> pages;
        // A window that is no frmTavDocument gives a null entry, so sizes and positions match
        // DocumentWindows().
        for (QWidget *w : DocumentWindows())
            pages << qobject_cast<frmTavDocument *>(w);
        return pages;
    }
};

// Bookmarks under two keywords (one of them in two spellings), a bookmark without a keyword and
// one whose address holds a quote; pages written with CR LF in an ISO-8859-1 head.
class BookmarkPagesFixture : public UrlManagerFixture
{
protected:
    void SetUp() override
    {
        UrlManagerFixture::SetUp();
        frame.frame.show();
        // Only the address is handed over; TearDown takes it back before this member dies.
        SetTheEditor(&frame);
        App().settings.gSaveFormat = 1;
        App().settings.gCharacterSet = QStringLiteral("iso-8859-1");
        App().settings.gUserName = QStringLiteral("Ann");
        App().settings.gQuickDocsPath = HomePath(QStringLiteral("pages/"));
        QDir().mkpath(HomePath(QStringLiteral("pages")));
        // The last bookmark has no site name. A keyword page still lists it, with an empty link
        // text, but the single page leaves it out.
        ASSERT_TRUE(WriteBookmarkEntries({
            {QStringLiteral("http://a.example/"), QStringLiteral("Alpha"), QStringLiteral("Web")},
            {QStringLiteral("http://n.example/"), QStringLiteral("Nu"), QStringLiteral("News")},
            {QStringLiteral("http://b.example/?q=\"x\""), QStringLiteral("Beta"),
             QStringLiteral("web")},
            {QStringLiteral("http://k.example/"), QStringLiteral("Kappa"), QString()},
            {QStringLiteral("http://s.example/"), QString(), QStringLiteral("News")},
        }));
    }
    void TearDown() override
    {
        // The manager goes first, while the editor it may have built into is still set.
        window.reset();
        SetTheEditor(nullptr);
        UrlManagerFixture::TearDown();
    }
    // The manager with every bookmark marked, the site-less one included.
    frmUmrShortCut &MarkedWindow()
    {
        // The reference returned holds until the next call or TearDown, as either destroys this
        // window.
        window = std::make_unique<frmUmrShortCut>();
        for (int i = 0; i < window->ShortCutList->topLevelItemCount(); ++i)
            window->MarkRow(*window->ShortCutList->topLevelItem(i), true);
        // Marking row by row leaves the buttons to be brought up to date here, before a test
        // clicks one.
        window->EnableSingleDocButtons();
        return *window;
    }
    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as a word no page consists of, so a failed comparison
        // shows what happened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Lines joined by CR LF, the last one without.
    static QByteArray CrLf(const QStringList &lines)
    {
        // An empty string at the end of the list gives a closing CR LF. For ASCII text these bytes
        // are the same in ISO-8859-1.
        return lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    static QString Generator()
    {
        // The version is asked from the program's texts, so a new version needs no change here.
        return QStringLiteral("<meta name=\"Generator\" content=\"Uvo.Z Tavelo ") +
               Texts().VersionText() + QStringLiteral(" - Pax.Url Manager\">");
    }
    static QString LastUpdated()
    {
        return QStringLiteral("<meta name=\"Last Updated\" content=\"") +
               QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat")) +
               QStringLiteral("\">");
    }
    static QString Year() { return QString::number(QDate::currentDate().year()); }

    PagesEditor frame;
    std::unique_ptr<frmUmrShortCut> window;
};

} // namespace tav::test
