#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExactRun.h"
#include "MainWindowActions.h"
#include "PlotView.h"
#include "UiFixture.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/diagram/RunsCsv.h"
#include "vindeka/series/SeriesCsv.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui::testing {
namespace {

using vindeka::testing::AddExactRun;

// What a window shows of itself: every control's name, place, text, font and visibility.
std::vector<std::string> Appearance(QWidget* window) {
    QStringList lines{window->windowTitle(), QStringLiteral("%1 %2 %3 %4")
                                                 .arg(window->x())
                                                 .arg(window->y())
                                                 .arg(window->width())
                                                 .arg(window->height())};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) {
            continue; // a window of its own, such as "Om Vindeka"
        }
        const QRect g = w->geometry();
        if (g.isEmpty()) {
            continue; // shows nothing, such as the announcements for a screen reader
        }
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 [%7] %8 %9")
                     .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(ShownText(w), w->font().toString())
                     .arg(w->isVisibleTo(window));
    }
    std::vector<std::string> result;
    for (const QString& line : lines) {
        result.push_back(line.toStdString());
    }
    return result;
}

// The runs' plot as the diagram painted it last.
const PlotDrawing& Plotted(const frmMain& window) {
    return static_cast<const PlotView*>(window.Control("Diagram", "KorningarBild"))->Shown();
}

// The runs' table.
QTableWidget* RunsTable(const frmMain& window) {
    return qobject_cast<QTableWidget*>(window.Control("Diagram", "Tabell"));
}

// The key's name of a curve.
std::string CurveName(const PlotDrawing& d, std::size_t curve) {
    return curve < d.key.size() ? d.key[curve] : std::string();
}

// A point of a curve in the axes' units: shown seconds and mole fraction.
QPointF Value(const PlotDrawing& d, const Axis& time, const Axis& fraction, PlotPoint p) {
    return {time.low + (p.x - d.left) / (d.right - d.left) * (time.high - time.low),
            fraction.low + (d.bottom - p.y) / (d.bottom - d.top) * (fraction.high - fraction.low)};
}

double Number(const QString& text) {
    return ParseNumber(text.toStdString(), ".").value;
}

TEST_F(MainWindowFixture, F2TogglesTheDiagramAndLeavesTheMainWindowAndTheDialogAsTheyWere) {
    Ind_Click(*window); // the dialog as it shows without the diagram
    const std::vector<std::string> dialogBefore = Appearance(window->Window("Indata"));
    DialogOf(*window, "Indata")->reject();
    cmdRita_Click(*window);
    window->Timer1().stop();
    const std::vector<std::string> mainBefore = Appearance(window.get());
    QWidget* diagram = window->Window("Diagram");
    ASSERT_FALSE(diagram->isVisible());

    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->windowTitle(), "Diagram");
    for (int tick = 0; tick < 30; ++tick) {
        Timer1_Timer(*window);
    }
    window->Refresh();
    Ind_Click(*window); // the dialog with the diagram open
    EXPECT_EQ(Appearance(window->Window("Indata")), dialogBefore);
    DialogOf(*window, "Indata")->reject();

    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_FALSE(diagram->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_TRUE(diagram->isVisible());
    QApplication::setActiveWindow(diagram); // F2 in the diagram closes it as well
    QTest::keyClick(diagram, Qt::Key_F2);
    EXPECT_FALSE(diagram->isVisible());

    // Everything but the outputs the 30 ticks changed is as it was.
    const std::vector<std::string> mainAfter = Appearance(window.get());
    ASSERT_EQ(mainAfter.size(), mainBefore.size());
    for (std::size_t i = 0; i < mainBefore.size(); ++i) {
        if (!mainBefore[i].starts_with("Tidruta ") && !mainBefore[i].starts_with("NB ") &&
            !mainBefore[i].starts_with("NT ")) {
            EXPECT_EQ(mainAfter[i], mainBefore[i]);
        }
    }
    EXPECT_TRUE(Find<QLabel>("Label5")->toolTip().contains("F2"));
}

// "Om Vindeka" is a dialog built from its table: it holds the other windows still while it
// is open, as its table says.
TEST_F(MainWindowFixture, F1ShowsWhatTheProgramIsAndItsKeys) {
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    QDialog* about = DialogOf(*window, "OmVindeka");
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(about->isModal(), AboutScreen().modal);
    EXPECT_EQ(about->windowTitle(), "Om Vindeka");
    const auto text = [this](const char* name) {
        return qobject_cast<QLabel*>(window->Control("OmVindeka", name))->text();
    };
    EXPECT_TRUE(text("OmVindekaRubrik").contains("Vindeka 2.00"));
    for (const char* words : {"E-kolv", "F1", "F2", "Grahams lag"}) {
        EXPECT_TRUE(text("OmVindekaText").contains(QString::fromUtf8(words))) << words;
    }
}

TEST_F(MainWindowFixture, EveryCensusAddsItsPointToTheCurve) {
    ToggleDiagram(*window);
    cmdRita_Click(*window);
    window->Timer1().stop();
    for (int census = 1; census <= 3; ++census) {
        for (int tick = 1; tick <= 9; ++tick) {
            Timer1_Timer(*window);
        }
        window->Refresh();
        ASSERT_EQ(Plotted(*window).curves.at(0).points.size(), census - 1);
        Timer1_Timer(*window); // the tenth: the census
        window->Refresh();
        ASSERT_EQ(Plotted(*window).curves.at(0).points.size(), census);
        // The point is what the main window shows: the time and the mole fraction.
        const QPointF point = Value(Plotted(*window), window->Model().Diagram().TimeAxisShown(),
                                    window->Model().Diagram().FractionAxisShown(),
                                    Plotted(*window).curves[0].points.back());
        EXPECT_NEAR(point.x(), Number(Text("Tidruta")), 1e-9 * Number(Text("Tidruta")));
        EXPECT_NEAR(point.y(), Number(Text("NB")), 1e-6);
    }
    // Before the dialog is first confirmed the clock runs with the time scale of an 8 mm by
    // 100 mm tube, and the curve says so.
    EXPECT_TRUE(CurveName(Plotted(*window), 0).starts_with("Koldioxid, d = 8 mm, L = 100 mm"));
    EXPECT_EQ(Plotted(*window).curves[0].colour.alpha, 255);

    // A new start keeps the old curve, faint, beside the new one.
    cmdRita_Click(*window);
    window->Timer1().stop();
    for (int tick = 1; tick <= 10; ++tick) {
        Timer1_Timer(*window);
    }
    window->Refresh();
    ASSERT_EQ(Plotted(*window).curves.size(), 2);
    EXPECT_LT(Plotted(*window).curves[0].colour.alpha, 255);
    EXPECT_EQ(Plotted(*window).curves[0].points.size(), 3);
    EXPECT_EQ(Plotted(*window).curves[1].points.size(), 1);
    EXPECT_EQ(RunsTable(*window)->rowCount(), 2);

    Press(*window, "Diagram", "Rensa");
    ASSERT_EQ(Plotted(*window).curves.size(), 1);
    EXPECT_EQ(Plotted(*window).curves[0].points.size(), 1);
    EXPECT_EQ(RunsTable(*window)->rowCount(), 1);
}

TEST_F(MainWindowFixture, LongCurveIsPlottedThinnedButWhole) {
    RunHistory& history = window->History();
    history.StartRun();
    for (int i = 0; i < 1500; ++i) {
        history.AddCensus({2.0 * i, 0.5, 40, 80});
    }
    ToggleDiagram(*window); // an open diagram's plots are drawn
    // 1500 points: every 4th is plotted, from the first on.
    const Axis time = window->Model().Diagram().TimeAxisShown();
    const Axis fraction = window->Model().Diagram().FractionAxisShown();
    const std::vector<PlotPoint>& points = Plotted(*window).curves.at(0).points;
    ASSERT_EQ(points.size(), 375);
    const auto seconds = [&](std::size_t i) {
        return Value(Plotted(*window), time, fraction, points[i]).x();
    };
    EXPECT_NEAR(seconds(0), 0, 1e-9);
    EXPECT_NEAR(seconds(1), 8, 1e-9);
    EXPECT_NEAR(seconds(374), 2.0 * 1496, 1e-9);

    history.AddCensus({3000, 0.5, 40, 80});
    window->Refresh();
    EXPECT_EQ(Plotted(*window).curves.at(0).points.size(), 376);
}

TEST_F(MainWindowFixture, TableAndClipboardWriteTheUsersDecimalSeparator) {
    window.reset();
    Open(QLocale(QLocale::Swedish, QLocale::Sweden));
    RunHistory& history = window->History();
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);
    AddExactRun(history, {1, 0.5, 10, 200}, 301.6);
    ToggleDiagram(*window); // an open diagram's plots are drawn

    QTableWidget& table = *RunsTable(*window);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(1, 0)->text(), "Helium");
    EXPECT_EQ(table.item(1, 1)->text(), "4,003");
    EXPECT_EQ(table.item(1, 6)->text(), "0,302");
    EXPECT_EQ(table.item(1, 7)->text(), "0,302");
    // The fraction axis's texts with the user's separator.
    const std::vector<PlotText>& texts = Plotted(*window).texts;
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(), [](const PlotText& t) { return t.text == "0,2"; }));

    Press(*window, "Diagram", "Kopiera");
    const QString copied = QApplication::clipboard()->text();
    // Half-lives 1000 s and 301.6 s as made; their errors about 1.4 / sqrt(80) of them; the
    // ratio 301.6 / 1000 and Graham's sqrt(4.003 / 44.01) = 0.3016, both to three decimals.
    EXPECT_EQ(copied, QString::fromUtf8("Gas\tM / (g/mol)\td / mm\tL / mm\tt½ / s\tMedelfel / s\t"
                                        "t½ / t½₁\t√(M / M₁)\n"
                                        "Koldioxid\t44,01\t10\t200\t1000\t160\t1,000\t1,000\n"
                                        "Helium\t4,003\t10\t200\t302\t47\t0,302\t0,302\n"));
}

// The note under the runs' table says the half-life's rule and names each tube's reference
// row; with three tubes in the table it still fits its label in every language, wrapped
// within the label's width and no taller than it.
TEST(DiagramNote, FitsItsLabelWithThreeTubesInEveryLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        frmMain window(std::make_unique<FixedSeedUniform>(4711), language);
        window.show();
        AddExactRun(window.History(), {2, 0.5, 8, 100}, 1000, 20); // no half-life yet
        AddExactRun(window.History(), {1, 0.5, 10, 200}, 301.6);
        AddExactRun(window.History(), {2, 0.5, 10, 200}, 1000);
        AddExactRun(window.History(), {2, 0.5, 12.5, 250}, 1500);
        // Its pages are laid out as it opens; at its table's size, as on a screen with room.
        ToggleDiagram(window);
        window.Window("Diagram")->resize(Pixels(DiagramScreen().box.width),
                                         Pixels(DiagramScreen().box.height));
        window.Refresh();
        const auto* note = qobject_cast<QLabel*>(window.Control("Diagram", "Anmarkning"));
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->wordWrap());
        EXPECT_NE(note->text().indexOf(QStringLiteral("12.5")), -1) << note->text().toStdString();
        // What of the label shows: the tab page it lies on may cut it.
        const QRect shown = note->geometry() & note->parentWidget()->rect();
        const QRect room = note->contentsRect() & shown.translated(-note->pos());
        const QRect needed = note->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                              Qt::TextWordWrap, note->text());
        EXPECT_LE(needed.height(), room.height())
            << needed.height() << " px of text in " << room.height() << " px, line "
            << note->fontMetrics().lineSpacing() << " px: " << note->text().toStdString();
        if (const char* folder = std::getenv("VINDEKA_DIAGRAM_SHOTS")) {
            window.Window("Diagram")->grab().save(
                QStringLiteral("%1/diagram-%2.png")
                    .arg(QString::fromUtf8(folder), QString::fromUtf8(LanguageCode(language))));
        }
    }
}

// The user at the save dialog, as the painter asks: what it was shown, and the path chosen
// (empty: cancelled).
struct ChosenFile {
    QString path;
    QString title, suggested, filter;
    int asked = 0;
    WindowPainter::FileChooser Chooser() {
        return [this](QWidget*, const QString& t, const QString& s, const QString& f) {
            title = t;
            suggested = s;
            filter = f;
            ++asked;
            return path;
        };
    }
};

// "Spara …" on either page, in either language: the dialog suggests the page's file name
// under the button's caption, and the file chosen holds the core's file byte for byte;
// cancelling saves nothing.
TEST(DiagramSave, WritesThePageInFrontWhereTheUserChooses) {
    struct Case {
        Language language;
        int page;
        const char* suggested;
        const char* status;
    };
    const Case cases[] = {
        {Language::Swedish, 0, "vindeka-korningar.csv", "Filen är sparad."},
        {Language::English, 1, "vindeka-serie.csv", "The file has been saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested);
        frmMain window(std::make_unique<FixedSeedUniform>(4711), c.language);
        window.show();
        AddExactRun(window.History(), {2, 0.5, 10, 200}, 1000);
        AddExactRun(window.History(), {1, 0.5, 10, 200}, 301.6);
        qobject_cast<QTabWidget*>(window.Control("Diagram", "Flikar"))->setCurrentIndex(c.page);
        window.Refresh();
        QTemporaryDir folder;
        ChosenFile user;
        window.SetFileChooser(user.Chooser());
        Press(window, "Diagram", "cmdSpara"); // cancelled
        EXPECT_EQ(user.asked, 1);
        EXPECT_EQ(QFileInfo(user.suggested).fileName(), c.suggested);
        // The dialog's title and filter are the program's, in the user's language.
        EXPECT_EQ(user.filter.toStdString(),
                  Format(Msg::SaveCsvFilter, c.language, {std::string("*.csv")}));
        EXPECT_TRUE(user.filter.endsWith("(*.csv)")) << user.filter.toStdString();
        EXPECT_EQ(user.title.toStdString(), Text(Msg::SaveDialogTitle, c.language));
        EXPECT_EQ(ShownText(window.Control("Diagram", "Status")), "");

        user.path = folder.filePath(QStringLiteral("lektion.csv"));
        Press(window, "Diagram", "cmdSpara");
        QFile saved(user.path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const std::string expected =
            c.page == 0 ? RunsCsv(window.History(), c.language)
                        : SeriesCsv(window.Model().Series().Records(),
                                    window.Model().Series().Summaries(), c.language);
        EXPECT_EQ(saved.readAll().toStdString(), expected);
        EXPECT_EQ(ShownText(window.Control("Diagram", "Status")), QString::fromUtf8(c.status));
        EXPECT_EQ(Message(window), "");
        // The next save suggests the folder of the last.
        Press(window, "Diagram", "cmdSpara");
        EXPECT_EQ(QFileInfo(user.suggested).absolutePath(), QFileInfo(user.path).absolutePath());
    }
}

// A file that cannot be written (no one may make a file in /proc) is said in the user's
// language over the diagram, which stays as it was.
TEST(DiagramSave, AFileThatCannotBeWrittenIsSaidAndChangesNothing) {
    for (const Language language : kLanguages) {
        frmMain window(std::make_unique<FixedSeedUniform>(4711), language);
        window.show();
        AddExactRun(window.History(), {2, 0.5, 10, 200}, 1000);
        window.Refresh();
        QTableWidget& table = *RunsTable(window);
        const QString before = table.item(0, 4)->text();
        ChosenFile user;
        user.path = QStringLiteral("/proc/vindeka-korningar.csv");
        window.SetFileChooser(user.Chooser());
        Press(window, "Diagram", "cmdSpara");
        EXPECT_EQ(Message(window),
                  QString::fromUtf8(std::string(vindeka::Text(Msg::SaveFailed, language))));
        EXPECT_EQ(table.rowCount(), 1);
        EXPECT_EQ(table.item(0, 4)->text(), before);
        EXPECT_EQ(ShownText(window.Control("Diagram", "Status")), "");
        CloseMessage(window);
        EXPECT_EQ(Message(window), "");
    }
}

} // namespace
} // namespace vindeka::ui::testing
