#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace tav {

// One web project: its folder, its addresses, its server and the defaults of its new pages.
// Every text starts empty and every number 0.
struct Project
{
    QString Key; // "Project<n>": the collection key and the project's store section
    QString Name;
    QString DateCreated;  // in the locale's short date-and-time form
    QString DateModified; // written by each save of the open project, never read back
    QString HttpRoot;     // without "http://" and a trailing "/"
    QString FtpAddress;   // without "ftp://" and a trailing "/"
    QString FtpLogin;
    QString LocalFolder;
    QString BackgroundImage;
    qint16 BackgroundWatermark = 0; // 1 fixed background, 0 scrolling
    QString BackColor;
    QString TextColor;
    QString LinkColor;
    QString ActiveLinkColor;
    QString VisitedLinkColor;
    QString InternalStyle; // may span several lines
    QString ExternalStyle;
    qint16 ServerPlatform = 0; // 1 Windows (CR LF), 2 Unix (LF), 3 Macintosh (CR)
    QString ServerTest;        // without "http://" and a trailing "/"
    qint16 UseServerTest = 0;  // 1 previews go through the test server
};

// The projects in the order they were added, reached by 1-based position or by key (keys
// compare without regard to case).
class Projects
{
public:
    // Appends a copy of the project under sKey (no key when sKey is empty) and returns the stored
    // project; a key already present adds nothing and gives null.
    Project *Add(const Project &project, const QString &sKey);
    Project *Item(int position);
    Project *Item(const QString &key);
    const Project *Item(int position) const;
    const Project *Item(const QString &key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // False when there is no such project.
    bool Remove(int position);
    bool Remove(const QString &key);
    void Clear()
    {
        m_items.clear();
        m_index.clear();
    }

    // The projects in collection order.
    QList<Project *> Items() const;

private:
    struct Entry
    {
        QString key;
        std::shared_ptr<Project> project;
    };
    qsizetype IndexOf(const QString &key) const;
    void Reindex();
    QList<Entry> m_items;
    // the position of each key, case folded: a store of many projects loads in linear time
    QHash<QString, qsizetype> m_index;
};

// Every stored project, filled by LoadProjects.
Projects &gAllProjects();

} // namespace tav
