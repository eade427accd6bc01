#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "Captions.h"
#include "vindeka/program/Program.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace vindeka::ui {

class PlotView;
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

    const PlotView* Plot() const { return plot_; }
    QTableWidget* Table() const { return table_; }
    QString TableText() const;

signals:
    // A series has ended, finished or cancelled, and its result is shown here.
    void SeriesEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Program& program_;
    Captions captions_;
    QTimer refresh_;
    PlotView* plot_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    SeriesPanel* seriesPanel_ = nullptr;
    SerieDialog* serieDialog_ = nullptr;
    bool placed_ = false;
};

} // namespace vindeka::ui
