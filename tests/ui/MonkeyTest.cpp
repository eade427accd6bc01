// A seeded monkey: thousands of random user actions on every window the core's tables
// declare, each action drawn from what is open and usable now: every button, chooser, tick
// box, tab and text box of those windows (found by their object names, the controls' names),
// every key of the core's key list, a window's close button, and the clock's tick. A new
// window or control is reached without a change here. After each action it checks that
// exactly one of the main window and Indata is shown while the program runs, that the clock's
// timer runs exactly while a clock of the program does, that a refusal changed nothing and
// said why, that the diagram agrees with the run history, and that Qt warned about nothing.
// VINDEKA_MONKEY_SEED replays a run; VINDEKA_MONKEY_ACTIONS sets its length. The clocks tick
// only through the monkey's "tick" action, never by themselves, and a series the monkey
// starts is waited for (by polling) before the next action but one, so a seed replays the
// same run however fast the machine is. It prints every control it reached, how often, and
// those it never reached.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Bild.h"
#include "MainWindowActions.h"
#include "PlotView.h"
#include "ProgramProbe.h"
#include "frmMain.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/NumberText.h"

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

// What a refused action must leave exactly as it was: the run and its picture. (An output a
// user typed over may be written anew by the program: that is not the refusal's doing.)
struct Snapshot {
    double timeScale, weightChange, modelTime;
    std::int16_t originY, scaleY;
    std::int32_t gasIndex;
    double positions;
    QImage canvas;
    bool operator==(const Snapshot&) const = default;
};

// Texts for any text box: entries the program takes at its edges (a length of 0 stops the
// clock, a negative one runs it backwards, 1E+300 mm is the widest tube it takes), entries it
// refuses (a diameter of 0, a number too large to hold, words, nothing), and ordinary
// numbers. Whole numbers stay small, so that a series the monkey starts has a few runs.
const char* const kEdgeTexts[] = {"0",   "-200",   "1E+300", "1e300", "-0",   "1",
                                  "abc", "1E+400", "",       "   ",   "1.2.3"};

// How often an action on a control is drawn, against 1 for any other: the button that ends
// the program would otherwise end most runs before they go far.
double Weight(std::string_view control) {
    return control == "Command2" ? 0.1 : 1.0;
}

// Names the action in which the program stopped answering, and ends the test: a hang (a loop
// that never ends) would otherwise last until ctest's time limit without a word of where. The
// monkey answers as it logs each action and at each poll while it waits for a series.
class Watchdog {
public:
    static constexpr std::chrono::seconds kSilence{120};

    explicit Watchdog(std::uint32_t seed) : seed_(seed), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The monkey is at action `step`, `what`.
    void Answered(std::size_t step, const std::string& what) {
        const std::lock_guard<std::mutex> hold(mutex_);
        step_ = step;
        what_ = what;
        last_ = std::chrono::steady_clock::now();
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> hold(mutex_);
        while (!wake_.wait_for(hold, std::chrono::seconds(1), [this] { return done_; })) {
            if (std::chrono::steady_clock::now() - last_ > kSilence) {
                std::fprintf(stderr,
                             "the program has not answered for %lld s, in action %zu of seed %u: "
                             "%s\nreplay with VINDEKA_MONKEY_SEED=%u VINDEKA_MONKEY_ACTIONS=%zu\n",
                             static_cast<long long>(kSilence.count()), step_, seed_, what_.c_str(),
                             seed_, step_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::uint32_t seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::size_t step_ = 0;
    std::string what_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : rng_(seed), watchdog_(seed) { StartProgram(); }

    // One action; a series it left running is waited for after the next action.
    void Act() {
        ++acted_;
        const bool seriesBefore = window_->SeriesRuns() != nullptr;
        const Snapshot before = Take();
        const bool messageBefore = Shown("Meddelande");
        const std::vector<const Screen*> openBefore = Open();
        TakeOne();
        if (ProgramProbe::Ended(window_->Model())) {
            StartProgram();
            return;
        }
        if (seriesBefore) {
            WaitForSeries();
        }
        FillOpened(openBefore);
        refusalProblem_.clear();
        if (Shown("Meddelande") && !messageBefore) {
            if (!(Take() == before)) {
                refusalProblem_ = "a refusal changed the run; ";
            }
            if (qobject_cast<QLabel*>(window_->Control("Meddelande", "MeddelandeText"))
                    ->text()
                    .isEmpty()) {
                refusalProblem_ += "refused without a message; ";
            }
        }
    }

    // Returns what is wrong after the last action, or an empty text.
    std::string Check() {
        std::ostringstream wrong;
        const bool main = Shown("frmMain");
        const bool dialog = Shown("Indata");
        if (main == dialog) {
            wrong << "shown: frmMain " << main << ", Indata " << dialog << "; ";
        }
        if (window_->Timer1().isActive() != ProgramProbe::ClocksRunning(window_->Model())) {
            wrong << "clock timer " << window_->Timer1().isActive() << ", clocks running "
                  << ProgramProbe::ClocksRunning(window_->Model()) << "; ";
        }
        if (!g_qtMessages.empty()) {
            wrong << "Qt said: " << g_qtMessages.front() << "; ";
        }
        wrong << refusalProblem_;
        CheckDiagram(wrong);
        return wrong.str();
    }

    const std::vector<std::string>& Actions() const { return log_; }

    // Every window and control of the tables, with how often an action reached it; keys and
    // closes as "(F3)" and "(close)" under the window they went to.
    std::string Reached() const {
        std::ostringstream out;
        std::vector<std::string> missed;
        for (const Screen* screen : AllScreens()) {
            out << "  " << screen->name << ":";
            auto count = [&](const std::string& what) {
                const auto found = reached_.find(std::string(screen->name) + " " + what);
                return found == reached_.end() ? 0 : found->second;
            };
            for (const Control& c : screen->controls) {
                if (Acts(c.kind)) {
                    const int n = count(std::string(c.name));
                    out << " " << c.name << " " << n;
                    if (n == 0) {
                        missed.push_back(std::string(screen->name) + "/" + std::string(c.name));
                    }
                }
            }
            for (const std::string& key : Keys()) {
                if (const int n = count("(" + key + ")"); n > 0) {
                    out << " (" << key << ") " << n;
                }
            }
            if (const int n = count("(close)"); n > 0) {
                out << " (close) " << n;
            }
            out << "\n";
        }
        out << "  never reached:";
        for (const std::string& name : missed) {
            out << " " << name;
        }
        out << (missed.empty() ? " none\n" : "\n");
        return out.str();
    }

    // A fingerprint of where the run stands: the simulation state, the three outputs, the run
    // history and which windows are open (FNV-1a over the values, field by field); the long
    // trail arrays only when asked, since the replay test takes one after every action.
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
        for (const Screen* screen : AllScreens()) {
            value(Shown(screen->name));
        }
        if (const GasRace* race = window_->Model().Compare().Race()) {
            value(race->ShownSeconds());
        }
        return hash;
    }

private:
    // The kinds of control a user acts on.
    static bool Acts(ControlKind kind) {
        return kind == ControlKind::Button || kind == ControlKind::TextBox ||
               kind == ControlKind::Chooser || kind == ControlKind::CheckBox ||
               kind == ControlKind::Tabs;
    }

    // The keys of the core's key list, and Tab and Enter, which every window takes.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const AboutContent::Key& key : About(Language::Swedish).keys) {
            keys.emplace_back(key.key);
        }
        for (const char* key : {"Tab", "Return"}) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.emplace_back(key);
            }
        }
        return keys;
    }

    bool Shown(std::string_view screen) const {
        const QWidget* top = window_->Window(screen);
        return top != nullptr && top->isVisible();
    }

    // When a series ended, polled: it runs on worker threads in real time.
    void WaitForSeries() {
        const bool ended = QTest::qWaitFor(
            [this] {
                watchdog_.Answered(acted_, log_.back());
                return window_->SeriesRuns() == nullptr;
            },
            300000);
        if (!ended) {
            refusalProblem_ = "a series did not end within 300 s; ";
        }
    }

    // When shown, the diagram has one curve and one table row per run of the history, and a
    // curve holds the run's points, thinned as far as needed and no further.
    void CheckDiagram(std::ostringstream& wrong) {
        if (!Shown("Diagram")) {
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

    void Log(std::string what) {
        log_.push_back(std::move(what));
        watchdog_.Answered(acted_, log_.back());
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void StartProgram() {
        const bool swedish = Pick(2) == 1;
        QLocale::setDefault(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c());
        window_.reset();
        window_ = std::make_unique<frmMain>(std::make_unique<FixedSeedUniform>(rng_()));
        // The live timer still starts and stops as the program's clocks say, but its wakes
        // reach nobody: how many of them fire while events are processed depends on the
        // machine.
        window_->Timer1().blockSignals(true);
        // "Spara …" saves where the user would have chosen, without Qt's dialog.
        window_->SetFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
            return saved_.filePath(QStringLiteral("saved.csv"));
        });
        QLocale::setDefault(QLocale::c());
        window_->show();
        Log(swedish ? "start program (sv)" : "start program (C)");
    }

    // A text for a text box: one of the edge entries, or an ordinary number written with the
    // program's separator (now and then with the other one).
    std::string EntryText() {
        if (Pick(2) == 0) {
            return kEdgeTexts[Pick(static_cast<int>(std::size(kEdgeTexts)))];
        }
        const double value = std::uniform_real_distribution<double>(-50, 300)(rng_);
        const std::string separator =
            Pick(4) == 0 ? "." : ProgramProbe::Separator(window_->Model());
        return FixedText(value, 1 + Pick(3), separator);
    }

    Snapshot Take() {
        const SimulationState& s = window_->State();
        double positions = 0;
        for (int i = 1; i <= 200; ++i) {
            positions += s.PosX[i] * i + s.PosY[i];
        }
        return {s.TimeScale,    s.WeightChange, s.ModelTime, s.ScreenOriginY,
                s.ScreenScaleY, s.GasIndex,     positions,   window_->Surface()->Canvas().copy()};
    }

    std::vector<const Screen*> Open() const {
        std::vector<const Screen*> open;
        for (const Screen* screen : AllScreens()) {
            if (Shown(screen->name)) {
                open.push_back(screen);
            }
        }
        return open;
    }

    // A dialog that has just opened gets a text of the monkey's in each of its text boxes, as
    // a user fills one in: what the program put there (a seed of the clock's, 20 runs of each
    // gas) would otherwise steer the run or hold it up.
    void FillOpened(const std::vector<const Screen*>& before) {
        for (const Screen* screen : Open()) {
            if (screen->role != WindowRole::Dialog ||
                std::find(before.begin(), before.end(), screen) != before.end()) {
                continue;
            }
            for (const Control& c : screen->controls) {
                if (auto* box = qobject_cast<QLineEdit*>(window_->Control(screen->name, c.name));
                    box && box->isVisible() && box->isEnabled()) {
                    const std::string text = EntryText();
                    Log("  fill " + std::string(c.name) + " = '" + text + "'");
                    box->setText(QString::fromStdString(text));
                }
            }
        }
    }

    // The windows the user can act on now: the open modal window in front, if one is open,
    // else every open window.
    std::vector<const Screen*> Reachable() const {
        const std::vector<const Screen*> open = Open();
        const Screen* modal = nullptr;
        for (const Screen* screen : open) {
            if (screen->modal) {
                modal = screen;
            }
        }
        return modal ? std::vector<const Screen*>{modal} : open;
    }

    // A control a user can act on now, with its window and widget.
    struct Target {
        const Screen* screen;
        const Control* control;
        QWidget* widget;
    };
    std::vector<Target> Usable(const std::vector<const Screen*>& windows) const {
        std::vector<Target> usable;
        for (const Screen* screen : windows) {
            for (const Control& c : screen->controls) {
                QWidget* widget = window_->Control(screen->name, c.name);
                if (Acts(c.kind) && widget && widget->isVisible() && widget->isEnabled()) {
                    usable.push_back({screen, &c, widget});
                }
            }
        }
        return usable;
    }

    void Note(const Screen& screen, const std::string& what, const std::string& detail = {}) {
        ++reached_[std::string(screen.name) + " " + what];
        Log(std::string(screen.name) + " " + what + detail);
    }

    // One action, drawn with the weights: the tick 30, a key 6, a close 1, each control
    // its Weight.
    void TakeOne() {
        const std::vector<const Screen*> windows = Reachable();
        const std::vector<Target> usable = Usable(windows);
        std::vector<double> weights = {30, 6, 1};
        for (const Target& t : usable) {
            weights.push_back(Weight(t.control->name));
        }
        const int choice = std::discrete_distribution<int>(weights.begin(), weights.end())(rng_);
        if (choice == 0) {
            Tick();
        } else if (choice == 1) {
            const std::vector<std::string> keys = Keys();
            const std::string& key =
                keys[static_cast<std::size_t>(Pick(static_cast<int>(keys.size())))];
            const Screen& front =
                *windows[static_cast<std::size_t>(Pick(static_cast<int>(windows.size())))];
            Note(front, "(" + key + ")");
            QWidget* top = window_->Window(front.name);
            QApplication::setActiveWindow(top);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && top->isAncestorOf(focus) ? focus : top,
                            QKeySequence::fromString(QString::fromStdString(key))[0].key());
        } else if (choice == 2) {
            const Screen& front =
                *windows[static_cast<std::size_t>(Pick(static_cast<int>(windows.size())))];
            Note(front, "(close)");
            window_->Window(front.name)->close();
        } else {
            ActOn(usable[static_cast<std::size_t>(choice - 3)]);
        }
    }

    // The clocks' tick: one of the main window's while it runs, and 1 to 50 ms of the
    // comparison's clock while that runs, each shown as a wake shows it.
    void Tick() {
        Log("tick");
        Program& program = window_->Model();
        if (program.Commands().clockRunning) {
            Timer1_Timer(*window_);
        }
        if (program.Compare().Running()) {
            program.Compare().Hold(0);
            program.Compare().Advance(1 + Pick(50));
            window_->Refresh();
        }
    }

    void ActOn(const Target& t) {
        const std::string name(t.control->name);
        if (auto* button = qobject_cast<QAbstractButton*>(t.widget)) {
            Note(*t.screen, name);
            button->click();
        } else if (auto* box = qobject_cast<QLineEdit*>(t.widget)) {
            const std::string text = EntryText();
            Note(*t.screen, name, " = '" + text + "'");
            box->setText(QString::fromStdString(text));
        } else if (auto* chooser = qobject_cast<QComboBox*>(t.widget)) {
            const int item = Pick(chooser->count());
            Note(*t.screen, name, " " + std::to_string(item));
            chooser->setCurrentIndex(item);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(t.widget)) {
            const int page = Pick(tabs->count());
            Note(*t.screen, name, " " + std::to_string(page));
            tabs->setCurrentIndex(page);
        } else {
            ADD_FAILURE() << t.screen->name << "/" << name << " is of no kind the monkey knows";
        }
    }

    std::mt19937 rng_;
    QTemporaryDir saved_;
    std::unique_ptr<frmMain> window_;
    std::string refusalProblem_;
    std::vector<std::string> log_;
    std::size_t acted_ = 0; // actions begun
    std::map<std::string, int> reached_;
    Watchdog watchdog_;
};

// A whole number from the environment, or the given default.
std::uint32_t Setting(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST(Monkey, ThousandsOfRandomActionsKeepEveryWindowSound) {
    const std::uint32_t seed = Setting("VINDEKA_MONKEY_SEED", 20261212u);
    const int actions = static_cast<int>(Setting("VINDEKA_MONKEY_ACTIONS", 5000));
    g_qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    Monkey monkey(seed);
    for (int step = 0; step < actions; ++step) {
        monkey.Act();
        QApplication::processEvents();
        const std::string wrong = monkey.Check();
        if (!wrong.empty()) {
            std::ostringstream replay;
            for (const std::string& action : monkey.Actions()) {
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
    std::printf("monkey seed %u, %d actions; reached:\n%s", seed, actions,
                monkey.Reached().c_str());
}

// The same seed twice goes through the same states and ends in the same one: nothing outside
// the seed (the machine's speed, the live timer, a series' threads) steers the run. A new
// start wipes most of what went before, so the state is compared after every action, and the
// first action where the two runs part is named. VINDEKA_MONKEY_SEED and
// VINDEKA_MONKEY_ACTIONS choose the run here too.
TEST(Monkey, ASeedReplaysToTheSameStateStepByStep) {
    const std::uint32_t seed = Setting("VINDEKA_MONKEY_SEED", 4242u);
    const int actions = static_cast<int>(Setting("VINDEKA_MONKEY_ACTIONS", 2000));
    g_qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    std::vector<std::vector<std::uint64_t>> steps(2);
    std::vector<std::uint64_t> finals;
    for (auto& hashes : steps) {
        Monkey monkey(seed);
        for (int step = 0; step < actions; ++step) {
            monkey.Act();
            QApplication::processEvents();
            hashes.push_back(monkey.StateHash(false));
        }
        finals.push_back(monkey.StateHash(true));
    }
    qInstallMessageHandler(previous);
    const auto parted = std::mismatch(steps[0].begin(), steps[0].end(), steps[1].begin());
    EXPECT_EQ(parted.first, steps[0].end())
        << "the runs part after action " << (parted.first - steps[0].begin()) + 1;
    EXPECT_EQ(finals[0], finals[1]);
}

} // namespace
} // namespace vindeka::ui
