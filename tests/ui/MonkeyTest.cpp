// A seeded monkey: thousands of random user actions across both windows and the diagram,
// checking after each that exactly one of the two windows is shown, that the clock runs
// exactly when the commands say it should, that a refused input changed nothing, that the
// diagram agrees with the run history, and that Qt warned about nothing.
// VINDEKA_MONKEY_SEED replays a run; VINDEKA_MONKEY_ACTIONS sets its length;
// VINDEKA_MONKEY_TALLY prints how often each kind of action was taken. The clock ticks only
// through the monkey's "tick" action, never by itself, so a seed replays the same simulation
// however fast the machine is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Bild.h"
#include "MainWindowActions.h"
#include "PlotView.h"
#include "frmMain.h"

namespace vindeka::ui {
namespace {

std::vector<std::string> g_qtMessages;

void RecordQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The offscreen platform itself says these whenever a message box is shown or a window
    // raised; they are about the test platform, not the program.
    if (message.contains(QLatin1String("does not support propagateSizeHints")) ||
        message.contains(QLatin1String("does not support raise()"))) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        g_qtMessages.push_back(message.toStdString());
    }
}

// What a refused confirmation must leave exactly as it was.
struct Snapshot {
    double timeScale, weightChange, modelTime;
    std::int16_t originY, scaleY;
    std::int32_t gasIndex;
    double positions;
    QString tidruta, nb, nt;
    QImage canvas;
    bool operator==(const Snapshot&) const = default;
};

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : rng_(seed) { StartProgram(); }

    void Act() {
        if (window_->isVisible()) {
            ActOnMainWindow();
        } else {
            ActOnDialog();
        }
    }

    // Returns what is wrong after the last action, or an empty text.
    std::string Check() {
        std::ostringstream wrong;
        const bool main = window_->isVisible();
        const bool dialog = window_->Window("Indata")->isVisible();
        if (main == dialog) {
            wrong << "shown: frmMain " << main << ", Indata " << dialog << "; ";
        }
        if (window_->Timer1().isActive() != clockExpected_) {
            wrong << "clock " << window_->Timer1().isActive() << ", expected " << clockExpected_
                  << "; ";
        }
        if (!g_qtMessages.empty()) {
            wrong << "Qt said: " << g_qtMessages.front() << "; ";
        }
        if (!refusalProblem_.empty()) {
            wrong << refusalProblem_;
        }
        CheckDiagram(wrong);
        return wrong.str();
    }

    const std::vector<std::string>& Log() const { return log_; }

    // A fingerprint of where the run stands: the simulation state, the three outputs and the
    // run history (FNV-1a over the values, field by field); the long trail arrays only when
    // asked, since the replay test takes a fingerprint after every action.
    std::uint64_t StateHash(bool withTrail) const {
        std::uint64_t hash = 1469598103934665603u;
        auto mix = [&hash](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) {
                hash = (hash ^ bytes[i]) * 1099511628211u;
            }
        };
        auto value = [&mix](const auto& v) { mix(&v, sizeof v); };
        const SimulationState& s = window_->State();
        for (const auto v : {s.MoleculeCount, s.TickCount, s.TrailLength, s.TrailCut,
                             s.TrackedMolecule, s.ScreenOriginY, s.ScreenScaleY}) {
            value(v);
        }
        value(s.MoleculeColour);
        value(s.PosX);
        value(s.PosY);
        if (withTrail) {
            value(s.TrailX);
            value(s.TrailY);
        }
        for (const double v : {s.ModelTime, s.TimeStep, s.StepSigma, s.WeightChange, s.TimeScale}) {
            value(v);
        }
        for (const char* name : {"Tidruta", "NB", "NT"}) {
            const std::string text =
                window_->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString();
            mix(text.data(), text.size());
        }
        for (const RunRecord* run : window_->History().Runs()) {
            value(run->number);
            for (const CensusPoint& p : run->points) {
                value(p.seconds);
                value(p.fraction);
            }
        }
        return hash;
    }

private:
    // When shown, the diagram has one curve and one table row per run of the history, and a
    // curve holds the run's points, thinned as far as needed and no further.
    void CheckDiagram(std::ostringstream& wrong) {
        if (!window_->Window("Diagram")->isVisible()) {
            return;
        }
        window_->Refresh();
        const auto runs = window_->History().Runs();
        const std::vector<PlotLine>& series =
            static_cast<const PlotView*>(window_->Control("Diagram", "KorningarBild"))
                ->Shown()
                .curves;
        const QTableWidget& table =
            *qobject_cast<QTableWidget*>(window_->Control("Diagram", "Tabell"));
        if (series.size() != runs.size() || table.rowCount() != static_cast<int>(runs.size()) ||
            runs.size() > RunHistory::kMaxEarlierRuns + 1) {
            wrong << "diagram: " << series.size() << " curves, " << table.rowCount() << " rows for "
                  << runs.size() << " runs; ";
            return;
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::size_t plotted = series[i].points.size();
            const std::size_t points = runs[i]->points.size();
            if (plotted > kMostPlottedPoints ||
                (points <= kMostPlottedPoints && plotted != points)) {
                wrong << "diagram: run " << runs[i]->number << " has " << points << " points and "
                      << plotted << " plotted; ";
            }
        }
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void StartProgram() {
        const bool swedish = Pick(2) == 1;
        QLocale::setDefault(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c());
        separator_ = swedish ? "," : ".";
        window_.reset();
        window_ = std::make_unique<frmMain>(std::make_unique<FixedSeedUniform>(rng_()));
        // The live 1 ms timer still starts and stops as the commands say, but its ticks reach
        // nobody: how many of them fire while events are processed depends on the machine.
        window_->Timer1().blockSignals(true);
        QLocale::setDefault(QLocale::c());
        window_->show();
        clockExpected_ = false;
        log_.push_back(swedish ? "start program (sv)" : "start program (C)");
    }

    QPushButton* Button(const char* name) {
        return window_->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    void ActOnMainWindow() {
        const int choice = Pick(106);
        if (choice < 45) {
            log_.push_back("tick");
            if (window_->Timer1().isActive()) {
                Timer1_Timer(*window_);
            }
        } else if (choice < 55) {
            log_.push_back("Starta");
            Button("cmdRita")->click();
            clockExpected_ = true;
        } else if (choice < 63) {
            log_.push_back("Paus");
            Button("cmdPaus")->click();
            clockExpected_ = false;
        } else if (choice < 73) {
            log_.push_back("Fortsätt");
            QPushButton* resume = Button("Command1");
            resume->click();
            if (resume->isEnabled()) {
                clockExpected_ = true;
            }
        } else if (choice < 81) {
            log_.push_back("Färdväg");
            Button("Command3")->click();
            clockExpected_ = false;
        } else if (choice < 93) {
            log_.push_back("Indata");
            Button("Ind")->click();
            clockExpected_ = false;
        } else if (choice < 97) {
            const char* outputs[] = {"Tidruta", "NB", "NT"};
            const char* name = outputs[Pick(3)];
            log_.push_back(std::string("type into ") + name);
            window_->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(RandomText());
        } else if (choice < 99) {
            log_.push_back("Avsluta");
            Button("Command2")->click();
            StartProgram();
        } else if (choice < 100) {
            log_.push_back("close frmMain");
            window_->close();
            StartProgram();
        } else if (choice < 103) {
            log_.push_back("F2");
            ToggleDiagram(*window_);
        } else if (choice < 104) {
            log_.push_back("F1");
            ShowAbout(*window_);
            qobject_cast<QDialog*>(window_->Window("OmVindeka"))->done(QDialog::Accepted);
        } else if (choice < 105) {
            log_.push_back("Rensa");
            window_->Act("Diagram", "Rensa", ActionKind::Click);
        } else {
            log_.push_back("Kopiera");
            window_->Act("Diagram", "Kopiera", ActionKind::Click);
        }
    }

    QString RandomText() {
        static const char* const bad[] = {"",       "   ", "abc", "1,2,3",  "inf",   "nan",
                                          "1E+400", "0",   "-0",  "1E-200", "1E+40", "1.2.3"};
        if (Pick(3) == 0) {
            return QString::fromLatin1(bad[Pick(static_cast<int>(std::size(bad)))]);
        }
        const double value = std::uniform_real_distribution<double>(-50, 300)(rng_);
        QString text = QString::number(value, 'f', Pick(4));
        return Pick(4) == 0 ? text : text.replace('.', QString::fromStdString(separator_));
    }

    Snapshot Take() {
        const SimulationState& s = window_->State();
        double positions = 0;
        for (int i = 1; i <= 200; ++i) {
            positions += s.PosX[i] * i + s.PosY[i];
        }
        auto text = [this](const char* name) {
            return window_->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        };
        return {s.TimeScale,
                s.WeightChange,
                s.ModelTime,
                s.ScreenOriginY,
                s.ScreenScaleY,
                s.GasIndex,
                positions,
                text("Tidruta"),
                text("NB"),
                text("NT"),
                window_->Surface()->Canvas().copy()};
    }

    void ActOnDialog() {
        QDialog& dialog = *qobject_cast<QDialog*>(window_->Window("Indata"));
        refusalProblem_.clear();
        const int choice = Pick(100);
        if (choice < 15) {
            const int gas = Pick(6);
            log_.push_back("choose gas " + std::to_string(gas));
            dialog.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(gas);
        } else if (choice < 60) {
            const char* fields[] = {"Text1", "Text2", "Text3"};
            const char* name = fields[Pick(3)];
            const QString text = RandomText();
            log_.push_back(std::string(name) + " = '" + text.toStdString() + "'");
            dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
        } else if (choice < 85) {
            log_.push_back("OK");
            const Snapshot before = Take();
            dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
            if (dialog.isVisible()) {
                if (!(Take() == before)) {
                    refusalProblem_ = "a refused input changed something; ";
                }
                auto* message = qobject_cast<QDialog*>(window_->Window("Meddelande"));
                if (!message->isVisible() ||
                    qobject_cast<QLabel*>(window_->Control("Meddelande", "MeddelandeText"))
                        ->text()
                        .isEmpty()) {
                    refusalProblem_ += "refused without a message; ";
                }
                // The user reads the message and closes it.
                message->reject();
                log_.push_back("close message");
            }
            clockExpected_ = false;
        } else if (choice < 93) {
            log_.push_back("Esc");
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &esc);
            clockExpected_ = false;
        } else {
            log_.push_back("close Indata");
            dialog.close();
            clockExpected_ = false;
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<frmMain> window_;
    std::string separator_;
    bool clockExpected_ = false;
    std::string refusalProblem_;
    std::vector<std::string> log_;
};

TEST(Monkey, ThousandsOfRandomActionsKeepBothWindowsSound) {
    const char* seedText = std::getenv("VINDEKA_MONKEY_SEED");
    const char* countText = std::getenv("VINDEKA_MONKEY_ACTIONS");
    const std::uint32_t seed =
        seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10)) : 20261212u;
    const int actions = countText ? std::atoi(countText) : 5000;
    g_qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    Monkey monkey(seed);
    for (int step = 0; step < actions; ++step) {
        monkey.Act();
        QApplication::processEvents();
        const std::string wrong = monkey.Check();
        if (!wrong.empty()) {
            std::ostringstream replay;
            for (const std::string& action : monkey.Log()) {
                replay << "  " << action << "\n";
            }
            ADD_FAILURE() << "after action " << step + 1 << ": " << wrong
                          << "\nreplay with VINDEKA_MONKEY_SEED=" << seed
                          << " VINDEKA_MONKEY_ACTIONS=" << step + 1 << "; actions:\n"
                          << replay.str();
            break;
        }
    }
    qInstallMessageHandler(previous);
    std::printf("monkey seed %u, %d actions\n", seed, actions);
    if (std::getenv("VINDEKA_MONKEY_TALLY")) {
        std::map<std::string, int> tally;
        for (const std::string& action : monkey.Log()) {
            ++tally[action.substr(0, action.find(' '))];
        }
        for (const auto& [name, count] : tally) {
            std::printf("  %-10s %d\n", name.c_str(), count);
        }
    }
}

// The same seed twice goes through the same states and ends in the same one: nothing outside
// the seed (the machine's speed, the live timer) steers the run. A new start wipes most of
// what went before, so the state is taken after every action, not only at the end.
TEST(Monkey, ASeedReplaysToTheSameState) {
    std::vector<std::uint64_t> traces;
    std::vector<std::uint64_t> finals;
    for (int replay = 0; replay < 2; ++replay) {
        Monkey monkey(4242);
        std::uint64_t trace = 0;
        for (int step = 0; step < 2000; ++step) {
            monkey.Act();
            QApplication::processEvents();
            trace = trace * 1099511628211u + monkey.StateHash(false);
        }
        traces.push_back(trace);
        finals.push_back(monkey.StateHash(true));
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(finals[0], finals[1]);
}

} // namespace
} // namespace vindeka::ui
