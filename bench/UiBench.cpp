// Speed of the main window's tick and of the trajectory drawing, on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "Bild.h"
#include "ExactRun.h"
#include "MainWindowActions.h"
#include "frmMain.h"
#include "vindeka/model/Trail.h"

namespace {

using namespace vindeka;

std::unique_ptr<ui::frmMain> RunningWindow() {
    auto window = std::make_unique<ui::frmMain>(std::make_unique<FixedSeedUniform>(42));
    window->show();
    cmdRita_Click(*window);
    window->Timer1().stop(); // ticks are driven by the benchmark
    return window;
}

// One tick as the running clock gives it: step 200 molecules and record their drawing on the
// surface, keep the time (and every tenth tick the census) for the next frame's texts.
void Tick(ui::frmMain& window) {
    window.Model().Tick();
    window.Surface()->Sync();
}

// The cost of one such tick.
void BM_Tick(benchmark::State& bench) {
    auto window = RunningWindow();
    for (auto _ : bench) {
        Tick(*window);
    }
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// One tick followed by the widget painting the whole surface (border and client area), as a
// screen update after the tick would.
void BM_TickAndPaint(benchmark::State& bench) {
    auto window = RunningWindow();
    QImage screen(window->Surface()->size(), QImage::Format_RGB32);
    for (auto _ : bench) {
        Tick(*window);
        window->Surface()->render(&screen, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
}
BENCHMARK(BM_TickAndPaint)->Unit(benchmark::kMicrosecond);

// One tick with the diagram open, six earlier runs of 4000 points each on it. Every 460th
// tick (500 ms at 1000 ticks a second, less the frames that fall behind) the diagram brings itself
// up to date and the whole window is painted, as its refresh timer and the repaint that follows
// would do; the figure is the cost per tick with that share included, to compare with BM_Tick.
void BM_TickWithDiagramOpen(benchmark::State& bench) {
    auto window = std::make_unique<ui::frmMain>(std::make_unique<FixedSeedUniform>(42));
    window->show();
    testing::AddSixFinishedRuns(window->History());
    ToggleDiagram(*window);
    cmdRita_Click(*window);
    window->Timer1().stop();
    QWidget& diagram = *window->Window("Diagram");
    QImage screen(diagram.size(), QImage::Format_RGB32);
    constexpr int kTicksPerRefresh = 460;
    int tick = 0;
    for (auto _ : bench) {
        Tick(*window);
        if (++tick == kTicksPerRefresh) {
            tick = 0;
            window->Refresh(); // the windows shown anew, the diagram the costly one
            diagram.render(&screen);
        }
    }
}
BENCHMARK(BM_TickWithDiagramOpen)->Unit(benchmark::kMicrosecond);

// One refresh of the diagram beside a running main window, six earlier runs on it and a
// current run of some 1500 census points growing by 45 points a refresh (half a second at
// about 90 censuses a second), followed by the repaint it causes: how long the main window's
// clock waits for the diagram twice a second.
void BM_DiagramRefreshAndRepaint(benchmark::State& bench) {
    auto window = std::make_unique<ui::frmMain>(std::make_unique<FixedSeedUniform>(42));
    window->show();
    testing::AddSixFinishedRuns(window->History());
    ToggleDiagram(*window);
    cmdRita_Click(*window);
    window->Timer1().stop();
    constexpr int kTicksPerRefresh = 450;
    for (int tick = 0; tick < 15000; ++tick) {
        Tick(*window);
    }
    window->Refresh();
    QApplication::processEvents();
    for (auto _ : bench) {
        bench.PauseTiming();
        for (int tick = 0; tick < kTicksPerRefresh; ++tick) {
            Tick(*window);
        }
        window->repaint(); // the main window's frame, not counted
        bench.ResumeTiming();
        window->Refresh();
        QApplication::processEvents(); // the diagram's repaint
    }
}
BENCHMARK(BM_DiagramRefreshAndRepaint)->Unit(benchmark::kMillisecond);

// The trajectory over a full ring of 19999 recorded points.
void BM_DrawTrail19999(benchmark::State& bench) {
    auto window = RunningWindow();
    SimulationState& state = window->State();
    FixedSeedUniform source(7);
    double x = 0, y = 0.5;
    for (int i = 1; i <= kTrailLast; ++i) {
        x = std::clamp(x + 0.02 * (source.NextUniform() - 0.5), -0.9, 0.9);
        y = std::clamp(y + 0.02 * (source.NextUniform() - 0.5), 0.05, 0.95);
        state.TrailX[i] = x;
        state.TrailY[i] = y;
    }
    for (auto _ : bench) {
        state.TrailLength = kTrailLast;
        state.TrailCut = 0;
        DrawTrail(state, window->Model().Surface());
        window->Surface()->Sync(); // what the window does after the command
        bench.PauseTiming();
        window->Model().Surface().Clear();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_DrawTrail19999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
