// Ticks per second of the real main window with its clock running, beside an empty 1 ms
// precise timer measured in the same run, and again with the diagram open beside it showing
// six earlier runs. Prints the three rates and their ratios.
// Usage: tick_rate [seconds]  (under X, e.g. Xvfb; see bench/tick-rate.sh)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "FinishedRuns.h"
#include "frmMain.h"

namespace {

// Runs the event loop for the given time and returns how often `count` was raised per second.
double Rate(QTimer& timer, long long& count, int milliseconds) {
    count = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    timer.stop();
    return static_cast<double>(count) * 1000.0 / static_cast<double>(clock.elapsed());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int milliseconds = argc > 1 ? std::atoi(argv[1]) * 1000 : 3000;

    long long count = 0;
    QTimer empty;
    empty.setTimerType(Qt::PreciseTimer);
    empty.setInterval(1);
    QObject::connect(&empty, &QTimer::timeout, [&count] { ++count; });
    empty.start();
    const double emptyRate = Rate(empty, count, milliseconds);

    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.show();
    QObject::connect(&window.Timer1(), &QTimer::timeout, [&count] { ++count; });
    window.cmdRita_Click();
    const double windowRate = Rate(window.Timer1(), count, milliseconds);

    // Six finished runs of 4000 census points each, then a new run with the diagram open.
    vindeka::bench::AddSixFinishedRuns(window.History());
    window.ToggleDiagram();
    window.cmdRita_Click();
    const double diagramRate = Rate(window.Timer1(), count, milliseconds);

    std::printf("empty 1 ms precise timer:   %.0f ticks/s\n", emptyRate);
    std::printf("main window running:        %.0f ticks/s (ratio %.3f)\n", windowRate,
                windowRate / emptyRate);
    std::printf("with the diagram open:      %.0f ticks/s (ratio %.3f to the window alone)\n",
                diagramRate, diagramRate / windowRate);
    return 0;
}
