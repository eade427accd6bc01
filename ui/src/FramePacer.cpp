#include "FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vindeka::ui {

namespace {

constexpr double kFallbackRefreshHz = 60; // when the screen reports no rate
constexpr int kShortestFrameMs = 4;       // a 240 Hz screen
constexpr int kLongestFrameMs = 33;       // a 30 Hz screen: never slower than this

int FrameLength(const QWidget& window) {
    const QScreen* screen = window.screen();
    const double hz =
        screen && screen->refreshRate() > 1 ? screen->refreshRate() : kFallbackRefreshHz;
    return std::clamp(static_cast<int>(std::floor(1000.0 / hz)), kShortestFrameMs, kLongestFrameMs);
}

} // namespace

FramePacer::FramePacer(QWidget& window) : QObject(&window), window_(window) {
    frameMs_ = FrameLength(window);
    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame_, &QTimer::timeout, this, &FramePacer::SendHeldRequest);
    window.installEventFilter(this);
}

void FramePacer::PresentNow() {
    presentNow_ = true;
    nextFrame_.stop();
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::UpdateRequest) {
        return false;
    }
    const bool frameOver = !sinceLastPaint_.isValid() || sinceLastPaint_.elapsed() >= frameMs_;
    if (presentNow_ || frameOver) {
        presentNow_ = false;
        nextFrame_.stop();
        sinceLastPaint_.start();
        return false; // the window paints what has changed and sends it to the display
    }
    if (!nextFrame_.isActive()) {
        nextFrame_.start(static_cast<int>(frameMs_ - sinceLastPaint_.elapsed()));
    }
    return true; // held back; the changed regions stay marked until the next frame
}

void FramePacer::SendHeldRequest() {
    // The toolkit may still count its own request as pending, so it asks for none: this
    // request stands in for it, and goes through however the timer's wake-up fell.
    presentNow_ = true;
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
}

} // namespace vindeka::ui
