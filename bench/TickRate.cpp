// Ticks per second of the real main window with its clock running, beside an empty 1 ms
// precise timer measured in the same run. Prints both and their ratio.
// Usage: tick_rate [seconds]  (under X, e.g. Xvfb; see bench/tick-rate.sh)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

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

    std::printf("empty 1 ms precise timer: %.0f ticks/s\n", emptyRate);
    std::printf("main window running:      %.0f ticks/s\n", windowRate);
    std::printf("ratio:                    %.3f\n", windowRate / emptyRate);
    return 0;
}
