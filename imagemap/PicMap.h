#pragma once

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace tav {

// The picture box of the image map editor: it shows the picture and the hot spots drawn on it
// for good, in picture pixels, and a rubber band that is only shown, never drawn into the
// picture, so that nothing of it can stay behind. It reports presses, moves and releases with
// the button (1 left, 2 right; for moves the buttons held) and the position in picture pixels.
class PicMap final : public QWidget
{
    Q_OBJECT
public:
    explicit PicMap(QWidget *parent = nullptr);

    bool LoadPicture(const QString &path);
    // No picture: a blank area of the given size.
    void ClearPicture(QSize size);
    bool HasPicture() const { return m_hasPicture; }
    const QImage &Canvas() const { return m_canvas; }

    // Figures drawn for good, hatched with vertical lines where they have an inside.
    void DrawBox(QPointF a, QPointF b);
    void DrawCircle(QPointF centre, qreal radius);
    void DrawLine(QPointF a, QPointF b);

    // The rubber band shown over the picture; one at a time.
    enum class Band { None, Box, Circle, Line };
    void ShowBand(Band kind, QPointF a, QPointF b);
    void HideBand() { ShowBand(Band::None, {}, {}); }
    Band ShownBand() const { return m_band; }

    std::function<void(int button, QPointF at)> onPress;
    std::function<void(int buttons, QPointF at)> onMove;
    std::function<void(int button, QPointF at)> onRelease;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_canvas;
    bool m_hasPicture = false;
    Band m_band = Band::None;
    QPointF m_bandA, m_bandB;
};

// The integer part of the distance between the two points.
float Radius(float x1, float y1, float x2, float y2);

} // namespace tav
