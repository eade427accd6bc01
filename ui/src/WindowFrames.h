#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <utility>

namespace vindeka::ui {

// The frames the windows of the program's tables stand in: a window of its own and a dialog.
// Neither closes itself: closing through the frame (and, in a dialog, Esc or any other way
// out) only tells `closing`, and the program says whether the window is still open.

class FramedWindow final : public QWidget {
public:
    explicit FramedWindow(std::function<void()> closing) : closing_(std::move(closing)) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closing_;
};

class FramedDialog final : public QDialog {
public:
    // `alerts`: a message box, which a screen reader reads out as it opens.
    FramedDialog(bool alerts, std::function<void()> closing)
        : alerts_(alerts), closing_(std::move(closing)) {}
    bool Alerts() const { return alerts_; }
    void done(int result) override;

private:
    bool alerts_;
    std::function<void()> closing_;
};

} // namespace vindeka::ui
