/*
 * Keeps the picture in an off-screen image, m_canvas, and copies it to the widget when painting.
 * Permanent figures are painted into that image, while the rubber band exists only as a kind and
 * two points that paintEvent() draws over the copy. Loading or clearing replaces the image, drops
 * the band and fixes the widget to the image's size, so that widget and picture coordinates agree.
 * Mouse events become button codes for whichever callbacks are set.
 */
#include "imagemap/PicMap.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tav {

float Radius(float x1, float y1, float x2, float y2)
{
    const double dx = std::fabs(double(x1) - x2);
    const double dy = std::fabs(double(y1) - y2);
    // Rounds down, so (0,0) to (3,5) gives 5, from a root of about 5.83.
    return float(std::floor(std::sqrt(dx * dx + dy * dy)));
}

PicMap::PicMap(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ClearPicture({640, 480});
}

bool PicMap::LoadPicture(const QString &path)
{
    QImage image;
    // Returns before a member is touched, so a failed load leaves the old picture and band in
    // place.
    if (!image.load(path) || image.isNull())
        return false;
    m_canvas = image.convertToFormat(QImage::Format_RGB32);
    m_hasPicture = true;
    m_band = Band::None;
    setFixedSize(m_canvas.size());
    update();
    return true;
}

void PicMap::ClearPicture(QSize size)
{
    m_canvas = QImage(size, QImage::Format_RGB32);
    // A new QImage of a given size holds uninitialised pixels, so it must be filled before it is
    // shown.
    m_canvas.fill(palette().color(QPalette::Window));
    m_hasPicture = false;
    m_band = Band::None;
    setFixedSize(size);
    update();
}

static void Paint(QPainter &painter, PicMap::Band kind, QPointF a, QPointF b, const QBrush &fill)
{
    switch (kind) {
    case PicMap::Band::None:
        break;
    case PicMap::Band::Box:
        painter.setBrush(fill);
        painter.drawRect(QRectF(a, b).normalized());
        break;
    case PicMap::Band::Circle: {
        // Here a is the centre and b a point on the rim; Radius() drops the fraction.
        const qreal r = Radius(float(a.x()), float(a.y()), float(b.x()), float(b.y()));
        painter.setBrush(fill);
        painter.drawEllipse(a, r, r);
        break;
    }
    case PicMap::Band::Line:
        painter.drawLine(a, b);
        break;
    }
}

void PicMap::DrawBox(QPointF a, QPointF b)
{
    QPainter painter(&m_canvas);
    Paint(painter, Band::Box, a, b, QBrush(Qt::black, Qt::VerPattern));
    update();
}

void PicMap::DrawCircle(QPointF centre, qreal radius)
{
    QPainter painter(&m_canvas);
    painter.setBrush(QBrush(Qt::black, Qt::VerPattern));
    painter.drawEllipse(centre, radius, radius);
    update();
}

void PicMap::DrawLine(QPointF a, QPointF b)
{
    QPainter painter(&m_canvas);
    painter.drawLine(a, b);
    update();
}

void PicMap::ShowBand(Band kind, QPointF a, QPointF b)
{
    m_band = kind;
    m_bandA = a;
    m_bandB = b;
    update();
}

void PicMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas);
    if (m_band == Band::None)
        return;
    // the band inverts what lies under it, so that it shows on any picture
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // This raster operation ignores the source colour; the pen only decides which pixels are
    // inverted.
    painter.setPen(QPen(Qt::white, 1));
    Paint(painter, m_band, m_bandA, m_bandB, Qt::NoBrush);
}

static int ButtonCode(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
}

void PicMap::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress(ButtonCode(event->button()), event->position());
}

void PicMap::mouseMoveEvent(QMouseEvent *event)
{
    // The held buttons add up as bits: left and right together give 3.
    int buttons = 0;
    if (event->buttons() & Qt::LeftButton)
        buttons |= 1;
    if (event->buttons() & Qt::RightButton)
        buttons |= 2;
    if (event->buttons() & Qt::MiddleButton)
        buttons |= 4;
    if (onMove)
        onMove(buttons, event->position());
}

void PicMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (onRelease)
        onRelease(ButtonCode(event->button()), event->position());
}

} // namespace tav
