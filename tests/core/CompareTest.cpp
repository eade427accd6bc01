#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/program/ComparePresenter.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesCsv.h"
#include "vindeka/text/NumberText.h"

// "Jämför gaser": the window as the program shows it and as a view drives it, and the race
// behind it.

namespace vindeka {
namespace {

// Positions in the gas list, which are also the positions in the choosers: item kHelium of ComboA
// must read "Helium".
constexpr int kHelium = 1;
constexpr int kCarbonDioxide = 2;
constexpr int kHydrogen = 5;
constexpr ApparatusInput kTube{kDefaultGasIndex, 0.5, 10, 200};

// Returns a copy, or nothing when the window lists no control of that name. Tests that dereference
// the result at once count on the control being there.
std::optional<ControlShown> ControlIn(const std::vector<ControlShown>& controls,
                                      std::string_view name) {
    for (const ControlShown& c : controls) {
        if (c.name == name) {
            return c;
        }
    }
    return std::nullopt;
}

// A control that is missing or carries no text gives "(none)", not an empty string. The checks
// that a half-life is still blank therefore fail if its control disappears.
std::string TextOf(const std::vector<ControlShown>& controls, std::string_view name) {
    const std::optional<ControlShown> c = ControlIn(controls, name);
    return c && c->text ? *c->text : "(none)";
}

// The choosers' contents as the view sends them along with a click; -1 stands for no gas chosen.
std::vector<ControlHeld> Chosen(int gasA, int gasB, bool ownSeeds = false) {
    return {{.name = "ComboA", .chosen = gasA},
            {.name = "ComboB", .chosen = gasB},
            {.name = "OlikaSlump", .checked = ownSeeds}};
}

struct CompareFixture : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    double now = 1000; // ms on the view's clock

    Update Act(std::string control, ActionKind kind = ActionKind::Click,
               std::vector<ControlHeld> held = {}, std::string value = {}) {
        return program.Act({.window = "frmJamfor",
                            .control = std::move(control),
                            .kind = kind,
                            .value = std::move(value),
                            .held = std::move(held)},
                           now);
    }
    WindowShown Window() {
        for (WindowShown& w : ProgramProbe::Windows(program)) {
            if (w.name == "frmJamfor") {
                return w;
            }
        }
        ADD_FAILURE() << "no window frmJamfor";
        return {};
    }
    // Wakes once a 16 ms frame for `ms` of the view's clock.
    void Run(double ms) {
        for (const double end = now + ms; now < end;) {
            now += 16;
            program.Wake(now);
        }
    }
};

TEST_F(CompareFixture, F3OpensItWithKoldioxidBesideHeliumAndOneSharedWalk) {
    EXPECT_FALSE(Window().open);
    const Update update =
        program.Act({.window = "frmMain", .kind = ActionKind::Key, .value = "F3"}, now);
    ASSERT_FALSE(update.fault);
    const auto opened = std::find_if(update.windows.begin(), update.windows.end(),
                                     [](const WindowShown& w) { return w.name == "frmJamfor"; });
    ASSERT_NE(opened, update.windows.end());
    const WindowShown& w = *opened;
    EXPECT_TRUE(w.open);
    EXPECT_EQ(w.title, "Jämför gaser");
    EXPECT_EQ(update.focus, (FocusRequest{"frmJamfor", "Starta"}));
    EXPECT_EQ(ControlIn(w.controls, "ComboA")->chosen, kCarbonDioxide);
    EXPECT_EQ(ControlIn(w.controls, "ComboB")->chosen, kHelium);
    EXPECT_EQ(ControlIn(w.controls, "OlikaSlump")->checked, false);
    EXPECT_EQ(ControlIn(w.controls, "ComboA")->items->at(kHelium), "Helium");
    // The sentence works the root out for the gases chosen: √(44,01 / 4,003) = 3,316.
    EXPECT_NE(TextOf(w.controls, "Forklaring").find("√(44,01 / 4,003) = 3,316"), std::string::npos)
        << TextOf(w.controls, "Forklaring");
    // Shown again, the choices are left as the user has made them.
    EXPECT_FALSE(ControlIn(Window().controls, "ComboA")->chosen);
}

// F3 shows and hides the window, as F2 the diagram; Esc in it closes it as its frame does.
// Either way its clock stops and the focus goes back to where it was when F3 opened it.
TEST_F(CompareFixture, F3TogglesItAndEscClosesIt) {
    const UserAction f3{.window = "frmMain",
                        .kind = ActionKind::Key,
                        .value = "F3",
                        .focused = {"frmMain", "cmdPaus"}};
    program.Act(f3, now);
    ASSERT_TRUE(Window().open);
    Act("Starta", ActionKind::Click, Chosen(kCarbonDioxide, kHelium));
    Run(100);
    // F3 pressed in the window itself hides it.
    UserAction again = f3;
    again.window = "frmJamfor";
    again.focused = {"frmJamfor", "Starta"};
    const Update hidden = program.Act(again, now);
    EXPECT_FALSE(Window().open);
    EXPECT_FALSE(ProgramProbe::ClocksRunning(program));
    EXPECT_EQ(hidden.focus, (FocusRequest{"frmMain", "cmdPaus", false, "frmJamfor"}));

    program.Act(f3, now);
    ASSERT_TRUE(Window().open);
    const Update closed = program.Act({.window = "frmJamfor",
                                       .kind = ActionKind::Key,
                                       .value = "Esc",
                                       .focused = {"frmJamfor", "Starta"}},
                                      now);
    EXPECT_FALSE(closed.fault);
    EXPECT_FALSE(Window().open);
    EXPECT_EQ(closed.focus, (FocusRequest{"frmMain", "cmdPaus", false, "frmJamfor"}));
}

TEST_F(CompareFixture, TheDiagramsButtonOpensItToo) {
    program.Act({.window = "frmMain", .kind = ActionKind::Key, .value = "F2"}, now);
    ASSERT_FALSE(program.Act({.window = "Diagram", .control = "JamforKnapp"}, now).fault);
    EXPECT_TRUE(Window().open);
}

TEST_F(CompareFixture, StartedItRunsOnOneClockAndHeliumEmptiesFirst) {
    Act("", ActionKind::Key, {}, "F3");
    ASSERT_FALSE(Act("Starta", ActionKind::Click, Chosen(kCarbonDioxide, kHelium)).fault);
    EXPECT_TRUE(ProgramProbe::ClocksRunning(program));
    EXPECT_FALSE(program.Commands().clockRunning); // the main window's clock stays still
    Run(10000);
    const GasRace& race = *program.Compare().Race();
    // One tick a millisecond for the faster flask (Helium), none lost at 16 ms a frame.
    EXPECT_NEAR(static_cast<double>(race.Flask(1).ticks), 10000, 20);
    EXPECT_EQ(race.Faster(), 1);
    const std::vector<ControlShown> shown = Window().controls;
    EXPECT_LT(race.Flask(1).fraction, race.Flask(0).fraction);
    EXPECT_NE(TextOf(shown, "Lage").find("Kolven med Helium är tommare."), std::string::npos)
        << TextOf(shown, "Lage");
    EXPECT_EQ(TextOf(shown, "TidJamfor"),
              RoundedToSingleText(race.ShownSeconds(), ProgramProbe::Separator(program)));
    // Paused, nothing moves; continued, it goes on from there.
    Act("Paus");
    EXPECT_FALSE(ProgramProbe::ClocksRunning(program));
    const long long ticks = race.Flask(1).ticks;
    Run(500);
    EXPECT_EQ(race.Flask(1).ticks, ticks);
    Act("Fortsatt");
    Run(500);
    EXPECT_GT(race.Flask(1).ticks, ticks);
    // Closed, its clock stops.
    Act("Stang");
    EXPECT_FALSE(Window().open);
    EXPECT_FALSE(ProgramProbe::ClocksRunning(program));
}

TEST_F(CompareFixture, EachPictureHasItsFlaskTurnedForItsGas) {
    PixelSurface* a = program.Picture("BildA");
    PixelSurface* b = program.Picture("BildB");
    // An ASSERT, since the pixels of both pictures are read below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // A name that belongs to no picture gives null.
    EXPECT_EQ(program.Picture("BildC"), nullptr);
    // Koldioxid upright as in the main window; Helium upside down.
    EXPECT_EQ(std::memcmp(a->Pixels(), program.Picture("Bild")->Pixels(),
                          sizeof(std::uint32_t) * PixelSurface::kWidth * PixelSurface::kHeight),
              0);
    // This shows only that the two pictures differ somewhere; the gases are the default pair, as
    // no race has been started.
    EXPECT_NE(std::memcmp(a->Pixels(), b->Pixels(),
                          sizeof(std::uint32_t) * PixelSurface::kWidth * PixelSurface::kHeight),
              0);
}

TEST_F(CompareFixture, EveryCommandInAnyOrderIsTakenWithoutFault) {
    // The order is meant to be awkward: pause and continue before there is a race, start twice,
    // pause twice, continue after closing. Each step also wakes the program, so a fault that shows
    // only at the next tick would come out too.
    for (const char* control : {"Paus", "Fortsatt", "Stang", "Starta", "Starta", "Paus", "Paus",
                                "Fortsatt", "Stang", "Fortsatt"}) {
        EXPECT_FALSE(Act(control, ActionKind::Click, Chosen(-1, -1)).fault) << control;
        Run(50);
    }
    // The window is already closed by the Stang above, so this closes it a second time.
    EXPECT_FALSE(Act("", ActionKind::Close).fault);
    EXPECT_FALSE(Window().open);
    // A chooser with no gas kept the defaults.
    EXPECT_EQ(program.Compare().Race()->Flask(0).gas, kCarbonDioxide);
    EXPECT_EQ(program.Compare().Race()->Flask(1).gas, kHelium);
}

TEST_F(CompareFixture, TheInputDialogHidesItAndStopsItsClock) {
    Act("", ActionKind::Key, {}, "F3");
    Act("Starta", ActionKind::Click, Chosen(kCarbonDioxide, kHelium));
    program.Act({.window = "frmMain", .control = "Ind"}, now);
    EXPECT_FALSE(Window().open);
    EXPECT_FALSE(ProgramProbe::ClocksRunning(program));
    // F3 does nothing while the dialog is open.
    program.Act({.window = "Indata", .kind = ActionKind::Key, .value = "F3"}, now);
    EXPECT_FALSE(Window().open);
    program.Act({.window = "Indata", .kind = ActionKind::Close}, now);
    EXPECT_TRUE(Window().open);
}

// Tubes a link or the dialog gives on purpose, with which the race's clock stands still or runs
// backwards: the race starts, every wake comes back, both walks go on, and the sentence says
// what the clock does and leaves the ratio of the half-lives out where it cannot be formed.
struct EdgeLink {
    const char* name;
    const char* value;
    const char* shownTime;    // TidJamfor after two seconds; empty: any negative time
    const char* sentencePart; // what the sentence says of the clock
};
class CompareEdgeTubes : public CompareFixture, public ::testing::WithParamInterface<EdgeLink> {};

TEST_P(CompareEdgeTubes, TheRaceAnswersEveryWakeAndSaysWhatItsClockDoes) {
    const EdgeLink& edge = GetParam();
    ASSERT_FALSE(ProgramProbe::ConfirmLink(program, {{edge.name, edge.value}}))
        << edge.name << "=" << edge.value;
    Act("", ActionKind::Key, {}, "F3");
    ASSERT_FALSE(Act("Starta", ActionKind::Click, Chosen(kCarbonDioxide, kHelium)).fault);
    Run(2000);
    const GasRace& race = *program.Compare().Race();
    EXPECT_NEAR(static_cast<double>(race.Flask(1).ticks), 2000, 20);
    EXPECT_GT(race.Flask(0).ticks, 500);
    const std::vector<ControlShown> shown = Window().controls;
    const std::string time = TextOf(shown, "TidJamfor");
    if (*edge.shownTime != '\0') {
        EXPECT_EQ(time, edge.shownTime);
    } else {
        EXPECT_EQ(time.rfind('-', 0), 0U) << time;
    }
    EXPECT_NE(TextOf(shown, "Forklaring").find(edge.sentencePart), std::string::npos)
        << TextOf(shown, "Forklaring");
    EXPECT_EQ(TextOf(shown, "Forklaring").find("nan"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Links, CompareEdgeTubes,
                         ::testing::Values(EdgeLink{"L", "0", "0", "står klockan still på 0 s"},
                                           EdgeLink{"L", "-200", "", "går klockan baklänges"},
                                           EdgeLink{"d", "1e300", "0",
                                                    "står klockan still på 0 s"}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

// The presenter alone, with seeds of its own choosing.
TEST(ComparePresenter, OneSeedByDefaultAndOwnSeedsWhenTicked) {
    const std::string separator = ",";
    ComparePresenter shared(separator, PixelSurface::Layout::Argb);
    shared.Start(Chosen(kHelium, kHydrogen), kTube, 1, 2, {});
    EXPECT_EQ(shared.Race()->Flask(0).state->PosX, shared.Race()->Flask(1).state->PosX);
    ComparePresenter own(separator, PixelSurface::Layout::Argb);
    own.Start(Chosen(kHelium, kHydrogen, true), kTube, 1, 2, {});
    EXPECT_NE(own.Race()->Flask(0).state->PosX, own.Race()->Flask(1).state->PosX);
}

TEST(ComparePresenter, EachHalfLifeAppearsOnceItsFractionHasCrossedHalf) {
    const std::string separator = ",";
    ComparePresenter compare(separator, PixelSurface::Layout::Argb);
    compare.Open();
    compare.Start(Chosen(kHelium, kHydrogen), kTube, 3, 3, {});
    double now = 0;
    std::vector<std::string> said;
    const GasRace& race = *compare.Race();
    bool checkedBetween = false;
    while (!race.Flask(0).halfSeconds && now < 200000) {
        now += 100;
        compare.Advance(now);
        for (std::string& s : compare.TakeAnnouncements()) {
            said.push_back(std::move(s));
        }
        const std::vector<ControlShown> shown = compare.Shown();
        // Hydrogen (B) is lighter: it passes half first, and only then shows its half-life.
        EXPECT_EQ(TextOf(shown, "HalvB").empty(), !race.Flask(1).halfSeconds);
        EXPECT_EQ(TextOf(shown, "HalvA").empty(), !race.Flask(0).halfSeconds);
        if (race.Flask(1).halfSeconds && !race.Flask(0).halfSeconds && !checkedBetween) {
            checkedBetween = true;
            EXPECT_GT(race.Flask(1).fraction, 0.0);
            EXPECT_EQ(TextOf(shown, "Forklaring").find("Halveringstiderna"), std::string::npos);
        }
    }
    ASSERT_TRUE(checkedBetween);
    ASSERT_TRUE(race.Flask(0).halfSeconds);
    const std::vector<ControlShown> shown = compare.Shown();
    EXPECT_NE(TextOf(shown, "HalvA").find("Halveringstid: "), std::string::npos);
    // With one shared walk the ratio of the half-lives is √(M_A / M_B) = 1,409.
    EXPECT_NE(TextOf(shown, "Forklaring").find("t½A / t½B = 1,409, och √(M_A / M_B) = 1,409"),
              std::string::npos)
        << TextOf(shown, "Forklaring");
    ASSERT_EQ(said.size(), 3U);
    EXPECT_EQ(said[0].rfind("Hälften av Vätgas har lämnat sin kolv", 0), 0U) << said[0];
    EXPECT_EQ(said[1].rfind("Hälften av Helium har lämnat sin kolv", 0), 0U) << said[1];
    EXPECT_EQ(said[2], "Båda kolvarna har passerat hälften. Kvoten mellan tiderna är 1,409; "
                       "√(M_A / M_B) = 1,409.");
}

} // namespace
} // namespace vindeka

namespace vindeka {
namespace {

constexpr int kKrypton = 13;

// The exercise: gas X against Koldioxid, the half-lives read, an answer typed and checked.
struct GasXFixture : CompareFixture {
    GasXFixture() {
        program.ApplyLink({{"x", GasXCode(kKrypton, 5)}});
        Act("", ActionKind::Key, {}, "F3");
    }
    std::vector<ControlHeld> WithX(std::string answer = {}) {
        std::vector<ControlHeld> held = Chosen(kCarbonDioxide, kGasXChoice);
        held.push_back({.name = "SvarX", .text = std::move(answer)});
        return held;
    }
    // Runs the race until both flasks have passed half, and says what was announced.
    std::string RaceToBothHalves() {
        std::string said;
        const GasRace& race = *program.Compare().Race();
        for (int i = 0; i < 20000 && !(race.Flask(0).halfSeconds && race.Flask(1).halfSeconds);
             ++i) {
            now += 16;
            for (const std::string& s : program.Wake(now).said) {
                said += s + "\n";
            }
        }
        return said;
    }
    std::string Shown() {
        std::string all;
        for (const ControlShown& c : Window().controls) {
            all += c.text ? *c.text + "\n" : "";
        }
        return all + program.Compare().Description();
    }
    std::string Message() {
        for (WindowShown& w : ProgramProbe::Windows(program)) {
            if (w.name == "Meddelande" && w.open) {
                return TextOf(w.controls, "MeddelandeText");
            }
        }
        return {};
    }
};

TEST_F(GasXFixture, GasXIsNamedOnlyGasXUntilCheckedThenEverywhere) {
    ASSERT_FALSE(Act("Starta", ActionKind::Click, WithX()).fault);
    const std::string said = RaceToBothHalves();
    const std::string before = Shown();
    for (const std::string& text : {before, said}) {
        EXPECT_NE(text.find("Gas X"), std::string::npos) << text;
        EXPECT_EQ(text.find("Krypton"), std::string::npos) << text;
        EXPECT_EQ(text.find("83,798"), std::string::npos) << text;
    }
    // What to measure and the formula, with Koldioxid's mass, not gas X's.
    EXPECT_NE(before.find("M_X = M_ref × (t½X / t½ref)²"), std::string::npos) << before;
    EXPECT_NE(before.find("M_ref = 44,01 g/mol"), std::string::npos) << before;

    // An answer that is no molar mass is refused, and nothing is shown.
    for (const char* refused : {"0", "-5", "abc", "1e400"}) {
        Act("Kontrollera", ActionKind::Click, WithX(refused));
        EXPECT_NE(Message().find("kan inte användas"), std::string::npos) << refused;
        program.Act({.window = "Meddelande", .control = "OK"}, now);
        EXPECT_EQ(Shown().find("Krypton"), std::string::npos) << refused;
    }

    const Update checked = Act("Kontrollera", ActionKind::Click, WithX("80"));
    ASSERT_FALSE(checked.fault);
    const std::string verdict = TextOf(Window().controls, "Utlatande");
    EXPECT_NE(verdict.find("Ert svar, 80 g/mol, ligger -4,5 %"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("Gas X är Krypton, 83,798 g/mol"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("?x=" + GasXCode(kKrypton, program.Compare().RaceSeed())),
              std::string::npos)
        << verdict;
    // A screen reader hears the verdict.
    EXPECT_NE(std::find(checked.said.begin(), checked.said.end(), verdict), checked.said.end());
    EXPECT_NE(program.Compare().Description().find("Gas X (Krypton, 83,798 g/mol)"),
              std::string::npos);
}

TEST_F(GasXFixture, VisaGasenShowsItWithoutAnAnswerAndAnOwnGasNeedsAUsableMass) {
    ASSERT_FALSE(Act("Starta", ActionKind::Click, WithX()).fault);
    Act("VisaGasen");
    EXPECT_NE(TextOf(Window().controls, "Utlatande").find("Gas X är Krypton"), std::string::npos);
    // An own gas with a mass that cannot be used starts nothing: the race stays as it was.
    const GasRace* race = program.Compare().Race();
    std::vector<ControlHeld> own = Chosen(kCarbonDioxide, kOwnGasChoice);
    own.push_back({.name = "EgenJamfor", .text = "1e400"});
    Act("Starta", ActionKind::Click, own);
    EXPECT_NE(Message().find("Molmassan"), std::string::npos) << Message();
    EXPECT_EQ(program.Compare().Race(), race);
    program.Act({.window = "Meddelande", .control = "OK"}, now);
    own.back().text = "50";
    ASSERT_FALSE(Act("Starta", ActionKind::Click, own).fault);
    EXPECT_NE(Shown().find("Egen gas, 50 g/mol"), std::string::npos);
}

// Without a code gas X is drawn from the program's random source: the same seed, the same gas
// X; and it stays for the session.
TEST_F(CompareFixture, WithoutACodeGasXFollowsTheProgramsSeedAndStaysForTheSession) {
    Act("", ActionKind::Key, {}, "F3");
    Act("Starta", ActionKind::Click, Chosen(kCarbonDioxide, kGasXChoice));
    const int first = program.Compare().RaceGasX()->listed;
    now += 5000;
    Act("Starta", ActionKind::Click, Chosen(kGasXChoice, kHelium));
    EXPECT_EQ(program.Compare().RaceGasX()->listed, first);
    Program again{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    again.Act({.window = "frmMain", .kind = ActionKind::Key, .value = "F3"}, now);
    again.Act({.window = "frmJamfor", .control = "Starta", .held = Chosen(kHelium, kGasXChoice)},
              now + 123);
    EXPECT_EQ(again.Compare().RaceGasX()->listed, first);
}

} // namespace
} // namespace vindeka

namespace vindeka {
namespace {

// A series that ran gas X names it "Gas X", without Graham's prediction, until gas X is shown
// in "Jämför gaser": then its table, its sentence with the implied molar mass and a file saved
// afterwards name the gas.
TEST_F(GasXFixture, ASeriesNamesGasXOnceItIsShownInTheComparison) {
    GasTicks ticked{};
    ticked[kCarbonDioxide] = true;
    ticked[kGasXChoice] = true;
    SeriesSession& series = program.Series();
    ASSERT_FALSE(series.Start(ticked, "50", kKrypton, "2", "9", 1).has_value());
    for (int i = 0; i < series.Total(); ++i) {
        SeriesRunOutcome outcome;
        outcome.reachedEnd = true;
        const double scale = series.Records()[static_cast<std::size_t>(i)].gas.unknown ? 1.38 : 1;
        outcome.fit = HalfLifeFit{(36000 + 1000 * i) * scale, 900, 40};
        series.Finish(i, outcome);
    }
    series.End(false);
    const auto names = [&] {
        std::string all = series.TableText() + series.Sentence();
        for (const auto& row : series.TableShown().rows) {
            all += row.front();
        }
        return all;
    };
    EXPECT_EQ(names().find("Krypton"), std::string::npos) << names();
    EXPECT_NE(names().find("Gas X"), std::string::npos) << names();
    Act("VisaGasen");
    EXPECT_NE(names().find("Gas X (Krypton, 83,798 g/mol)"), std::string::npos) << names();
    EXPECT_NE(series.Sentence().find("molmassan M₁ × kvot² = "), std::string::npos)
        << series.Sentence();
    EXPECT_NE(SeriesCsv(series.Records(), series.Summaries(), Language::Swedish)
                  .find("Gas X (Krypton, 83,798 g/mol)"),
              std::string::npos);
    // A check after the series gives the answer's distance in the series' standard errors too.
    ASSERT_FALSE(Act("Starta", ActionKind::Click, WithX()).fault);
    ASSERT_FALSE(Act("Kontrollera", ActionKind::Click, WithX("80")).fault);
    const std::string verdict = TextOf(Window().controls, "Utlatande");
    EXPECT_NE(verdict.find("standardfel från rätt värde: serien ger "), std::string::npos)
        << verdict;
}

} // namespace
} // namespace vindeka
