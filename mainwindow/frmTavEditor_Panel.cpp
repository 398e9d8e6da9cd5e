// The left panel: four views behind a tab strip, and the splitter that sets its width.

#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "core/Twips.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/AttributeTree.h"
#include "mainwindow/CaptionTable.h"
#include "mainwindow/QuickConnectTree.h"
#include "mainwindow/TagsTree.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

// The narrowest panel the splitter leaves: the old splitter button's width plus one twip.
static constexpr int MinimumListWidthTwips = 76;
static constexpr int DesignListWidthTwips = 3015;
static const char *const DesignTabCaptions[] = {"Documents", "Urls", "Tags", "Attributes"};

namespace {

// Tabs with half the style's room beside their captions, so that the four captions fit a
// narrow panel whole.
class CompactTabs final : public QProxyStyle
{
public:
    CompactTabs() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value / 2 : value;
    }
};

// The panel's four captions in a language, as the caption table gives them; a tab without a
// row keeps its design caption.
QStringList PanelTabCaptions(int language)
{
    QStringList captions;
    for (const char *caption : DesignTabCaptions)
        captions << QLatin1String(caption);
    for (const CaptionRow &row : Captions().rows) {
        const int position = row.Position();
        if (row.Control() == u"TabStrip1" && row.property == u"caption" && position >= 1 &&
            position <= captions.size())
            captions[position - 1] = row.Source(language).Resolve();
    }
    return captions;
}

} // namespace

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

    for (const char *caption : DesignTabCaptions)
        TabStrip1->addTab(QLatin1String(caption));
    TabStrip1->setExpanding(false);
    auto *tabStyle = new CompactTabs;
    tabStyle->setParent(TabStrip1);
    TabStrip1->setStyle(tabStyle);

    ListOpenDoc->setColumnCount(2);
    ListOpenDoc->setHeaderLabels({QStringLiteral("Document"), QString::fromUtf8("Chemin d'accès")});
    ListOpenDoc->setRootIsDecorated(false);
    ListOpenDoc->setUniformRowHeights(true);
    for (QTreeWidget *tree : {UrlList, TagsList, AttrList}) {
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
    }
    UrlList->setProperty("Tag", QStringLiteral("1"));
    // the double-clicks of the three trees act also on an empty area (the selected node, or the
    // refusal), so they are taken from the views themselves
    TagsList->viewport()->installEventFilter(this);
    AttrList->viewport()->installEventFilter(this);
    UrlList->viewport()->installEventFilter(this);
    // opening or closing a node of the Tags or Attributes tree selects it, when it is not yet
    for (QTreeWidget *tree : {TagsList, AttrList}) {
        auto select = [tree](QTreeWidgetItem *node) {
            if (node && !node->isSelected())
                tree->setCurrentItem(node);
        };
        connect(tree, &QTreeWidget::itemExpanded, this, select);
        connect(tree, &QTreeWidget::itemCollapsed, this, select);
    }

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

bool frmTavEditor::PanelTreeEvent(QObject *viewport, QEvent &event)
{
    // the Attributes tree handles the mouse as the Tags tree does
    const bool attributes = viewport == AttrList->viewport();
    const bool tags = attributes || viewport == TagsList->viewport();
    QTreeWidget *tree = attributes ? AttrList : tags ? TagsList : UrlList;
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        // any button selects the node under the pointer; an empty area changes nothing
        auto &mouse = static_cast<QMouseEvent &>(event);
        QTreeWidgetItem *node = tree->itemAt(mouse.position().toPoint());
        if (!node)
            return true;
        tree->setCurrentItem(node);
        if (!tags && mouse.button() == Qt::RightButton) {
            ShowQuickConnectMenu(*node, mouse.globalPosition().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // a click while the root is selected gives the page the focus back
        const QList<QTreeWidgetItem *> selected = tree->selectedItems();
        if (!tags && !selected.isEmpty() && selected.first() == UrlList->topLevelItem(0) &&
            App().gDocCount > 0) {
            if (QPlainTextEdit *text = TexteOf(ActiveForm()))
                text->setFocus();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // a group node runs nothing: the tree's own double-click opens or closes it
        if (attributes)
            AttrListDblClick(*AttrList);
        else if (tags)
            TagsListDblClick(*TagsList);
        else
            UrlListDblClick(*UrlList);
        return false;
    default:
        return false;
    }
}

void frmTavEditor::ShowQuickConnectMenu(QTreeWidgetItem &node, const QPoint &globalPos)
{
    const QuickConnectMenuState state =
        QuickConnectMenuFor(node, &node == UrlList->topLevelItem(0));
    const bool enabled[] = {state.collapse, state.expand, false, state.insert, state.goTo};
    for (int index : {0, 1, 3, 4}) {
        if (QAction *item = mnuNodeItem.value(index))
            item->setEnabled(enabled[index]);
    }
    QAction *byDefault = state.byDefault >= 0 ? mnuNodeItem.value(state.byDefault) : nullptr;
    mnuNode->setDefaultAction(byDefault);
    connect(
        mnuNode, &QMenu::aboutToHide, this, [this] { mnuNode->setDefaultAction(nullptr); },
        Qt::SingleShotConnection);
    mnuNode->popup(globalPos);
}

void frmTavEditor::mnuNodeItemClick(int index)
{
    const QList<QTreeWidgetItem *> selected = UrlList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *node = selected.first();
    switch (index) {
    case 0:
        node->setExpanded(false);
        break;
    case 1:
        node->setExpanded(true);
        break;
    case 3:
        UrlListDblClick(*UrlList);
        break;
    case 4:
        GoToQuickConnectUrl(node->text(0));
        break;
    default:
        break;
    }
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

int frmTavEditor::DefaultListPixels() const
{
    // a scratch strip in the panel's style and font, holding each language's captions
    int widest = TwipsToPixels(DesignListWidthTwips);
    for (const int language : {1, 2}) {
        QTabBar probe;
        probe.setStyle(TabStrip1->style());
        probe.setFont(TabStrip1->font());
        probe.setExpanding(false);
        for (const QString &caption : PanelTabCaptions(language))
            probe.addTab(caption);
        widest = qMax(widest, probe.sizeHint().width());
    }
    return widest;
}

void frmTavEditor::SetListWidth(int twips)
{
    // the design width stands for the default, which shows the four tabs whole in either
    // language; any other width is the user's own
    const int wanted =
        twips == DesignListWidthTwips ? DefaultListPixels() : TwipsToPixels(qAbs(twips));
    const int pixels = qMax(TwipsToPixels(MinimumListWidthTwips), wanted);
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
