#pragma once

#include <QString>

namespace tav {

// The values that the image map editor shares with the command that opens it and with its
// dialogs.
struct ImageMapValues
{
    // Client-side maps may be made: the active page had the skeleton of a page when the editor
    // was opened.
    bool gMapHtmlAllowed = false;
    QString gMapMakerSyntax = QStringLiteral("Cern"); // "Cern", "Ncsa" or "Html", as stored
    QString gMapName;                                 // "IMap<n>", or the saved file's name
    QString gMapDefaultUrl;                           // the default URL typed for the picture
    QString gMapShapeUrl;                             // the URL of the shape just completed
    QString gMapShapeComment;                         // "#" and its comment, or empty
};

ImageMapValues &MapValues();

} // namespace tav
