/*
 * Runs a race between two gases side by side: reads the view's controls, steps the race into two
 * pictures and hands back the texts and choices to show. Start checks the entries and builds the
 * race, Advance ticks it, and Heard queues messages as half-lives are reached. Due tells when the
 * outputs need a refresh, and Shown builds them from the race or, before the first one, from the
 * chosen gases. Check takes the user's answer for the unknown gas, reveals the gas and queues the
 * verdict, which Shown also displays.
 */
#include "vindeka/program/ComparePresenter.h"

#include "vindeka/program/ScreenNames.h"

#include <algorithm>
#include <utility>

#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/model/Graham.h"
#include "vindeka/program/IndataForm.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// The flask of a gas in the apparatus: upside down for a gas lighter than air.
const GreyRaster& FlaskFor(const Gas& gas) {
    // Only the gas is set, since for a positive volume the sign of the weight change depends on
    // nothing but the molar mass against that of air.
    ApparatusInput apparatus;
    apparatus.gas = gas;
    return FlaskPictureFor(ComputeDerived(apparatus).inverted);
}

// A chooser's choice as the view holds it; `kept` when it holds none or names no control.
int ChosenChoice(const std::vector<ControlHeld>& held, std::string_view control, int kept) {
    const ControlHeld* found = HeldBy(held, control);
    // The bounds also keep a stray index from reaching Gas(choice) in Start.
    if (found == nullptr || found->chosen < 0 || found->chosen >= kGasChoiceCount) {
        return kept;
    }
    return found->chosen;
}

// A control that is held but empty gives an empty text; only a missing control falls back on the
// kept one.
std::string HeldText(const std::vector<ControlHeld>& held, std::string_view control,
                     const std::string& kept) {
    const ControlHeld* found = HeldBy(held, control);
    return found == nullptr ? kept : found->text;
}

bool Ticked(const std::vector<ControlHeld>& held, std::string_view control, bool kept) {
    const ControlHeld* found = HeldBy(held, control);
    return found == nullptr ? kept : found->checked;
}

} // namespace

ComparePresenter::ComparePresenter(const std::string& separator, PixelSurface::Layout layout)
    : separator_(separator), pictureA_(layout), pictureB_(layout),
      ownMassText_(DoubleText(kDefaultOwnMolarMass, separator)) {
    pictureA_.SetPicture(FlaskFor(gasA_));
    pictureB_.SetPicture(FlaskFor(gasB_));
}

void ComparePresenter::Open() {
    open_ = true;
    // Makes the next call of Shown fill in the entries from the stored values, once.
    entriesDue_ = true;
}

void ComparePresenter::Close() {
    open_ = false;
    // The race itself is kept, so Continue can take it up again later.
    running_ = false;
}

// Nothing is stored until the entries have passed, so a refusal leaves the earlier gases, texts
// and race as they were.
std::optional<EntryRefusal> ComparePresenter::Start(const std::vector<ControlHeld>& held,
                                                    const ApparatusInput& apparatus,
                                                    std::uint32_t seed, std::uint32_t otherSeed,
                                                    const GasXChoice& gasX) {
    const std::string ownText = HeldText(held, names::Compare::EgenJamfor, ownMassText_);
    // Read whatever the choosers say; a refusal here counts only at the test below.
    const CheckedOwnGas own = CheckOwnGas(ownText, separator_, language_);
    const auto gasOf = [&](std::string_view control, const Gas& kept) {
        const int choice = ChosenChoice(held, control, ChoiceOf(kept));
        if (choice == kOwnGasChoice) {
            return own.gas;
        }
        // Both sides use the same seed, so if both choose the unknown gas they get the same one.
        return choice == kGasXChoice ? gasX.For(seed) : Gas(choice);
    };
    const Gas a = gasOf(names::Compare::ComboA, gasA_);
    const Gas b = gasOf(names::Compare::ComboB, gasB_);
    // A bad own mass stops the start only when a chosen gas is unusable. With two listed gases the
    // text is merely kept.
    if (own.refusal && (!Usable(a) || !Usable(b))) {
        return EntryRefusal{names::Compare::EgenJamfor, *own.refusal};
    }
    gasA_ = a;
    gasB_ = b;
    ownMassText_ = ownText;
    answerText_ = HeldText(held, names::Compare::SvarX, answerText_);
    // Kept for the code that ends the verdict, where it serves as the variant.
    raceSeed_ = seed;
    ownSeeds_ = Ticked(held, names::Compare::OlikaSlump, ownSeeds_);
    for (PixelSurface* picture : {&pictureA_, &pictureB_}) {
        picture->SetLabelVisible(false);
        picture->Clear();
    }
    pictureA_.SetPicture(FlaskFor(gasA_));
    pictureB_.SetPicture(FlaskFor(gasB_));
    // With a shared seed both flasks start from the same placement and draw the same random
    // series, so chance does not set them apart. With seeds of their own, it does.
    race_ = std::make_unique<GasRace>(apparatus, gasA_, gasB_, seed, ownSeeds_ ? otherSeed : seed);
    // Without this reset, a new race would keep silent about half-lives already told in the one
    // before.
    halfSaid_ = {};
    bothSaid_ = false;
    running_ = true;
    // Makes the starting state count as a change to show, though no tick has run yet.
    ticked_ = true;
    pacer_.Restart();
    return std::nullopt;
}

// Asks the race and not the choosers' gases. Taking the first unknown flask is enough, since two
// unknown gases in one race are the same gas.
std::optional<Gas> ComparePresenter::RaceGasX() const {
    if (!race_) {
        return std::nullopt;
    }
    for (int side = 0; side < 2; ++side) {
        if (race_->Flask(side).gas.unknown) {
            return race_->Flask(side).gas;
        }
    }
    return std::nullopt;
}

std::optional<EntryRefusal> ComparePresenter::Check(const std::vector<ControlHeld>& held,
                                                    std::optional<GasSummary> series) {
    // Stored before the checks, so that even a refused answer is there when the entries are next
    // filled in.
    answerText_ = HeldText(held, names::Compare::SvarX, answerText_);
    if (!RaceGasX()) {
        return EntryRefusal{names::Compare::SvarX, std::string(Text(Msg::NoGasXInRace, language_))};
    }
    // The answer is a molar mass, so it must keep to the same limits as an own gas.
    const CheckedOwnGas answer = CheckOwnGas(answerText_, separator_, language_);
    if (answer.refusal) {
        return EntryRefusal{names::Compare::SvarX, *answer.refusal};
    }
    answer_ = answer.gas.ownMolarMass;
    seriesX_ = std::move(series);
    // Must come before Verdict, which gives an empty text until the gas is named; the answer and
    // the series above must be in place by then too.
    ShowGasX();
    said_.push_back(Verdict());
    return std::nullopt;
}

void ComparePresenter::ShowGasX() {
    for (Gas* gas : {&gasA_, &gasB_}) {
        // Only an unknown gas is marked as shown; for the others the flag is cleared.
        gas->shown = gas->unknown;
    }
    // The flasks hold copies of the gases, so the race has to be told as well.
    if (race_) {
        race_->ShowGasX();
    }
    gasXNamed_ = RaceGasX().has_value();
    // Lets Due report the change even when the race is paused.
    ticked_ = true;
}

// Builds the verdict from up to three parts: the gas's name and molar mass, how far off the answer
// was, and the code. For a molar mass of 40 and an answer of 42 the error is +2, or 100 * 2 / 40 =
// +5.0 percent; if the series has an implied error of 0.5, it is also 2 / 0.5 = +4.0 such errors.
std::string ComparePresenter::Verdict() const {
    const std::optional<Gas> x = RaceGasX();
    if (!gasXNamed_ || !x) {
        return {};
    }
    const std::string named =
        Format(Msg::GasXIs, language_,
               {GasNameInText(x->listed, language_), DoubleText(MolarMassOf(*x), separator_)});
    std::string verdict = named + ".";
    if (answer_) {
        const double truth = MolarMassOf(*x);
        const double off = *answer_ - truth;
        const auto signedText = [this](double value) {
            return (value > 0 ? "+" : "") + FixedText(value, 1, separator_);
        };
        verdict = Format(Msg::VerdictX, language_,
                         {DoubleText(*answer_, separator_), signedText(100 * off / truth), named});
        // The implied error is divided by below, so it must be above 0 and not merely present.
        if (seriesX_ && seriesX_->impliedMolarMass && seriesX_->impliedError &&
            *seriesX_->impliedError > 0) {
            verdict += ' ';
            verdict += Format(Msg::VerdictXErrors, language_,
                              {signedText(off / *seriesX_->impliedError),
                               FixedText(*seriesX_->impliedMolarMass, 1, separator_),
                               FixedText(*seriesX_->impliedError, 1, separator_)});
        }
    }
    verdict += ' ';
    // The variant makes the same gas look different from race to race, while GasXFromCode still
    // reads the gas back.
    verdict += Format(Msg::GasXCodeSentence, language_, {GasXCode(x->listed, raceSeed_)});
    return verdict;
}

std::string ComparePresenter::Name(const Gas& gas) const {
    return GasLabel(gas, separator_, language_);
}

std::string ComparePresenter::NameInText(const Gas& gas) const {
    return GasLabelInText(gas, separator_, language_);
}

bool ComparePresenter::AnyHidden() const {
    // The race's gases go before the chosen ones, since the pictures and times belong to them.
    const Gas& a = race_ ? race_->Flask(0).gas : gasA_;
    const Gas& b = race_ ? race_->Flask(1).gas : gasB_;
    return Hidden(a) || Hidden(b);
}

void ComparePresenter::Continue() {
    // Does nothing while the race runs, so a repeated call does not restart the pacer.
    if (race_ && !running_) {
        running_ = true;
        pacer_.Restart();
    }
}

int ComparePresenter::Advance(double nowMs) {
    if (!running_ || !race_) {
        return 0;
    }
    const int ticks = pacer_.TickOwed(nowMs, [this] { race_->Tick(pictureA_, pictureB_); });
    if (ticks > 0) {
        ticked_ = true;
        // Called once for all ticks just run, so half-lives reached among them are told side A
        // first, whichever came first.
        Heard();
    }
    return ticks;
}

// Needs a race, which Advance has checked. The said flags keep each message to once a race.
void ComparePresenter::Heard() {
    for (int side = 0; side < 2; ++side) {
        const RaceFlask& flask = race_->Flask(side);
        if (flask.halfSeconds && !halfSaid_.at(static_cast<std::size_t>(side))) {
            halfSaid_.at(static_cast<std::size_t>(side)) = true;
            said_.push_back(Format(Msg::CompareSaidHalf, language_,
                                   {NameInText(flask.gas), Time(*flask.halfSeconds)}));
        }
    }
    const RaceFlask& a = race_->Flask(0);
    const RaceFlask& b = race_->Flask(1);
    // With a time scale of 0 the shown time stands still, so the half-lives have no meaningful
    // ratio.
    if (!bothSaid_ && a.halfSeconds && b.halfSeconds && !ClockStill()) {
        bothSaid_ = true;
        const std::string ratio =
            FixedText(*a.halfSeconds / *b.halfSeconds, kRatioDecimals, separator_);
        // Graham's ratio is left out while a gas is hidden, as it would give away the unknown
        // molar mass together with the known one.
        said_.push_back(AnyHidden() ? Format(Msg::CompareSaidBothX, language_, {ratio})
                                    : Format(Msg::CompareSaidBoth, language_,
                                             {ratio, FixedText(GrahamRatio(a.gas, b.gas),
                                                               kRatioDecimals, separator_)}));
    }
}

// A true answer uses up the change, so the caller must then refresh the outputs. While the race
// runs they come at least kOutputsEveryMs apart; when it is paused there is no wait, so the last
// state is not held back.
bool ComparePresenter::Due(double nowMs) {
    if (!open_ || !ticked_ || (running_ && nowMs - dueMs_ < kOutputsEveryMs)) {
        return false;
    }
    ticked_ = false;
    dueMs_ = nowMs;
    return true;
}

std::string ComparePresenter::Time(double seconds) const {
    return RoundedToSingleText(seconds, separator_);
}

bool ComparePresenter::ClockStill() const {
    // Flask 0 speaks for both: they share the tube, and a length of 0 gives either gas a time
    // scale of 0.
    return race_ && race_->Flask(0).state->TimeScale == 0;
}

std::string ComparePresenter::Hint() const {
    const Gas& a = race_ ? race_->Flask(0).gas : gasA_;
    const Gas& b = race_ ? race_->Flask(1).gas : gasB_;
    std::string hint;
    if (Hidden(a) && Hidden(b)) {
        hint = Text(Msg::CompareHintBothX, language_);
    } else if (Hidden(a) || Hidden(b)) {
        // What to measure and the formula, with the known gas as the reference.
        const Gas& known = Hidden(a) ? b : a;
        hint = Format(Msg::CompareHintX, language_,
                      {NameInText(known), DoubleText(MolarMassOf(known), separator_)});
    } else {
        // The ratio is taken A over B, like that of the half-lives in Result: with molar masses 36
        // and 4, A should take 3 times as long.
        hint = Format(Msg::CompareHint, language_,
                      {NameInText(a), NameInText(b), DoubleText(MolarMassOf(a), separator_),
                       DoubleText(MolarMassOf(b), separator_),
                       FixedText(GrahamRatio(a, b), kRatioDecimals, separator_)});
    }
    // A tube that stops the clock or runs it backwards, said beside what to look for.
    if (ClockStill()) {
        hint += " ";
        hint += Text(Msg::CompareClockStill, language_);
    } else if (race_ && race_->Flask(0).state->TimeScale < 0) {
        hint += " ";
        hint += Text(Msg::CompareClockBackwards, language_);
    }
    return hint;
}

std::string ComparePresenter::Result() const {
    if (!race_ || !race_->Flask(0).halfSeconds || !race_->Flask(1).halfSeconds || ClockStill()) {
        return {};
    }
    const RaceFlask& a = race_->Flask(0);
    const RaceFlask& b = race_->Flask(1);
    const std::string ratio =
        FixedText(*a.halfSeconds / *b.halfSeconds, kRatioDecimals, separator_);
    if (AnyHidden()) {
        return Format(Msg::CompareResultX, language_, {ratio});
    }
    // Start sets ownSeeds_ together with the race, so the wording fits how this race was seeded.
    return Format(ownSeeds_ ? Msg::CompareResultOwn : Msg::CompareResultShared, language_,
                  {ratio, FixedText(GrahamRatio(a.gas, b.gas), kRatioDecimals, separator_)});
}

std::string ComparePresenter::Description() const {
    if (!race_) {
        return Format(Msg::CompareNoRun, language_, {Name(gasA_), NameInText(gasB_)});
    }
    const RaceFlask& a = race_->Flask(0);
    const RaceFlask& b = race_->Flask(1);
    // The emptier flask: the smaller share of its own gas's molecules still inside.
    const long long leftA = static_cast<long long>(a.originalInFlask) * b.originalCount;
    // Cross-multiplying compares the shares exactly and divides by no count, which could be 0.
    // With 30 of 60 left in A and 20 of 50 in B, leftA is 30 * 50 = 1500 and leftB is 20 * 60 =
    // 1200, so B is the emptier.
    const long long leftB = static_cast<long long>(b.originalInFlask) * a.originalCount;
    const std::string emptier =
        leftA == leftB
            ? std::string(Text(Msg::CompareEven, language_))
            : Format(Msg::CompareEmptier, language_, {NameInText(leftA < leftB ? a.gas : b.gas)});
    return Format(Msg::CompareDescription, language_,
                  {Name(a.gas), WholeText(a.originalInFlask), WholeText(a.originalCount),
                   Name(b.gas), WholeText(b.originalInFlask), WholeText(b.originalCount),
                   Time(race_->ShownSeconds()), emptier});
}

std::vector<ControlShown> ComparePresenter::Shown() {
    std::vector<std::string> gases = GasChoices(language_, kGasChoiceCount);
    std::vector<ControlShown> shown;
    // Read and cleared in one step, so the entries are filled once after each Open. Later calls
    // leave them out, so that stored values do not replace what the user has typed since.
    const bool fill = std::exchange(entriesDue_, false);
    shown.push_back({.name = names::Compare::ComboA,
                     .chosen = fill ? std::optional(ChoiceOf(gasA_)) : std::nullopt,
                     .items = gases});
    shown.push_back({.name = names::Compare::ComboB,
                     .chosen = fill ? std::optional(ChoiceOf(gasB_)) : std::nullopt,
                     .items = std::move(gases)});
    if (fill) {
        shown.push_back({.name = names::Compare::OlikaSlump, .checked = ownSeeds_});
        shown.push_back({.name = names::Compare::EgenJamfor, .text = ownMassText_});
        shown.push_back({.name = names::Compare::SvarX, .text = answerText_});
    }
    shown.push_back({.name = names::Compare::Utlatande, .text = Verdict()});
    const auto half = [this](int side) -> ControlShown {
        const std::string_view name = side == 0 ? names::Compare::HalvA : names::Compare::HalvB;
        if (!race_ || !race_->Flask(side).halfSeconds) {
            // An empty text is sent, not left out, so that an earlier race's half-life is cleared.
            return {.name = name, .text = std::string()};
        }
        return {.name = name,
                .text = Format(Msg::CompareHalfLife, language_,
                               {Time(*race_->Flask(side).halfSeconds)})};
    };
    const auto fraction = [this](int side) {
        // Before the first race each flask counts as full, a mole fraction of 1.
        return race_ ? RoundedToSingleText(race_->Flask(side).fraction, separator_)
                     : std::string("1");
    };
    shown.push_back(
        {.name = names::Compare::TidJamfor, .text = race_ ? Time(race_->ShownSeconds()) : "0"});
    shown.push_back({.name = names::Compare::NBA, .text = fraction(0)});
    shown.push_back({.name = names::Compare::NBB, .text = fraction(1)});
    shown.push_back(half(0));
    shown.push_back(half(1));
    const std::string result = Result();
    shown.push_back({.name = names::Compare::Forklaring,
                     .text = result.empty() ? Hint() : Hint() + " " + result});
    shown.push_back({.name = names::Compare::Lage, .text = Description()});
    // At most one of these two is enabled, and neither before the first race.
    shown.push_back({.name = names::Compare::Paus, .enabled = running_});
    shown.push_back({.name = names::Compare::Fortsatt, .enabled = race_ != nullptr && !running_});
    return shown;
}

// The presenter keeps ownership of the picture; a name that is neither control gives null.
PixelSurface* ComparePresenter::Picture(std::string_view control) {
    if (control == names::Compare::BildA) {
        return &pictureA_;
    }
    return control == names::Compare::BildB ? &pictureB_ : nullptr;
}

} // namespace vindeka
