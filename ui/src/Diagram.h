#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "Captions.h"
#include "ScreenBuilder.h"
#include "vindeka/program/Program.h"

class QTabWidget;
class QTableWidget;

namespace vindeka::ui {

class PlotView;
class SerieDialog;

// The window "Diagram": under one tab, the mole fraction of the original gas in the flask
// against the shown time, one curve per run (the earlier ones faint), each run's half-life,
// and a table that compares the runs with Graham's law; under the other, the result of a
// series of runs. It only shows what the program holds, which grows at every census; while it
// is shown with the runs' page in front it brings that page up to date twice a second, so the
// clock's tick pays nothing for it.
class Diagram final : public QWidget {
    Q_OBJECT
public:
    // The program belongs to the main window and outlives this window. `keys` does what the
    // program's keys do here, the same as in the main window.
    Diagram(Program& program, const std::function<void(KeyCommand)>& keys);
    ~Diagram() override;

    // Puts the window to the right of `main`, at its height, as far as the screen allows.
    void PlaceBeside(const QWidget& main);

    // Shows every text, here and in the series dialog, in the program's language.
    void ShowTexts();
    // Brings the window up to date with the program: the page in front, the plots, the tables
    // and texts.
    void Refresh();

    void Rensa_Click();    // clears the earlier runs
    void Kopiera_Click();  // puts the table in front (runs or series) on the clipboard as text
    void KorSerie_Click(); // opens the dialog of a series of runs

    SerieDialog* SeriesDialog() const { return serieDialog_; }
    QTabWidget* Tabs() const;
    // The plots and tables by their names: the runs' (the default) or the series'.
    const PlotView* Plot(std::string_view name = "KorningarBild") const;
    QTableWidget* Table(std::string_view name = "Tabell") const;

signals:
    // A series has ended, finished or cancelled, and its result is shown here.
    void SeriesEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Program& program_;
    Captions captions_;
    MadeControls made_;
    QTimer refresh_;
    SerieDialog* serieDialog_ = nullptr;
    bool placed_ = false;
};

} // namespace vindeka::ui
