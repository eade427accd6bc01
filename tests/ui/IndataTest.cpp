#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "MainWindowActions.h"
#include "UiFixture.h"
#include "vindeka/input/InputCheck.h"
#include "vindeka/model/Step.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

class IndataFixture : public MainWindowFixture {
protected:
    QDialog& dialog() { return *testing::DialogOf(*window, "Indata"); }
    void OK() { testing::Press(*window, "Indata", "OK"); }
    QString Message() const { return testing::Message(*window); }
    void CloseMessage() { testing::CloseMessage(*window); }
    template <typename T = QWidget> T* InDialog(const char* name) {
        T* found = dialog().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* Field(int i) {
        const char* names[] = {"Text1", "Text2", "Text3"};
        return InDialog<QLineEdit>(names[i]);
    }
    // Opens the dialog, fills it in and confirms.
    void Confirm(int gas, const QString& v, const QString& d, const QString& l) {
        Ind_Click(*window);
        InDialog<QComboBox>("Combo1")->setCurrentIndex(gas);
        Field(0)->setText(v);
        Field(1)->setText(d);
        Field(2)->setText(l);
        OK();
    }
};

// While the dialog is open it is the only window on screen: the diagram and "Om Vindeka" go
// with the main window, and the diagram comes back with it, whether the dialog is confirmed
// or cancelled; a diagram that was closed stays closed.
TEST_F(IndataFixture, IsTheOnlyWindowShownAndTheDiagramComesBackAfter) {
    for (const bool confirm : {true, false}) {
        ToggleDiagram(*window);
        ShowAbout(*window);
        ASSERT_TRUE(window->Window("Diagram")->isVisible());
        Ind_Click(*window);
        EXPECT_FALSE(window->Window("Diagram")->isVisible()) << confirm;
        EXPECT_FALSE(window->Window("OmVindeka")->isVisible()) << confirm;
        if (confirm) {
            OK();
        } else {
            dialog().reject();
        }
        EXPECT_TRUE(window->isVisible()) << confirm;
        EXPECT_TRUE(window->Window("Diagram")->isVisible()) << confirm;

        ToggleDiagram(*window); // closed before the dialog: stays closed after it
        Ind_Click(*window);
        dialog().reject();
        EXPECT_FALSE(window->Window("Diagram")->isVisible()) << confirm;
    }
}

// The "start" label marks the start of a drawn trail; a gas that turns the flask over wipes
// the trail, and the label goes with it.
TEST_F(IndataFixture, TurningTheFlaskOverRemovesTheTrailsStartLabel) {
    cmdRita_Click(*window);
    Timer1_Timer(*window);
    Command3_Click(*window);
    ASSERT_TRUE(StartLabel()->isVisible());
    Confirm(1, "0.5", "10", "200"); // Helium: upside down
    EXPECT_FALSE(StartLabel()->isVisible());
}

TEST_F(IndataFixture, OpensInPlaceOfTheMainWindowWithItsGasesAndFocusOnOK) {
    cmdRita_Click(*window);
    Ind_Click(*window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(dialog().isModal());
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Indata"));
    EXPECT_EQ(dialog().size(), QSize(440, 338));
    EXPECT_EQ(dialog().focusWidget(), InDialog("OK"));

    auto* combo = InDialog<QComboBox>("Combo1");
    EXPECT_FALSE(combo->isEditable());
    const std::vector<std::string> gases = {"Argon",   "Helium", "Koldioxid",
                                            "Kvävgas", "Syrgas", "Vätgas"};
    ASSERT_EQ(combo->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(combo->itemText(i).toStdString(), gases[static_cast<std::size_t>(i)]);
        EXPECT_EQ(combo->itemData(i).toInt(), i);
    }
    EXPECT_EQ(combo->currentIndex(), 2);
    testing::ExpectTabOrder(&dialog(), {"OK", "Combo1", "Text1", "Text2", "Text3"});
}

// A refused text: which regional setting, and which text. The core's tests hold what each
// refusal says; here, that the desktop reads the fields with the regional setting's separator,
// shows the core's message word for word, and leaves everything as it was.
struct BadText {
    const char* name;
    bool swedish;
    const char* text;
};

// The int is the field that gets the bad text; the other two keep their valid starting values, so
// the refusal can only concern that field.
class RefusedTexts : public IndataFixture,
                     public ::testing::WithParamInterface<std::tuple<BadText, int>> {};

TEST_P(RefusedTexts, KeepTheDialogOpenAndChangeNothing) {
    const auto& [bad, field] = GetParam();
    if (bad.swedish) {
        Open(QLocale(QLocale::Swedish, QLocale::Sweden));
    }
    cmdRita_Click(*window);
    window->Timer1().stop();
    Timer1_Timer(*window);
    const SimulationState& s = window->State();
    const double timeScale = s.TimeScale, weight = s.WeightChange, x = s.PosX[5];
    const QString nt = Text("NT"), tidruta = Text("Tidruta");
    const QImage picture = window->Surface()->Canvas().copy();

    Ind_Click(*window);
    Field(field)->setText(QString::fromUtf8(bad.text));
    const std::array<std::string, 3> texts = {Field(0)->text().toStdString(),
                                              Field(1)->text().toStdString(),
                                              Field(2)->text().toStdString()};
    OK();

    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(window->isVisible());
    const CheckedInput checked =
        CheckInput(kDefaultGasIndex, texts, bad.swedish ? "," : ".", Language::Swedish);
    ASSERT_TRUE(checked.refusal.has_value());
    EXPECT_EQ(Message().toStdString(), checked.refusal->message);
    // Once the message box is closed, the field to put right has the focus with its text
    // selected for typing over.
    CloseMessage();
    EXPECT_EQ(dialog().focusWidget(), Field(field));
    EXPECT_EQ(Field(field)->selectedText(), Field(field)->text());
    EXPECT_EQ(s.TimeScale, timeScale);
    EXPECT_EQ(s.WeightChange, weight);
    EXPECT_EQ(s.ScreenOriginY, 8770);
    EXPECT_EQ(s.PosX[5], x);
    EXPECT_EQ(Text("NT"), nt);
    EXPECT_EQ(Text("Tidruta"), tidruta);
    EXPECT_EQ(window->Surface()->Canvas(), picture);
    EXPECT_FALSE(window->Timer1().isActive());

    // Put right, the same dialog confirms.
    Field(field)->setText(bad.swedish ? "7,5" : "7.5");
    OK();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Message().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTexts,
    ::testing::Combine(::testing::Values(BadText{"Letters", false, "abc"},
                                         BadText{"PointInSwedish", true, "0.5"},
                                         BadText{"CommaWithPoint", false, "0,5"}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_Text" +
               std::to_string(std::get<1>(info.param) + 1);
    });

TEST_F(IndataFixture, ZeroDiameterAndUncomputableInputsAreRefused) {
    Confirm(2, "0.5", "0", "200");
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(Message().contains("innerdiameter"));
    CloseMessage();
    EXPECT_EQ(dialog().focusWidget(), Field(1));
    // 1E-200 and, further down, a volume of 1E+40 are both readable and fit in a double, so they
    // are refused for their size and not for their form. The focus shows which field is blamed.
    Confirm(2, "0.5", "1E-200", "200");
    EXPECT_TRUE(dialog().isVisible());
    CloseMessage();
    EXPECT_EQ(dialog().focusWidget(), Field(1));
    Confirm(2, "1E+40", "10", "200");
    EXPECT_TRUE(dialog().isVisible());
    CloseMessage();
    EXPECT_EQ(dialog().focusWidget(), Field(0));
    // These are the values from before any confirmation. The time scale tells most: confirming the
    // dialog's starting values would have made it 12.8, as the table of gases shows. Exact
    // comparison is right because nothing may have been recalculated.
    EXPECT_EQ(window->State().TimeScale, 10);
    EXPECT_EQ(window->State().WeightChange, 0.3049604999999999);
}

// What one gas gives with 0.5, 10 and 200 in the fields. In the table the flask is inverted for
// the gases whose NT is negative: 1, 3 and 5.
struct GasOutcome {
    int gas;
    double timeScale;
    const char* point; // NT with "."
    const char* comma; // NT with ","
    bool inverted;
};

class ConfirmedGases : public IndataFixture, public ::testing::WithParamInterface<GasOutcome> {};

TEST_P(ConfirmedGases, GiveTimeScaleWeightAndOrientation) {
    const GasOutcome& g = GetParam();
    // The decimal separator may change only how the weight is written; the state must come out the
    // same in both locales.
    for (bool swedish : {false, true}) {
        Open(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c());
        Confirm(g.gas, swedish ? "0,5" : "0.5", "10", "200");
        const SimulationState& s = window->State();
        // The table's time scales are rounded to twelve decimals, so they are compared within a
        // tolerance.
        EXPECT_NEAR(s.TimeScale, g.timeScale, 1e-9);
        EXPECT_EQ(Text("NT").toStdString(), swedish ? g.comma : g.point);
        EXPECT_EQ(s.ScreenOriginY, g.inverted ? 490 : 8770);
        // The sign of the scale turns the picture over, and the origin moves with it. Height 0.5
        // lands at 8770 - 2700 = 6070 upright and at 490 + 2700 = 3190 inverted.
        EXPECT_EQ(s.ScreenScaleY, g.inverted ? 5400 : -5400);
        EXPECT_EQ(s.GasIndex, g.gas);
        EXPECT_FALSE(window->Timer1().isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SixGases, ConfirmedGases,
    ::testing::Values(GasOutcome{0, 12.195305305065, "0.2235575", "0,2235575", false},
                      GasOutcome{1, 3.860353542174, "-0.4971798", "-0,4971798", true},
                      GasOutcome{2, 12.8, "0.3049605", "0,3049605", false},
                      GasOutcome{3, 10.213353195878, "-0.015639", "-0,015639", true},
                      GasOutcome{4, 10.914806988137, "0.06418005", "0,06418005", false},
                      GasOutcome{5, 2.739416112280, "-0.5370232", "-0,5370232", true}));

TEST_F(IndataFixture, ReferenceTubeAndEmptyFlask) {
    Confirm(2, "0.5", "8", "100");
    // The same gas gives 12.8 in the table with twice this length and 1.25 times this diameter,
    // which agrees with 10 * 2 / (1.25 * 1.25).
    EXPECT_EQ(window->State().TimeScale, 10);
    // With volume 0 the weight change is zero for each gas, and zero counts as upright, even for
    // Helium. The text must then be "0" without a minus sign.
    for (int gas = 0; gas < 6; ++gas) {
        Confirm(gas, "0", "10", "200");
        EXPECT_EQ(window->State().ScreenOriginY, 8770) << gas;
        EXPECT_EQ(Text("NT"), "0") << gas;
    }
}

TEST_F(IndataFixture, ShowsTheLastConfirmedValuesAgainAlsoAfterACancel) {
    Confirm(4, "1.5", "6", "80");
    Ind_Click(*window);
    EXPECT_EQ(InDialog<QComboBox>("Combo1")->currentIndex(), 4);
    EXPECT_EQ(Field(0)->text(), "1.5");
    EXPECT_EQ(Field(1)->text(), "6");
    EXPECT_EQ(Field(2)->text(), "80");
    const double timeScale = window->State().TimeScale;

    // Esc cancels: the changes are dropped, the main window returns.
    InDialog<QComboBox>("Combo1")->setCurrentIndex(1);
    Field(0)->setText("abc");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog(), &esc);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->State().TimeScale, timeScale);
    EXPECT_FALSE(window->Timer1().isActive());

    // Closing through the frame cancels the same way.
    Ind_Click(*window);
    EXPECT_EQ(InDialog<QComboBox>("Combo1")->currentIndex(), 4);
    EXPECT_EQ(Field(0)->text(), "1.5");
    Field(2)->setText("1");
    dialog().close();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(window->isVisible());
    Ind_Click(*window);
    EXPECT_EQ(Field(2)->text(), "80");
}

TEST_F(IndataFixture, APausedRunGoesOnWithItsMoleculesUnderTheNewMapping) {
    const QImage startPicture = window->Surface()->Canvas().copy();
    cmdRita_Click(*window);
    window->Timer1().stop();
    for (int tick = 0; tick < 5; ++tick) {
        Timer1_Timer(*window);
    }
    SimulationState& s = window->State();
    const double x = s.PosX[7], y = s.PosY[7];
    const double modelTime = s.ModelTime;
    const QString tidruta = Text("Tidruta"), nb = Text("NB");

    Confirm(1, "0.5", "10", "200"); // Helium: upside down
    EXPECT_EQ(s.PosX[7], x);
    EXPECT_EQ(s.PosY[7], y);
    EXPECT_EQ(s.ModelTime, modelTime);
    EXPECT_EQ(Text("Tidruta"), tidruta);
    EXPECT_EQ(Text("NB"), nb);
    EXPECT_EQ(s.ScreenOriginY, 490);
    EXPECT_EQ(window->Surface()->Canvas().pixel(200, 20), qRgb(8, 8, 8)); // base line on top

    // Continued, every molecule is drawn by the inverted mapping: model (0, 0.5) is now at
    // pixel (210, 212), no longer at (210, 404).
    for (int i = 1; i <= s.MoleculeCount; ++i) {
        s.PosX[i] = 0;
        s.PosY[i] = 0.5;
    }
    s.StepSigma = 0;
    Command1_Click(*window);
    window->Timer1().stop();
    Timer1_Timer(*window);
    const QRgb moved = window->Surface()->Canvas().pixel(210, 212);
    EXPECT_TRUE(moved == qRgb(255, 0, 0) || moved == qRgb(0, 0, 255));
    EXPECT_EQ(window->Surface()->Canvas().pixel(210, 404), qRgb(255, 255, 255));

    // Back to Koldioxid: once the molecules are cleared, exactly the start picture.
    Confirm(2, "0.5", "10", "200");
    window->Model().Surface().Clear();
    EXPECT_EQ(window->Surface()->Canvas(), startPicture);
}

} // namespace
} // namespace vindeka::ui
