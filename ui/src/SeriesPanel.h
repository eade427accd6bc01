#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "vindeka/series/SeriesSummary.h"

class QChart;
class QLabel;
class QTableWidget;

namespace vindeka::ui {

// The result of a series in the diagram window: every half-life of each gas as a dot on one
// time axis, a row of the gas's mean ± two standard errors beneath, a table per gas with the
// ratio to the first gas beside Graham's prediction, and a sentence saying whether the two
// agree within two standard errors.
class SeriesPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SeriesPanel(QWidget* parent);

    void Show(const SeriesPlan& plan, const std::vector<SeriesRunRecord>& records, bool cancelled);
    bool HasResult() const { return !summaries_.empty(); }
    // The series table as tab-separated text, numbers with the user's separator.
    QString TableText() const;

    QChart* Chart() const { return chart_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Sentence() const { return sentence_; }

private:
    std::string separator_; // the user's decimal separator, UTF-8
    std::vector<GasSummary> summaries_;
    QChart* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* sentence_ = nullptr;
};

} // namespace vindeka::ui
