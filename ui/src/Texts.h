#pragma once

#include <QString>

#include "vindeka/program/Screens.h"
#include "vindeka/text/Texts.h"

namespace vindeka::ui {

// A text of the program in a language, for a widget.
inline QString Tr(Msg msg, Language language) {
    const std::string_view text = Text(msg, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A control's name as a Qt object name.
inline QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
inline QString Name(const Control& control) {
    return Name(control.name);
}

} // namespace vindeka::ui
