#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tav {

// The program's help: a contents list of the topics in resources/help, a word search over
// their pages, and the page itself. Topic numbers are those the dialogs point to.
class HelpWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void ShowContents();
    void ShowSearch();
    void ShowHelpOnHelp();
    // Shows the topic's page; a topic without a page shows the contents.
    void ShowTopic(int topic);

    // For tests and callers that check what is shown.
    QListWidget *const Contents;
    QLineEdit *const SearchText;
    QTextBrowser *const Page;
    int CurrentTopic() const { return m_topic; }

    // The window's outer rectangle moved, and shrunk when it must, so that it lies inside the
    // available area of its screen.
    static QRect PlaceInside(const QRect &frame, const QRect &available);
    bool HasTopic(int topic) const;

private:
    struct Topic
    {
        int number;
        QString title;
    };
    void loadTopics();
    void fillContents(const QString &filter);
    QString pageOf(int topic) const;
    void present();
    void placeOnScreen();
    QList<Topic> m_topics;
    int m_topic = 0;
    bool m_placed = false;
    QMetaObject::Connection m_ownerHidden; // the modal dialog the help stands above
};

} // namespace tav
