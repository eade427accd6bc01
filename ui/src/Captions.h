#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Texts.h"

namespace vindeka::ui {

// A window's texts that depend on the language, each with how it is shown, so that a change of
// language shows the whole window anew without building it again or losing what it holds.
class Captions {
public:
    using Shows = std::function<void(Language)>;

    void Add(Shows shows) { shows_.push_back(std::move(shows)); }
    // A widget whose text (setText) is one of the program's fixed texts.
    template <class Widget> Widget* Text(Widget* widget, Msg msg) {
        Add([widget, msg](Language language) { widget->setText(Tr(msg, language)); });
        return widget;
    }
    template <class Widget> Widget* Text(Widget* widget, std::optional<Msg> msg) {
        return msg ? Text(widget, *msg) : widget;
    }
    // A widget's accessible name and description, as a screen reader is to be told them: none
    // for what the core gives none. Blanks that set a caption off its button's edge are no part
    // of the name.
    template <class Widget> Widget* Accessible(Widget* widget, const AccessibleText& text) {
        Add([widget, text](Language language) {
            widget->setAccessibleName(text.name ? Tr(*text.name, language).trimmed() : QString());
            widget->setAccessibleDescription(text.description ? Tr(*text.description, language)
                                                              : QString());
        });
        return widget;
    }
    // A widget whose tooltip is one of them.
    template <class Widget> Widget* Tip(Widget* widget, Msg msg) {
        Add([widget, msg](Language language) { widget->setToolTip(Tr(msg, language)); });
        return widget;
    }

    void ShowAll(Language language) const {
        for (const Shows& shows : shows_) {
            shows(language);
        }
    }

private:
    std::vector<Shows> shows_;
};

} // namespace vindeka::ui
