/*
 * Turns the program's state into descriptions of its windows, and the user's actions into changes
 * of that state. An action enters through Act, is checked by Reply and carried out by ActOn; a
 * passing of time enters through Wake, where Due steps the simulation and names the windows that
 * need redoing. Both, like Refresh, end in Answer, which builds windows with Shown, compares them
 * with the copies in sent_ and passes on just what differs. Actions do not touch the view
 * directly: they leave a pending focus_ or message_, which the next answer picks up.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "vindeka/model/GasTable.h"
#include "vindeka/program/Program.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

// The program's windows as a view shows them, and the user's actions on them: which window is
// open, what it shows, where the focus goes, and what each button, key and close does.

namespace vindeka {

namespace {

// A seed the user has not seen before, from the view's clock and how many were given: the
// bits mixed so that close times give unrelated seeds (splitmix64's finaliser).
std::uint32_t FreshSeed(double nowMs, std::uint64_t given) {
    std::uint64_t bits = 0; // the time's bits (std::bit_cast is missing from emscripten's library)
    std::memcpy(&bits, &nowMs, sizeof bits);
    // With a clock of 0 and nothing given, given + 1 keeps z from being 0, which the two mixing
    // lines would leave at 0. Unsigned overflow wraps, so no count is out of range.
    std::uint64_t z = bits + 0x9E3779B97F4A7C15ULL * (given + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// "Om Vindeka"'s text: what the program shows, then each key with what it does, a line each.
std::string AboutText(const AboutContent& about) {
    std::string text(about.text);
    // This newline and the one that opens the first key line leave one empty line between the text
    // and the keys.
    text += "\n";
    for (const AboutContent::Key& key : about.keys) {
        text += "\n";
        text += key.key;
        text += "  ";
        text += key.does;
    }
    return text;
}

// Looks the key up in the same list that the About text prints, so a listed key and its command
// stay together. The match is exact, upper and lower case included, and an unlisted key gives
// None.
KeyCommand CommandOfKey(std::string_view key) {
    for (const AboutContent::Key& k : About(Language::Swedish).keys) {
        if (k.key == key) {
            return k.command;
        }
    }
    return KeyCommand::None;
}

} // namespace

// Describes one window from the current state. Without controls it gives just the frame (open,
// title, focus, default button, what it stands over), which Answer uses to see whether more is
// needed. A screen without a branch here, such as the strip, keeps the defaults of WindowShown.
WindowShown Program::Shown(const Screen& screen, bool withControls) {
    WindowShown shown{.name = screen.name, .title = std::string(Text(screen.title, language_))};
    // While the input dialog is up, the other windows except the message box are reported closed.
    // Their own flags are left alone here, so they can show again once the dialog is gone.
    const bool dialog = commands_.dialogShown;
    if (screen.name == names::Main::Window) {
        shown.open = !dialog && !ended_;
        shown.focus = names::Main::cmdRita;
        // The return must come before outputsTicked_ is cleared: a look at the frame alone sends
        // no outputs and must not use up the tick.
        if (!withControls) {
            return shown;
        }
        shown.controls = MainWindowShown();
        outputsTicked_ = false; // the view is told the outputs as they are now
        const PixelSurface& s = surface_;
        // Both names must stay in the main window's control table, since FindControl gives null
        // for a name it lacks and the results are used unchecked.
        const Control& start = *FindControl(screen, names::Main::Label4);
        const int border = FindControl(screen, names::Main::Bild)->borderPixels;
        // The label's position counts from inside the surface's border, so the border is added:
        // with 1 px, a left of 100 becomes 101. The size comes from the table in twips, 15 to a
        // pixel: 495 x 255 becomes 33 x 17.
        shown.controls.push_back(
            {.name = start.name,
             .visible = s.LabelVisible(),
             .place = PixelBox{border + s.LabelLeft(), border + s.LabelTop(),
                               Pixels(start.box.width), Pixels(start.box.height)}});
    } else if (screen.name == names::Indata::Window) {
        shown.open = dialog && !ended_;
        shown.focus = names::Indata::OK;
        shown.defaultButton = names::Indata::OK;
        if (withControls) {
            shown.controls = indata_.Shown(language_);
        }
    } else if (screen.name == names::Diagram::Window) {
        shown.open = commands_.diagramShown && !dialog && !ended_;
        if (withControls) {
            shown.controls = diagram_.Shown();
        }
    } else if (screen.name == names::Compare::Window) {
        shown.open = compare_.IsOpen() && !dialog && !ended_;
        shown.focus = names::Compare::Starta;
        shown.defaultButton = names::Compare::Starta;
        if (withControls) {
            shown.controls = compare_.Shown();
        }
    } else if (screen.name == names::Series::Window) {
        shown.open = seriesDialog_.IsOpen() && !dialog && !ended_;
        // "Kör" is disabled while a series runs, so the focus goes to the stop button then.
        shown.focus = series_.Running() ? names::Series::Avbryt : names::Series::Kor;
        shown.defaultButton = names::Series::Kor;
        if (withControls) {
            shown.controls = seriesDialog_.Shown();
        }
    } else if (screen.name == names::About::Window) {
        shown.open = aboutOpen_ && !dialog && !ended_;
        shown.focus = names::About::OK;
        shown.defaultButton = names::About::OK;
        if (!withControls) {
            return shown;
        }
        const AboutContent about = vindeka::About(language_);
        shown.controls.push_back({.name = names::About::OmVindekaRubrik, .text = about.heading});
        shown.controls.push_back({.name = names::About::OmVindekaText, .text = AboutText(about)});
        // The language buttons have no caption in the control table, so their names are supplied
        // here.
        for (const AboutContent::Choice& choice : about.languages) {
            shown.controls.push_back({.name = choice.control, .text = std::string(choice.caption)});
        }
    } else if (screen.name == names::Message::Window) {
        shown.open = message_.has_value();
        shown.focus = names::Message::OK;
        shown.defaultButton = names::Message::OK;
        if (message_) {
            // The title is looked up at each showing and so follows a change of language; the
            // message's text was finished when it was made and stays as it is.
            shown.title = std::string(Text(message_->title, language_));
            shown.over = message_->over;
            if (withControls) {
                shown.controls.push_back(
                    {.name = names::Message::MeddelandeText, .text = message_->text});
            }
        }
    }
    return shown;
}

// Checks an action before anything is changed. An unknown window or control gives a fault, even
// while a message box is up; an action that is merely ignored gives an empty reply, after which
// Act still answers as usual.
ActionReply Program::Reply(const UserAction& action, double nowMs) {
    const Screen* screen = FindScreen(action.window);
    if (screen == nullptr) {
        return {.fault = "The program has no window named \"" + action.window + "\"."};
    }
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
            if (screen->role == WindowRole::Window) {
                return {}; // a window of its own closes through its frame, not with Esc
            }
            // Esc is rewritten as a Close without a control, so that it takes the same path as
            // closing by the frame: in the input dialog it cancels, in the message box it
            // dismisses.
            return ActOn(*screen, nullptr, {.window = action.window, .kind = ActionKind::Close},
                         nowMs);
        }
        switch (CommandOfKey(action.value)) {
        case KeyCommand::About:
            // This does not toggle: a second press leaves the box open. With the input dialog up,
            // the flag is set to false.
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

// Carries out a checked action. The control is null when the action concerns the window itself;
// the name is then empty and the tests on names fail.
ActionReply Program::ActOn(const Screen& screen, const Control* control, const UserAction& action,
                           double nowMs) {
    const std::string_view name = control ? control->name : std::string_view();
    const bool click = action.kind == ActionKind::Click;
    const bool close = action.kind == ActionKind::Close;
    // Just clicks are limited by the kind of control. Other kinds, such as Copied and Saved, go on
    // to the branches, where outside the main window a matching name is enough.
    if (click && (control == nullptr ||
                  (control->kind != ControlKind::Button && control->kind != ControlKind::Tabs))) {
        return {.fault = "Only a button or tabs can be clicked in " + action.window + "."};
    }
    ActionReply reply;
    if (screen.name == names::Main::Window) {
        if (close) {
            Exit();
        } else if (click) {
            // Remembered so that the focus can return to this button when the input dialog closes.
            // If the dialog came up in another way, the opener stays empty and no focus is asked
            // for.
            if (name == names::Main::Ind) {
                dialogOpener_ = name;
            }
            Click(name);
            if (commands_.dialogShown) {
                aboutOpen_ = false;
                indata_.Refill();
                focus_ = FocusRequest{names::Indata::Window, names::Indata::OK};
            }
        }
    } else if (screen.name == names::Indata::Window) {
        if (close) {
            CancelDialog();
            indata_.Refill();
        } else if (name == names::Indata::OK) {
            // A refusal opens the message box over the dialog, with the refused field as the place
            // to return to; an accepted input gives an empty optional, which Refuse ignores.
            Refuse(names::Indata::Window, ConfirmDialog(action.held));
        }
        // While the dialog is still shown, the opener is kept for later and the focus that a
        // refusal gave the message box is not overwritten. The exchange empties the opener, so it
        // serves once.
        if (!commands_.dialogShown && !dialogOpener_.empty()) {
            focus_ = FocusRequest{names::Main::Window, std::exchange(dialogOpener_, {})};
        }
    } else if (screen.name == names::Diagram::Window) {
        if (close) {
            DiagramClosed();
        } else if (name == names::Diagram::Flikar) {
            // The value is the page's index and is cast straight to Page, hence the limits: "1"
            // chooses the second page, "2" is a fault.
            const std::optional<long long> page = ParseWholeNumber(action.value, 0, 1);
            if (!page) {
                return {.fault = "The diagram has no page \"" + action.value + "\"."};
            }
            diagram_.ChoosePage(static_cast<DiagramPresenter::Page>(*page));
        } else if (name == names::Diagram::Rensa) {
            diagram_.ClearEarlierRuns();
        } else if (name == names::Diagram::Kopiera) {
            // Copying takes two actions: the click hands the table's text to the view, which then
            // reports back with Copied, where "1" means that it succeeded.
            if (action.kind == ActionKind::Copied) {
                diagram_.TableCopied(action.value == "1");
            } else {
                reply.clipboard = diagram_.CopiedTableText();
            }
        } else if (name == names::Diagram::cmdSpara) {
            // Saving works the same way: first the file goes out, then Saved comes back. A value
            // other than "1" opens a message that returns the focus to the save button.
            if (action.kind == ActionKind::Saved) {
                if (action.value == "1") {
                    diagram_.FileSaved();
                } else {
                    RefuseOver(names::Diagram::Window, name, Msg::DiagramTitle,
                               std::string(Text(Msg::SaveFailed, language_)));
                }
            } else {
                reply.file = diagram_.SavedFile();
            }
        } else if (name == names::Diagram::KorSerieKnapp) {
            OpenSeriesWindow(nowMs);
        } else if (name == names::Diagram::JamforKnapp) {
            OpenCompareWindow();
        }
    } else if (screen.name == names::Compare::Window) {
        if (close || name == names::Compare::Stang) {
            compare_.Close();
        } else if (name == names::Compare::Starta) {
            // The first seed is drawn in a statement of its own because C++ does not fix the order
            // in which arguments are evaluated; with both draws in the call, the two seeds could
            // change places.
            const std::uint32_t seed = FreshSeed(nowMs, seedsGiven_++);
            compare_.Start(action.held, indata_.Input(), seed, FreshSeed(nowMs, seedsGiven_++));
        } else if (name == names::Compare::Paus) {
            compare_.Pause();
        } else if (name == names::Compare::Fortsatt) {
            compare_.Continue();
        }
    } else if (screen.name == names::Series::Window) {
        if (close) {
            // Closing by the frame also asks a running series to stop, whereas the stop button
            // below needs one press to stop and another to close.
            series_.Cancelling();
            CloseSeriesWindow();
        } else if (name == names::Series::Kor && !series_.Running()) {
            Refuse(names::Series::Window, seriesDialog_.Start(action.held, processors_));
            // The focus moves just when the series got going; otherwise the request that Refuse
            // made for the message box stands.
            if (series_.Running()) {
                focus_ = FocusRequest{names::Series::Window,
                                      names::Series::Avbryt}; // "Kör" cannot hold it while disabled
            }
        } else if (name == names::Series::Avbryt) {
            if (series_.Running()) {
                series_.Cancelling();
            } else {
                CloseSeriesWindow();
            }
        }
    } else if (screen.name == names::About::Window) {
        if (close || name == names::About::OK) {
            aboutOpen_ = false;
        }
        for (const AboutContent::Choice& choice : vindeka::About(language_).languages) {
            if (choice.control == name) {
                SetLanguage(choice.language);
                focus_ = FocusRequest{names::About::Window, names::About::OK};
            }
        }
    } else if (screen.name == names::Message::Window) {
        if ((close || name == names::Message::OK) && message_) {
            // The request is built before the reset, since it reads where to return from the
            // message itself.
            focus_ = FocusRequest{message_->over, message_->control, true};
            message_.reset();
        }
    }
    return reply;
}

// Takes the input from a link. The fields are refilled whether or not it was refused, so that they
// show the input in force. Nothing is sent from here: an Act or Refresh afterwards sends a refusal
// with its text.
void Program::ApplyLink(const std::vector<LinkParameter>& parameters) {
    if (std::optional<EntryRefusal> refusal = ConfirmLink(parameters)) {
        RefuseOver(names::Main::Window, names::Main::cmdRita, IndataScreen().title,
                   std::move(refusal->message));
    }
    indata_.Refill();
}

// Shows a refusal, if there is one, under the refusing window's own title. The window must be one
// that FindScreen knows.
void Program::Refuse(std::string_view window, const std::optional<EntryRefusal>& refusal) {
    if (!refusal) {
        return;
    }
    RefuseOver(window, refusal->control, FindScreen(window)->title, refusal->message);
}

// There is room for one message: a new one replaces the one before, along with its place to return
// to.
void Program::RefuseOver(std::string_view over, std::string_view control, Msg title,
                         std::string message) {
    message_ = Message{over, control, std::move(message), title};
    focus_ = FocusRequest{names::Message::Window, names::Message::OK};
}

// Each opening draws a new seed for the dialog, even if a series is still running.
void Program::OpenSeriesWindow(double nowMs) {
    seriesDialog_.Open(indata_.Input(), FreshSeed(nowMs, seedsGiven_++));
    focus_ = FocusRequest{names::Series::Window,
                          series_.Running() ? names::Series::Avbryt : names::Series::Kor};
}

// If the window is already open, its comparison is left as it is and just the focus moves.
void Program::OpenCompareWindow() {
    if (!compare_.IsOpen()) {
        compare_.Open();
    }
    focus_ = FocusRequest{names::Compare::Window, names::Compare::Starta};
}

void Program::CloseSeriesWindow() {
    seriesDialog_.Close();
    focus_ = FocusRequest{names::Diagram::Window, names::Diagram::KorSerieKnapp, false,
                          names::Series::Window};
}

// Steps the simulation and the comparison to nowMs, then collects the windows to work out again.
// The steps come first so that the questions below are asked of the new state.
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
    // A series that has ended shows at once, while a diagram that follows the clock waits
    // kDiagramRefreshMs between redrawings. Either one restarts the wait.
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
        // Named even when it has just closed, so that the change in its controls is sent along
        // with the closing.
        due.push_back(names::Series::Window);
    }
    return due;
}

namespace {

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

// Compares everything but the controls, which a frame-only look leaves empty. A new frame field in
// WindowShown has to be added here, or a change in it alone is not sent.
bool SameFrame(const WindowShown& a, const WindowShown& b) {
    return a.name == b.name && a.open == b.open && a.title == b.title && a.focus == b.focus &&
           a.defaultButton == b.defaultButton && a.over == b.over;
}

} // namespace

// Collects the changed boxes of a window's surfaces. TakeDamage hands them over, so what is taken
// here must reach the view. Answer calls this for open windows only. Each Surface control in the
// tables needs a picture that Picture can find.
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

// Carries out one action and answers with its effects. FindScreen can be used unchecked below,
// because Reply has already turned an unknown window into a fault.
Update Program::Act(const UserAction& action, double nowMs) {
    ActionReply reply = Reply(action, nowMs);
    if (reply.fault) {
        return {.fault = std::move(reply.fault)}; // nothing changed
    }
    // The window acted on is worked out even when it is closed (a view may pass on an action
    // of a window it holds hidden): what the action changed in it is sent.
    Update update = Answer(true, {FindScreen(action.window)->name}, nowMs);
    update.clipboard = std::move(reply.clipboard);
    update.file = std::move(reply.file);
    return update;
}

Update Program::Wake(double nowMs) {
    const std::vector<std::string_view> due = Due(nowMs);
    return Answer(false, due, nowMs);
}

// Works out each window with its controls, the closed ones too. Answer still compares them with
// sent_, so a window equal to its kept copy is not sent again.
Update Program::Refresh(double nowMs) {
    std::vector<std::string_view> every;
    for (const Screen* screen : AllScreens()) {
        every.push_back(screen->name);
    }
    return Answer(true, every, nowMs);
}

// Builds the update in one pass over the windows: the frame first, then the controls where they
// are needed, then the comparison with what was sent last.
Update Program::Answer(bool acted, const std::vector<std::string_view>& due, double nowMs) {
    Update update;
    const bool language = languageSent_ != language_;
    if (language) {
        update.language = language_;
        languageSent_ = language_;
    }
    const std::span<const Screen* const> screens = AllScreens();
    // The index ties sent_ to the order of AllScreens, so sent_ must have a place for each screen.
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const Screen& screen = *screens[i];
        const bool named = std::find(due.begin(), due.end(), screen.name) != due.end();
        WindowShown frame = Shown(screen, false);
        // An open window is worked out after an action and when it is due; a closed one when
        // named, or when the language changes: its texts follow.
        const bool withControls = (frame.open && acted) || named || language;
        WindowShown shown = withControls ? Shown(screen, true) : std::move(frame);
        // Damage is taken before the comparisons below: a picture can change while the window's
        // description stays equal, and the skip would lose it.
        if (shown.open) {
            Damage(screen, update.damage);
        }
        WindowShown& sent = sent_[i];
        if (withControls) {
            // Plots are listed before the comparison too, since what they paint is not part of the
            // description. A closed window lists none.
            for (const Control& c : shown.open ? screen.controls : std::span<const Control>{}) {
                if (c.kind == ControlKind::Plot) {
                    update.plots.push_back(c.name);
                }
            }
            if (shown == sent) {
                continue;
            }
            // The copy is kept before the window is moved into the update; afterwards there would
            // be nothing left to keep.
            sent = AsKept(shown, screen);
        } else {
            if (SameFrame(shown, sent)) {
                continue;
            }
            // A frame-only description has no controls, so the old ones are set aside before the
            // assignment overwrites them. Without this, the next full comparison would be against
            // an empty list.
            std::vector<ControlShown> controls = std::move(sent.controls);
            sent = shown;
            sent.controls = std::move(controls); // the view keeps what its controls show
        }
        update.windows.push_back(std::move(shown));
    }
    // Taking the request empties it, so each is sent once and does not pull the focus back later.
    update.focus = std::exchange(focus_, std::nullopt);
    update.said = TakeAnnouncements();
    if (std::optional<std::string> description = narration_.DescriptionUpdate(nowMs, Facts())) {
        update.descriptions.push_back({names::Main::Bild, std::move(*description)});
    }
    // Either the main simulation or the comparison is enough to keep the clock running.
    update.clockRunning = commands_.clockRunning || compare_.Running();
    update.series = {series_.Running(), series_.CancelAsked(), series_.Total(), series_.Workers()};
    update.ended = ended_;
    return update;
}

} // namespace vindeka
