#pragma once

#include <QString>
#include <QWidget>

#include "vindeka/series/SeriesSession.h"

class QLabel;
class QTableWidget;

namespace vindeka::ui {

class PlotView;

// The result of a series in the diagram window: every half-life of each gas as a dot on one
// time axis, a row of the gas's mean ± two standard errors beneath, a table per gas with the
// ratio to the first gas beside Graham's prediction, and a sentence saying whether the two
// agree within two standard errors. Shows what the program's series session holds.
class SeriesPanel final : public QWidget {
    Q_OBJECT
public:
    SeriesPanel(QWidget* parent, const SeriesSession& session);

    // Shows every text in the session's language, the result (if any) with them.
    void ShowTexts();
    // Shows the result of the series that has just ended.
    void Show();
    bool HasResult() const { return session_.HasResult(); }
    // The series table as tab-separated text, numbers with the user's separator.
    QString TableText() const;

    const PlotView* Plot() const { return plot_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Sentence() const { return sentence_; }

private:
    const SeriesSession& session_;
    PlotView* plot_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* sentence_ = nullptr;
};

} // namespace vindeka::ui
