#pragma once

#include <QWidget>

#include "vindeka/drawing/FlaskPicture.h"

namespace vindeka::ui {

// A hidden box that holds one of the flask pictures, from which the surface takes its
// background when the orientation changes.
class PictureStore final : public QWidget {
public:
    PictureStore(const QString& name, const GreyRaster& picture, const QRect& place,
                 QWidget* parent)
        : QWidget(parent), picture_(picture) {
        setObjectName(name);
        setGeometry(place);
        hide();
    }
    const GreyRaster& Picture() const { return picture_; }

private:
    const GreyRaster& picture_;
};

} // namespace vindeka::ui
