// What a screen reader is told of the experiment: the picture's description, refreshed at most
// every 2 s but at once after a command, and the announcements in the order things happen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesRun.h"

namespace vindeka {
namespace {

std::string Said(Msg msg, Language language = Language::Swedish) {
    return std::string(Text(msg, language));
}

struct NarrationFixture : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    // Ticks until `done` holds after a census, at most `most` ticks; false if it never did.
    template <class Done> bool TickUntil(Done done, int most) {
        for (int i = 0; i < most; ++i) {
            if (program.Tick() && done()) {
                return true;
            }
        }
        return false;
    }
    // The original gas's molecules in the flask at the last census, and the run's, as the
    // picture's description says them ("Koldioxid: 39 av gasens 78 molekyler ...").
    struct InFlask {
        int left = 0;
        int all = 0;
    };
    InFlask OriginalInFlask() const {
        const std::string text = ProgramProbe::PictureDescription(program);
        const std::size_t left = text.find(": ") + 2;
        const std::size_t all = text.find("av gasens ") + std::string("av gasens ").size();
        return {std::stoi(text.substr(left)), std::stoi(text.substr(all))};
    }
    // The sentences said on the first census that has any, at most `most` ticks on; none if
    // there was none.
    std::vector<std::string> TickUntilSaid(int most) {
        std::vector<std::string> said;
        TickUntil([&] { return !(said = ProgramProbe::TakeAnnouncements(program)).empty(); }, most);
        return said;
    }
};

std::string HalfGone(const std::string& seconds) {
    return "Hälften av den ursprungliga gasen har lämnat E-kolven, efter " + seconds + " s.";
}
std::string TenthLeft(const std::string& seconds) {
    return "Molbråket av den ursprungliga gasen är under 0,1, efter " + seconds + " s.";
}

TEST_F(NarrationFixture, ThePictureSaysTheGasItsMoleculesTheStandTheTimeAndTheClock) {
    EXPECT_EQ(ProgramProbe::PictureDescription(program),
              "Koldioxid i E-kolven. Inget försök ännu: välj Starta.");
    ProgramProbe::Start(program);
    for (int i = 0; i < 11; ++i) {
        program.Tick();
    }
    const std::string running = ProgramProbe::PictureDescription(program);
    EXPECT_TRUE(running.starts_with("Koldioxid: ")) << running;
    EXPECT_NE(running.find(" molekyler är kvar i E-kolven. Kolven står rätt. Tid "),
              std::string::npos)
        << running;
    EXPECT_TRUE(running.ends_with(" s, försöket pågår.")) << running;
    ProgramProbe::Pause(program);
    EXPECT_TRUE(ProgramProbe::PictureDescription(program).ends_with("pausat."))
        << ProgramProbe::PictureDescription(program);
    ProgramProbe::ShowTrajectory(program);
    EXPECT_TRUE(
        ProgramProbe::PictureDescription(program).ends_with("färdvägen för molekyl nr 1 visas."));

    ProgramProbe::OpenDialog(program);
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 1, {"0,5", "10", "200"}));
    program.SetLanguage(Language::English);
    const std::string helium = ProgramProbe::PictureDescription(program);
    EXPECT_TRUE(helium.starts_with("Helium: ")) << helium;
    EXPECT_NE(helium.find("The flask is upside down."), std::string::npos) << helium;
}

TEST_F(NarrationFixture, TheDescriptionIsRefreshedAtMostEveryTwoSecondsButAtOnceAfterACommand) {
    ASSERT_TRUE(ProgramProbe::DescriptionUpdate(program, 0));     // the first
    EXPECT_FALSE(ProgramProbe::DescriptionUpdate(program, 5000)); // nothing changed
    ProgramProbe::Start(program);
    EXPECT_TRUE(ProgramProbe::DescriptionUpdate(program, 5001)); // a command: at once
    // While the clock runs the description changes with every tick; it is shown anew 2 s
    // after it was last shown, not 1.999 s after. The times are written out, ms, so that a
    // change of the interval itself shows here.
    for (const double shownAt : {5001.0, 7001.0}) {
        for (int i = 0; i < 25; ++i) {
            program.Tick();
        }
        EXPECT_FALSE(ProgramProbe::DescriptionUpdate(program, shownAt + 1999))
            << "changed, but too soon";
        const auto later = ProgramProbe::DescriptionUpdate(program, shownAt + 2000);
        ASSERT_TRUE(later) << "changed, and 2 s after " << shownAt << " ms";
        EXPECT_EQ(*later, ProgramProbe::PictureDescription(program));
    }
    program.SetLanguage(Language::English); // a new language: at once
    EXPECT_TRUE(ProgramProbe::DescriptionUpdate(program, 9002));
}

TEST_F(NarrationFixture, TheAnnouncementsFollowTheRunInOrder) {
    EXPECT_TRUE(ProgramProbe::TakeAnnouncements(program).empty());
    ProgramProbe::Pause(program); // nothing runs: nothing to say
    ProgramProbe::Start(program);
    ProgramProbe::Pause(program);
    ProgramProbe::Continue(program);
    EXPECT_EQ(ProgramProbe::TakeAnnouncements(program),
              (std::vector<std::string>{Said(Msg::SaidStart), Said(Msg::SaidPause),
                                        Said(Msg::SaidContinue)}));
    EXPECT_TRUE(ProgramProbe::TakeAnnouncements(program).empty()); // each is said once

    // Half of the original gas gone, then little left, each once, with the time shown.
    ASSERT_TRUE(
        TickUntil([&] { return !ProgramProbe::TakeAnnouncements(program).empty(); }, 2'000'000));
    ASSERT_TRUE(TickUntil(
        [&] {
            const std::vector<std::string> said = ProgramProbe::TakeAnnouncements(program);
            if (said.empty()) {
                return false;
            }
            EXPECT_EQ(said.front(), TenthLeft(ProgramProbe::TimeText(program)));
            return true;
        },
        4'000'000));
    ProgramProbe::ShowTrajectory(program);
    ProgramProbe::OpenDialog(program);
    ASSERT_TRUE(ProgramProbe::ConfirmDialog(program, 0, {"abc", "10", "200"}));
    // The refusal is not said: its message box is read out as it opens.
    EXPECT_EQ(ProgramProbe::TakeAnnouncements(program),
              std::vector<std::string>{Said(Msg::SaidTrajectory)});
}

TEST_F(NarrationFixture, HalfTheGasGoneIsSaidAtTheFirstCensusWithHalfItsMoleculesLeft) {
    ProgramProbe::Start(program);
    (void)ProgramProbe::TakeAnnouncements(program);
    const int all = OriginalInFlask().all;
    EXPECT_EQ(OriginalInFlask().left, all);
    int before = all; // left at the census before the one that says it
    std::vector<std::string> said;
    ASSERT_TRUE(TickUntil(
        [&] {
            said = ProgramProbe::TakeAnnouncements(program);
            if (said.empty()) {
                before = OriginalInFlask().left;
                return false;
            }
            return true;
        },
        2'000'000));
    // At most half left now, more than half at the census before: said as soon as it is true,
    // with the time shown.
    const int left = OriginalInFlask().left;
    EXPECT_LE(2 * left, all) << left << " of " << all << " left";
    EXPECT_GT(2 * before, all) << "said late: already " << before << " of " << all
                               << " left at the census before";
    EXPECT_EQ(said, std::vector<std::string>{HalfGone(ProgramProbe::TimeText(program))});
}

TEST_F(NarrationFixture, PausingAndContinuingPastTheMarksSaysThemNoMoreThanOnce) {
    ProgramProbe::Start(program);
    (void)ProgramProbe::TakeAnnouncements(program);
    const std::vector<std::string> halfGone = TickUntilSaid(2'000'000);
    ASSERT_EQ(halfGone, std::vector<std::string>{HalfGone(ProgramProbe::TimeText(program))});
    ProgramProbe::Pause(program);
    ProgramProbe::Continue(program);
    EXPECT_EQ(ProgramProbe::TakeAnnouncements(program),
              (std::vector<std::string>{Said(Msg::SaidPause), Said(Msg::SaidContinue)}));
    // The next sentence of the run is the mole fraction below 0,1, not half gone again.
    const std::vector<std::string> next = TickUntilSaid(4'000'000);
    EXPECT_EQ(next, std::vector<std::string>{TenthLeft(ProgramProbe::TimeText(program))});
    ProgramProbe::Pause(program);
    ProgramProbe::Continue(program);
    (void)ProgramProbe::TakeAnnouncements(program);
    EXPECT_TRUE(TickUntilSaid(1000).empty()) << "100 censuses on, a mark said again";
}

// A new run says its marks again: after a run started again once half was gone, and after
// one that passed both marks.
TEST_F(NarrationFixture, EveryRunSaysItsOwnMarks) {
    // The next sentence said, and what it must be at the time shown when it was said.
    const auto Next = [&](int most, std::string (*expected)(const std::string&)) {
        const std::vector<std::string> said = TickUntilSaid(most);
        EXPECT_EQ(said, std::vector<std::string>{expected(ProgramProbe::TimeText(program))});
    };
    ProgramProbe::Start(program);
    (void)ProgramProbe::TakeAnnouncements(program);
    Next(2'000'000, HalfGone);

    ProgramProbe::Start(program);
    EXPECT_EQ(ProgramProbe::TakeAnnouncements(program),
              std::vector<std::string>{Said(Msg::SaidStart)});
    Next(2'000'000, HalfGone);
    Next(4'000'000, TenthLeft);

    ProgramProbe::Start(program);
    (void)ProgramProbe::TakeAnnouncements(program);
    Next(2'000'000, HalfGone);
    Next(4'000'000, TenthLeft);
}

TEST_F(NarrationFixture, AnEndedSeriesIsAnnouncedWithItsStatus) {
    ProgramProbe::SeriesDialog(program).Open(ProgramProbe::Input(program), 11);
    SeriesSession& series = program.Series();
    GasTicks ticked{};
    ticked[1] = true;
    ASSERT_FALSE(series.Start(ticked, "50", {}, "1", "11", 1));
    series.Finish(0, RunSeriesRun({{1, 0.5, 10, 200}, series.Records()[0].seed, 100}));
    series.End(false);
    EXPECT_EQ(ProgramProbe::TakeAnnouncements(program), std::vector<std::string>{series.Status()});
    EXPECT_TRUE(ProgramProbe::TakeAnnouncements(program).empty());
}

// The names a screen reader gives the controls come from the captions and their labels.
TEST(AccessibleNames, EveryControlThatTakesTheFocusHasANameAndTheOutputsADescription) {
    for (const Screen* screen : {&MainWindowScreen(), &IndataScreen()}) {
        for (const Control& c : screen->controls) {
            if (c.tabIndex > 0) {
                EXPECT_TRUE(AccessibleFor(*screen, c).name.has_value()) << c.name;
            }
        }
    }
    const Screen& main = MainWindowScreen();
    const AccessibleText time = AccessibleFor(main, *FindControl(main, "Tidruta"));
    EXPECT_EQ(time.name, Msg::TimeCaption);
    EXPECT_EQ(time.labelledBy, "Label1");
    EXPECT_EQ(time.description, Msg::TimeDescription);
    EXPECT_EQ(AccessibleFor(main, *FindControl(main, "Bild")).name, Msg::PictureName);
    const Screen& dialog = IndataScreen();
    EXPECT_EQ(AccessibleFor(dialog, *FindControl(dialog, "Text2")).name, Msg::DiameterCaption);
}

} // namespace
} // namespace vindeka
