#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Captions.h"
#include "vindeka/program/Program.h"

class QChart;
class QLabel;
class QLineSeries;
class QTabWidget;
class QTableWidget;
class QValueAxis;

namespace vindeka::ui {

class SerieDialog;
class SeriesPanel;

// The window "Diagram": the mole fraction of the original gas in the flask against the shown
// time, one curve per run (the earlier ones faint), each run's half-life, and a table that
// compares the runs with Graham's law. It only shows what the program's diagram holds, which
// grows at every census; while it is shown it brings itself up to date twice a second, so the
// clock's tick pays nothing for it.
class Diagram final : public QWidget {
    Q_OBJECT
public:
    // The program belongs to the main window and outlives this window. `toggle` is what F2
    // does here (the same as in the main window); `about` what F1 does.
    Diagram(Program& program, std::function<void()> toggle, std::function<void()> about);
    ~Diagram() override;

    // Puts the window to the right of `main`, at its height, as far as the screen allows.
    void PlaceBeside(const QWidget& main);

    // Shows every text, here and in the series' windows, in the program's language.
    void ShowTexts();
    // Brings curves, half-lives, axes and table up to date with the history.
    void Refresh();

    void Rensa_Click();    // clears the earlier runs
    void Kopiera_Click();  // puts the table shown (runs or series) on the clipboard as text
    void KorSerie_Click(); // opens the dialog of a series of runs

    SerieDialog* SeriesDialog() const { return serieDialog_; }
    SeriesPanel* Series() const { return seriesPanel_; }
    QTabWidget* Tabs() const { return tabs_; }

    QChart* Chart() const { return chart_; }
    QTableWidget* Table() const { return table_; }
    QString TableText() const;

signals:
    // A series has ended, finished or cancelled, and its result is shown here.
    void SeriesEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One run's curve on the chart.
    struct Curve {
        int number = 0; // the run's number
        QLineSeries* series = nullptr;
        std::size_t pointsTaken = 0; // the run's point count when last plotted
        int storeEvery = 1;          // the run's thinning when last plotted
        bool current = false;        // drawn as the run going on
        bool styled = false;         // pen set
    };

    void SyncCurve(Curve& curve, const DiagramCurve& run);
    void UpdateAxes();
    void UpdateTable();

    Program& program_;
    Captions captions_;
    QTimer refresh_;
    QChart* chart_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* fractionAxis_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    SeriesPanel* seriesPanel_ = nullptr;
    SerieDialog* serieDialog_ = nullptr;
    std::vector<Curve> curves_;
    bool placed_ = false;
};

} // namespace vindeka::ui
