#pragma once

#include <QImage>
#include <QWidget>

namespace vindeka::ui {

// A hidden box that holds one of the flask pictures, from which the surface takes its
// background when the orientation changes.
class PictureStore final : public QWidget {
public:
    PictureStore(const QString& name, const QImage& picture, const QRect& place, QWidget* parent)
        : QWidget(parent), picture_(picture) {
        setObjectName(name);
        setGeometry(place);
        hide();
    }
    const QImage& Picture() const { return picture_; }

private:
    QImage picture_;
};

} // namespace vindeka::ui
