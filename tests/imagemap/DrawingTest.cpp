#include "tests/imagemap/ImageMapFixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

namespace tav::test {
namespace {

using HotSpotDrawing = ImageMapFixture;

TEST_F(HotSpotDrawing, APressWithoutAPictureOrInStandardModeBeepsAndStartsNothing)
{
    frmImkMain &e = Open();
    e.PictureMouseDown(1, 5, 5);
    Load(Picture(QStringLiteral("a.png")));
    e.PictureMouseDown(1, 5, 5);
    EXPECT_EQ(utility->beeps, 2);
    EXPECT_FALSE(e.BeginMap);
    EXPECT_FALSE(e.ImgMap);
}

// The corners are recorded as pressed and released (never reordered), and a completed shape
// returns the editor to standard mode with its toolbar.
TEST_F(HotSpotDrawing, ARectangleDraggedUpwardsKeepsItsCornersInOrder)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    Rectangle({110, 70}, {10, 20}, QStringLiteral("a.htm"), QStringLiteral("Home"));
    EXPECT_TRUE(e.MapText(SyntaxCern).endsWith(u"#Home\r\nrect (110,70) (10,20) a.htm\r\n"));
    EXPECT_FALSE(e.DrawingMode);
    EXPECT_TRUE(e.Buttons[12]->isChecked());
    EXPECT_TRUE(e.StandardToolbar->isEnabled());
    EXPECT_FALSE(e.BeginMap);
    EXPECT_TRUE(e.ImgMap);
    EXPECT_TRUE(MapValues().gMapShapeUrl.isEmpty());
    EXPECT_TRUE(e.mnuImageMapItem[0]->isEnabled());
    // the box is drawn for good with its hatch; the band is gone
    EXPECT_EQ(e.Picture->ShownBand(), PicMap::Band::None);
    EXPECT_EQ(e.Picture->Canvas().pixelColor(10, 50), QColor(Qt::black));
}

// A band that ended on a coordinate 0 used to stay drawn: the band is never part of the picture.
TEST_F(HotSpotDrawing, TheRubberBandNeverStaysOnThePicture)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    const QImage before = e.Picture->Canvas();
    Drawing();
    e.PictureMouseDown(1, 50, 50);
    e.PictureMouseMove(1, 0, 80);
    EXPECT_EQ(e.Picture->ShownBand(), PicMap::Band::Box);
    e.PictureMouseMove(1, 90, 90);
    EXPECT_EQ(e.Picture->Canvas(), before);
    // a further press moves the anchor; a right release does not complete a rectangle
    e.PictureMouseDown(2, 20, 30);
    e.PictureMouseUp(2, 40, 40);
    EXPECT_TRUE(e.BeginMap);
    AnswerShape(QStringLiteral("b.htm"));
    e.PictureMouseUp(1, 0, 0);
    EXPECT_TRUE(e.MapText(SyntaxNcsa).endsWith(u"\r\nrect b.htm 20,30 0,0 \r\n"));
    EXPECT_EQ(e.Picture->ShownBand(), PicMap::Band::None);
}

TEST_F(HotSpotDrawing, ACircleTakesTheIntegerPartOfTheDistanceAsItsRadius)
{
    EXPECT_EQ(Radius(10, 10, 13, 14), 5.0f);
    EXPECT_EQ(Radius(10, 10, 11, 11), 1.0f);
    EXPECT_EQ(Radius(0, 0, -6, 8), 10.0f);
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    e.mnuFormesItem[1]->trigger();
    EXPECT_EQ(e.Fonction, 2);
    EXPECT_TRUE(e.Buttons[7]->isChecked());
    EXPECT_FALSE(e.DrawingMode); // choosing a tool changes neither mode nor map
    Drawing();
    e.PictureMouseDown(1, 100, 100);
    e.PictureMouseMove(1, 102, 102);
    AnswerShape({});
    e.PictureMouseUp(1, 103, 104);
    EXPECT_EQ(e.MyR, 5.0f);
    EXPECT_TRUE(e.MapText(SyntaxCern).endsWith(u"\r\n\r\ncircle (100,100) 5 \r\n"));
    EXPECT_TRUE(e.MapText(SyntaxNcsa).endsWith(u"\r\n\r\ncircle  100,100 103,104 \r\n"));
    EXPECT_TRUE(
        e.MapText(SyntaxHtml).endsWith(u"<area shape=\"circle\" coords=\"100,100,5\" nohref>\r\n"));
}

// Each left press records an edge; the right release closes the polygon from its last vertex
// back to the first, and that closing edge is the line drawn.
TEST_F(HotSpotDrawing, APolygonIsClosedByARightReleaseWithTheEdgeItDraws)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    e.mnuFormesItem[2]->trigger();
    Drawing();
    e.PictureMouseDown(1, 10, 10);
    e.PictureMouseMove(1, 60, 12);
    e.PictureMouseDown(1, 60, 10);
    e.Area->horizontalScrollBar()->setValue(30); // scrolling keeps picture coordinates
    e.PictureMouseDown(1, 35, 60);
    e.PictureMouseDown(2, 80, 80); // another button records nothing
    const QImage drawn = e.Picture->Canvas();
    AnswerShape(QStringLiteral("p.htm"), QStringLiteral("Triangle"));
    e.PictureMouseUp(2, 150, 150);
    EXPECT_TRUE(e.MapText(SyntaxHtml)
                    .endsWith(u"<area shape=\"polygon\" "
                              u"coords=\"10,10,60,10,60,10,35,60,35,60,10,10\" href=\"p.htm\" "
                              u"alt=\"Triangle\">\r\n"));
    EXPECT_TRUE(
        e.MapText(SyntaxCern)
            .endsWith(
                u"#Triangle\r\npoly  (10,10) (60,10) (60,10) (35,60) (35,60) (10,10) p.htm\r\n"));
    // the closing line runs from (35,60) to (10,10), not towards the release point
    const QImage closed = e.Picture->Canvas();
    EXPECT_NE(closed.pixelColor(22, 35), drawn.pixelColor(22, 35));
    EXPECT_EQ(closed.pixelColor(100, 100), drawn.pixelColor(100, 100));
}

TEST_F(HotSpotDrawing, APolygonReleasedOnItsFirstVertexGetsNoClosingEdge)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    e.mnuFormesItem[2]->trigger();
    Drawing();
    e.PictureMouseDown(1, 10, 10);
    e.PictureMouseDown(1, 50, 10);
    AnswerShape(QStringLiteral("p.htm"));
    e.PictureMouseUp(2, 10, 10);
    EXPECT_TRUE(e.MapText(SyntaxNcsa).endsWith(u"\r\npoly p.htm 10,10 50,10 \r\n"));
}

// A new shape after a save makes the map pending and saveable again.
TEST_F(HotSpotDrawing, AShapeAfterASaveMakesTheMapPendingAgain)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    Rectangle({1, 1}, {5, 5}, QStringLiteral("a.htm"));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, HomePath(QStringLiteral("m.imp")));
    e.mnuFichierItem[1]->trigger();
    EXPECT_TRUE(e.ImgSave);
    EXPECT_FALSE(e.MapPending());
    Drawing();
    e.PictureMouseDown(1, 8, 8);
    EXPECT_FALSE(e.ImgSave);
    AnswerShape(QStringLiteral("b.htm"));
    e.PictureMouseUp(1, 20, 20);
    EXPECT_TRUE(e.mnuFichierItem[1]->isEnabled());
    EXPECT_TRUE(e.MapPending());
}

} // namespace
} // namespace tav::test
