#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vindeka/drawing/PixelSurface.h"
#include "vindeka/model/GasRace.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/program/ClockPacer.h"
#include "vindeka/program/Screens.h"
#include "vindeka/program/Shown.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The gases the window "Jämför gaser" offers first: Koldioxid beside Helium.
inline constexpr int kCompareDefaultGasA = 2;
inline constexpr int kCompareDefaultGasB = 1;

// The window "Jämför gaser" (frmJamfor): two gases chosen side by side, each leaving a flask
// of the apparatus last confirmed in Indata, on one clock (GasRace), each drawn on a picture
// of its own with its flask turned as its gas needs. The faster flask takes one tick a
// millisecond, as the main window's clock does. It shows the time, each mole fraction and,
// once a fraction has fallen to one half, that flask's half-life; a sentence says what to
// look for with √(M_A / M_B) for the gases chosen, and, once both have passed half, the
// ratio of the half-lives beside it. What a screen reader is told: the window's state in a
// sentence, and each flask passing half and then the ratio, as announcements.
class ComparePresenter {
public:
    // `separator`: the decimal separator numbers are written with; `layout`: how the view
    // wants the pixels' colours.
    ComparePresenter(const std::string& separator, PixelSurface::Layout layout);

    bool IsOpen() const { return open_; }
    // The window opens with the gases and the tick box as last started; its entries are
    // filled anew.
    void Open();
    // "Stäng" or its frame: the race stops, and the window goes.
    void Close();
    void SetLanguage(Language language) { language_ = language; }

    // "Starta" with what the window's controls hold (ComboA, ComboB, the own gas's mass,
    // OlikaSlump): a new race of the two gases in `apparatus` (its gas not used), both flasks'
    // sources seeded with `seed`, or, with "Olika slump" ticked, flask B's with `otherSeed`;
    // gas X as `gasX` gives it for `seed`. A chooser with no gas keeps the gas it had. An own
    // gas's mass that cannot be used is refused, and nothing changes.
    std::optional<EntryRefusal> Start(const std::vector<ControlHeld>& held,
                                      const ApparatusInput& apparatus, std::uint32_t seed,
                                      std::uint32_t otherSeed, const GasXChoice& gasX);
    // Gas X of the race, if either flask has it, and the race's seed.
    std::optional<Gas> RaceGasX() const;
    std::uint32_t RaceSeed() const { return raceSeed_; }
    // "Kontrollera" with the answer the window holds: refused when it is no molar mass or no
    // race has gas X; else the verdict stands, against `series` where a series ran gas X (its
    // summary), and gas X is to be shown.
    std::optional<EntryRefusal> Check(const std::vector<ControlHeld>& held,
                                      std::optional<GasSummary> series);
    // Gas X is shown ("Visa gasen", or after a check): every name of it in the window gives
    // the gas and its mass; the verdict names it, with the code that gives the same gas X.
    void ShowGasX();
    // "Paus" and "Fortsätt": the clock stops, and runs on with the same molecules.
    void Pause() { running_ = false; }
    void Continue();
    bool Running() const { return running_; }
    // A view's wake at `nowMs` (a steady clock, ms): while the clock runs, the ticks the
    // wall clock owes since the last wake. Returns how many ticks the faster flask took.
    int Advance(double nowMs);
    // The time until `nowMs` owes no ticks: the view was not seen.
    void Hold(double nowMs) { pacer_.Hold(nowMs); }
    // Whether a view is to show the window's controls anew at `nowMs`: when ticks have changed
    // them, at most every kOutputsEveryMs while the clock runs.
    bool Due(double nowMs);

    // What the window's controls show. The choosers' and the tick box's choices only when the
    // window has been filled anew since the last call, so that what the user chose stays.
    std::vector<ControlShown> Shown();
    // The window's state in a sentence: both gases, the molecules of each still in its flask,
    // the shown time, and which flask is emptier.
    std::string Description() const;
    // The pictures, by their controls' names (BildA, BildB); nothing for another name.
    PixelSurface* Picture(std::string_view control);
    // What is to be announced since the last call, oldest first: each flask passing half, and
    // the ratio of the times once both have.
    std::vector<std::string> TakeAnnouncements() { return std::exchange(said_, {}); }
    // The race, once started.
    const GasRace* Race() const { return race_.get(); }

private:
    // Whether the race's tube makes the time scale 0, so that its clock stands at 0 s.
    bool ClockStill() const;
    std::string Hint() const;
    std::string Result() const;
    std::string Verdict() const;
    // The flask's gas named in the window's language.
    std::string Name(const Gas& gas) const;
    std::string NameInText(const Gas& gas) const;
    bool AnyHidden() const;
    std::string Time(double seconds) const;
    void Heard();

    const std::string& separator_;
    PixelSurface pictureA_;
    PixelSurface pictureB_;
    Language language_ = Language::Swedish;
    bool open_ = false;
    bool running_ = false;
    bool entriesDue_ = true;
    Gas gasA_ = kCompareDefaultGasA;
    Gas gasB_ = kCompareDefaultGasB;
    std::string ownMassText_;
    std::string answerText_;
    std::optional<double> answer_;      // g/mol, as checked
    std::optional<GasSummary> seriesX_; // the series' gas X as the check found it
    std::uint32_t raceSeed_ = 0;        // the race's seed: it chooses gas X's code
    bool gasXNamed_ = false;            // the verdict names gas X (checked or shown)
    bool ownSeeds_ = false;
    std::unique_ptr<GasRace> race_;
    ClockPacer pacer_;
    bool ticked_ = false;   // ticks since a view was last told to show the window
    double dueMs_ = -1e300; // ms, when it was
    std::array<bool, 2> halfSaid_{};
    bool bothSaid_ = false;
    std::vector<std::string> said_;
};

} // namespace vindeka
