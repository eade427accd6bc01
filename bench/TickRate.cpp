// Ticks per second of the real main window with its clock running, beside an empty 1 ms
// precise timer measured in the same run, then running with its picture no longer painted
// (the floor under the running window's share), with the run paused ("Paus"), and again with
// the diagram open beside it showing six earlier runs. For each it also measures the processor time
// of this program and of the X server, from /proc, as a share of one core, the longest time between
// two wakes, how much this program wrote to the X server, and whether other clients were connected
// to the server. Each window is measured once it is on the screen and painted, after a second to
// settle.
// Usage: tick_rate [seconds [x_server_pid]]  (under X, e.g. Xvfb; see bench/tick-rate.sh)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Bild.h"
#include "ExactRun.h"
#include "MainWindowActions.h"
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

// Bytes this process has written so far (to files, pipes and sockets), from /proc/self/io;
// -1 when unreadable. Nearly all of it goes to the X server: a picture sent through shared
// memory costs a few dozen bytes of request, one sent through the socket its every pixel.
double BytesWritten() {
    std::ifstream file("/proc/self/io");
    std::string key;
    long long value = 0;
    while (file >> key >> value) {
        if (key == "wchar:") {
            return static_cast<double>(value);
        }
    }
    return -1;
}

// Open sockets of a process, from /proc/PID/fd; -1 when unreadable. For the X server: its
// listening sockets and one per client connected.
int OpenSockets(const std::string& pid) {
    std::error_code error;
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + pid + "/fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with("socket:")) {
            ++sockets;
        }
    }
    return error ? -1 : sockets;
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

// Counts a timer's ticks and the longest time between two of them: a tick the timer could not
// deliver on time because the event loop was busy (painting, say) is lost, not made up.
// Counts the timer's wakes and the longest time between two; the ticks are one per wake, or
// as many as `done` says were done (the window does the ticks owed at each wake).
struct TickCounter {
    long long count = 0;
    std::function<long long()> done;
    QElapsedTimer sinceLast;
    qint64 longestGapNs = 0;

    void Tick() {
        ++count;
        if (sinceLast.isValid()) {
            longestGapNs = std::max(longestGapNs, sinceLast.nsecsElapsed());
        }
        sinceLast.start();
    }
    void Reset() {
        count = 0;
        sinceLast.invalidate();
        longestGapNs = 0;
    }
};

struct Measured {
    double ticksPerSecond = 0;
    double longestGapMs = 0;    // between two wakes
    double paintsPerSecond = 0; // of the drawing surface
    double programCore = 0;     // share of one core
    double serverCore = 0;      // share of one core; -1 when the server was not named
    double kilobytesSent = 0;   // per second, written by this program (see BytesWritten)
    int serverSockets = -1;     // the X server's open sockets at the end
};

// Runs the event loop for the given time.
void RunEventLoop(int milliseconds) {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// Runs the event loop until the condition holds, for at most the given time; false when it
// never did.
bool RunEventLoopUntil(const std::function<bool()>& condition, int limitMilliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > limitMilliseconds) {
            return false;
        }
        RunEventLoop(10);
    }
    return true;
}

// Runs the event loop until the window is on the screen and has been painted once, for up to
// 30 s (a cold first start of the X server and the fonts takes a while); exits the program
// with a message when it is not.
void WaitUntilShown(QWidget& window, const PaintCounter& painted, const char* what) {
    constexpr int kLimitMilliseconds = 30000;
    const bool shown = RunEventLoopUntil(
        [&] {
            return window.windowHandle() != nullptr && window.windowHandle()->isExposed() &&
                   painted.paints > 0;
        },
        kLimitMilliseconds);
    if (!shown) {
        std::fprintf(stderr, "%s was not shown and painted within %d s\n", what,
                     kLimitMilliseconds / 1000);
        std::exit(1);
    }
}

// After a second to settle (a window that has just been shown is still being laid out, drawn
// and sent to the server), runs the event loop for the given time; returns how often `ticks`
// counted per second and the processor shares of this program and of the X server
// meanwhile.
Measured Run(QTimer& timer, TickCounter& ticks, int milliseconds, const std::string& serverPid,
             PaintCounter& painted) {
    constexpr int kSettleMilliseconds = 1000;
    RunEventLoop(kSettleMilliseconds);
    ticks.Reset();
    const long long done0 = ticks.done ? ticks.done() : 0;
    painted.paints = 0;
    const double program0 = ProcessorSeconds("self");
    const double server0 = serverPid.empty() ? -1 : ProcessorSeconds(serverPid);
    const double written0 = BytesWritten();
    QElapsedTimer clock;
    clock.start();
    RunEventLoop(milliseconds);
    timer.stop();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    Measured m;
    const long long counted = ticks.done ? ticks.done() - done0 : ticks.count;
    m.ticksPerSecond = static_cast<double>(counted) / seconds;
    m.longestGapMs = static_cast<double>(ticks.longestGapNs) / 1e6;
    m.paintsPerSecond = static_cast<double>(painted.paints) / seconds;
    m.programCore = (ProcessorSeconds("self") - program0) / seconds;
    m.serverCore = server0 < 0 ? -1 : (ProcessorSeconds(serverPid) - server0) / seconds;
    m.kilobytesSent = (BytesWritten() - written0) / 1024.0 / seconds;
    m.serverSockets = serverPid.empty() ? -1 : OpenSockets(serverPid);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int milliseconds = argc > 1 ? std::atoi(argv[1]) * 1000 : 5000;
    const std::string serverPid = argc > 2 ? argv[2] : "";
    // The X server's sockets with this program as its only client: any more later are other
    // clients, whose drawing would count in the server's share.
    const int ownSockets = serverPid.empty() ? -1 : OpenSockets(serverPid);

    TickCounter ticks;
    QTimer empty;
    empty.setTimerType(Qt::PreciseTimer);
    empty.setInterval(1);
    QObject::connect(&empty, &QTimer::timeout, [&ticks] { ticks.Tick(); });
    empty.start();
    PaintCounter painted;
    const Measured emptyRun = Run(empty, ticks, milliseconds, serverPid, painted);

    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.Surface()->installEventFilter(&painted);
    window.show();
    WaitUntilShown(window, painted, "the main window");
    QObject::connect(&window.Timer1(), &QTimer::timeout, [&ticks] { ticks.Tick(); });
    ticks.done = [&window] { return window.Model().TicksDone(); };
    cmdRita_Click(window);
    const Measured windowRun = Run(window.Timer1(), ticks, milliseconds, serverPid, painted);

    // The same with the picture no longer painted: the ticks, the texts and the picture's
    // pixels as before, but nothing of it handed to the toolkit or the X server. This is the
    // floor under the running window's share that no way of painting the picture goes below.
    cmdRita_Click(window);
    window.Surface()->setUpdatesEnabled(false);
    const Measured unpaintedRun = Run(window.Timer1(), ticks, milliseconds, serverPid, painted);
    window.Surface()->setUpdatesEnabled(true);

    // A new run, going for a second, then paused.
    cmdRita_Click(window);
    RunEventLoop(1000);
    cmdPaus_Click(window);
    const Measured pausedRun = Run(window.Timer1(), ticks, milliseconds, serverPid, painted);

    // Six finished runs of 4000 census points each, then a new run with the diagram open.
    vindeka::testing::AddSixFinishedRuns(window.History());
    PaintCounter diagramPainted;
    window.Window("Diagram")->installEventFilter(&diagramPainted);
    ToggleDiagram(window);
    WaitUntilShown(*window.Window("Diagram"), diagramPainted, "the diagram");
    cmdRita_Click(window);
    const Measured diagramRun = Run(window.Timer1(), ticks, milliseconds, serverPid, painted);

    std::printf("empty 1 ms precise timer:   %.0f ticks/s\n", emptyRun.ticksPerSecond);
    std::printf("main window running:        %.0f ticks/s (ratio %.3f), Bild painted %.0f/s\n",
                windowRun.ticksPerSecond, windowRun.ticksPerSecond / emptyRun.ticksPerSecond,
                windowRun.paintsPerSecond);
    std::printf("running, picture unpainted: %.0f ticks/s, Bild painted %.0f/s\n",
                unpaintedRun.ticksPerSecond, unpaintedRun.paintsPerSecond);
    std::printf("paused:                     %.0f ticks/s, Bild painted %.0f/s\n",
                pausedRun.ticksPerSecond, pausedRun.paintsPerSecond);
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
    printCpu("processor, unpainted:       ", unpaintedRun);
    printCpu("processor, paused:          ", pausedRun);
    printCpu("processor, diagram open:    ", diagramRun);
    std::printf("longest time between wakes:  %.1f ms empty timer, %.1f ms window running, "
                "%.1f ms diagram open\n",
                emptyRun.longestGapMs, windowRun.longestGapMs, diagramRun.longestGapMs);
    std::printf("written to the X server:     %.0f KB/s window running, %.0f KB/s paused, "
                "%.0f KB/s diagram open\n",
                windowRun.kilobytesSent, pausedRun.kilobytesSent, diagramRun.kilobytesSent);
    if (ownSockets >= 0) {
        std::printf("other clients of the X server: %d empty timer, %d window running, "
                    "%d paused, %d diagram open\n",
                    emptyRun.serverSockets - ownSockets, windowRun.serverSockets - ownSockets,
                    pausedRun.serverSockets - ownSockets, diagramRun.serverSockets - ownSockets);
    }
    // One line for bench/tick-rate.sh, which takes the medians of several runs: the shares of a
    // core, program plus X server, in percent.
    auto total = [](const Measured& m) {
        return 100 * (m.programCore + std::max(0.0, m.serverCore));
    };
    std::printf("shares: empty %.2f running %.2f unpainted %.2f paused %.2f diagram %.2f\n",
                total(emptyRun), total(windowRun), total(unpaintedRun), total(pausedRun),
                total(diagramRun));
    return 0;
}
