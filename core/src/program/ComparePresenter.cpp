#include "vindeka/program/ComparePresenter.h"

#include "vindeka/program/ScreenNames.h"

#include <algorithm>
#include <utility>

#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/model/Graham.h"
#include "vindeka/program/IndataForm.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// The flask of a gas in the apparatus: upside down for a gas lighter than air.
const GreyRaster& FlaskFor(int gas) {
    ApparatusInput apparatus;
    apparatus.gasIndex = gas;
    return FlaskPictureFor(ComputeDerived(apparatus).inverted);
}

// A chooser's gas as the view holds it; `kept` when it holds none or names no control.
int ChosenGas(const std::vector<ControlHeld>& held, std::string_view control, int kept) {
    const ControlHeld* found = HeldBy(held, control);
    if (found == nullptr || found->chosen < 0 || found->chosen >= kGasCount) {
        return kept;
    }
    return found->chosen;
}

bool Ticked(const std::vector<ControlHeld>& held, std::string_view control, bool kept) {
    const ControlHeld* found = HeldBy(held, control);
    return found == nullptr ? kept : found->checked;
}

} // namespace

ComparePresenter::ComparePresenter(const std::string& separator, PixelSurface::Layout layout)
    : separator_(separator), pictureA_(layout), pictureB_(layout) {
    pictureA_.SetPicture(FlaskFor(gasA_));
    pictureB_.SetPicture(FlaskFor(gasB_));
}

void ComparePresenter::Open() {
    open_ = true;
    entriesDue_ = true;
}

void ComparePresenter::Close() {
    open_ = false;
    running_ = false;
}

void ComparePresenter::Start(const std::vector<ControlHeld>& held, const ApparatusInput& apparatus,
                             std::uint32_t seed, std::uint32_t otherSeed) {
    gasA_ = ChosenGas(held, names::Compare::ComboA, gasA_);
    gasB_ = ChosenGas(held, names::Compare::ComboB, gasB_);
    ownSeeds_ = Ticked(held, names::Compare::OlikaSlump, ownSeeds_);
    for (PixelSurface* picture : {&pictureA_, &pictureB_}) {
        picture->SetLabelVisible(false);
        picture->Clear();
    }
    pictureA_.SetPicture(FlaskFor(gasA_));
    pictureB_.SetPicture(FlaskFor(gasB_));
    race_ = std::make_unique<GasRace>(apparatus, gasA_, gasB_, seed, ownSeeds_ ? otherSeed : seed);
    halfSaid_ = {};
    bothSaid_ = false;
    running_ = true;
    ticked_ = true;
    pacer_.Restart();
}

void ComparePresenter::Continue() {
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
        Heard();
    }
    return ticks;
}

void ComparePresenter::Heard() {
    for (int side = 0; side < 2; ++side) {
        const RaceFlask& flask = race_->Flask(side);
        if (flask.halfSeconds && !halfSaid_.at(static_cast<std::size_t>(side))) {
            halfSaid_.at(static_cast<std::size_t>(side)) = true;
            said_.push_back(
                Format(Msg::CompareSaidHalf, language_,
                       {GasNameInText(flask.gas, language_), Time(*flask.halfSeconds)}));
        }
    }
    const RaceFlask& a = race_->Flask(0);
    const RaceFlask& b = race_->Flask(1);
    if (!bothSaid_ && a.halfSeconds && b.halfSeconds && !ClockStill()) {
        bothSaid_ = true;
        said_.push_back(
            Format(Msg::CompareSaidBoth, language_,
                   {FixedText(*a.halfSeconds / *b.halfSeconds, kRatioDecimals, separator_),
                    FixedText(GrahamRatio(a.gas, b.gas), kRatioDecimals, separator_)}));
    }
}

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
    return race_ && race_->Flask(0).state->TimeScale == 0;
}

std::string ComparePresenter::Hint() const {
    const int a = race_ ? race_->Flask(0).gas : gasA_;
    const int b = race_ ? race_->Flask(1).gas : gasB_;
    std::string hint =
        Format(Msg::CompareHint, language_,
               {GasNameInText(a, language_), GasNameInText(b, language_),
                DoubleText(kGasMolarMass.at(static_cast<std::size_t>(a)), separator_),
                DoubleText(kGasMolarMass.at(static_cast<std::size_t>(b)), separator_),
                FixedText(GrahamRatio(a, b), kRatioDecimals, separator_)});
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
    return Format(ownSeeds_ ? Msg::CompareResultOwn : Msg::CompareResultShared, language_,
                  {FixedText(*a.halfSeconds / *b.halfSeconds, kRatioDecimals, separator_),
                   FixedText(GrahamRatio(a.gas, b.gas), kRatioDecimals, separator_)});
}

std::string ComparePresenter::Description() const {
    if (!race_) {
        return Format(Msg::CompareNoRun, language_,
                      {GasName(gasA_, language_), GasNameInText(gasB_, language_)});
    }
    const RaceFlask& a = race_->Flask(0);
    const RaceFlask& b = race_->Flask(1);
    // The emptier flask: the smaller share of its own gas's molecules still inside.
    const long long leftA = static_cast<long long>(a.originalInFlask) * b.originalCount;
    const long long leftB = static_cast<long long>(b.originalInFlask) * a.originalCount;
    const std::string emptier =
        leftA == leftB ? std::string(Text(Msg::CompareEven, language_))
                       : Format(Msg::CompareEmptier, language_,
                                {GasNameInText(leftA < leftB ? a.gas : b.gas, language_)});
    return Format(Msg::CompareDescription, language_,
                  {GasName(a.gas, language_), WholeText(a.originalInFlask),
                   WholeText(a.originalCount), GasName(b.gas, language_),
                   WholeText(b.originalInFlask), WholeText(b.originalCount),
                   Time(race_->ShownSeconds()), emptier});
}

std::vector<ControlShown> ComparePresenter::Shown() {
    std::vector<std::string> gases = GasChoices(language_);
    std::vector<ControlShown> shown;
    const bool fill = std::exchange(entriesDue_, false);
    shown.push_back({.name = names::Compare::ComboA,
                     .chosen = fill ? std::optional(gasA_) : std::nullopt,
                     .items = gases});
    shown.push_back({.name = names::Compare::ComboB,
                     .chosen = fill ? std::optional(gasB_) : std::nullopt,
                     .items = std::move(gases)});
    if (fill) {
        shown.push_back({.name = names::Compare::OlikaSlump, .checked = ownSeeds_});
    }
    const auto half = [this](int side) -> ControlShown {
        const std::string_view name = side == 0 ? names::Compare::HalvA : names::Compare::HalvB;
        if (!race_ || !race_->Flask(side).halfSeconds) {
            return {.name = name, .text = std::string()};
        }
        return {.name = name,
                .text = Format(Msg::CompareHalfLife, language_,
                               {Time(*race_->Flask(side).halfSeconds)})};
    };
    const auto fraction = [this](int side) {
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
    shown.push_back({.name = names::Compare::Paus, .enabled = running_});
    shown.push_back({.name = names::Compare::Fortsatt, .enabled = race_ != nullptr && !running_});
    return shown;
}

PixelSurface* ComparePresenter::Picture(std::string_view control) {
    if (control == names::Compare::BildA) {
        return &pictureA_;
    }
    return control == names::Compare::BildB ? &pictureB_ : nullptr;
}

} // namespace vindeka
