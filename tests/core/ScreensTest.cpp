#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"

namespace vindeka {
namespace {

// Each window's controls lie within its client area, each name is used once, and no two
// controls share a place in the keyboard order: both front-ends build the windows from these
// tables, and a control outside its window or a shared name would be lost in one of them.
TEST(Screens, ControlsLieInTheirWindowWithNamesAndKeyboardPlacesOfTheirOwn) {
    std::set<std::string_view> windows;
    for (const Screen* screen : AllScreens()) {
        EXPECT_TRUE(windows.insert(screen->name).second) << screen->name;
        EXPECT_EQ(FindScreen(screen->name), screen);
        std::set<std::string_view> names;
        std::set<int> places;
        for (const Control& c : screen->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << screen->name << " " << c.name;
            if (c.tabIndex > 0) {
                EXPECT_TRUE(places.insert(c.tabIndex).second) << screen->name << " " << c.name;
            }
            EXPECT_GE(c.box.left, 0) << c.name;
            EXPECT_GE(c.box.top, 0) << c.name;
            EXPECT_LE(c.box.left + c.box.width, screen->box.width) << c.name;
            EXPECT_LE(c.box.top + c.box.height, screen->box.height) << c.name;
        }
    }
}

// A control within another lies inside its box, and only frames, tabs, tab pages and the
// picture hold controls (a tab page only in tabs): both editions build a control into its holder,
// placed from the holder's corner. The gases' tick boxes are their frame's; the entries below it
// and the frame itself belong to none.
TEST(Screens, ControlsLieInsideTheFramesTabsPagesAndPicturesThatHoldThem) {
    for (const Screen* screen : AllScreens()) {
        for (const Control& c : screen->controls) {
            const Control* holder = HolderOf(*screen, c);
            if (holder == nullptr) {
                EXPECT_TRUE(c.within.empty()) << c.name << " within a control that is not there";
                EXPECT_NE(c.kind, ControlKind::TabPage) << c.name;
                continue;
            }
            const TwipsBox& b = c.box;
            const TwipsBox& h = holder->box;
            EXPECT_TRUE(b.left >= h.left && b.top >= h.top &&
                        b.left + b.width <= h.left + h.width &&
                        b.top + b.height <= h.top + h.height)
                << c.name << " outside " << holder->name;
            const ControlKind wanted =
                c.kind == ControlKind::TabPage ? ControlKind::Tabs : holder->kind;
            EXPECT_EQ(holder->kind, wanted) << c.name;
            EXPECT_TRUE(holder->kind == ControlKind::Frame || holder->kind == ControlKind::Tabs ||
                        holder->kind == ControlKind::TabPage ||
                        holder->kind == ControlKind::Surface) // the "start" label on the picture
                << c.name << " within " << holder->name;
        }
    }
    const Screen& series = SeriesDialogScreen();
    for (const Control& c : series.controls) {
        const Control* frame = HolderOf(series, c);
        EXPECT_EQ(frame != nullptr ? frame->name : "", c.gas >= 0 ? "Gaser" : "") << c.name;
    }
}

// How the diagram's controls follow a resized window: the plots take the change, the tables
// and buttons keep their distance to the foot, and nothing leaves the window or its page, down
// to the least size and up to a large one.
TEST(Screens, TheDiagramsControlsFollowItsSizeAndStayInside) {
    const Screen& screen = DiagramScreen();
    struct Size {
        int width, height; // px
    };
    for (const Size size : {Size{screen.leastWidthPixels, screen.leastHeightPixels}, Size{620, 648},
                            Size{1200, 1000}}) {
        const int w = size.width * kTwipsPerPixel;
        const int h = size.height * kTwipsPerPixel;
        const auto followed = [&](std::string_view name) {
            return FollowedBox(screen, *FindControl(screen, name), w, h);
        };
        const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
        for (const Control& c : screen.controls) {
            const TwipsBox b = followed(c.name);
            const TwipsBox within = c.within.empty() ? TwipsBox{0, 0, w, h} : followed(c.within);
            EXPECT_GT(b.width, 0) << c.name << " at " << at;
            EXPECT_GT(b.height, 0) << c.name << " at " << at;
            EXPECT_GE(b.left, within.left) << c.name << " at " << at;
            EXPECT_GE(b.top, within.top) << c.name << " at " << at;
            EXPECT_LE(b.left + b.width, within.left + within.width) << c.name << " at " << at;
            EXPECT_LE(b.top + b.height, within.top + within.height) << c.name << " at " << at;
        }
        // The runs' table keeps its height under the plot, and the buttons their distance to
        // the window's foot.
        EXPECT_EQ(followed("Tabell").height, FindControl(screen, "Tabell")->box.height) << at;
        const auto gap = [](const TwipsBox& above, const TwipsBox& below) {
            return below.top - (above.top + above.height);
        };
        EXPECT_EQ(
            gap(followed("KorningarBild"), followed("Tabell")),
            gap(FindControl(screen, "KorningarBild")->box, FindControl(screen, "Tabell")->box))
            << at;
        EXPECT_EQ(h - followed("Rensa").top,
                  screen.box.height - FindControl(screen, "Rensa")->box.top)
            << at;
    }
}

// A refusal puts the focus on a control of the window that refused.
TEST(Screens, ARefusedEntryIsAControlOfItsWindow) {
    for (InputField field :
         {InputField::Gas, InputField::Volume, InputField::Diameter, InputField::Length}) {
        EXPECT_NE(FindControl(IndataScreen(), ControlOf(field)), nullptr) << ControlOf(field);
    }
    for (SeriesField field : {SeriesField::Gases, SeriesField::Runs, SeriesField::Seed}) {
        const Control* control = FindControl(SeriesDialogScreen(), ControlOf(field));
        ASSERT_NE(control, nullptr) << ControlOf(field);
        EXPECT_GT(control->tabIndex, 0) << control->name; // it can take the focus
    }
}

// What the program says the main window and Indata show names their controls: "Fortsätt"
// takes a click once a run has started, and Indata shows the input last confirmed, not what
// a refused confirmation held.
using ControlsShown = std::vector<ControlShown>;

TEST(Screens, TheMainWindowAndIndataShowTheProgramsOutputsAndConfirmedInput) {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    const auto shown = [&program](const Screen& screen) {
        std::map<std::string_view, ControlShown> by;
        for (const WindowShown& w : ProgramProbe::Windows(program)) {
            for (const ControlShown& s : w.name == screen.name ? w.controls : ControlsShown{}) {
                EXPECT_NE(FindControl(screen, s.name), nullptr) << s.name;
                by[s.name] = s;
            }
        }
        return by;
    };
    program.Refresh(0);    // a view's first picture
    shown(IndataScreen()); // the start-up fill of Indata's entries, shown
    EXPECT_FALSE(shown(MainWindowScreen())["Command1"].enabled);
    EXPECT_EQ(shown(MainWindowScreen())["NT"].text, ProgramProbe::WeightText(program));
    ProgramProbe::Start(program);
    EXPECT_TRUE(shown(MainWindowScreen())["Command1"].enabled);

    ProgramProbe::OpenDialog(program);
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 1, {"0,25", "5", "150"}).has_value());
    ProgramProbe::OpenDialog(program);
    ASSERT_TRUE(ProgramProbe::ConfirmDialog(program, 3, {"0,5", "x", "200"}).has_value());
    // The dialog is refilled, and its update holds what it shows.
    const Update closed = program.Act({.window = "Indata", .kind = ActionKind::Close}, 0);
    std::map<std::string_view, ControlShown> indata;
    for (const WindowShown& w : closed.windows) {
        for (const ControlShown& c : w.name == IndataScreen().name ? w.controls : ControlsShown{}) {
            indata[c.name] = c;
        }
    }
    EXPECT_EQ(indata["Combo1"].chosen, 1);
    EXPECT_EQ(indata["Text1"].text, "0,25");
    EXPECT_EQ(indata["Text2"].text, "5");
    EXPECT_EQ(indata["Text3"].text, "150");
}

// What a view's entries hold is read by the controls' names, whatever their order: Indata's
// chooser and fields, the series dialog's ticks and entries. A control the view did not give
// counts as empty, and is refused as such.
TEST(Screens, WhatTheEntriesHoldIsReadByTheControlsNames) {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    ProgramProbe::OpenDialog(program);
    const std::vector<ControlHeld> indata = {
        {"Text3", "150"}, {"Text1", "0,25"}, {.name = "Combo1", .chosen = 1}, {"Text2", "5"}};
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, indata).has_value());
    EXPECT_EQ(ProgramProbe::Input(program).gas, 1);
    EXPECT_EQ(ProgramProbe::FieldTexts(program)[0], "0,25");
    EXPECT_EQ(ProgramProbe::FieldTexts(program)[2], "150");
    ProgramProbe::OpenDialog(program);
    const std::optional<EntryRefusal> missing = ProgramProbe::ConfirmDialog(
        program, {{.name = "Combo1", .chosen = 2}, {"Text1", "0,5"}, {"Text3", "200"}});
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->control, "Text2");
    ProgramProbe::CancelDialog(program);

    ProgramProbe::SeriesDialog(program).Open(ProgramProbe::Input(program), 12345);
    const std::optional<EntryRefusal> none =
        ProgramProbe::SeriesDialog(program).Start({{"Antal", "3"}, {"Fro", "9"}}, 1, {});
    ASSERT_TRUE(none.has_value()); // no gas ticked
    EXPECT_EQ(none->control, "Gas0");
    ASSERT_FALSE(ProgramProbe::SeriesDialog(program)
                     .Start({{"Fro", "9"},
                             {.name = "Gas4", .checked = true},
                             {"Antal", "3"},
                             {.name = "Gas1", .checked = true}},
                            1, {})
                     .has_value());
    EXPECT_EQ(program.Series().Total(), 6); // 3 runs of each ticked gas
    EXPECT_EQ(program.Series().SeedText(), "9");
}

// A program whose series dialog has been opened for the apparatus of Indata (Koldioxid).
struct SeriesDialogFixture : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    void SetUp() override {
        ProgramProbe::SeriesDialog(program).Open(ProgramProbe::Input(program), 12345);
    }
    // What the dialog shows, by control; what the entries hold comes once, as the dialog is
    // filled, so without `entries` that showing is passed over.
    std::map<std::string_view, ControlShown> Shown(bool entries) {
        if (!entries) {
            ProgramProbe::SeriesDialog(program).Shown();
        }
        std::map<std::string_view, ControlShown> shown;
        for (const ControlShown& s : ProgramProbe::SeriesDialog(program).Shown()) {
            EXPECT_NE(FindControl(SeriesDialogScreen(), s.name), nullptr) << s.name;
            shown[s.name] = s;
        }
        return shown;
    }
};

TEST_F(SeriesDialogFixture, OpenedItShowsTheEntriesAsFilledAndTakesInput) {
    auto shown = Shown(true);
    EXPECT_EQ(shown["Gas1"].checked, true); // Helium beside Koldioxid
    EXPECT_EQ(shown["Gas2"].checked, true);
    EXPECT_EQ(shown["Gas0"].checked, false);
    EXPECT_EQ(shown["Antal"].text, "20");
    EXPECT_EQ(shown["Fro"].text, "12345");
    EXPECT_EQ(shown["Label1"].text, "Körningar per gas (1 till 1000)");
    EXPECT_EQ(shown["Avbryt"].text, "Stäng");
    for (const auto& [name, s] : shown) {
        EXPECT_TRUE(s.enabled) << name;
    }
    // Every control that takes the focus has a name for a screen reader: a fixed caption, a
    // gas's name, or a text the program gives it or the label that names it.
    const Screen& screen = SeriesDialogScreen();
    for (const Control& c : screen.controls) {
        if (c.tabIndex <= 0) {
            continue;
        }
        const AccessibleText a = AccessibleFor(screen, c);
        const bool given = shown[c.name].text.has_value() ||
                           (!a.labelledBy.empty() && shown[a.labelledBy].text.has_value());
        EXPECT_TRUE(a.name.has_value() || c.gas >= 0 || given) << c.name;
    }
}

TEST_F(SeriesDialogFixture, WhileASeriesRunsTheEntriesKeepWhatTheyHoldAndTakeNoInput) {
    GasTicks ticked{};
    ticked[1] = true;
    ASSERT_FALSE(program.Series().Start(ticked, "50", {}, "3", "9", 2).has_value());
    auto shown = Shown(false);
    for (std::string_view entry : {"Gas0", "Gas1", "Antal", "Fro", "Kor"}) {
        EXPECT_FALSE(shown[entry].enabled) << entry;
        EXPECT_FALSE(shown[entry].text.has_value()) << entry; // what the user typed stays
        EXPECT_FALSE(shown[entry].checked.has_value()) << entry;
    }
    EXPECT_TRUE(shown["Avbryt"].enabled);
    EXPECT_EQ(shown["Avbryt"].text, "Avbryt");
    EXPECT_EQ(shown["SerieStatus"].text, program.Series().Status());

    program.SetLanguage(Language::English);
    shown = Shown(false);
    EXPECT_EQ(shown["Label1"].text, "Runs per gas (1 to 1000)");
    EXPECT_EQ(shown["Avbryt"].text, "Cancel");
}

// The diagram's status says what a copy put on the clipboard, of the page in front, until the
// runs are cleared, the language changes or a series ends; a series' end brings its page to
// the front, and the page the user chose stays in front otherwise.
TEST_F(SeriesDialogFixture, TheDiagramShowsTheCopysStatusAndASeriesPageWhenOneEnds) {
    const auto shown = [this] {
        std::map<std::string_view, ControlShown> by;
        for (const ControlShown& s : program.Diagram().Shown()) {
            EXPECT_NE(FindControl(DiagramScreen(), s.name), nullptr) << s.name;
            by[s.name] = s;
        }
        return by;
    };
    EXPECT_EQ(shown()["Flikar"].chosen, 0);
    EXPECT_TRUE(program.Diagram().FollowsClock()); // the runs grow as the clock runs
    EXPECT_EQ(shown()["Status"].text, "");
    EXPECT_EQ(shown()["SerieRubrik"].text, program.Series().Heading());
    EXPECT_EQ(shown()["Tabell"].table->heading, program.Diagram().TableShown().heading);
    EXPECT_EQ(program.Diagram().CopiedTableText(), program.Diagram().TableText());
    program.Diagram().TableCopied(true);
    EXPECT_EQ(shown()["Status"].text, "Tabellen är kopierad.");
    program.Diagram().ClearEarlierRuns();
    EXPECT_EQ(shown()["Status"].text, "");
    program.Diagram().TableCopied(false);
    EXPECT_EQ(shown()["Status"].text, std::string(Text(Msg::CopyRefused, Language::Swedish)));
    program.SetLanguage(Language::English);
    EXPECT_EQ(shown()["Status"].text, "");

    GasTicks ticked{};
    ticked[1] = true;
    ASSERT_FALSE(program.Series().Start(ticked, "50", {}, "1", "9", 1).has_value());
    program.Series().End(true);
    EXPECT_EQ(shown()["Flikar"].chosen, 1);
    EXPECT_FALSE(program.Diagram().FollowsClock()); // a series' result stays as it is
    EXPECT_EQ(shown()["SerieTabell"].table->rows, program.Series().TableShown().rows);
    EXPECT_EQ(shown()["SerieRubrik"].text, program.Series().Heading());
    EXPECT_EQ(program.Diagram().CopiedTableText(), program.Series().TableText());
    program.Diagram().TableCopied(true);
    EXPECT_EQ(shown()["Status"].text, "The series table has been copied.");
    program.Diagram().ChoosePage(DiagramPresenter::Page::Runs);
    EXPECT_EQ(shown()["Flikar"].chosen, 0); // the user's choice; no series has ended since
    EXPECT_TRUE(program.Diagram().FollowsClock());
}

// Each plot in the diagram's table is one the program draws, for the size it is asked; a name
// it does not know draws nothing.
TEST_F(SeriesDialogFixture, EveryPlotOfTheDiagramIsDrawnByTheProgram) {
    int plots = 0;
    for (const Control& c : DiagramScreen().controls) {
        if (c.kind == ControlKind::Plot) {
            ++plots;
            const PlotDrawing drawing = program.Drawing(c.name, 300, 200);
            EXPECT_EQ(drawing.width, 300) << c.name;
            EXPECT_FALSE(drawing.texts.empty()) << c.name;
        }
    }
    EXPECT_EQ(plots, 2);
    const PlotDrawing none = program.Drawing("Tabell", 300, 200);
    EXPECT_TRUE(none.texts.empty() && none.lines.empty());
}

} // namespace
} // namespace vindeka
