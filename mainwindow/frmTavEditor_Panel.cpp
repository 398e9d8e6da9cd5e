// The left panel: four views behind a tab strip, and the splitter that sets its width.

#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "mainwindow/AttributeTree.h"
#include "core/Twips.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

// The narrowest panel the splitter leaves: the old splitter button's width plus one twip.
static constexpr int MinimumListWidthTwips = 76;
static constexpr int DesignListWidthTwips = 3015;

void frmTavEditor::BuildLeftPanel()
{
    OpenDocList->setObjectName(QStringLiteral("OpenDocList"));
    cmdClip->setObjectName(QStringLiteral("cmdClip"));
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    PanelViews->setObjectName(QStringLiteral("PanelViews"));
    ListOpenDoc->setObjectName(QStringLiteral("ListOpenDoc"));
    UrlList->setObjectName(QStringLiteral("UrlList"));
    TagsList->setObjectName(QStringLiteral("TagsList"));
    AttrList->setObjectName(QStringLiteral("AttrList"));

    for (const char *caption : {"Documents", "Urls", "Tags", "Attributes"})
        TabStrip1->addTab(QLatin1String(caption));
    TabStrip1->setExpanding(false);

    ListOpenDoc->setColumnCount(2);
    ListOpenDoc->setHeaderLabels({QStringLiteral("Document"), QString::fromUtf8("Chemin d'accès")});
    ListOpenDoc->setRootIsDecorated(false);
    ListOpenDoc->setUniformRowHeights(true);
    for (QTreeWidget *tree : {UrlList, TagsList, AttrList}) {
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
    }
    UrlList->setProperty("Tag", QStringLiteral("1"));
    connect(AttrList, &QTreeWidget::itemDoubleClicked, this,
            [this] { AttrListDblClick(*AttrList); });

    // the four views lie on top of each other; the tab decides which one shows
    PanelViews->addWidget(ListOpenDoc);
    PanelViews->addWidget(UrlList);
    PanelViews->addWidget(TagsList);
    PanelViews->addWidget(AttrList);

    auto *layout = new QVBoxLayout(OpenDocList);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(PanelViews, 1);
    OpenDocList->setMinimumWidth(TwipsToPixels(MinimumListWidthTwips));

    cmdClip->setChildrenCollapsible(false);
    cmdClip->addWidget(OpenDocList);
    cmdClip->addWidget(mdiArea);
    cmdClip->setStretchFactor(0, 0);
    cmdClip->setStretchFactor(1, 1);
    cmdClip->handle(1)->setCursor(Qt::SizeHorCursor);
    setCentralWidget(cmdClip);
    SetListWidth(DesignListWidthTwips);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        PanelViews->setCurrentIndex(index);
        App().settings.gLastListTab = index + 1;
    });
    // after a drag the focus goes back to the document, or to the documents list
    connect(cmdClip, &QSplitter::splitterMoved, this, [this] {
        QPlainTextEdit *text = TexteOf(ActiveForm());
        if (App().gDocCount != 0 && text)
            text->setFocus();
        else
            ListOpenDoc->setFocus();
    });
}

void frmTavEditor::SelectListTab(int tab)
{
    if (tab < 1 || tab > TabStrip1->count())
        tab = 1;
    if (TabStrip1->currentIndex() == tab - 1) {
        // the same selection as a click: the view comes to the front and the tab is kept
        PanelViews->setCurrentIndex(tab - 1);
        App().settings.gLastListTab = tab;
    } else {
        TabStrip1->setCurrentIndex(tab - 1);
    }
}

int frmTavEditor::SelectedListTab() const
{
    return TabStrip1->currentIndex() + 1;
}

int frmTavEditor::ListWidth() const
{
    const QList<int> sizes = cmdClip->sizes();
    const int pixels = sizes.isEmpty() || sizes.first() <= 0 ? OpenDocList->width() : sizes.first();
    return PixelsToTwips(pixels);
}

void frmTavEditor::SetListWidth(int twips)
{
    const int pixels = qMax(TwipsToPixels(MinimumListWidthTwips), TwipsToPixels(qAbs(twips)));
    // before the window is laid out the splitter has no sizes to share; the panel's own
    // width then holds the value until it is
    OpenDocList->resize(pixels, OpenDocList->height());
    const int total = qMax(cmdClip->width(), pixels + 1);
    cmdClip->setSizes({pixels, qMax(1, total - pixels)});
}

void frmTavEditor::ResizeLists()
{
    // the layouts place the tab strip and the views; only the font may have changed their needs
    OpenDocList->updateGeometry();
    TabStrip1->update();
}

void frmTavEditor::ApplyPanelFonts(const QString &fontName)
{
    if (fontName.isEmpty())
        return;
    QWidget *const controls[] = {statusBar(), ListOpenDoc, TagsList, UrlList, AttrList, TabStrip1};
    for (QWidget *control : controls) {
        QFont font = control->font();
        font.setFamily(fontName);
        control->setFont(font);
    }
}

} // namespace tav
