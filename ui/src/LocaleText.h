#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "vindeka/text/Language.h"

namespace vindeka::ui {

// The decimal separator the program starts with in `language`, from the user's regional
// settings by the core's rule, as UTF-8.
inline std::string UserDecimalSeparator(Language language) {
    return std::string(StartSeparator(language, QLocale().decimalPoint().toStdString()));
}

inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace vindeka::ui
