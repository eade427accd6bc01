#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vindeka/text/Language.h"

namespace vindeka {

// A screen reader's description of the picture changes with every tick; a view refreshes it
// at most this often while the clock runs, ms.
inline constexpr double kDescribeEveryMs = 2000;

// What the picture shows now, as its description says it.
struct PictureFacts {
    std::string gas;         // the confirmed gas's name
    bool runStarted = false; // a run has begun
    bool clockRunning = false;
    bool trajectoryShown = false; // drawn since the last command
    bool inverted = false;        // the flask upside down
    std::string time;             // the shown time, as Tidruta writes it
};

// What a screen reader is told of the experiment: the announcements, a sentence each as
// things happen, and the picture's description, refreshed at most every kDescribeEveryMs but
// at once after a command or a change of language.
class Narration {
public:
    Language TextLanguage() const { return language_; }
    void SetLanguage(Language language) {
        language_ = language;
        describeNow_ = true;
    }

    // A new run with this many molecules of the original gas, all in the flask.
    void RunStarted(int originalCount);
    // A command: the description is shown anew at once.
    void Commanded() { describeNow_ = true; }
    void Say(std::string sentence) { announcements_.push_back(std::move(sentence)); }
    // A census: the molecules of the original gas in the flask and its mole fraction, at the
    // shown time `time`; the first census at or below half, and the first below the fit's
    // lower end, are announced.
    void Census(int originalInFlask, double moleFraction, const std::string& time,
                const std::string& separator);

    std::string PictureDescription(const PictureFacts& facts) const;
    // The description when a view is to show it anew at `nowMs`: at once after a command or
    // a change of language, otherwise when it has changed and kDescribeEveryMs have passed
    // since it was last shown; nothing otherwise.
    std::optional<std::string> DescriptionUpdate(double nowMs, const PictureFacts& facts);
    // What has been said since the last call, oldest first.
    std::vector<std::string> Take();

private:
    Language language_ = Language::Swedish;
    int originalCount_ = 0;   // molecules of the original gas in the run
    int originalInFlask_ = 0; // of them in the flask at the last census
    bool halfGoneSaid_ = false;
    bool tenthLeftSaid_ = false;
    std::vector<std::string> announcements_;
    std::string described_;
    double describedAtMs_ = 0;
    bool describeNow_ = true;
};

} // namespace vindeka
