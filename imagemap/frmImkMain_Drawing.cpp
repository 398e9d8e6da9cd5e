/*
 * Turns mouse presses, moves and releases on the picture into the shapes of the map. A first press
 * starts a shape, moves stretch a rubber band from LastX/LastY to the pointer, and a completing
 * release draws the shape, asks for its URL and comment and adds it to m_map. Fonction selects the
 * shape: 1 a rectangle, 2 a circle, 3 a polygon, whose edges are added press by press. BeginMap
 * marks a shape in progress, and the toolbar stays disabled from the first press to the completing
 * release.
 */
#include "imagemap/frmImkMain.h"

#include "imagemap/ImageMapValues.h"
#include "imagemap/PicMap.h"
#include "imagemap/frmImkDialogs.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QToolBar>

#include <cmath>

namespace tav {

// Positions are recorded as whole picture pixels.
static int Pixel(float value)
{
    // floor goes down for negative values too: 12.9 gives 12 and -0.5 gives -1, where a bare cast
    // would give 0.
    return int(std::floor(value));
}

void frmImkMain::PictureMouseDown(int button, float x, float y)
{
    x = float(Pixel(x));
    y = float(Pixel(y));
    if (!ImgLoad || !DrawingMode) {
        Utility().Beep();
        return;
    }
    if (!BeginMap) {
        // a shape starts, whichever the button
        StandardToolbar->setEnabled(false);
        Picture->setCursor(Qt::CrossCursor);
        ImgSave = false;
        m_mapInserted = false;
        BeginMap = true;
        ImgMap = true;
        UndoX = UndoY = 0;
        Picture->HideBand();
        // A polygon also keeps its first vertex in XAnf/YAnf, because LastX/LastY move on with
        // each edge and the closing edge needs the start.
        if (Fonction == 3) {
            m_firstSegment = true;
            m_map.StartPolygon();
            LastX = XAnf = x;
            LastY = YAnf = y;
        } else {
            LastX = x;
            LastY = y;
        }
        return;
    }
    ImgSave = false;
    if (Fonction != 3) {
        // a further press moves the anchor (or the centre)
        LastX = x;
        LastY = y;
        Picture->HideBand();
        return;
    }
    // Another button adds no vertex here; the release of button 2 closes the polygon in
    // PictureMouseUp.
    if (button != 1)
        return;
    Picture->HideBand();
    Picture->DrawLine({LastX, LastY}, {x, y});
    m_map.AddPolygonEdge(Pixel(LastX), Pixel(LastY), Pixel(x), Pixel(y));
    m_firstSegment = false;
    LastX = x;
    LastY = y;
}

void frmImkMain::PictureMouseMove(int buttons, float x, float y)
{
    if (!ImgMap || !BeginMap || !DrawingMode || buttons != 1)
        return;
    x = float(Pixel(x));
    y = float(Pixel(y));
    const PicMap::Band kind = Fonction == 1   ? PicMap::Band::Box
                              : Fonction == 2 ? PicMap::Band::Circle
                                              : PicMap::Band::Line;
    Picture->ShowBand(kind, {LastX, LastY}, {x, y});
    UndoX = x;
    UndoY = y;
}

void frmImkMain::PictureMouseUp(int button, float x, float y)
{
    if (!ImgMap || !BeginMap || !DrawingMode)
        return;
    x = float(Pixel(x));
    y = float(Pixel(y));
    // A polygon has to survive the button 1 releases between its vertices, so button 2 ends it.
    const bool completes = Fonction == 3 ? button == 2 : button == 1;
    if (!completes)
        return;
    Picture->HideBand();
    UndoX = UndoY = 0;
    ImageMapValues &values = MapValues();
    if (Fonction == 1) {
        Picture->DrawBox({LastX, LastY}, {x, y});
        // Cleared before the dialog runs its own event loop, so a move or release handled
        // meanwhile returns at its first test.
        BeginMap = false;
        ShowShapeUrlDialog();
        // The values are read after the dialog has returned. mid(1) leaves out the first character
        // of the comment; an empty comment stays empty.
        m_map.AddRectangle(Pixel(LastX), Pixel(LastY), Pixel(x), Pixel(y), values.gMapShapeUrl,
                           values.gMapShapeComment.mid(1));
    } else if (Fonction == 2) {
        MyR = Radius(LastX, LastY, x, y);
        Picture->DrawCircle({LastX, LastY}, MyR);
        BeginMap = false;
        ShowShapeUrlDialog();
        m_map.AddCircle(Pixel(LastX), Pixel(LastY), int(MyR), Pixel(x), Pixel(y),
                        values.gMapShapeUrl, values.gMapShapeComment.mid(1));
    } else {
        // the closing edge, from the last vertex back to the first, is the one drawn
        if (x != XAnf || y != YAnf) {
            // The release point does not become a vertex: with the last vertex at (50,60) and the
            // first at (10,10), a release at (80,80) adds the edge from (50,60) to (10,10).
            Picture->DrawLine({LastX, LastY}, {XAnf, YAnf});
            m_map.AddPolygonEdge(Pixel(LastX), Pixel(LastY), Pixel(XAnf), Pixel(YAnf));
        }
        BeginMap = false;
        ShowShapeUrlDialog();
        m_map.AddPolygon(values.gMapShapeUrl, values.gMapShapeComment.mid(1));
    }
    StandardToolbar->setEnabled(true);
    Picture->unsetCursor();
    Buttons[12]->setChecked(true);
    // Each choice of a tool draws one shape: until DrawingMode is set again, a press only beeps.
    DrawingMode = false;
    values.gMapShapeUrl.clear();
    values.gMapShapeComment.clear();
    UpdateMapCommands();
}

void frmImkMain::ShowShapeUrlDialog()
{
    frmImkMapUrl dialog(this, m_urlBuilder, DocumentPathForLinks());
    dialog.exec();
}

} // namespace tav
