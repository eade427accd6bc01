/*
 * Runs a series in the background from a modeless dialog. Prepare has the program fill the
 * entries, Kor_Click has it check them and then starts a runner, and a timer calls Poll until that
 * runner has finished. runner_ is the state everything turns on: it is set from an accepted start
 * until Poll takes the records over, and meanwhile Prepare and a second start do nothing.
 */
#include "SerieDialog.h"

#include <QProgressBar>
#include <QPushButton>
#include <chrono>

#include "Accessibility.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "Texts.h"
#include "Twips.h"

namespace vindeka::ui {

namespace {

// A seed the user has not seen before: the clock's nanoseconds, folded to 32 bits.
std::uint32_t FreshSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    // The upper half is mixed into the lower before the cast drops it: 0x0000000100000002 gives 3.
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

} // namespace

SerieDialog::SerieDialog(QWidget* parent, Program& program, Finished finished)
    : QDialog(parent), program_(program), session_(program.Series()),
      finished_(std::move(finished)) {
    const Screen& screen = SeriesDialogScreen();
    setObjectName(Name(screen.name));
    captions_.Add([this, &screen](Language l) { setWindowTitle(Tr(screen.title, l)); });
    setModal(false);
    setFont(SansFont(screen.fontPixels, screen.bold));
    setFixedSize(Px(screen.box.width), Px(screen.box.height));
    made_ = BuildScreen(this, screen, captions_);
    progress_ = static_cast<QProgressBar*>(made_.at("Forlopp"));
    auto* start = static_cast<QPushButton*>(made_.at("Kor"));
    start->setDefault(true);
    ReturnFocusOnClose(this);

    connect(start, &QPushButton::clicked, this, &SerieDialog::Kor_Click);
    connect(static_cast<QPushButton*>(made_.at("Avbryt")), &QPushButton::clicked, this,
            &SerieDialog::Avbryt_Click);
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &SerieDialog::Poll);
    captions_.Add([this](Language) { ShowSession(false); });
    ShowTexts();
}

void SerieDialog::ShowTexts() {
    captions_.ShowAll(program_.TextLanguage());
}

SerieDialog::~SerieDialog() = default; // the runner's destructor cancels and joins

void SerieDialog::Prepare() {
    if (Running()) {
        return;
    }
    program_.OpenSeriesDialog(FreshSeed());
    // In Qt a range of 0 to 0 means a moving busy bar; 0 to 1 at value 0 is an empty one.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    lastMessage_.clear();
    ShowSession(true);
}

void SerieDialog::ShowSession(bool entries) {
    ShowControls(made_, program_.SeriesDialogShown(entries));
}

void SerieDialog::Kor_Click() {
    if (Running()) {
        return;
    }
    const std::optional<EntryRefusal> refusal =
        program_.StartSeries(Held(made_), DefaultSeriesThreads());
    if (refusal) {
        lastMessage_ = FromUtf8(refusal->message);
        RefuseField(this, made_.at(refusal->control), Tr(Msg::SeriesTitle, program_.TextLanguage()),
                    lastMessage_);
        return;
    }
    lastMessage_.clear();
    // The session's plan is read only here, after StartSeries has accepted the entries.
    runner_ = std::make_unique<SeriesRunner>(session_.Plan(), session_.Workers());
    progress_->setRange(0, runner_->Total());
    progress_->setValue(0);
    ShowSession(false);
    poll_.start();
}

void SerieDialog::Avbryt_Click() {
    if (Running()) {
        // Cancel does not end the series here: runner_ stays set until Poll finds it finished, so
        // the dialog remains open meanwhile.
        runner_->Cancel();
        session_.Cancelling();
        ShowSession(false);
        return;
    }
    hide();
}

void SerieDialog::reject() {
    if (Running()) {
        runner_->Cancel();
        // Blocks until the workers have stopped. Poll is then called directly, as the timer cannot
        // fire during the wait, to hand over the records.
        runner_->Wait();
        Poll();
    }
    hide();
}

void SerieDialog::Poll() {
    if (!runner_) {
        poll_.stop();
        return;
    }
    progress_->setValue(runner_->Done());
    if (!runner_->Finished()) {
        return;
    }
    poll_.stop();
    runner_->Wait();
    // Emptying runner_ first makes Running() false for whatever finished_ calls, Prepare for
    // instance; the local pointer keeps the records alive until the function ends.
    const std::unique_ptr<SeriesRunner> runner = std::move(runner_);
    session_.FinishFrom(runner->Records());
    session_.End(runner->Cancelled());
    ShowSession(true);
    // The result is shown in the diagram window; the dialog steps aside.
    hide();
    finished_();
}

} // namespace vindeka::ui
