/*
 * Collects the links of open documents into the bookmark list. CaptureLinks picks the documents,
 * swaps two of the window's frames for the progress frame and calls ImportDocumentLinks for one
 * document after another. That method searches the text for "a href=" and gets the link's name
 * from CapturedSiteName, which also tells where the search goes on. ItmNumber counts the additions
 * over the whole run, which ends early when the list is full or the count reaches 32767.
 */
#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace tav {

// The name is the text between the next ">" from e on and the closing tag. With the address ending
// at 21, ">" at 22 and the closing tag at 27, it is the 4 characters from 23, and resume is 27.
// Without a closing tag the name is empty and resume lies just past ">", or at e when there is no
// ">" either, so the search does not go back.
QString CapturedSiteName(const QString &text, qsizetype e, qsizetype &resume)
{
    constexpr auto ci = Qt::CaseInsensitive;
    const qsizetype q = text.indexOf(u'>', e);
    const qsizetype r = q < 0 ? -1 : text.indexOf(u"</a>", q + 1, ci);
    if (r < 0) {
        resume = q < 0 ? e : q + 1;
        return {};
    }
    resume = r;
    QString name = text.mid(q + 1, r - q - 1).trimmed();
    // the bookmark files keep one line per value
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Comes after the replacement of the pair, so that a CR LF gives one blank and not two.
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    name.replace(QChar::ParagraphSeparator, u' ');
    name.replace(QChar::LineSeparator, u' ');
    return name;
}

bool frmUmrShortCut::ImportDocumentLinks(TextBox &Texte)
{
    HourglassPointer hourglass;
    const QString text = Texte.Text();
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty text still gets a
    // maximum of 1.
    ProgressBar->setMaximum(std::max<qsizetype>(1, text.size()));
    ProgressBar->setValue(0);
    const int caret = Texte.SelStart();
    FindState &state = App().find;
    state.gLoopRunning = true;
    // Built anew for each document from the list itself, so addresses added from an earlier
    // document count as known.
    QSet<QString> known;
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i)
        known.insert(ShortCutList->topLevelItem(i)->text(0).toLower());
    bool full = false;
    const QString found =
        App().gLangue == 1 ? QStringLiteral("Url trouvées : ") : QStringLiteral("Url found : ");
    constexpr auto ci = Qt::CaseInsensitive;
    qsizetype from = 0;
    while (state.gLoopRunning) {
        const qsizetype p = text.indexOf(u"a href=", from, ci);
        if (p < 0) {
            state.gLoopRunning = false;
            break;
        }
        ProgressBar->setValue(int(p));
        const qsizetype start = std::min(p + 8, text.size());
        // Without a closing quote the rest of the text counts as the address.
        qsizetype quote = text.indexOf(u'"', start);
        if (quote < 0)
            quote = text.size();
        // Moves on before the skip below, which would otherwise find the same link again without
        // end. With "a href=" at 1, the address and the next search both start at 9.
        from = start;
        const QString url = text.mid(start, quote - start).trimmed();
        if (url.isEmpty() || known.contains(url.toLower()))
            continue;
        if (ShortCutList->topLevelItemCount() >= MaxUrlManagerRows) {
            full = true;
            state.gLoopRunning = false;
            break;
        }
        ProgressBar->setValue(int(quote));
        const QString site = CapturedSiteName(text, quote, from);
        ProgressBar->setValue(int(from));
        AddUrlListItem(url, *ShortCutList, site);
        known.insert(url.toLower());
        myItemChanged = true;
        ++ItmNumber;
        LabelShortCut->setText(found + QString::number(ItmNumber));
        if (ItmNumber == std::numeric_limits<qint16>::max())
            state.gLoopRunning = false;
    }
    state.gLoopRunning = false;
    RefreshCountsCaption();
    ProgressBar->setValue(ProgressBar->maximum());
    Texte.setSelStart(caret);
    Texte.setSelLength(0);
    // False only for a full list; reaching the count limit also ends the loop but returns true, so
    // the caller tests ItmNumber itself.
    return !full;
}

QGroupBox *frmUmrShortCut::BuildCaptureFrame()
{
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    ProgressBar = new QProgressBar(Frame4);
    ProgressBar->setTextVisible(false);
    LabelDoc = new QLabel(Frame4);
    LabelDoc->setObjectName(QStringLiteral("LabelDoc"));
    LabelShortCut = new QLabel(Frame4);
    LabelShortCut->setObjectName(QStringLiteral("LabelShortCut"));
    auto *layout = new QVBoxLayout(Frame4);
    layout->addWidget(LabelDoc);
    layout->addWidget(ProgressBar);
    layout->addWidget(LabelShortCut);
    // Stays hidden except while CaptureLinks scans.
    Frame4->hide();
    return Frame4;
}

void frmUmrShortCut::CaptureLinks(bool allDocuments)
{
    EditorWindow *editor = TheEditor();
    if (App().gDocCount == 0 || !editor) {
        Utility().Beep();
        return;
    }
    const bool french = App().gLangue == 1;
    if (!ShortCutList->selectedItems().isEmpty())
        ShortCutList->selectedItems().first()->setSelected(false);
    LabelShortCut->setText(french ? QStringLiteral("Url trouvées : 0")
                                  : QStringLiteral("Url found : 0"));
    ItmNumber = 0;
    QList<frmTavDocument *> documents;
    QString caption;
    if (allDocuments) {
        caption = french ? QStringLiteral("Traitement du document : ")
                         : QStringLiteral("Scanning document : ");
        const QList<QWidget *> windows = editor->DocumentWindows();
        // Goes from the last window to the first and leaves out those for which AsDocument gives
        // null.
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            if (frmTavDocument *document = AsDocument(windows[i]))
                documents << document;
        }
    } else if (frmTavDocument *document = AsDocument(editor->ActiveForm())) {
        documents << document;
    }
    Frame2->hide();
    Frame3->hide();
    Frame4->show();
    bool room = true;
    for (frmTavDocument *document : documents) {
        LabelDoc->setText(allDocuments
                              ? caption + document->CompletePath
                              : Texts().Text(u"UrlManagerScanning", {document->CompletePath}));
        room = ImportDocumentLinks(*document->Texte);
        if (!room || ItmNumber == std::numeric_limits<qint16>::max())
            break;
    }
    Frame4->hide();
    Frame2->show();
    Frame3->show();
    if (!room)
        ShowAddLimitMessage();
    // the states of the cleared selection, then the Internet Shortcut button for a list that has
    // rows, as after loading
    ShortCutListClick();
    const bool urls = ShortCutList->topLevelItemCount() > 0;
    CCreate->setEnabled(urls);
    cmdSelect->setEnabled(urls);
    cmdFindUrl->setEnabled(urls);
    ShortCutList->setFocus();
}

} // namespace tav
