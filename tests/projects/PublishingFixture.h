#pragma once

#include "tests/projects/ExplorerFixture.h"

#include "platform/OptionalTools.h"
#include "projects/PublishingTools.h"

#include <QFile>

namespace tav::test {

// An explorer with a site open and the four publishing tools of the program provided.
class PublishingFixture : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        RegisterPublishingTools();
    }
    void TearDown() override
    {
        ExplorerFixture::TearDown();
        for (const char16_t *id :
             {ProgIdSpider, ProgIdActiveChannel, ProgIdFilesConverter, ProgIdLinksValidator})
            OptionalTools().Unregister(QString::fromUtf16(id));
    }
    // The site's folder (without a trailing "/"), open as the project in a shown explorer.
    QString OpenSite(qint16 platform = 1, const QString &httpRoot = QStringLiteral("www.site.com"))
    {
        const QString site = Folder(QStringLiteral("site"));
        OpenFolder(site);
        App().project.gProjectServerPlatform = platform;
        App().project.gProjectHttpRoot = httpRoot;
        RefreshExplorerCommands();
        return site;
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList ListedNames() const
    {
        return Column(*TheProjectExplorer()->ProjectFilesList, frmWpjProjectManager::ColName);
    }
};

} // namespace tav::test
