#include "platform/impl/HelpWindow.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tav {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window),
      Contents(new QListWidget(this)),
      SearchText(new QLineEdit(this)),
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
    connect(Contents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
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
        if (!filter.isEmpty() && !t.title.contains(filter, Qt::CaseInsensitive)
            && !pageOf(t.number).contains(filter, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(t.title, Contents);
        item->setData(Qt::UserRole, t.number);
    }
}

void HelpWindow::present()
{
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContents()
{
    m_topic = 0;
    if (m_topics.isEmpty())
        Page->setHtml(QStringLiteral("<p>") + Texts().Text(u"HelpNoPages").toHtmlEscaped()
                      + QStringLiteral("</p>"));
    else
        Page->clear();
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
    Page->setHtml(QStringLiteral("<p>") + Texts().Text(u"HelpOnHelpText").toHtmlEscaped()
                  + QStringLiteral("</p>"));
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
