#pragma once

#include <QString>

#include <optional>

namespace tav {

// The general settings as the program works on them: zero, empty or false until LoadSettings
// reads them at start-up, written back once by SaveSettings at exit. Flags that the store keeps
// as "0"/"1" are bool here; the conversion happens where they are read and written.
struct GeneralSettings
{
    // User
    bool gUserDefault = false;
    QString gUserName;
    QString gUserAddress;
    QString gUserEMail;

    // Hosts
    bool gHTTPDefault = false;
    QString gHTTPName;
    QString gHTTPUrl;
    int gHTTPPort = 0; // 1 to 65535; 0 while unset or unreadable
    QString gFTPName;
    QString gFTPUrl;
    int gFTPPort = 0;
    QString gFTPLogin;

    // Configuration
    QString gFontName;
    double gFontSize = 0; // points, four fraction digits
    bool gFontBold = false;
    bool gFontItalic = false;
    bool gNewDocOnStartUp = false;
    bool gShowUserTags = false;
    bool gShowFullPath = false;
    int gLastListTab = 0; // 1 to 4
    QString gCharacterSet;
    int gSaveFormat = 0; // 1 CR LF, 2 LF, 3 CR

    // Html Viewers: program paths, and the name shown for the other viewer
    QString gViewerNetscape;
    QString gViewerMicrosoft;
    QString gViewerNCSA;
    QString gViewerOracle;
    QString gViewerQuaterdeck;
    QString gViewerNetManage;
    QString gViewerSun;
    QString gViewerCello;
    QString gViewerOther;
    QString gViewerOtherName;

    // Paths: data folders, each ending with "/"
    QString gHtmlFiles;
    QString gSsiFiles;
    QString gDataFiles;
    QString gDatabaseDefinition;
    QString gPictureFiles;
    QString gSoundFiles;
    QString gMovieFiles;
    QString gAppletFiles;
    QString gOtherFiles;
    QString gCgiImageMap;
    QString gInternetShortcut;
    QString gTemplates;
    QString gQuickDocsPath;
    QString gDownload;
    // The data-files folder before the Options dialog changed it; empty except until
    // MoveDataFiles has moved the files.
    QString gOldDataFiles;

    // Database
    qint32 gQueryTimeout = 0; // seconds
    qint32 gLoginTimeout = 0;
    QString gODBCDatasource;
    QString gODBCDatabase;
    QString gODBCUserName;
    QString gODBCPassword; // kept in the system keyring, never in the settings file
    QString gSystemDSN;

    // Toolbars and Menus
    bool gShowMainToolbar = false;
    bool gShowHtmlTagsToolbar = false;
    bool gShowViewersToolbar = false;
    bool gShowWizardsMenu = false;
    bool gShowMathMenu = false;

    // The optional tools found at start-up
    bool gHasWebBrowser = false;
    bool gHasLinksValidator = false;
    bool gHasFilesConverter = false;
    bool gHasActiveChannel = false;
    bool gHasSpider = false;
    bool gHasSiteManager = false;
    bool gHasFtpClient = false; // the site manager brings the FTP client

    // What the keyring held for gODBCPassword when the settings were read; empty when the
    // keyring could not be asked. SaveSettings uses it to leave an unchanged password alone
    // and never to erase one it could not read.
    std::optional<QString> keyringODBCPassword;
};

} // namespace tav
