#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Accessibility.h"
#include "MainWindowActions.h"
#include "ThreadCount.h"
#include "UiFixture.h"
#include "vindeka/text/Language.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

class SerieFixture : public MainWindowFixture {
protected:
    QWidget& diagram() { return *window->Window("Diagram"); }
    QDialog& dialog() { return *testing::DialogOf(*window, "KorSerie"); }
    bool Running() const { return window->Model().Series().Running(); }
    void Run() { testing::Press(*window, "KorSerie", "Kor"); }
    QTableWidget* Table(const char* name) {
        return qobject_cast<QTableWidget*>(window->Control("Diagram", name));
    }
    template <typename T = QWidget> T* InDialog(const char* name) {
        T* found = dialog().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Open() {
        ToggleDiagram(*window);
        testing::Press(*window, "Diagram", "KorSerieKnapp");
    }
    // Waits (up to a generous limit, the machine may be loaded) until the series has ended.
    bool WaitUntilEnded() {
        return QTest::qWaitFor([this] { return !Running(); }, kLimitMilliseconds);
    }
    // Waits, as long, until the running series has finished at least one run.
    bool WaitUntilARunFinished() {
        return QTest::qWaitFor(
            [this] { return window->SeriesRuns() != nullptr && window->SeriesRuns()->Done() > 0; },
            kLimitMilliseconds);
    }
    static constexpr int kLimitMilliseconds = 60000;
};

TEST_F(SerieFixture, OpensWithTheGasOfIndataAndAnotherTwentyRunsAndASeed) {
    Open();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(dialog().isModal());
    EXPECT_EQ(dialog().windowTitle(), "Kör serie");
    for (int gas = 0; gas < 6; ++gas) { // Koldioxid set in Indata, Helium beside it
        EXPECT_EQ(InDialog<QCheckBox>(("Gas" + std::to_string(gas)).c_str())->isChecked(),
                  gas == 1 || gas == 2)
            << gas;
    }
    EXPECT_EQ(InDialog<QLineEdit>("Antal")->text(), "20");
    bool isNumber = false;
    InDialog<QLineEdit>("Fro")->text().toUInt(&isNumber);
    EXPECT_TRUE(isNumber);
    EXPECT_EQ(InDialog<QLabel>("Ror")->text(),
              "Röret som i Indata: innerdiameter d = 10 mm, längd L = 200 mm.");
}

// Fields that cannot be used: the dialog says why, puts the focus on the field and starts
// nothing.
struct BadEntry {
    const char* name;
    bool noGas;
    const char* runs;
    const char* seed;
    const char* field;
    const char* message;
};

class SerieRefusals : public SerieFixture, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(SerieRefusals, SayWhyAndStartNothing) {
    const BadEntry& e = GetParam();
    Open();
    if (e.noGas) {
        for (int gas = 0; gas < 6; ++gas) {
            InDialog<QCheckBox>(("Gas" + std::to_string(gas)).c_str())->setChecked(false);
        }
    }
    InDialog<QLineEdit>("Antal")->setText(QString::fromUtf8(e.runs));
    InDialog<QLineEdit>("Fro")->setText(QString::fromUtf8(e.seed));
    Run();
    EXPECT_FALSE(Running());
    const QString message = testing::Message(*window);
    EXPECT_TRUE(message.contains(QString::fromUtf8(e.message))) << message.toStdString();
    testing::CloseMessage(*window); // the field to put right has the focus once it is read
    EXPECT_EQ(dialog().focusWidget(), InDialog(e.field));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SerieRefusals,
    ::testing::Values(
        BadEntry{"NoGas", true, "20", "1", "Gas0", "Välj minst en gas."},
        BadEntry{"ZeroRuns", false, "0", "1", "Antal", "heltal från 1 till 1000"},
        BadEntry{"TooManyRuns", false, "1001", "1", "Antal", "heltal från 1 till 1000"},
        BadEntry{"Letters", false, "abc", "1", "Antal",
                 "”\u2068abc\u2069” kan inte användas som antal"},
        BadEntry{"Fraction", false, "2,5", "1", "Antal", "heltal"},
        BadEntry{"NegativeSeed", false, "20", "-1", "Fro",
                 "”\u2068-\u20601\u2069” kan inte användas som frö"},
        BadEntry{"HugeSeed", false, "20", "4294967296", "Fro", "från 0 till 4294967295"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerieFixture, ASeriesShowsItsTableInTheDiagramAndCopiesIt) {
    Open();
    InDialog<QLineEdit>("Antal")->setText("1");
    InDialog<QLineEdit>("Fro")->setText("7");
    Run();
    ASSERT_TRUE(Running());
    ASSERT_TRUE(WaitUntilEnded());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(qobject_cast<QTabWidget*>(window->Control("Diagram", "Flikar"))
                  ->currentWidget()
                  ->objectName(),
              "Serie");
    QTableWidget& table = *Table("SerieTabell");
    ASSERT_EQ(table.rowCount(), 2);
    // The gas of Indata first, as the reference.
    EXPECT_EQ(table.item(0, 0)->text(), "Koldioxid");
    EXPECT_EQ(table.item(1, 0)->text(), "Helium");
    EXPECT_EQ(table.item(1, 1)->text(), "1");
    EXPECT_EQ(table.item(1, 7)->text(), "0.302"); // sqrt(4.003 / 44.01)
    // The gas names its row, and the numbers line up on the right.
    const auto horizontal = [&table](int column) {
        return Qt::Alignment(table.item(1, column)->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(0), Qt::AlignLeft);
    EXPECT_EQ(horizontal(7), Qt::AlignRight);
    testing::Press(*window, "Diagram", "Kopiera");
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Gas\tn\tt½ medel / s\t")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nHelium\t1\t")) << copied.toStdString();
    // One run per gas has no spread: the sentence says there is too little to compare.
    EXPECT_TRUE(diagram().findChild<QLabel*>("Slutsats")->text().contains("för få körningar"));
    // The status says what was copied, until the series' next end.
    EXPECT_EQ(diagram().findChild<QLabel*>("Status")->text(), "Serietabellen är kopierad.");
    // A screen reader hears that the series has ended.
    EXPECT_EQ(window->Voice()->LastSaid(),
              QString::fromStdString(window->Model().Series().Status()));
    EXPECT_FALSE(window->Voice()->LastSaid().isEmpty());
}

// Both tables of the diagram fit their boxes in every language once a series has shown, every
// column whole without a sideways scroll bar: a hidden column (Graham's, the last) is lost
// to a pupil who does not know to scroll.
TEST(DiagramTables, FitTheirBoxesInEveryLanguage) {
    for (const Language language : kLanguages) {
        frmMain window(std::make_unique<FixedSeedUniform>(4711), language);
        window.show();
        cmdRita_Click(window);
        for (int tick = 0; tick < 2000; ++tick) {
            Timer1_Timer(window);
        }
        ToggleDiagram(window);
        testing::Press(window, "Diagram", "KorSerieKnapp");
        QDialog& dialog = *testing::DialogOf(window, "KorSerie");
        dialog.findChild<QLineEdit*>(QStringLiteral("Antal"))->setText("2");
        testing::Press(window, "KorSerie", "Kor");
        ASSERT_TRUE(
            QTest::qWaitFor([&window] { return !window.Model().Series().Running(); }, 60000));
        // The diagram at the size its table gives it, 9300 x 9720 twips, whatever the screen.
        window.Window("Diagram")->resize(620, 648);
        for (const char* name : {"Tabell", "SerieTabell"}) {
            auto* table = qobject_cast<QTableWidget*>(window.Control("Diagram", name));
            ASSERT_NE(table, nullptr) << name;
            table->parentWidget()->show(); // the page it stands on, as when it is chosen
            QApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitFor([table] { return table->rowCount() > 0; }, 60000)) << name;
            const QHeaderView& header = *table->horizontalHeader();
            EXPECT_LE(header.length(), table->viewport()->width())
                << name << " in " << LanguageCode(language);
            // Each heading whole within its column, on the lines it wraps onto.
            const QFontMetrics metrics(header.font());
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString heading = table->horizontalHeaderItem(c)->text();
                const QRect used = metrics.boundingRect(
                    QRect(0, 0, header.sectionSize(c) - 4, 1000), Qt::TextWordWrap, heading);
                EXPECT_LE(used.width(), header.sectionSize(c)) << heading.toStdString();
                EXPECT_LE(used.height(), header.height()) << heading.toStdString();
            }
        }
    }
}

TEST_F(SerieFixture, CancelStopsTheSeriesAndShowsWhatFinished) {
    Open();
    InDialog<QLineEdit>("Antal")->setText("100");
    Run();
    ASSERT_TRUE(Running());
    ASSERT_TRUE(WaitUntilARunFinished()); // cancelled halfway, with something to show
    // The bar shows its figure, the runs done of the 200, as the core writes it.
    auto* bar = InDialog<QProgressBar>("Forlopp");
    EXPECT_TRUE(QTest::qWaitFor(
        [bar] {
            return bar->isTextVisible() && bar->text().endsWith(QStringLiteral(" / 200")) &&
                   bar->text() != QStringLiteral("0 / 200");
        },
        30000))
        << bar->text().toStdString();
    testing::Press(*window, "KorSerie", "Avbryt");
    ASSERT_TRUE(WaitUntilEnded());
    EXPECT_EQ(window->SeriesRuns(), nullptr); // nothing left running
    EXPECT_TRUE(diagram().findChild<QLabel*>("SerieRubrik")->text().startsWith("Avbruten serie: "));
    EXPECT_EQ(Table("SerieTabell")->rowCount(), 2);
}

// The windows go, and with them the series: its workers are stopped, none left running.
TEST_F(SerieFixture, EndingTheProgramStopsARunningSeries) {
    Open();
    InDialog<QLineEdit>("Antal")->setText("1000"); // minutes of work, beyond the wait below
    const int threadsBefore = ::vindeka::testing::ThreadsRunning();
    Run();
    ASSERT_TRUE(Running());
    ASSERT_TRUE(WaitUntilARunFinished()); // the workers are well under way
    EXPECT_GT(::vindeka::testing::ThreadsRunning(), threadsBefore);
    window.reset();
    EXPECT_TRUE(::vindeka::testing::ThreadsFallTo(threadsBefore))
        << ::vindeka::testing::ThreadsRunning() - threadsBefore
        << " threads of the series outlive the program's windows";
}

} // namespace
} // namespace vindeka::ui
