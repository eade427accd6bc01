/*
 * Shows the about box and answers its buttons. The open flag, language and focus live in the
 * Program, so Act only changes those, and Shown builds the texts anew from the current language
 * each time.
 */
#include "Parts.h"

// "Om Vindeka": the program, its keys and the choice of language.

namespace vindeka {

namespace n = names::About;

namespace {

// The box's text: what the program shows, then each key with what it does, a line each.
std::string AboutText(const AboutContent& about) {
    std::string text(about.text);
    // Together with the newline that starts each key's line, this leaves a blank line between the
    // text and the first key.
    text += "\n";
    for (const AboutContent::Key& key : about.keys) {
        text += "\n";
        text += key.key;
        text += "  ";
        text += key.does;
    }
    return text;
}

} // namespace

Program::AboutPart::AboutPart(Program& program) : Part(program, AboutScreen()) {}

WindowShown Program::AboutPart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.aboutOpen_ && BesideMainOpen();
    shown.focus = n::OK;
    shown.defaultButton = n::OK;
    // Without controls the frame alone is returned, and no text is built.
    if (!withControls) {
        return shown;
    }
    const AboutContent about = vindeka::About(p.language_);
    shown.controls.push_back({.name = n::OmVindekaRubrik, .text = about.heading});
    shown.controls.push_back({.name = n::OmVindekaText, .text = AboutText(about)});
    for (const AboutContent::Choice& choice : about.languages) {
        shown.controls.push_back({.name = choice.control, .text = std::string(choice.caption)});
    }
    return shown;
}

ActionReply Program::AboutPart::Act(const Control* control, const UserAction& action,
                                    double /*nowMs*/) {
    Program& p = program_;
    const std::string_view name = NameOf(control);
    if (action.kind == ActionKind::Close || name == n::OK) {
        p.aboutOpen_ = false;
    }
    // The choices are fetched once, before SetLanguage can change the language. Choosing one
    // leaves the box open and asks for focus on OK.
    for (const AboutContent::Choice& choice : vindeka::About(p.language_).languages) {
        if (choice.control == name) {
            p.SetLanguage(choice.language);
            p.focus_ = FocusRequest{n::Window, n::OK};
        }
    }
    return {};
}

} // namespace vindeka
