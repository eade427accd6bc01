#include <algorithm>
#include <string>
#include <utility>

#include "vindeka/program/Program.h"
#include "vindeka/program/WindowPart.h"
#include "vindeka/text/Texts.h"

// The program's one answer to a view's call: an action routed to its window's part, and the
// update of what changed (Update.h).

namespace vindeka {

namespace {

KeyCommand CommandOfKey(std::string_view key) {
    for (const AboutContent::Key& k : About(Language::Swedish).keys) {
        if (k.key == key) {
            return k.command;
        }
    }
    return KeyCommand::None;
}

// A window as a view keeps it once shown: a text box's text left out, since the user may type
// over it, so that a window worked out again sends it again.
WindowShown AsKept(WindowShown shown, const Screen& screen) {
    for (ControlShown& c : shown.controls) {
        if (const Control* control = FindControl(screen, c.name);
            control != nullptr && control->kind == ControlKind::TextBox) {
            c.text.reset();
        }
    }
    return shown;
}

bool SameFrame(const WindowShown& a, const WindowShown& b) {
    return a.name == b.name && a.open == b.open && a.title == b.title && a.focus == b.focus &&
           a.defaultButton == b.defaultButton && a.over == b.over;
}

} // namespace

WindowPart* Program::PartOf(std::string_view window) {
    for (const std::unique_ptr<WindowPart>& part : parts_) {
        if (part->Table().name == window) {
            return part.get();
        }
    }
    return nullptr;
}

ActionReply Program::Reply(const UserAction& action, double nowMs) {
    WindowPart* const found = PartOf(action.window);
    if (found == nullptr) {
        return {.fault = "The program has no window named \"" + action.window + "\"."};
    }
    WindowPart& part = *found;
    const Screen* const screen = &part.Table();
    const Control* control = nullptr;
    if (!action.control.empty()) {
        control = FindControl(*screen, action.control);
        if (control == nullptr) {
            return {.fault = "The window " + action.window + " has no control named \"" +
                             action.control + "\"."};
        }
    }
    if (message_ && screen->name != names::Message::Window) {
        return {}; // the message box holds the other windows still until it is closed
    }
    if (action.kind == ActionKind::Key) {
        if (action.value == "Esc" || action.value == "Escape") {
            if (screen->role == WindowRole::Window && !screen->closesOnEsc) {
                return {}; // a window of its own closes through its frame, not with Esc
            }
            return part.Act(nullptr, {.window = action.window, .kind = ActionKind::Close}, nowMs);
        }
        const KeyCommand command = CommandOfKey(action.value);
        if (command == KeyCommand::None) {
            return {.fault = "The program does nothing with the key \"" + action.value + "\"."};
        }
        DoKeyCommand(command);
        return {};
    }
    if (action.kind == ActionKind::Click &&
        (control == nullptr ||
         (control->kind != ControlKind::Button && control->kind != ControlKind::Tabs))) {
        return {.fault = "Only a button or tabs can be clicked in " + action.window + "."};
    }
    return part.Act(control, action, nowMs);
}

std::vector<std::string_view> Program::Due(double nowMs) {
    Advance(nowMs);
    std::vector<std::string_view> due;
    ticksDone_ += compare_.Advance(nowMs);
    if (OutputsDue(nowMs)) {
        due.push_back(names::Main::Window);
    }
    if (compare_.Due(nowMs)) {
        due.push_back(names::Compare::Window);
    }
    if (commands_.diagramShown &&
        (diagram_.SeriesEndedSinceShown() ||
         (diagram_.FollowsClock() && nowMs - diagramShownMs_ >= kDiagramRefreshMs))) {
        diagramShownMs_ = nowMs;
        due.push_back(names::Diagram::Window);
    }
    if (bool closed = false; seriesDialog_.Due(closed)) {
        if (closed) {
            CloseSeriesWindow(); // the focus goes back, if the dialog had it
        }
        due.push_back(names::Series::Window);
    }
    return due;
}

void Program::Damage(const Screen& screen, std::vector<SurfaceDamage>& damage) {
    for (const Control& c : screen.controls) {
        if (c.kind != ControlKind::Surface) {
            continue;
        }
        if (std::vector<PixelBox> boxes = Picture(c.name)->TakeDamage(); !boxes.empty()) {
            damage.push_back({c.name, std::move(boxes)});
        }
    }
}

std::optional<std::string> Program::NoteFocus(const FocusedControl& focused) {
    focusAtAction_.reset();
    if (focused.window.empty() && focused.control.empty()) {
        return std::nullopt;
    }
    const WindowPart* const part = PartOf(focused.window);
    if (part == nullptr) {
        return "The focus is in no window of the program: \"" + focused.window + "\".";
    }
    if (focused.control.empty()) {
        return std::nullopt; // the window itself has it: no control to give it back to
    }
    const Control* const control = FindControl(part->Table(), focused.control);
    if (control == nullptr) {
        return "The window " + focused.window + " has no control named \"" + focused.control +
               "\" to have the focus.";
    }
    focusAtAction_ = FocusRequest{part->Table().name, control->name};
    return std::nullopt;
}

void Program::FollowOpener(std::size_t window, bool wasOpen, bool isOpen) {
    std::optional<FocusRequest>& opener = openers_[window];
    const std::string_view name = parts_[window]->Table().name;
    if (isOpen && !wasOpen) {
        opener = focusAtAction_ && focusAtAction_->window != name ? focusAtAction_ : std::nullopt;
    } else if (!isOpen && wasOpen && opener) {
        if (!focus_) {
            focus_ = FocusRequest{opener->window, opener->control, false, name};
        }
        opener.reset();
    }
}

Update Program::Act(const UserAction& action, double nowMs) {
    if (std::optional<std::string> fault = NoteFocus(action.focused)) {
        return {.fault = std::move(fault)}; // nothing changed
    }
    ActionReply reply = Reply(action, nowMs);
    if (reply.fault) {
        focusAtAction_.reset();
        return {.fault = std::move(reply.fault)}; // nothing changed
    }
    // The window acted on is worked out even when it is closed (a view may pass on an action
    // of a window it holds hidden): what the action changed in it is sent.
    Update update = Answer(true, {PartOf(action.window)->Table().name}, nowMs);
    focusAtAction_.reset(); // a wake knows nothing of the focus
    update.clipboard = std::move(reply.clipboard);
    update.file = std::move(reply.file);
    return update;
}

Update Program::Wake(double nowMs) {
    const std::vector<std::string_view> due = Due(nowMs);
    return Answer(false, due, nowMs);
}

Update Program::Refresh(double nowMs) {
    std::vector<std::string_view> every;
    for (const Screen* screen : AllScreens()) {
        every.push_back(screen->name);
    }
    return Answer(true, every, nowMs);
}

Update Program::Answer(bool acted, const std::vector<std::string_view>& due, double nowMs) {
    Update update;
    const bool language = languageSent_ != language_;
    if (language) {
        update.language = language_;
        languageSent_ = language_;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Screen& screen = parts_[i]->Table();
        const bool named = std::find(due.begin(), due.end(), screen.name) != due.end();
        WindowShown frame = parts_[i]->Shown(false);
        // An open window is worked out after an action and when it is due; a closed one when
        // named, or when the language changes: its texts follow.
        const bool withControls = (frame.open && acted) || named || language;
        WindowShown shown = withControls ? parts_[i]->Shown(true) : std::move(frame);
        if (shown.open) {
            Damage(screen, update.damage);
        }
        WindowShown& sent = sent_[i];
        FollowOpener(i, sent.open, shown.open);
        if (withControls) {
            for (const Control& c : shown.open ? screen.controls : std::span<const Control>{}) {
                if (c.kind == ControlKind::Plot) {
                    update.plots.push_back(c.name);
                }
            }
            if (shown == sent) {
                continue;
            }
            sent = AsKept(shown, screen);
        } else {
            if (SameFrame(shown, sent)) {
                continue;
            }
            std::vector<ControlShown> controls = std::move(sent.controls);
            sent = shown;
            sent.controls = std::move(controls); // the view keeps what its controls show
        }
        update.windows.push_back(std::move(shown));
    }
    update.focus = std::exchange(focus_, std::nullopt);
    update.said = TakeAnnouncements();
    if (std::optional<std::string> description = narration_.DescriptionUpdate(nowMs, Facts())) {
        update.descriptions.push_back({names::Main::Bild, std::move(*description)});
    }
    update.clockRunning = commands_.clockRunning || compare_.Running();
    update.series = {series_.Running(), series_.CancelAsked(), series_.Total(), series_.Workers()};
    update.ended = ended_;
    return update;
}

} // namespace vindeka
