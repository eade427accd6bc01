#include "Bild.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Fonts.h"
#include "Twips.h"

namespace vindeka::ui {

namespace {

constexpr QRgb kBackgroundColour = 0xffe0e0e0; // RGB (224, 224, 224)
constexpr std::size_t kTouchedLimit = 2048;    // beyond this a clear restores everything

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// The pixel that contains a coordinate given in twips.
int PixelOf(float twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel));
}

QPoint PixelPoint(float x, float y) {
    return {PixelOf(x), PixelOf(y)};
}

} // namespace

Bild::Bild(QWidget* parent)
    : QFrame(parent), background_(kClientWidth, kClientHeight, QImage::Format_RGB32),
      canvas_(kClientWidth, kClientHeight, QImage::Format_RGB32) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_.fill(kBackgroundColour);
    canvas_.fill(kBackgroundColour);

    // The "start" label: black on white, the surface's 8.25 pt regular font, hidden at first.
    label_ = new QLabel(QStringLiteral("start"), this);
    label_->setObjectName(QStringLiteral("Label4"));
    label_->setFont(SansFont(k825pt, false));
    label_->setAutoFillBackground(true);
    QPalette labelPalette = label_->palette();
    labelPalette.setColor(QPalette::Window, Qt::white);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(labelPalette);
    const QRect place = TwipsRect(3480, 8160, 495, 255);
    label_->setGeometry(place.translated(frameWidth(), frameWidth()));
    label_->hide();
}

Bild::~Bild() = default;

void Bild::SetBackgroundPicture(const QImage& picture) {
    if (picture.cacheKey() == pictureKey_) {
        return;
    }
    pictureKey_ = picture.cacheKey();
    // Composite once: the picture at the client area's origin, unscaled, over the background
    // colour; converting the 8-bit picture never happens per tick.
    background_.fill(kBackgroundColour);
    {
        QPainter painter(&background_);
        painter.drawImage(QPoint(0, 0), picture);
    }
    std::memcpy(canvas_.bits(), background_.constBits(), background_.sizeInBytes());
    pending_.clear();
    clearPending_ = false;
    touched_.clear();
    touchedAll_ = false;
    label_->hide(); // it marked the start of a trail that is gone now
    update();
}

void Bild::Touched(const QRect& pixels) {
    if (touchedAll_) {
        return;
    }
    if (touched_.size() >= kTouchedLimit) {
        touchedAll_ = true;
        touched_.clear();
        return;
    }
    const QRect clipped = pixels.intersected(canvas_.rect());
    if (!clipped.isEmpty()) {
        touched_.push_back(clipped);
    }
}

const QImage& Bild::Canvas() {
    Rasterise();
    return canvas_;
}

void Bild::Clear() {
    // What was recorded since the last look is wiped unseen; the canvas is restored later.
    pending_.clear();
    clearPending_ = true;
    RequestRepaint();
}

void Bild::Rasterise() {
    if (clearPending_) {
        clearPending_ = false;
        const qsizetype stride = canvas_.bytesPerLine();
        if (touchedAll_) {
            std::memcpy(canvas_.bits(), background_.constBits(), background_.sizeInBytes());
        } else {
            uchar* to = canvas_.bits();
            const uchar* from = background_.constBits();
            for (const QRect& r : touched_) {
                const qsizetype offset = static_cast<qsizetype>(r.left()) * 4;
                const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    std::memcpy(to + y * stride + offset, from + y * stride + offset, bytes);
                }
            }
        }
        touched_.clear();
        touchedAll_ = false;
    }
    for (const Shape& shape : pending_) {
        if (shape.circle) {
            const Stamp& stamp = StampFor(shape.radius, shape.colour, shape.fillSolid, shape.width);
            DrawStamp(stamp, QPoint(PixelOf(shape.x) - stamp.half, PixelOf(shape.y) - stamp.half));
        } else {
            DrawSegment(shape.from, shape.to, shape.colour, shape.width);
        }
    }
    pending_.clear();
}

void Bild::SetLineWidth(int pixels) {
    lineWidth_ = std::max(1, pixels);
}

void Bild::SetFillSolid() {
    fillSolid_ = true;
}

void Bild::SetFillColour(Rgb colour) {
    fillColour_ = ToQRgb(colour);
}

void Bild::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    position_ = PixelPoint(x1, y1);
    LineTo(x2, y2, colour);
}

void Bild::LineTo(float x2, float y2, Rgb colour) {
    const QPoint to = PixelPoint(x2, y2);
    Shape shape;
    shape.width = lineWidth_;
    shape.colour = ToQRgb(colour);
    shape.from = position_;
    shape.to = to;
    pending_.push_back(shape);
    position_ = to;
    RequestRepaint();
}

void Bild::DrawSegment(QPoint from, QPoint to, QRgb colour, int width) {
    // Bresenham's line between the two pixels, drawn with a square pen of the line width
    // (covering columns and rows -w/2 .. w/2 - 1 around each point), clipped to the canvas.
    const int w = width;
    const int lo = -(w / 2);
    const int hi = lo + w - 1;
    auto* bits = reinterpret_cast<QRgb*>(canvas_.bits());
    const qsizetype stride = canvas_.bytesPerLine() / 4; // pixels per row
    auto plot = [&](int x, int y) {
        const int y0 = std::max(y + lo, 0), y1 = std::min(y + hi, kClientHeight - 1);
        const int x0 = std::max(x + lo, 0), x1 = std::min(x + hi, kClientWidth - 1);
        for (int py = y0; py <= y1; ++py) {
            QRgb* row = bits + py * stride;
            for (int px = x0; px <= x1; ++px) {
                row[px] = colour;
            }
        }
    };
    const QRect reach = QRect(from, to).normalized().adjusted(lo, lo, hi, hi);
    if (!reach.intersects(canvas_.rect())) {
        return;
    }
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
    const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x, y);
        if (x == to.x() && y == to.y()) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    Touched(reach);
}

const Bild::Stamp& Bild::StampFor(float radiusTwips, QRgb fill, bool solid, int width) {
    const quint64 key = (static_cast<quint64>(fill & 0xffffffu) << 40) |
                        (static_cast<quint64>(solid) << 39) |
                        (static_cast<quint64>(width & 0x7f) << 32) |
                        std::bit_cast<quint32>(std::max(0.0f, radiusTwips));
    if (lastStamp_ != nullptr && lastStamp_->key == key) {
        return *lastStamp_;
    }
    for (const auto& stamp : stamps_) {
        if (stamp->key == key) {
            lastStamp_ = stamp.get();
            return *stamp;
        }
    }
    // Draw the circle once, unsmoothed, centred on the middle pixel of a transparent square.
    auto stamp = std::make_unique<Stamp>();
    stamp->key = key;
    const double r = static_cast<double>(radiusTwips) / kTwipsPerPixel;
    stamp->half = static_cast<int>(std::ceil(r)) + width;
    const int size = 2 * stamp->half + 1;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, width));
        painter.setBrush(solid ? QBrush(QColor::fromRgb(fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QPointF(stamp->half + 0.5, stamp->half + 0.5), r, r);
    }
    stamp->pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy(row, row + size, stamp->pixels.begin() + static_cast<std::ptrdiff_t>(y) * size);
        int x = 0;
        while (x < size) {
            while (x < size && qAlpha(row[x]) < 255)
                ++x;
            const int start = x;
            while (x < size && qAlpha(row[x]) == 255)
                ++x;
            if (x > start) {
                stamp->runs.push_back({y, start, x});
            }
        }
    }
    stamps_.push_back(std::move(stamp));
    lastStamp_ = stamps_.back().get();
    return *lastStamp_;
}

void Bild::Circle(float x, float y, float radius) {
    Shape shape;
    shape.circle = true;
    shape.fillSolid = fillSolid_;
    shape.width = lineWidth_;
    shape.colour = fillColour_;
    shape.x = x;
    shape.y = y;
    shape.radius = radius;
    pending_.push_back(shape);
    RequestRepaint();
}

void Bild::DrawStamp(const Stamp& stamp, QPoint topLeft) {
    const int size = 2 * stamp.half + 1;
    const int left = topLeft.x();
    const int top = topLeft.y();
    if (left >= kClientWidth || top >= kClientHeight || left + size <= 0 || top + size <= 0) {
        return;
    }
    // Copy the opaque runs, clipped to the client area.
    auto* bits = reinterpret_cast<QRgb*>(canvas_.bits());
    const qsizetype stride = canvas_.bytesPerLine() / 4; // pixels per row
    for (const Run& run : stamp.runs) {
        const int py = top + run.row;
        if (py < 0 || py >= kClientHeight) {
            continue;
        }
        const int from = std::max(left + run.start, 0);
        const int to = std::min(left + run.end, kClientWidth);
        if (from < to) {
            std::memcpy(bits + py * stride + from,
                        &stamp.pixels[static_cast<std::size_t>(run.row) * size + (from - left)],
                        static_cast<std::size_t>(to - from) * sizeof(QRgb));
        }
    }
    Touched(QRect(left, top, size, size));
}

void Bild::RequestRepaint() {
    // One request until the next paint: the window system paints at its own pace, however
    // many molecules a tick draws. Drawing never reaches the border, which is left alone.
    if (!repaintRequested_) {
        repaintRequested_ = true;
        update(contentsRect());
    }
}

void Bild::MoveLabel(float left, float top) {
    label_->move(frameWidth() + PixelOf(left), frameWidth() + PixelOf(top));
}

void Bild::SetLabelVisible(bool visible) {
    label_->setVisible(visible);
}

void Bild::paintEvent(QPaintEvent* event) {
    repaintRequested_ = false;
    Rasterise();
    const QRect client = contentsRect();
    // The drawing asks to repaint the client area only; the border, which never changes, is
    // painted when a repaint reaches it (the window shown, uncovered, ...).
    if (!client.contains(event->rect())) {
        QFrame::paintEvent(event);
    }
    QPainter painter(this);
    const QRect exposed = event->rect().intersected(client);
    painter.drawImage(exposed.topLeft(), canvas_, exposed.translated(-client.topLeft()));
}

} // namespace vindeka::ui
