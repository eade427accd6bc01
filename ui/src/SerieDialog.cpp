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

#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

namespace {

QString GasName(int gas) {
    return FromUtf8(std::string(kGasNames[static_cast<std::size_t>(gas)]));
}

// A seed the user has not seen before: the clock's nanoseconds, folded to 32 bits.
std::uint32_t FreshSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

} // namespace

SerieDialog::SerieDialog(QWidget* parent, Finished finished)
    : QDialog(parent), finished_(std::move(finished)), separator_(UserDecimalSeparator()) {
    setObjectName(QStringLiteral("KorSerie"));
    setWindowTitle(QStringLiteral("Kör serie"));
    setModal(false);
    setFont(SansFont(k975pt, false));

    auto* gasBox = new QGroupBox(QStringLiteral("Gaser"), this);
    auto* gasGrid = new QGridLayout(gasBox);
    for (int i = 0; i < kGasCount; ++i) {
        auto* box = new QCheckBox(GasName(i), gasBox);
        box->setObjectName(QStringLiteral("Gas%1").arg(i));
        gasGrid->addWidget(box, i / 3, i % 3);
        gases_[static_cast<std::size_t>(i)] = box;
    }

    auto* fields = new QGridLayout;
    fields->addWidget(
        new QLabel(QStringLiteral("Körningar per gas (1 till %1)").arg(kMostSeriesRuns), this), 0,
        0);
    runs_ = new QLineEdit(this);
    runs_->setObjectName(QStringLiteral("Antal"));
    fields->addWidget(runs_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Frö (samma frö ger samma serie)"), this), 1, 0);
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

    start_ = new QPushButton(QStringLiteral("Kör"), this);
    start_->setObjectName(QStringLiteral("Kor"));
    start_->setDefault(true);
    stop_ = new QPushButton(QStringLiteral("Avbryt"), this);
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

    connect(start_, &QPushButton::clicked, this, &SerieDialog::Kor_Click);
    connect(stop_, &QPushButton::clicked, this, &SerieDialog::Avbryt_Click);
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &SerieDialog::Poll);
}

SerieDialog::~SerieDialog() = default; // the runner's destructor cancels and joins

void SerieDialog::Prepare(const ApparatusInput& apparatus) {
    if (Running()) {
        return;
    }
    apparatus_ = apparatus;
    const std::array<bool, kGasCount> ticked = DefaultSeriesGases(apparatus.gasIndex);
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        gases_[i]->setChecked(ticked[i]);
    }
    runs_->setText(FromUtf8(WholeText(kDefaultSeriesRuns)));
    seed_->setText(QString::number(FreshSeed()));
    tube_->setText(FromUtf8(SeriesTubeText(apparatus, separator_)));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->clear();
    lastMessage_.clear();
    SetRunning(false);
}

void SerieDialog::Refuse(QWidget* field, const QString& message) {
    lastMessage_ = message;
    RefuseField(this, field, QStringLiteral("Kör serie"), message);
}

void SerieDialog::Kor_Click() {
    if (Running()) {
        return;
    }
    std::array<bool, kGasCount> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = gases_[i]->isChecked();
    }
    const CheckedSeries checked =
        CheckSeries(ticked, runs_->text().toStdString(), seed_->text().toStdString(), apparatus_);
    if (checked.refusal) {
        const std::array<QWidget*, 3> fields = {gases_[0], runs_, seed_};
        Refuse(fields.at(static_cast<std::size_t>(checked.refusal->field)),
               FromUtf8(checked.refusal->message));
        return;
    }
    lastMessage_.clear();
    const SeriesPlan& plan = checked.plan;
    runner_ = std::make_unique<SeriesRunner>(plan, DefaultSeriesThreads());
    progress_->setRange(0, runner_->Total());
    progress_->setValue(0);
    status_->setText(FromUtf8(SeriesRunningText(runner_->Total(), DefaultSeriesThreads())));
    SetRunning(true);
    poll_.start();
}

void SerieDialog::Avbryt_Click() {
    if (Running()) {
        runner_->Cancel();
        status_->setText(QStringLiteral("Avbryter …"));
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
    const bool cancelled = runner->Cancelled();
    status_->setText(FromUtf8(SeriesEndedText(runner->Done(), runner->Total(), cancelled)));
    SetRunning(false);
    // The result is shown in the diagram window; the dialog steps aside.
    hide();
    finished_(runner->Plan(), runner->Records(), cancelled);
}

void SerieDialog::SetRunning(bool running) {
    start_->setEnabled(!running);
    runs_->setEnabled(!running);
    seed_->setEnabled(!running);
    for (QCheckBox* box : gases_) {
        box->setEnabled(!running);
    }
    stop_->setText(running ? QStringLiteral("Avbryt") : QStringLiteral("Stäng"));
}

} // namespace vindeka::ui
