// Ticks per second of the real main window with its clock running, beside an empty 1 ms
// precise timer measured in the same run, and again with the diagram open beside it showing
// six earlier runs. While the window runs alone it also measures the processor time of this
// program and of the X server, from /proc, as a share of one core.
// Usage: tick_rate [seconds [x_server_pid]]  (under X, e.g. Xvfb; see bench/tick-rate.sh)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Bild.h"
#include "ExactRun.h"
#include "frmMain.h"

namespace {

// User plus system time of a process so far, s, from /proc/PID/stat; -1 when unreadable.
double ProcessorSeconds(const std::string& pid) {
    std::ifstream file("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return -1;
    }
    // The fields after the command name, which is in parentheses and may hold blanks:
    // state is field 3, utime field 14 and stime field 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && rest >> field; ++n) {
        if (n == 14) {
            utime = std::stoll(field);
        } else if (n == 15) {
            stime = std::stoll(field);
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
public:
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Measured {
    double ticksPerSecond = 0;
    double paintsPerSecond = 0; // of the drawing surface
    double programCore = 0;     // share of one core
    double serverCore = 0;      // share of one core; -1 when the server was not named
};

// Runs the event loop for the given time.
void RunEventLoop(int milliseconds) {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// After a second to settle (a window that has just been shown is still being laid out, drawn
// and sent to the server), runs the event loop for the given time; returns how often `count`
// was raised per second and the processor shares of this program and of the X server
// meanwhile.
Measured Run(QTimer& timer, long long& count, int milliseconds, const std::string& serverPid,
             PaintCounter& painted) {
    constexpr int kSettleMilliseconds = 1000;
    RunEventLoop(kSettleMilliseconds);
    count = 0;
    painted.paints = 0;
    const double program0 = ProcessorSeconds("self");
    const double server0 = serverPid.empty() ? -1 : ProcessorSeconds(serverPid);
    QElapsedTimer clock;
    clock.start();
    RunEventLoop(milliseconds);
    timer.stop();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    Measured m;
    m.ticksPerSecond = static_cast<double>(count) / seconds;
    m.paintsPerSecond = static_cast<double>(painted.paints) / seconds;
    m.programCore = (ProcessorSeconds("self") - program0) / seconds;
    m.serverCore = server0 < 0 ? -1 : (ProcessorSeconds(serverPid) - server0) / seconds;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int milliseconds = argc > 1 ? std::atoi(argv[1]) * 1000 : 5000;
    const std::string serverPid = argc > 2 ? argv[2] : "";

    long long count = 0;
    QTimer empty;
    empty.setTimerType(Qt::PreciseTimer);
    empty.setInterval(1);
    QObject::connect(&empty, &QTimer::timeout, [&count] { ++count; });
    empty.start();
    PaintCounter painted;
    const Measured emptyRun = Run(empty, count, milliseconds, serverPid, painted);

    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.Surface()->installEventFilter(&painted);
    window.show();
    QObject::connect(&window.Timer1(), &QTimer::timeout, [&count] { ++count; });
    window.cmdRita_Click();
    const Measured windowRun = Run(window.Timer1(), count, milliseconds, serverPid, painted);

    // Six finished runs of 4000 census points each, then a new run with the diagram open.
    vindeka::testing::AddSixFinishedRuns(window.History());
    window.ToggleDiagram();
    window.cmdRita_Click();
    const Measured diagramRun = Run(window.Timer1(), count, milliseconds, serverPid, painted);

    std::printf("empty 1 ms precise timer:   %.0f ticks/s\n", emptyRun.ticksPerSecond);
    std::printf("main window running:        %.0f ticks/s (ratio %.3f), Bild painted %.0f/s\n",
                windowRun.ticksPerSecond, windowRun.ticksPerSecond / emptyRun.ticksPerSecond,
                windowRun.paintsPerSecond);
    std::printf("with the diagram open:      %.0f ticks/s (ratio %.3f to the window alone), "
                "Bild painted %.0f/s\n",
                diagramRun.ticksPerSecond, diagramRun.ticksPerSecond / windowRun.ticksPerSecond,
                diagramRun.paintsPerSecond);
    auto printCpu = [](const char* what, const Measured& m) {
        if (m.serverCore < 0) {
            std::printf("%s program %.1f %% of a core\n", what, 100 * m.programCore);
        } else {
            std::printf("%s program %.1f %% + X server %.1f %% = %.1f %% of a core\n", what,
                        100 * m.programCore, 100 * m.serverCore,
                        100 * (m.programCore + m.serverCore));
        }
    };
    printCpu("processor, empty timer:     ", emptyRun);
    printCpu("processor, window running:  ", windowRun);
    printCpu("processor, diagram open:    ", diagramRun);
    return 0;
}
