#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace vindeka::ui {

// The decimal separator of the user's regional settings, as UTF-8 for the number rules.
inline std::string UserDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace vindeka::ui
