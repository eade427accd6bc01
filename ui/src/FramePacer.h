#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace vindeka::ui {

// Paints a top-level window at most once per display frame. Many changes may come within a
// frame (the trajectory's segments, a command's texts); painting and sending the window to
// the display after each would cost a share of a core for frames that the screen never
// shows. The pacer holds back the window's repaint requests that come sooner than one frame
// after the last paint and lets one through at the next frame, so the window always ends up
// showing the latest state. A request after a quiet spell, and the clock's wake each frame,
// go through at once.
class FramePacer final : public QObject {
public:
    // Watches `window`'s repaint requests; the frame length follows its screen's refresh rate.
    explicit FramePacer(QWidget& window);

    // Lets the next repaint request through whenever it comes, as for a command's result.
    void PresentNow();

    // The least time between two paints, ms.
    int FrameMilliseconds() const { return frameMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SendHeldRequest();

    QWidget& window_;
    int frameMs_ = 16;
    QElapsedTimer sinceLastPaint_;
    QTimer nextFrame_; // single shot, running while a request is held back
    bool presentNow_ = false;
};

} // namespace vindeka::ui
