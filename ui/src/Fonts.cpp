/*
 * Builds a font from the program's list of faces, which Qt tries in order.
 */
#include "Fonts.h"

#include <QStringList>

#include "vindeka/program/Screens.h"

namespace vindeka::ui {

QFont SansFont(int pixelSize, bool bold) {
    QStringList families;
    for (std::string_view face : kFontFaces) {
        families << QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif); // where none of them is installed
    // Pixels rather than points, so that the height does not change with the screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace vindeka::ui
