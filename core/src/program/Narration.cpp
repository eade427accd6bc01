/*
 * Puts the course of a run into words: sentences to be announced once, and a running description
 * of the picture. RunStarted sets the count that Census measures against, so it must come first in
 * each run. Take empties the queue, while DescriptionUpdate holds the description back until it is
 * both due and changed.
 */
#include "vindeka/program/Narration.h"

#include <utility>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

void Narration::RunStarted(int originalCount) {
    originalCount_ = originalCount;
    originalInFlask_ = originalCount;
    halfGoneSaid_ = tenthLeftSaid_ = false;
    Say(std::string(Text(Msg::SaidStart, language_)));
}

void Narration::Census(int originalInFlask, double moleFraction, const std::string& time,
                       const std::string& separator) {
    originalInFlask_ = originalInFlask;
    // Doubling avoids the rounding of a halved odd count: of 1001 molecules, 501 left gives 1002
    // and is too many, while 500 gives 1000 and is said.
    if (!halfGoneSaid_ && 2 * originalInFlask <= originalCount_) {
        halfGoneSaid_ = true;
        Say(Format(Msg::SaidHalfGone, language_, {time}));
    }
    // Goes by the mole fraction, not by the count used above, so the two sentences do not depend
    // on each other and can come from the same census.
    if (!tenthLeftSaid_ && moleFraction < kFitLowerFraction) {
        tenthLeftSaid_ = true;
        Say(Format(Msg::SaidTenthLeft, language_,
                   {time, DoubleText(kFitLowerFraction, separator)}));
    }
}

std::string Narration::PictureDescription(const PictureFacts& facts) const {
    if (!facts.runStarted) {
        return Format(Msg::PictureNoRun, language_, {facts.gas});
    }
    // A trajectory on show takes precedence over the clock's state, whichever that is.
    const Msg clock = facts.trajectoryShown ? Msg::TrajectoryShown
                      : facts.clockRunning  ? Msg::ClockGoing
                                            : Msg::ClockPaused;
    return FormatCount(
        Msg::PictureRun, language_, static_cast<unsigned long>(originalInFlask_),
        {facts.gas, WholeText(originalInFlask_), WholeText(originalCount_),
         std::string(Text(facts.inverted ? Msg::FlaskInverted : Msg::FlaskUpright, language_)),
         facts.time, std::string(Text(clock, language_))});
}

// describeNow_ passes both the wait and the comparison, so the description is given even if it is
// unchanged. When an unchanged text is held back, describedAtMs_ is left alone, and a later change
// is then told at the next call without a new wait.
std::optional<std::string> Narration::DescriptionUpdate(double nowMs, const PictureFacts& facts) {
    if (!describeNow_ && nowMs - describedAtMs_ < kDescribeEveryMs) {
        return std::nullopt;
    }
    std::string description = PictureDescription(facts);
    if (!describeNow_ && description == described_) {
        return std::nullopt;
    }
    describeNow_ = false;
    describedAtMs_ = nowMs;
    described_ = description;
    return description;
}

std::vector<std::string> Narration::Take() {
    return std::exchange(announcements_, {});
}

} // namespace vindeka
