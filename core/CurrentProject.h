#pragma once

#include <QString>

namespace tav {

// The open project's values as every window reads them. The project procedures write
// them when a project is opened, edited or closed; they mean something only while
// gProjectOpen is true.
struct CurrentProject
{
    bool gProjectOpen = false;
    QString gProjectName;        // the open project's name
    QString gProjectLocalFolder; // the project's folder on disk, ending with "/"
    QString gProjectBackColor;   // page colours as the project stores them
    QString gProjectTextColor;
    QString gProjectLinkColor;
    QString gProjectActiveLinkColor;
    QString gProjectVisitedLinkColor;
    QString gProjectBackgroundImage;     // path of the background picture
    int gProjectBackgroundWatermark = 0; // 1 when the background is a watermark
    QString gProjectInternalStyle;       // style rules the project's new pages hold
    QString gProjectExternalStyle;       // the style sheet they link to
    int gProjectServerPlatform = 1;      // line ends of the project's pages: 1 CR LF, 2 LF, 3 CR
    QString gProjectServerTest;          // address of the test server
    int gProjectUseServerTest = 0;       // 1 when previews go through the test server
    // "EditProject" while the project-properties dialog drives the HTML engine's style
    // editor; the engine's insertions are not recorded as document changes then.
    QString gEngineOwner;
    bool gProjectExplorerOpen = false;
};

} // namespace tav
