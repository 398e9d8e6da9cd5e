#include "platform/impl/HelpWindow.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/impl/WindowDecoration.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace tav {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), Contents(new QListWidget(this)), SearchText(new QLineEdit(this)),
      Page(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    Contents->setObjectName(QStringLiteral("Contents"));
    SearchText->setObjectName(QStringLiteral("SearchText"));
    Page->setObjectName(QStringLiteral("Page"));
    setWindowTitle(Texts().Text(u"HelpWindowTitle"));

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(Texts().Text(u"HelpSearchLabel"), left));
    leftLayout->addWidget(SearchText);
    leftLayout->addWidget(new QLabel(Texts().Text(u"HelpContentsTitle"), left));
    leftLayout->addWidget(Contents);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(Page);
    splitter->setStretchFactor(1, 3);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(800, 560);

    loadTopics();
    fillContents({});
    connect(SearchText, &QLineEdit::textChanged, this,
            [this](const QString &text) { fillContents(text.trimmed()); });
    // the pages' links name topics; they open here, not in a browser
    Page->setOpenLinks(false);
    connect(Page, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme() == u"topic")
            ShowTopic(url.path().toInt());
    });
    // a topic opens when the user picks it, never when the list takes its first row on its
    // own (as it does when it gets the focus): the contents stay what was asked for
    connect(Contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
    connect(Contents, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item, QListWidgetItem *previous) {
                if (item && previous)
                    ShowTopic(item->data(Qt::UserRole).toInt());
            });
}

void HelpWindow::loadTopics()
{
    const int language = Texts().Language();
    for (const BilingualRow &row : ReadBilingualTable(QStringLiteral(":/help/topics.tsv"))) {
        bool ok = false;
        const int number = row.name.toInt(&ok);
        if (ok)
            m_topics.append({number, language == 1 ? row.french : row.english});
    }
}

QString HelpWindow::pageOf(int topic) const
{
    const QString folder = Texts().Language() == 1 ? QStringLiteral("fr") : QStringLiteral("en");
    QFile file(QStringLiteral(":/help/%1/%2.html").arg(folder).arg(topic));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool HelpWindow::HasTopic(int topic) const
{
    return std::any_of(m_topics.begin(), m_topics.end(),
                       [topic](const Topic &t) { return t.number == topic; });
}

void HelpWindow::fillContents(const QString &filter)
{
    Contents->clear();
    for (const Topic &t : m_topics) {
        if (!filter.isEmpty() && !t.title.contains(filter, Qt::CaseInsensitive) &&
            !pageOf(t.number).contains(filter, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(t.title, Contents);
        item->setData(Qt::UserRole, t.number);
    }
}

QRect HelpWindow::PlaceInside(const QRect &frame, const QRect &available)
{
    QRect placed(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

// Opens on the screen of the window the user works in, inside its work area: centred the first
// time, where it was left afterwards.
void HelpWindow::placeOnScreen()
{
    const QWidget *active = QApplication::activeWindow();
    QScreen *screen = active && active != this ? active->screen() : this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = WindowDecoration(*this);
    QRect outer = geometry().marginsAdded(margins);
    if (!m_placed) {
        outer.moveCenter(available.center());
        m_placed = true;
    }
    outer = PlaceInside(outer, available);
    const QRect inner = outer.marginsRemoved(margins);
    resize(inner.size());
    move(outer.topLeft());
}

void HelpWindow::present()
{
    // Help asked for from a modal dialog belongs to that dialog: it stands above it and takes
    // the keyboard and mouse while the dialog stays open, where it would otherwise be blocked
    // behind it. Asked for from anywhere else it is a window of its own again.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = nullptr;
    create();
    if (QWindow *own = windowHandle()) {
        QWindow *owner = modal ? modal->windowHandle() : nullptr;
        if (own->transientParent() != owner) {
            own->setTransientParent(owner);
            disconnect(m_ownerHidden);
            // the dialog closing leaves the help open, on its own again
            if (owner)
                m_ownerHidden =
                    connect(owner, &QWindow::visibleChanged, this, [this, owner](bool on) {
                        if (!on && windowHandle() && windowHandle()->transientParent() == owner)
                            windowHandle()->setTransientParent(nullptr);
                    });
        }
    }
    if (!isVisible()) {
        placeOnScreen();
        show();
        // the decoration is known for sure only once the window is shown
        placeOnScreen();
    }
    raise();
    activateWindow();
}

// The contents page: a link to every topic, in the order of the table.
static QString ContentsPage(const QString &title, const QList<std::pair<int, QString>> &topics)
{
    QString html = QStringLiteral("<h1>") + title.toHtmlEscaped() + QStringLiteral("</h1><ul>");
    for (const auto &[number, name] : topics)
        html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>")
                    .arg(number)
                    .arg(name.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

void HelpWindow::ShowContents()
{
    m_topic = 0;
    if (m_topics.isEmpty()) {
        Page->setHtml(QStringLiteral("<p>") + Texts().Text(u"HelpNoPages").toHtmlEscaped() +
                      QStringLiteral("</p>"));
    } else {
        QList<std::pair<int, QString>> topics;
        for (const Topic &t : m_topics)
            topics.append({t.number, t.title});
        Page->setHtml(ContentsPage(Texts().Text(u"HelpContentsTitle"), topics));
    }
    present();
}

void HelpWindow::ShowSearch()
{
    ShowContents();
    SearchText->setFocus();
}

void HelpWindow::ShowHelpOnHelp()
{
    m_topic = 0;
    Page->setHtml(QStringLiteral("<p>") + Texts().Text(u"HelpOnHelpText").toHtmlEscaped() +
                  QStringLiteral("</p>"));
    present();
}

void HelpWindow::ShowTopic(int topic)
{
    const QString html = pageOf(topic);
    if (html.isEmpty()) {
        ShowContents();
        return;
    }
    m_topic = topic;
    Page->setHtml(html);
    present();
}

} // namespace tav
