#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/ScreenNames.h"

// An update holds every window whose state changed: a painter that shows only the updates
// shows what the program has. Two programs run the same actions in step; the first's updates
// are kept as a painter keeps them, and after each action every window of the second, worked
// out whole, must read the same.

namespace vindeka {
namespace {

namespace n = names;

// The windows as a painter keeps them from the updates it was given: each window's frame as
// last sent, and each control's fields as last sent (a field a control came without keeps
// what it showed).
struct Painted {
    std::map<std::string_view, WindowShown> windows;
    std::map<std::string_view, std::map<std::string_view, ControlShown>> controls;

    void Show(const Update& update) {
        for (const WindowShown& w : update.windows) {
            WindowShown& kept = windows[w.name];
            kept = w;
            kept.controls.clear();
            for (const ControlShown& c : w.controls) {
                ControlShown& held = controls[w.name][c.name];
                const ControlShown before = held;
                held = c;
                // A field that came empty keeps what the control showed.
                held.text = c.text ? c.text : before.text;
                held.checked = c.checked ? c.checked : before.checked;
                held.chosen = c.chosen ? c.chosen : before.chosen;
                held.table = c.table ? c.table : before.table;
                held.progress = c.progress ? c.progress : before.progress;
                held.items = c.items ? c.items : before.items;
                held.place = c.place ? c.place : before.place;
            }
        }
    }
};

// Where the painter's windows differ from the whole windows `now`: the window and control
// and what differs; empty when they agree. A closed window's controls are not seen, and a
// field the whole window gives no value for is not compared.
std::string Differences(const Painted& painted, const std::vector<WindowShown>& now) {
    std::string differences;
    for (const WindowShown& w : now) {
        const auto found = painted.windows.find(w.name);
        if (found == painted.windows.end()) {
            differences += std::string(w.name) + " never sent; ";
            continue;
        }
        const WindowShown& shown = found->second;
        if (shown.open != w.open || shown.title != w.title || shown.focus != w.focus ||
            shown.defaultButton != w.defaultButton || shown.over != w.over) {
            differences += std::string(w.name) + "'s frame; ";
        }
        if (!w.open) {
            continue;
        }
        // A window whose controls show nothing of the program's (the strip) sends none.
        const auto sent = painted.controls.find(w.name);
        const std::map<std::string_view, ControlShown> none;
        const auto& controls = sent == painted.controls.end() ? none : sent->second;
        for (const ControlShown& c : w.controls) {
            const auto held = controls.find(c.name);
            const bool same = held != controls.end() && held->second.enabled == c.enabled &&
                              held->second.visible == c.visible &&
                              (!c.text || held->second.text == c.text) &&
                              (!c.checked || held->second.checked == c.checked) &&
                              (!c.chosen || held->second.chosen == c.chosen) &&
                              (!c.table || held->second.table == c.table) &&
                              (!c.progress || held->second.progress == c.progress) &&
                              (!c.items || held->second.items == c.items) &&
                              (!c.place || held->second.place == c.place);
            if (!same) {
                differences += std::string(w.name) + "." + std::string(c.name) + "; ";
            }
        }
    }
    return differences;
}

UserAction Click(std::string_view window, std::string_view control,
                 std::vector<ControlHeld> held = {}) {
    return {.window = std::string(window),
            .control = std::string(control),
            .kind = ActionKind::Click,
            .held = std::move(held)};
}
UserAction Key(std::string_view window, std::string key) {
    return {.window = std::string(window), .kind = ActionKind::Key, .value = std::move(key)};
}
UserAction Close(std::string_view window) {
    return {.window = std::string(window), .kind = ActionKind::Close};
}
std::vector<ControlHeld> Entries(int gas, std::string volume) {
    return {{.name = std::string(n::Indata::Combo1), .chosen = gas},
            {.name = std::string(n::Indata::Text1), .text = std::move(volume)},
            {.name = std::string(n::Indata::Text2), .text = "10"},
            {.name = std::string(n::Indata::Text3), .text = "200"}};
}

// One step: an action, or wakes of the clock (`wakeMs` of frames of 16 ms) when the action
// is empty.
struct Step {
    const char* what;
    std::optional<UserAction> action;
    int wakeMs = 0;
};

std::vector<Step> Steps() {
    const std::vector<ControlHeld> twoGases = {
        {.name = std::string(n::Series::Gas0), .checked = true},
        {.name = std::string(n::Series::Gas1), .checked = true},
        {.name = std::string(n::Series::Antal), .text = "2"},
        {.name = std::string(n::Series::Fro), .text = "7"}};
    return {
        {"Starta", Click(n::Main::Window, n::Main::cmdRita)},
        {"a run", std::nullopt, 400},
        {"F2", Key(n::Main::Window, "F2")},
        {"the diagram follows", std::nullopt, 1200},
        {"Paus", Click(n::Main::Window, n::Main::cmdPaus)},
        {"the trajectory", Click(n::Main::Window, n::Main::Command3)},
        {"Fortsätt", Click(n::Main::Window, n::Main::Command1)},
        {"more of the run", std::nullopt, 600},
        {"the series' page", UserAction{.window = std::string(n::Diagram::Window),
                                        .control = std::string(n::Diagram::Flikar),
                                        .value = "1"}},
        {"Rensa", Click(n::Diagram::Window, n::Diagram::Rensa)},
        {"Indata", Click(n::Main::Window, n::Main::Ind)},
        {"a refused volume", Click(n::Indata::Window, n::Indata::OK, Entries(0, "x"))},
        {"the message read", Click(n::Message::Window, n::Message::OK)},
        {"Helium confirmed", Click(n::Indata::Window, n::Indata::OK, Entries(1, "0,5"))},
        {"Indata again", Click(n::Main::Window, n::Main::Ind)},
        {"Esc", Key(n::Indata::Window, "Esc")},
        {"F1", Key(n::Main::Window, "F1")},
        {"English", Click(n::About::Window, "Sprak-en")},
        {"the about box closed", Click(n::About::Window, n::About::OK)},
        {"F3", Key(n::Main::Window, "F3")},
        {"the race starts", Click(n::Compare::Window, n::Compare::Starta)},
        {"the race goes on", std::nullopt, 600},
        {"the race paused", Click(n::Compare::Window, n::Compare::Paus)},
        {"the race closed", Click(n::Compare::Window, n::Compare::Stang)},
        {"the series dialog", Click(n::Diagram::Window, n::Diagram::KorSerieKnapp)},
        {"Kör", Click(n::Series::Window, n::Series::Kor, twoGases)},
        {"Avbryt", Click(n::Series::Window, n::Series::Avbryt)},
        {"the series stopped", std::nullopt, 200},
        {"the diagram closed", Close(n::Diagram::Window)},
        {"Avsluta programmet", Click(n::Main::Window, n::Main::Command2)},
    };
}

// After every action of a table and every run of wakes, a painter that showed only the
// updates shows every window as the program has it, whole.
TEST(Update, HoldsEveryWindowThatChanged) {
    Program shown{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    Program whole{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    Painted painted;
    double now = 1000; // ms on the view's clock
    painted.Show(shown.Refresh(now));
    whole.Refresh(now);
    for (const Step& step : Steps()) {
        if (step.action) {
            const Update update = shown.Act(*step.action, now);
            ASSERT_FALSE(update.fault) << step.what << ": " << *update.fault;
            painted.Show(update);
            whole.Act(*step.action, now);
        } else {
            for (const double end = now + step.wakeMs; now < end;) {
                now += 16;
                painted.Show(shown.Wake(now));
                whole.Wake(now);
            }
            // A running clock's outputs and the diagram that follows it are shown at their
            // pace, so a wake may leave the last ticks to a later one: a wake that owes no
            // ticks, past both paces, shows them all.
            now += 600;
            shown.HoldClock(now);
            whole.HoldClock(now);
            painted.Show(shown.Wake(now));
            whole.Wake(now);
        }
        EXPECT_EQ(Differences(painted, ProgramProbe::Windows(whole)), "") << step.what;
    }
}

// A window that did not change is not in the update, and a closed window comes without its
// controls: a wake while nothing runs sends nothing, and F2 sends the diagram and its plots
// but not Indata.
TEST(Update, LeavesOutWhatDidNotChange) {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    program.Refresh(1000);
    const Update quiet = program.Wake(1016);
    EXPECT_TRUE(quiet.windows.empty());
    EXPECT_TRUE(quiet.plots.empty());
    EXPECT_TRUE(quiet.damage.empty());
    const Update f2 = program.Act(Key(n::Main::Window, "F2"), 1032);
    std::vector<std::string_view> sent;
    for (const WindowShown& w : f2.windows) {
        sent.push_back(w.name);
        if (!w.open) {
            EXPECT_TRUE(w.controls.empty()) << w.name;
        }
    }
    EXPECT_NE(std::find(sent.begin(), sent.end(), n::Diagram::Window), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), n::Indata::Window), sent.end());
    EXPECT_NE(std::find(f2.plots.begin(), f2.plots.end(), n::Diagram::KorningarBild),
              f2.plots.end());
    const Update closed = program.Act(Key(n::Main::Window, "F2"), 1048);
    EXPECT_TRUE(closed.plots.empty()); // no plot drawn for a closed diagram
}

} // namespace
} // namespace vindeka

namespace vindeka {
namespace {

// Every window has its part, in the order the windows stand, so that an update lists them
// as the tables do.
TEST(Update, EveryWindowHasItsPartInTheOrderTheyStand) {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    std::vector<std::string_view> parts;
    for (const WindowShown& w : ProgramProbe::Windows(program)) {
        parts.push_back(w.name);
    }
    std::vector<std::string_view> tables;
    for (const Screen* screen : AllScreens()) {
        tables.push_back(screen->name);
    }
    EXPECT_EQ(parts, tables);
}

} // namespace
} // namespace vindeka
