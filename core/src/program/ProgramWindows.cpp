/*
 * Keeps the windows and the program's state in step, in both directions. Act checks an action's
 * target and passes it to ActOn, which changes flags, calls a presenter and may leave a wish in
 * focus_. Windows and WindowsDue then build every window afresh from that state. Wake moves the
 * clocks on and names the windows whose controls are worth sending, in the form that WindowsDue
 * takes. Two things outrank the rest: the input dialog hides the other windows except the message
 * box, and a message holds back actions elsewhere.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "vindeka/model/GasTable.h"
#include "vindeka/program/Program.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

// The program's windows as a view shows them, and the user's actions on them: which window is
// open, what it shows, where the focus goes, and what each button, key and close does.

namespace vindeka {

namespace {

constexpr std::string_view kMain = "frmMain";
constexpr std::string_view kIndata = "Indata";
constexpr std::string_view kDiagram = "Diagram";
constexpr std::string_view kSeries = "KorSerie";
constexpr std::string_view kAbout = "OmVindeka";
constexpr std::string_view kMessage = "Meddelande";
constexpr std::string_view kCompare = "frmJamfor";

// A seed the user has not seen before, from the view's clock and how many were given: the
// bits mixed so that close times give unrelated seeds (splitmix64's finaliser).
std::uint32_t FreshSeed(double nowMs, std::uint64_t given) {
    std::uint64_t bits = 0; // the time's bits (std::bit_cast is missing from emscripten's library)
    std::memcpy(&bits, &nowMs, sizeof bits);
    // Adding `given` makes two seeds drawn at the same nowMs start from different values. The 1
    // matters at time zero: without it the first z would be 0, and the steps below turn 0 into 0.
    std::uint64_t z = bits + 0x9E3779B97F4A7C15ULL * (given + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// "Om Vindeka"'s text: what the program shows, then each key with what it does, a line each.
std::string AboutText(const AboutContent& about) {
    std::string text(about.text);
    text += "\n";
    for (const AboutContent::Key& key : about.keys) {
        text += "\n";
        text += key.key;
        text += "  ";
        text += key.does;
    }
    return text;
}

// The Swedish list is searched whatever language is set, so a key's meaning does not change with
// language_. Keys that are not listed give None, which Act reports as a fault.
KeyCommand CommandOfKey(std::string_view key) {
    for (const AboutContent::Key& k : About(Language::Swedish).keys) {
        if (k.key == key) {
            return k.command;
        }
    }
    return KeyCommand::None;
}

} // namespace

std::vector<WindowShown> Program::Windows() {
    std::vector<WindowShown> windows;
    for (const Screen* screen : AllScreens()) {
        windows.push_back(Shown(*screen, true));
    }
    return windows;
}

// All windows are returned, but only those named in `due` carry their controls. The others still
// tell whether they are open, and their title and focus, so a window can open or close without
// being due.
std::vector<WindowShown> Program::WindowsDue(const std::vector<std::string_view>& due) {
    std::vector<WindowShown> windows;
    for (const Screen* screen : AllScreens()) {
        windows.push_back(
            Shown(*screen, std::find(due.begin(), due.end(), screen->name) != due.end()));
    }
    return windows;
}

// Asking with controls has effects: it clears outputsTicked_, and the presenters' Shown methods
// use up entries that were waiting to be sent. The result must therefore reach the view, or those
// entries are lost to it.
WindowShown Program::Shown(const Screen& screen, bool withControls) {
    WindowShown shown{.name = screen.name, .title = std::string(Text(screen.title, language_))};
    const bool dialog = commands_.dialogShown;
    if (screen.name == kMain) {
        shown.open = !dialog && !ended_;
        shown.focus = "cmdRita";
        if (!withControls) {
            return shown;
        }
        shown.controls = MainWindowShown();
        outputsTicked_ = false; // the view is told the outputs as they are now
        const PixelSurface& s = surface_;
        const Control& start = *FindControl(screen, "Label4");
        const int border = FindControl(screen, "Bild")->borderPixels;
        // The label's position is counted from inside the picture's border, so the border is
        // added: with a border of 2 and a LabelLeft of 10 it is placed at 12.
        shown.controls.push_back(
            {.name = start.name,
             .visible = s.LabelVisible(),
             .place = PixelBox{border + s.LabelLeft(), border + s.LabelTop(),
                               Pixels(start.box.width), Pixels(start.box.height)}});
    } else if (screen.name == kIndata) {
        shown.open = dialog && !ended_;
        shown.focus = "OK";
        shown.defaultButton = "OK";
        if (withControls) {
            shown.controls = indata_.Shown(language_);
        }
    } else if (screen.name == kDiagram) {
        // The flag survives while the dialog hides the window, so the diagram comes back by itself
        // when the dialog closes. The comparison, series and about windows work in the same way.
        shown.open = commands_.diagramShown && !dialog && !ended_;
        if (withControls) {
            shown.controls = diagram_.Shown();
        }
    } else if (screen.name == kCompare) {
        shown.open = compare_.IsOpen() && !dialog && !ended_;
        shown.focus = "Starta";
        shown.defaultButton = "Starta";
        if (withControls) {
            shown.controls = compare_.Shown();
        }
    } else if (screen.name == kSeries) {
        shown.open = seriesDialog_.IsOpen() && !dialog && !ended_;
        // "Kor" is disabled while a series runs and could not take the focus then.
        shown.focus = series_.Running() ? "Avbryt" : "Kor";
        shown.defaultButton = "Kor";
        if (withControls) {
            shown.controls = seriesDialog_.Shown();
        }
    } else if (screen.name == kAbout) {
        shown.open = aboutOpen_ && !dialog && !ended_;
        shown.focus = "OK";
        shown.defaultButton = "OK";
        if (!withControls) {
            return shown;
        }
        const AboutContent about = vindeka::About(language_);
        shown.controls.push_back({.name = "OmVindekaRubrik", .text = about.heading});
        shown.controls.push_back({.name = "OmVindekaText", .text = AboutText(about)});
        for (const AboutContent::Choice& choice : about.languages) {
            shown.controls.push_back({.name = choice.control, .text = std::string(choice.caption)});
        }
    } else if (screen.name == kMessage) {
        // Unlike the other windows, this one stays open whether or not the dialog is shown, since
        // a refusal from the dialog appears over it.
        shown.open = message_.has_value();
        shown.focus = "OK";
        shown.defaultButton = "OK";
        if (message_) {
            // The title set at the top is replaced by that of the message, which names the window
            // or subject it concerns.
            shown.title = std::string(Text(message_->title, language_));
            shown.over = message_->over;
            if (withControls) {
                shown.controls.push_back({.name = "MeddelandeText", .text = message_->text});
            }
        }
    }
    return shown;
}

// Checks in a fixed order: the window, the control, then the message box. An unknown name
// therefore gives a fault even while a message is open. A fault marks a request the program cannot
// place, while an empty reply means it was understood, even if nothing came of it.
ActionReply Program::Act(const UserAction& action, double nowMs) {
    const Screen* screen = FindScreen(action.window);
    if (screen == nullptr) {
        return {.fault = "The program has no window named \"" + action.window + "\"."};
    }
    const Control* control = nullptr;
    // An empty control name is allowed, as a key or a close concerns the whole window.
    if (!action.control.empty()) {
        control = FindControl(*screen, action.control);
        if (control == nullptr) {
            return {.fault = "The window " + action.window + " has no control named \"" +
                             action.control + "\"."};
        }
    }
    if (message_ && screen->name != kMessage) {
        return {}; // the message box holds the other windows still until it is closed
    }
    if (action.kind == ActionKind::Key) {
        if (action.value == "Esc" || action.value == "Escape") {
            if (screen->role == WindowRole::Window) {
                return {}; // a window of its own closes through its frame, not with Esc
            }
            // Esc is made into a Close with no control, so it does exactly what the window's own
            // closing does. For the input dialog that means cancelling.
            return ActOn(*screen, nullptr, {.window = action.window, .kind = ActionKind::Close},
                         nowMs);
        }
        switch (CommandOfKey(action.value)) {
        case KeyCommand::About:
            // While the input dialog is shown the key leaves this window closed, so it does not
            // spring up when the dialog goes.
            aboutOpen_ = !commands_.dialogShown;
            return {};
        case KeyCommand::Diagram:
            ToggleDiagram();
            return {};
        case KeyCommand::Compare:
            if (!commands_.dialogShown) {
                OpenCompareWindow();
            }
            return {};
        case KeyCommand::None:
            return {.fault = "The program does nothing with the key \"" + action.value + "\"."};
        }
    }
    return ActOn(*screen, control, action, nowMs);
}

ActionReply Program::ActOn(const Screen& screen, const Control* control, const UserAction& action,
                           double nowMs) {
    // Without a control the name is empty and matches none of the button names below, so a close
    // falls through to the tests on `close`.
    const std::string_view name = control ? control->name : std::string_view();
    const bool click = action.kind == ActionKind::Click;
    const bool close = action.kind == ActionKind::Close;
    // Only clicks are held to this rule. The reports Copied and Saved, which come back from the
    // view under the same control names, pass through.
    if (click && (control == nullptr ||
                  (control->kind != ControlKind::Button && control->kind != ControlKind::Tabs))) {
        return {.fault = "Only a button or tabs can be clicked in " + action.window + "."};
    }
    ActionReply reply;
    if (screen.name == kMain) {
        if (close) {
            Exit();
        } else if (click) {
            // Remembers the button so that the focus can return to it when the dialog closes. A
            // dialog opened by a link leaves this empty.
            if (name == "Ind") {
                dialogOpener_ = name;
            }
            Click(name);
            // Tested after the click, because the click is what may have opened the dialog. The
            // refill makes it start from the confirmed entries and not from what an earlier,
            // cancelled visit left behind.
            if (commands_.dialogShown) {
                aboutOpen_ = false;
                indata_.Refill();
                focus_ = FocusRequest{kIndata, "OK"};
            }
        }
    } else if (screen.name == kIndata) {
        if (close) {
            CancelDialog();
            indata_.Refill();
        } else if (name == "OK") {
            Refuse(kIndata, ConfirmDialog(action.held));
        }
        // Reached after a close as well as after OK. A refused OK leaves dialogShown set, so the
        // opener is kept for later; the exchange uses it up once the dialog has really gone.
        if (!commands_.dialogShown && !dialogOpener_.empty()) {
            focus_ = FocusRequest{kMain, std::exchange(dialogOpener_, {})};
        }
    } else if (screen.name == kDiagram) {
        if (close) {
            DiagramClosed();
        } else if (name == "Flikar") {
            // The page comes as text and is limited to 0 and 1 before the cast, so the cast gives
            // one of the two pages.
            const std::optional<long long> page = ParseWholeNumber(action.value, 0, 1);
            if (!page) {
                return {.fault = "The diagram has no page \"" + action.value + "\"."};
            }
            diagram_.ChoosePage(static_cast<DiagramPresenter::Page>(*page));
        } else if (name == "Rensa") {
            diagram_.ClearEarlierRuns();
        } else if (name == "Kopiera") {
            // Copying takes two actions. The click hands the text to the view, which does the
            // copying and then reports back with Copied and "1" if it worked. Saving below follows
            // the same pattern with Saved.
            if (action.kind == ActionKind::Copied) {
                diagram_.TableCopied(action.value == "1");
            } else {
                reply.clipboard = diagram_.CopiedTableText();
            }
        } else if (name == "cmdSpara") {
            if (action.kind == ActionKind::Saved) {
                if (action.value == "1") {
                    diagram_.FileSaved();
                } else {
                    // A failed save is shown in a message box, and closing that returns the focus
                    // to this button.
                    RefuseOver(kDiagram, name, Msg::DiagramTitle,
                               std::string(Text(Msg::SaveFailed, language_)));
                }
            } else {
                reply.file = diagram_.SavedFile();
            }
        } else if (name == "KorSerieKnapp") {
            OpenSeriesWindow(nowMs);
        } else if (name == "JamforKnapp") {
            OpenCompareWindow();
        }
    } else if (screen.name == kCompare) {
        if (close || name == "Stang") {
            compare_.Close();
        } else if (name == "Starta") {
            // Drawn in a statement of its own: with both increments of seedsGiven_ in one argument
            // list, the order in which they ran would not be fixed. Both seeds are drawn even when
            // the race will share one.
            const std::uint32_t seed = FreshSeed(nowMs, seedsGiven_++);
            compare_.Start(action.held, indata_.Input(), seed, FreshSeed(nowMs, seedsGiven_++));
        } else if (name == "Paus") {
            compare_.Pause();
        } else if (name == "Fortsatt") {
            compare_.Continue();
        }
    } else if (screen.name == kSeries) {
        if (close) {
            // Closing the window also cancels a running series, without waiting for it to end.
            series_.Cancelling();
            CloseSeriesWindow();
        } else if (name == "Kor" && !series_.Running()) {
            Refuse(kSeries, seriesDialog_.Start(action.held, processors_));
            // True only if the start was accepted. After a refusal the focus has gone to the
            // message box and must not be moved from there.
            if (series_.Running()) {
                focus_ = FocusRequest{kSeries, "Avbryt"}; // "Kör" cannot hold it while disabled
            }
        } else if (name == "Avbryt") {
            // The button has two meanings: the first press stops a running series and leaves the
            // window open, and a press with no series running closes it.
            if (series_.Running()) {
                series_.Cancelling();
            } else {
                CloseSeriesWindow();
            }
        }
    } else if (screen.name == kAbout) {
        if (close || name == "OK") {
            aboutOpen_ = false;
        }
        for (const AboutContent::Choice& choice : vindeka::About(language_).languages) {
            if (choice.control == name) {
                SetLanguage(choice.language);
                focus_ = FocusRequest{kAbout, "OK"};
            }
        }
    } else if (screen.name == kMessage) {
        if ((close || name == "OK") && message_) {
            // Read before the reset, which destroys the message that names the window and control
            // to return to.
            focus_ = FocusRequest{message_->over, message_->control, true};
            message_.reset();
        }
    }
    return reply;
}

// A refusal is shown over the main window, under the input dialog's title. The refill comes in
// both cases: after success it brings the link's values into the dialog, and after a refusal the
// values that still apply.
void Program::ApplyLink(const std::vector<LinkParameter>& parameters) {
    if (std::optional<EntryRefusal> refusal = ConfirmLink(parameters)) {
        RefuseOver(kMain, "cmdRita", IndataScreen().title, std::move(refusal->message));
    }
    indata_.Refill();
}

// Does nothing without a refusal, so results can be passed in directly. `window` must be the name
// of an existing screen, since its title is read without a test.
void Program::Refuse(std::string_view window, const std::optional<EntryRefusal>& refusal) {
    if (!refusal) {
        return;
    }
    RefuseOver(window, refusal->control, FindScreen(window)->title, refusal->message);
}

// There is room for one message; a new one takes the place of an open one. The focus goes to its
// button, and `over` and `control` are kept for the way back.
void Program::RefuseOver(std::string_view over, std::string_view control, Msg title,
                         std::string message) {
    message_ = Message{over, control, std::move(message), title};
    focus_ = FocusRequest{kMessage, "OK"};
}

void Program::OpenSeriesWindow(double nowMs) {
    seriesDialog_.Open(indata_.Input(), FreshSeed(nowMs, seedsGiven_++));
    // The window can be opened while a series is still running, and "Avbryt" is then the button
    // that can hold the focus.
    focus_ = FocusRequest{kSeries, series_.Running() ? "Avbryt" : "Kor"};
}

void Program::OpenCompareWindow() {
    // Open would make the stored choices due again and overwrite those the user has changed, so an
    // already open window only gets the focus.
    if (!compare_.IsOpen()) {
        compare_.Open();
    }
    focus_ = FocusRequest{kCompare, "Starta"};
}

void Program::CloseSeriesWindow() {
    seriesDialog_.Close();
    focus_ = FocusRequest{kDiagram, "KorSerieKnapp", false, kSeries};
}

// One beat of the program: both clocks are advanced before the questions about what is due, so the
// answers cover the new ticks. The questions use up their marks, so each is asked once and the
// names must be passed on.
std::vector<std::string_view> Program::Wake(double nowMs) {
    Advance(nowMs);
    std::vector<std::string_view> due;
    // The race's ticks are added here, whereas those of the main clock were counted in Tick during
    // the Advance above.
    ticksDone_ += compare_.Advance(nowMs);
    if (OutputsDue(nowMs)) {
        due.push_back(kMain);
    }
    if (compare_.Due(nowMs)) {
        due.push_back(kCompare);
    }
    // A series that has ended makes the diagram due at once, while growing runs wait for
    // kDiagramRefreshMs. With the diagram hidden neither is used up, so an ending is still there
    // to be noticed when it is shown.
    if (commands_.diagramShown &&
        (diagram_.SeriesEndedSinceShown() ||
         (diagram_.FollowsClock() && nowMs - diagramShownMs_ >= kDiagramRefreshMs))) {
        diagramShownMs_ = nowMs;
        due.push_back(kDiagram);
    }
    // Due reports through `closed` that the dialog has shut itself. The window is listed even
    // then, so the view receives its last state.
    if (bool closed = false; seriesDialog_.Due(closed)) {
        if (closed) {
            CloseSeriesWindow(); // the focus goes back, if the dialog had it
        }
        due.push_back(kSeries);
    }
    return due;
}

} // namespace vindeka
