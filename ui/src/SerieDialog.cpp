#include "SerieDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "Accessibility.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "Texts.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

namespace {

// A seed the user has not seen before: the clock's nanoseconds, folded to 32 bits.
std::uint32_t FreshSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

} // namespace

SerieDialog::SerieDialog(QWidget* parent, Program& program, Finished finished)
    : QDialog(parent), program_(program), session_(program.Series()),
      finished_(std::move(finished)) {
    setObjectName(QStringLiteral("KorSerie"));
    captions_.Add([this](Language l) { setWindowTitle(Tr(Msg::SeriesTitle, l)); });
    setModal(false);
    setFont(SansFont(k975pt, false));

    auto* gasBox = new QGroupBox(this);
    captions_.Add([gasBox](Language l) { gasBox->setTitle(Tr(Msg::GasesCaption, l)); });
    auto* gasGrid = new QGridLayout(gasBox);
    for (int i = 0; i < kGasCount; ++i) {
        auto* box = new QCheckBox(gasBox);
        captions_.Add([box, i](Language l) { box->setText(FromUtf8(std::string(GasName(i, l)))); });
        box->setObjectName(QStringLiteral("Gas%1").arg(i));
        gasGrid->addWidget(box, i / 3, i % 3);
        gases_[static_cast<std::size_t>(i)] = box;
    }

    auto* fields = new QGridLayout;
    auto* runsCaption = new QLabel(this);
    captions_.Add([runsCaption](Language l) {
        runsCaption->setText(FromUtf8(Format(Msg::RunsCaption, l, {WholeText(kMostSeriesRuns)})));
    });
    fields->addWidget(runsCaption, 0, 0);
    runs_ = new QLineEdit(this);
    runs_->setObjectName(QStringLiteral("Antal"));
    fields->addWidget(runs_, 0, 1);
    fields->addWidget(captions_.Text(new QLabel(this), Msg::SeedCaption), 1, 0);
    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("Fro"));
    fields->addWidget(seed_, 1, 1);
    tube_ = new QLabel(this);
    tube_->setObjectName(QStringLiteral("Ror"));
    tube_->setWordWrap(true);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Forlopp"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);

    start_ = captions_.Text(new QPushButton(this), Msg::RunButton);
    start_->setObjectName(QStringLiteral("Kor"));
    start_->setDefault(true);
    stop_ = new QPushButton(this);
    stop_->setObjectName(QStringLiteral("Avbryt"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start_);
    buttons->addWidget(stop_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gasBox);
    layout->addLayout(fields);
    layout->addWidget(tube_);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    ReturnFocusOnClose(this);

    connect(start_, &QPushButton::clicked, this, &SerieDialog::Kor_Click);
    connect(stop_, &QPushButton::clicked, this, &SerieDialog::Avbryt_Click);
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &SerieDialog::Poll);
    captions_.Add([this](Language l) {
        tube_->setText(FromUtf8(session_.TubeText()));
        status_->setText(FromUtf8(session_.Status()));
        stop_->setText(Tr(session_.StopCaption(), l));
    });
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
    progress_->setRange(0, 1);
    progress_->setValue(0);
    lastMessage_.clear();
    ShowSession();
}

void SerieDialog::ShowSession() {
    const bool running = session_.Running();
    for (std::size_t i = 0; i < gases_.size(); ++i) {
        gases_[i]->setChecked(session_.Ticked()[i]);
        gases_[i]->setEnabled(!running);
    }
    runs_->setText(FromUtf8(session_.RunsText()));
    seed_->setText(FromUtf8(session_.SeedText()));
    tube_->setText(FromUtf8(session_.TubeText()));
    status_->setText(FromUtf8(session_.Status()));
    start_->setEnabled(!running);
    runs_->setEnabled(!running);
    seed_->setEnabled(!running);
    stop_->setText(Tr(session_.StopCaption(), program_.TextLanguage()));
}

void SerieDialog::Refuse(QWidget* field, const QString& message) {
    lastMessage_ = message;
    RefuseField(this, field, Tr(Msg::SeriesTitle, program_.TextLanguage()), message);
}

void SerieDialog::Kor_Click() {
    if (Running()) {
        return;
    }
    std::array<bool, kGasCount> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = gases_[i]->isChecked();
    }
    const std::optional<SeriesRefusal> refusal = session_.Start(
        ticked, runs_->text().toStdString(), seed_->text().toStdString(), DefaultSeriesThreads());
    if (refusal) {
        const std::array<QWidget*, 3> fields = {gases_[0], runs_, seed_};
        Refuse(fields.at(static_cast<std::size_t>(refusal->field)), FromUtf8(refusal->message));
        return;
    }
    lastMessage_.clear();
    runner_ = std::make_unique<SeriesRunner>(session_.Plan(), DefaultSeriesThreads());
    progress_->setRange(0, runner_->Total());
    progress_->setValue(0);
    ShowSession();
    poll_.start();
}

void SerieDialog::Avbryt_Click() {
    if (Running()) {
        runner_->Cancel();
        session_.Cancelling();
        status_->setText(FromUtf8(session_.Status()));
        return;
    }
    hide();
}

void SerieDialog::reject() {
    if (Running()) {
        runner_->Cancel();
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
    const std::unique_ptr<SeriesRunner> runner = std::move(runner_);
    session_.FinishFrom(runner->Records());
    session_.End(runner->Cancelled());
    ShowSession();
    // The result is shown in the diagram window; the dialog steps aside.
    hide();
    finished_();
}

} // namespace vindeka::ui
