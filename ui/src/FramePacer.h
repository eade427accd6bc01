#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class QWidget;

namespace vindeka::ui {

// Paints a top-level window at most once per display frame. Many changes may come within a
// frame (the trajectory's segments, a command's texts); painting and sending the window to
// the display after each would cost a share of a core for frames that the screen never
// shows. The pacer holds back the window's repaint requests that come sooner than one frame
// after the last paint and lets one through at the next frame, so the window always ends up
// showing the latest state. A request after a quiet spell, and the clock's wake each frame,
// go through at once. Just before a request goes through, the window may bring up to date
// what it shows (see SetBeforePaint), once per frame rather than once per change.
class FramePacer final : public QObject {
public:
    // Watches `window`'s repaint requests; the frame length follows its screen's refresh rate.
    explicit FramePacer(QWidget& window);

    // Lets the next repaint request through whenever it comes, as for a command's result.
    void PresentNow();

    // Called whenever a repaint request goes through, just before the window paints: what it
    // changes (a text, say) is painted in the same frame.
    void SetBeforePaint(std::function<void()> beforePaint) {
        beforePaint_ = std::move(beforePaint);
    }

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
    std::function<void()> beforePaint_;
};

} // namespace vindeka::ui
