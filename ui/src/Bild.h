#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <memory>
#include <vector>

#include "vindeka/DrawingSurface.h"

class QLabel;

namespace vindeka::ui {

// The drawing surface of the main window: the flask picture at its natural size behind what the
// simulation draws. Drawing persists until Clear, which keeps the picture. Coordinates are twips
// of the client area, 15 twips a pixel; everything is clipped at the edges.
//
// The clock draws 200 molecules every millisecond, while the screen shows some 60 frames a
// second. So the drawing calls only record what to draw, and the canvas is brought up to date
// when somebody looks at it: a paint, or Canvas(). What it then shows is exactly what drawing
// every call at once would have shown.
class Bild final : public QFrame, public DrawingSurface {
public:
    // Client area in pixels: 417 x 617 with a 1 pixel border.
    static constexpr int kClientWidth = 415;
    static constexpr int kClientHeight = 615;

    explicit Bild(QWidget* parent);
    ~Bild() override;

    // Replaces the background picture. A different picture also removes what was drawn, and
    // the "start" label with it, since they belonged to the old picture's mapping; the same
    // picture again changes nothing.
    void SetBackgroundPicture(const QImage& picture);

    // What the client area shows now: picture and drawing (without the "start" label).
    const QImage& Canvas();
    QLabel* StartLabel() const { return label_; }

    void Clear() override;
    void SetLineWidth(int pixels) override;
    void SetFillSolid() override;
    void SetFillColour(Rgb colour) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void LineTo(float x2, float y2, Rgb colour) override;
    void Circle(float x, float y, float radius) override;
    void MoveLabel(float left, float top) override;
    void SetLabelVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A circle drawn once, then copied run by run: the opaque pixels of each row.
    struct Run {
        int row = 0;   // relative to the stamp's top
        int start = 0; // first column, relative to the stamp's left edge
        int end = 0;   // one past the last column
    };
    struct Stamp {
        quint64 key = 0;
        int half = 0; // pixels from the centre to the stamp's edge
        std::vector<Run> runs;
        std::vector<QRgb> pixels; // (2 half + 1)^2 colours, row by row
    };
    // One recorded drawing call. A circle is kept as it was given, in twips with the fill and
    // pen of the moment, and worked out in pixels only if it is ever rasterised: the clock
    // draws 200 circles a tick and clears them the next, so most are never rasterised at all.
    // A segment is kept in pixels with its colour and pen width.
    struct Shape {
        bool circle = false;
        bool fillSolid = false; // circle
        int width = 1;          // pen width, pixels
        QRgb colour = 0;        // circle: fill colour; segment: pen colour
        float x = 0;            // circle: centre and radius, twips
        float y = 0;
        float radius = 0;
        QPoint from; // segment: end points, pixels
        QPoint to;
    };
    // The stamp for a circle of this radius, fill and pen width, drawn the first time it is
    // asked for.
    const Stamp& StampFor(float radiusTwips, QRgb fill, bool solid, int width);
    // Restores the background where a clear is pending, then draws the recorded shapes.
    void Rasterise();
    void DrawSegment(QPoint from, QPoint to, QRgb colour, int width);
    void DrawStamp(const Stamp& stamp, QPoint topLeft);
    void RequestRepaint();
    void Touched(const QRect& pixels);

    QImage background_; // background colour with the picture composited once, RGB32
    QImage canvas_;     // background plus drawing, what paintEvent shows
    qint64 pictureKey_ = 0;
    QLabel* label_ = nullptr;

    int lineWidth_ = 1; // pixels
    bool fillSolid_ = false;
    QRgb fillColour_ = 0xff000000;
    QPoint position_; // drawing position, pixels

    // Drawing calls since the canvas was last brought up to date, and whether a clear came
    // before them. Bounded: a clear empties the list, and the clock clears on every tick.
    std::vector<Shape> pending_;
    bool clearPending_ = false;
    // Changed areas of the canvas since the last clear, restored from the background on the
    // next clear.
    std::vector<QRect> touched_;
    bool touchedAll_ = false;
    // Stamps made so far: a handful at most (one per colour, width and radius in use).
    std::vector<std::unique_ptr<Stamp>> stamps_;
    const Stamp* lastStamp_ = nullptr; // the one asked for last
    bool repaintRequested_ = false;
};

} // namespace vindeka::ui
