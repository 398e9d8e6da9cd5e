#pragma once

#include <QString>
#include <QtGlobal>

namespace tav {

// The open project's values as every window reads them. The project procedures write them when
// a project is opened, created, edited or closed; while no project is open every text is empty
// and every number 0. gProjectName is not empty exactly while gProjectOpen is true.
struct CurrentProject
{
    bool gProjectOpen = false;
    QString gProjectKey;         // "Project<n>": the open project's store section
    QString gProjectName;        // the open project's name
    QString gProjectDateCreated; // when it was created, as the store keeps it
    // The project's folder on disk, without a trailing "/" (the file system root stays "/").
    QString gProjectLocalFolder;
    QString gProjectHttpRoot;   // the site's address, without "http://" and a trailing "/"
    QString gProjectFtpAddress; // the FTP address, without "ftp://" and a trailing "/"
    QString gProjectFtpLogin;
    QString gProjectFtpPassword; // no setting fills it: the site manager gets an empty password
    QString gProjectBackColor;   // page colours as the project stores them
    QString gProjectTextColor;
    QString gProjectLinkColor;
    QString gProjectActiveLinkColor;
    QString gProjectVisitedLinkColor;
    QString gProjectBackgroundImage;        // path of the background picture
    qint16 gProjectBackgroundWatermark = 0; // 1 when the background is a watermark
    QString gProjectInternalStyle;          // style rules the project's new pages hold
    QString gProjectExternalStyle;          // the style sheet they link to
    qint16 gProjectServerPlatform = 0;      // line ends of the project's pages: 1 CR LF, 2 LF, 3 CR
    QString gProjectServerTest;             // address of the test server
    qint16 gProjectUseServerTest = 0;       // 1 when previews go through the test server
    qint32 gProjectsCount = 0;              // ProjectsCount as last read or written

    // "EditProject" while the project-properties dialog drives the HTML engine's style
    // editor; the engine's insertions are not recorded as document changes then.
    QString gEngineOwner;

    // The project explorer: true while its window is loaded, and its view settings.
    bool gProjectExplorerOpen = false;
    qint16 gExplorerToolbarVisible = 1;
    qint16 gExplorerStatusbarVisible = 1;
    qint16 gExplorerListViewStyle = 3; // 0 large icons, 1 small icons, 2 list, 3 details

    // What the explorer's file list has selected: a file, one that opens as text, a page that
    // can be previewed, a picture.
    bool gFileSelected = false;
    bool gEditableFileSelected = false;
    bool gViewablePageSelected = false;
    bool gViewableImageSelected = false;
};

} // namespace tav
