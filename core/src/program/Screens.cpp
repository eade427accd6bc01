#include "vindeka/program/Screens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "vindeka/model/GasTable.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

using K = ControlKind;
using A = Alignment;

constexpr int k825pt = 11; // font sizes in pixels at 96 dots per inch
constexpr int k975pt = 13;
constexpr int k12pt = 16;
constexpr int k135pt = 18;

constexpr Colour kBlack = kBlackColour;
constexpr Colour kWhite = kWhiteColour;
// The windows' faces: the dialogs' light grey, the main window's darker grey.
constexpr Colour kDialogFace{240, 240, 240};
constexpr Colour kMainFace{192, 192, 192};

// Px between a window of its own and the one to its left when they stand side by side.
constexpr int kBesideGapPixels = 8;

// The main window, client area 8955 x 9720 twips. Keyboard order: " Starta", "Paus",
// "Fortsätt", the surface, the outputs, the exit, the trajectory, "Indata".
constexpr std::array<Control, 23> kMainControls = {{
    {.name = names::Main::Bild,
     .kind = K::Surface,
     .box = {240, 240, 6255, 9255},
     .fontPixels = k825pt,
     .bold = false,
     .tabIndex = 4,
     .foreground = kBlack,
     .borderPixels = 1},
    {names::Main::Ind,
     K::Button,
     Msg::IndataButton,
     {6960, 240, 1575, 615},
     k12pt,
     true,
     A::Centre,
     10},
    {names::Main::cmdRita,
     K::Button,
     Msg::StartButton,
     {6960, 1080, 1575, 615},
     k12pt,
     true,
     A::Centre,
     1},
    {names::Main::cmdPaus,
     K::Button,
     Msg::PauseButton,
     {6960, 1920, 1575, 615},
     k12pt,
     true,
     A::Centre,
     2},
    {names::Main::Command1,
     K::Button,
     Msg::ContinueButton,
     {6960, 2760, 1575, 615},
     k12pt,
     true,
     A::Centre,
     3},
    {names::Main::Command3,
     K::Button,
     Msg::TrajectoryButton,
     {6960, 3600, 1575, 615},
     k975pt,
     true,
     A::Centre,
     9},
    {.name = names::Main::Label5,
     .kind = K::Label,
     .caption = Msg::OutputsCaption,
     .box = {7080, 4560, 1095, 495},
     .fontPixels = k135pt,
     .alignment = A::Centre,
     .tip = Msg::OutputsTip},
    {names::Main::Label1,
     K::Label,
     Msg::TimeCaption,
     {6960, 5040, 1215, 255},
     k975pt,
     true,
     A::Centre,
     0},
    {names::Main::Tidruta,
     K::TextBox,
     std::nullopt,
     {6960, 5280, 1215, 375},
     k975pt,
     false,
     A::Left,
     6},
    {names::Main::Label6,
     K::Label,
     Msg::SecondsUnit,
     {8400, 5400, 255, 255},
     k975pt,
     true,
     A::Left,
     0},
    {names::Main::Label2,
     K::Label,
     Msg::FractionCaption,
     {6840, 5880, 1815, 855},
     k825pt,
     true,
     A::Centre,
     0},
    {names::Main::NB, K::TextBox, std::nullopt, {6960, 6600, 1575, 375}, k975pt, false, A::Left, 5},
    {names::Main::Label3,
     K::Label,
     Msg::WeightCaption,
     {6750, 7200, 1935, 855},
     k825pt,
     true,
     A::Centre,
     0},
    {names::Main::NT, K::TextBox, std::nullopt, {6960, 7920, 1215, 375}, k825pt, false, A::Left, 8},
    {names::Main::Label7,
     K::Label,
     Msg::GramsUnit,
     {8400, 8040, 255, 375},
     k975pt,
     true,
     A::Left,
     0},
    {names::Main::Command2,
     K::Button,
     Msg::ExitButton,
     {6720, 8760, 2055, 735},
     k975pt,
     true,
     A::Centre,
     7},
    // The frame around the outputs.
    {.name = names::Main::Line1,
     .kind = K::Line,
     .box = {6720, 4440, 0, 4080},
     .foreground = kBlack},
    {.name = names::Main::Line2,
     .kind = K::Line,
     .box = {6720, 4440, 2040, 0},
     .foreground = kBlack},
    {.name = names::Main::Line3,
     .kind = K::Line,
     .box = {8760, 4440, 0, 4080},
     .foreground = kBlack},
    {.name = names::Main::Line4,
     .kind = K::Line,
     .box = {6720, 8520, 2040, 0},
     .foreground = kBlack},
    // The "start" label on the surface, black on white, placed by the trajectory where it
    // starts (its box within the surface; the program moves it).
    {.name = names::Main::Label4,
     .kind = K::Label,
     .caption = Msg::StartLabel,
     .box = {3720, 8400, 495, 255},
     .fontPixels = k825pt,
     .bold = false,
     .within = names::Main::Bild,
     .foreground = kBlack,
     .background = kWhite},
    // The hidden boxes that hold the upright and the inverted flask picture.
    {names::Main::Bild2,
     K::Picture,
     std::nullopt,
     {240, 120, 1695, 1935},
     k825pt,
     false,
     A::Left,
     0},
    {names::Main::Bild3,
     K::Picture,
     std::nullopt,
     {4320, 120, 1815, 1935},
     k825pt,
     false,
     A::Left,
     0},
}};

// The input dialog, client area 6600 x 5070 twips. Keyboard order: "OK", the gas, the fields.
// The gas chooser is as wide as its widest item needs (Arabic's "ثاني أكسيد الكربون", 145 px in
// a browser with the chooser's arrow), widened to the left as far as its caption leaves room.
constexpr std::array<Control, 9> kIndataControls = {{
    {names::Indata::OK,
     K::Button,
     Msg::OkButton,
     {4200, 3960, 2055, 855},
     k12pt,
     true,
     A::Centre,
     1},
    {names::Indata::Combo1,
     K::Chooser,
     std::nullopt,
     {4020, 360, 2235, 360},
     k975pt,
     true,
     A::Left,
     2},
    {names::Indata::Label1,
     K::Label,
     Msg::GasCaption,
     {240, 480, 3735, 495},
     k975pt,
     true,
     A::Left,
     0},
    {names::Indata::Label2,
     K::Label,
     Msg::VolumeCaption,
     {240, 1320, 3375, 375},
     k975pt,
     true,
     A::Left,
     0},
    {names::Indata::Label3,
     K::Label,
     Msg::DiameterCaption,
     {240, 2280, 4215, 375},
     k975pt,
     true,
     A::Left,
     0},
    {names::Indata::Label4,
     K::Label,
     Msg::LengthCaption,
     {240, 3240, 3615, 375},
     k975pt,
     true,
     A::Left,
     0},
    {names::Indata::Text1,
     K::TextBox,
     std::nullopt,
     {4680, 1200, 1575, 375},
     k975pt,
     false,
     A::Left,
     3},
    {names::Indata::Text2,
     K::TextBox,
     std::nullopt,
     {4680, 2160, 1575, 375},
     k975pt,
     false,
     A::Left,
     4},
    {names::Indata::Text3,
     K::TextBox,
     std::nullopt,
     {4680, 3120, 1575, 375},
     k975pt,
     false,
     A::Left,
     5},
}};

// The series dialog, client area 8400 x 7470 twips (560 x 498 px), in the regular face. The
// gases' tick boxes in six rows of three inside their frame, in the order of the choices (the
// listed gases, "Egen gas", "Okänd gas X"), each row 36 px tall so that a finger can tick it;
// the entries beside their captions (the own gas's mass, the runs' holds a number, so the
// program gives it, not the fixed texts); the tube, the progress and the status line across
// the dialog; "Kör" and the stop button, whose caption follows the series ("Avbryt" while one
// runs, else "Stäng"), at the foot. Keyboard order: the gases, the own gas's mass, the runs,
// the seed, "Kör", the stop button.
constexpr std::array<std::string_view, kGasChoiceCount> kGasTickNames = {
    names::Series::Gas0,  names::Series::Gas1,  names::Series::Gas2,  names::Series::Gas3,
    names::Series::Gas4,  names::Series::Gas5,  names::Series::Gas6,  names::Series::Gas7,
    names::Series::Gas8,  names::Series::Gas9,  names::Series::Gas10, names::Series::Gas11,
    names::Series::Gas12, names::Series::Gas13, names::Series::Gas14, names::Series::Gas15,
    names::Series::Gas16, names::Series::Gas17};
constexpr int kTicksPerRow = 3;
constexpr int kTickRowTwips = 540;     // 36 px
constexpr int kTickColumnTwips = 2640; // 176 px
constexpr int kSeriesEntriesTop = 390 + (kGasChoiceCount / kTicksPerRow) * kTickRowTwips + 330;
constexpr Control GasTick(int choice) {
    return {kGasTickNames[static_cast<std::size_t>(choice)],
            K::CheckBox,
            std::nullopt,
            {300 + (choice % kTicksPerRow) * kTickColumnTwips,
             390 + (choice / kTicksPerRow) * kTickRowTwips, kTickColumnTwips - 60,
             kTickRowTwips - 30},
            k975pt,
            false,
            A::Left,
            1 + choice,
            choice,
            names::Series::Gaser};
}
// A caption over the dialog's width with its entry at the right, `row` rows below the frame.
constexpr TwipsBox SeriesCaptionBox(int row) {
    return {120, kSeriesEntriesTop + row * 450 + 45, 6300, 330};
}
constexpr TwipsBox SeriesEntryBox(int row) {
    return {6540, kSeriesEntriesTop + row * 450, 1740, 360};
}
constexpr int kSeriesFootTop = kSeriesEntriesTop + 3 * 450;
constexpr int kEntriesTab = 1 + kGasChoiceCount;
constexpr std::array<Control, 30> kSeriesControls = {{
    {names::Series::Gaser,
     K::Frame,
     Msg::GasesCaption,
     {120, 90, 8160, kSeriesEntriesTop - 180},
     k975pt,
     false,
     A::Left,
     0},
    GasTick(0),
    GasTick(1),
    GasTick(2),
    GasTick(3),
    GasTick(4),
    GasTick(5),
    GasTick(6),
    GasTick(7),
    GasTick(8),
    GasTick(9),
    GasTick(10),
    GasTick(11),
    GasTick(12),
    GasTick(13),
    GasTick(14),
    GasTick(15),
    GasTick(16),
    GasTick(17),
    {names::Series::LabelMassa, K::Label, Msg::OwnMassCaption, SeriesCaptionBox(0), k975pt, false,
     A::Left, 0},
    {names::Series::EgenMassa, K::TextBox, std::nullopt, SeriesEntryBox(0), k975pt, false, A::Left,
     kEntriesTab},
    {names::Series::Label1, K::Label, std::nullopt, SeriesCaptionBox(1), k975pt, false, A::Left, 0},
    {names::Series::Antal, K::TextBox, std::nullopt, SeriesEntryBox(1), k975pt, false, A::Left,
     kEntriesTab + 1},
    {names::Series::Label2, K::Label, Msg::SeedCaption, SeriesCaptionBox(2), k975pt, false, A::Left,
     0},
    {names::Series::Fro, K::TextBox, std::nullopt, SeriesEntryBox(2), k975pt, false, A::Left,
     kEntriesTab + 2},
    {names::Series::Ror,
     K::Label,
     std::nullopt,
     {120, kSeriesFootTop, 8160, 540},
     k975pt,
     false,
     A::Left,
     0},
    {names::Series::Forlopp,
     K::Progress,
     std::nullopt,
     {120, kSeriesFootTop + 600, 8160, 300},
     k975pt,
     false,
     A::Left,
     0},
    {.name = names::Series::SerieStatus,
     .kind = K::Label,
     .box = {120, kSeriesFootTop + 990, 8160, 570},
     .bold = false,
     .live = true},
    {names::Series::Kor,
     K::Button,
     Msg::RunButton,
     {5460, kSeriesFootTop + 1650, 1350, 480},
     k975pt,
     false,
     A::Centre,
     kEntriesTab + 3},
    {names::Series::Avbryt,
     K::Button,
     std::nullopt,
     {6930, kSeriesFootTop + 1650, 1350, 480},
     k975pt,
     false,
     A::Centre,
     kEntriesTab + 4},
}};
constexpr int kSeriesHeight = kSeriesFootTop + 1650 + 480 + 120; // twips

// The entries named by the captions beside them; the progress bar by the dialog's title.
constexpr std::array<Accessible, 4> kSeriesAccessible = {{
    {names::Series::EgenMassa, names::Series::LabelMassa, std::nullopt, std::nullopt},
    {names::Series::Antal, names::Series::Label1, std::nullopt, std::nullopt},
    {names::Series::Fro, names::Series::Label2, std::nullopt, std::nullopt},
    {names::Series::Forlopp, {}, Msg::SeriesTitle, std::nullopt},
}};

// The picture and the outputs for a screen reader: each output named by the label above it.
constexpr std::array<Accessible, 4> kMainAccessible = {{
    {names::Main::Bild, {}, Msg::PictureName, std::nullopt},
    {names::Main::Tidruta, names::Main::Label1, std::nullopt, Msg::TimeDescription},
    {names::Main::NB, names::Main::Label2, std::nullopt, Msg::FractionDescription},
    {names::Main::NT, names::Main::Label3, std::nullopt, Msg::WeightDescription},
}};

// The gas chooser and the fields, each named by the label beside it.
constexpr std::array<Accessible, 4> kIndataAccessible = {{
    {names::Indata::Combo1, names::Indata::Label1, std::nullopt, std::nullopt},
    {names::Indata::Text1, names::Indata::Label2, std::nullopt, std::nullopt},
    {names::Indata::Text2, names::Indata::Label3, std::nullopt, std::nullopt},
    {names::Indata::Text3, names::Indata::Label4, std::nullopt, std::nullopt},
}};

// The diagram, client area 9300 x 9720 twips (620 x 648 px), in the regular face: the runs'
// page and the series' page under their tabs, each a plot over its table and the text that
// reads them, and below them two rows of buttons: those of the table, then the series' and the
// comparison's with the status of a copy or a save. Where the window is resized, the tabs,
// pages and plots take the change; the tables, texts and buttons keep to the foot.
// Keyboard order: the tabs, the tables, the buttons.
constexpr int kFills = kFollowsWidth | kFollowsHeight;
constexpr int kFoot = kFollowsWidth | kFollowsBottom;
constexpr std::array<Control, 17> kDiagramControls = {{
    {.name = names::Diagram::Flikar,
     .kind = K::Tabs,
     .box = {90, 90, 9120, 8610},
     .bold = false,
     .tabIndex = 1,
     .follows = kFills},
    {.name = names::Diagram::Korningar,
     .kind = K::TabPage,
     .caption = Msg::RunsTab,
     .box = {90, 450, 9120, 8250},
     .within = names::Diagram::Flikar,
     .follows = kFills},
    {.name = names::Diagram::Serie,
     .kind = K::TabPage,
     .caption = Msg::SeriesTab,
     .box = {90, 450, 9120, 8250},
     .within = names::Diagram::Flikar,
     .follows = kFills},
    {.name = names::Diagram::KorningarBild,
     .kind = K::Plot,
     .box = {180, 540, 8940, 4920},
     .within = names::Diagram::Korningar,
     .follows = kFills},
    {.name = names::Diagram::Tabell,
     .kind = K::Table,
     .box = {180, 5520, 8940, 2250},
     .fontPixels = k825pt,
     .bold = false,
     .tabIndex = 2,
     .within = names::Diagram::Korningar,
     .follows = kFoot},
    {.name = names::Diagram::Anmarkning,
     .kind = K::Label,
     .box = {180, 7830, 8940, 840}, // four lines of 12 px, with the page's frame below
     .fontPixels = k825pt,
     .bold = false,
     .within = names::Diagram::Korningar,
     .follows = kFoot},
    {.name = names::Diagram::SerieRubrik,
     .kind = K::Label,
     .box = {180, 540, 8940, 480},
     .bold = false,
     .within = names::Diagram::Serie,
     .follows = kFollowsWidth},
    {.name = names::Diagram::SerieView,
     .kind = K::Plot,
     .box = {180, 1050, 8940, 2820},
     .within = names::Diagram::Serie,
     .follows = kFills},
    {.name = names::Diagram::SerieTabell,
     .kind = K::Table,
     .box = {180, 3930, 8940, 2250},
     .fontPixels = k825pt,
     .bold = false,
     .tabIndex = 3,
     .within = names::Diagram::Serie,
     .follows = kFoot},
    {.name = names::Diagram::Slutsats,
     .kind = K::Label,
     .box = {180, 6240, 8940, 2370},
     .bold = false,
     .within = names::Diagram::Serie,
     .follows = kFoot},
    {.name = names::Diagram::Rensa,
     .kind = K::Button,
     .caption = Msg::ClearButton,
     .box = {90, 8790, 1350, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 4,
     .follows = kFollowsBottom,
     .tip = Msg::ClearTip},
    {.name = names::Diagram::Kopiera,
     .kind = K::Button,
     .caption = Msg::CopyButton,
     .box = {1530, 8790, 1350, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 5,
     .follows = kFollowsBottom,
     .tip = Msg::CopyTip},
    {.name = names::Diagram::cmdSpara,
     .kind = K::Button,
     .caption = Msg::SaveButton,
     .box = {2970, 8790, 1350, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 6,
     .follows = kFollowsBottom,
     .tip = Msg::SaveTip},
    {.name = names::Diagram::KorSerieKnapp,
     .kind = K::Button,
     .caption = Msg::SeriesButton,
     .box = {90, 9240, 1800, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 7,
     .follows = kFollowsBottom,
     .tip = Msg::SeriesTip},
    {.name = names::Diagram::JamforKnapp,
     .kind = K::Button,
     .caption = Msg::CompareButton,
     .box = {1980, 9240, 1800, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 8,
     .follows = kFollowsBottom,
     .tip = Msg::CompareTip},
    {.name = names::Diagram::Stang,
     .kind = K::Button,
     .caption = Msg::CloseButton,
     .box = {4410, 8790, 960, 390},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 9,
     .follows = kFollowsBottom},
    {.name = names::Diagram::Status,
     .kind = K::Label,
     .box = {3870, 9285, 5340, 300},
     .bold = false,
     .follows = kFoot,
     .live = true},
}};

// The plots named for a screen reader by their titles (a painted text it cannot read), and
// described by their tables; the runs' table says why a half-life's cells may be empty.
constexpr std::array<Accessible, 3> kDiagramAccessible = {{
    {names::Diagram::KorningarBild, {}, Msg::RunsChartTitle, std::nullopt},
    {names::Diagram::Tabell, {}, std::nullopt, Msg::RunsTableDescription},
    {names::Diagram::SerieView, {}, Msg::SeriesChartTitle, std::nullopt},
}};

// "Jämför gaser", client area 18720 x 9480 twips (1248 x 632 px, so that it fits a 1280 x 720
// screen with a title bar and a panel), in the regular face: the two gases' pictures side by
// side at the main window's size, and at their right a column with the choosers, the own gas's
// mass, the choice of separate walks and the commands, the time and each flask's mole fraction
// and half-life, what to look for, the class's answer for gas X with its commands and the
// verdict, the window's state in words and "Stäng". Keyboard order: the choosers, the own
// gas's mass, the tick box, the commands, the outputs, the answer and its commands, "Stäng".
constexpr int kCompareColumn = 12990; // twips: the column's left edge
constexpr int kCompareWidth = 5610;   // twips: the column's width
constexpr int kCompareThird = 1790;   // twips: a button of three in a row
constexpr int kCompareStep = kCompareThird + 120;
constexpr Control ComparePicture(std::string_view name, int left) {
    return {.name = name,
            .kind = K::Surface,
            .box = {left, 90, 6255, 9255},
            .fontPixels = k825pt,
            .bold = false,
            .foreground = kBlack,
            .borderPixels = 1};
}
// A caption at the column's left, `top` twips down, `width` wide.
constexpr Control CompareCaption(std::string_view name, std::optional<Msg> caption, int top,
                                 int width) {
    return {name, K::Label, caption, {kCompareColumn, top + 45, width, 300}, k975pt, false};
}
// A text box beside its caption, `left` twips into the column.
constexpr Control CompareBox(std::string_view name, int top, int left, int width, int tab) {
    return {name,   K::TextBox, std::nullopt, {kCompareColumn + left, top, width, 375},
            k975pt, false,      A::Left,      tab};
}
constexpr Control CompareButton(std::string_view name, Msg caption, int top, int left, int width,
                                int tab) {
    return {name,   K::Button, caption,   {kCompareColumn + left, top, width, 450},
            k975pt, false,     A::Centre, tab};
}
constexpr Control CompareChooser(std::string_view name, int top, int tab) {
    return {name,   K::Chooser, std::nullopt, {kCompareColumn + 960, top, kCompareWidth - 960, 360},
            k975pt, false,      A::Left,      tab};
}
constexpr std::array<Control, 29> kCompareControls = {{
    ComparePicture(names::Compare::BildA, 120),
    ComparePicture(names::Compare::BildB, 6495),
    CompareCaption(names::Compare::LabelA, Msg::CompareGasA, 90, 900),
    CompareChooser(names::Compare::ComboA, 90, 1),
    CompareCaption(names::Compare::LabelB, Msg::CompareGasB, 510, 900),
    CompareChooser(names::Compare::ComboB, 510, 2),
    CompareCaption(names::Compare::LabelEgen, Msg::OwnMassCaption, 930, 4260),
    CompareBox(names::Compare::EgenJamfor, 930, 4320, 1290, 3),
    {names::Compare::OlikaSlump,
     K::CheckBox,
     Msg::CompareSeedsTick,
     {kCompareColumn, 1365, kCompareWidth, 390},
     k975pt,
     false,
     A::Left,
     4},
    CompareButton(names::Compare::Starta, Msg::StartButton, 1815, 0, kCompareThird, 5),
    CompareButton(names::Compare::Paus, Msg::PauseButton, 1815, kCompareStep, kCompareThird, 6),
    CompareButton(names::Compare::Fortsatt, Msg::ContinueButton, 1815, 2 * kCompareStep,
                  kCompareThird, 7),
    CompareCaption(names::Compare::LabelTid, Msg::CompareTimeCaption, 2385, 1380),
    CompareBox(names::Compare::TidJamfor, 2385, 1440, 1200, 8),
    CompareCaption(names::Compare::LabelNBA, Msg::CompareFractionA, 2805, 1380),
    CompareBox(names::Compare::NBA, 2805, 1440, 1200, 9),
    {names::Compare::HalvA,
     K::Label,
     std::nullopt,
     {kCompareColumn + 2760, 2850, kCompareWidth - 2760, 300},
     k975pt,
     false},
    CompareCaption(names::Compare::LabelNBB, Msg::CompareFractionB, 3225, 1380),
    CompareBox(names::Compare::NBB, 3225, 1440, 1200, 10),
    {names::Compare::HalvB,
     K::Label,
     std::nullopt,
     {kCompareColumn + 2760, 3270, kCompareWidth - 2760, 300},
     k975pt,
     false},
    {names::Compare::Forklaring,
     K::Label,
     std::nullopt,
     {kCompareColumn, 3690, kCompareWidth, 1980},
     k975pt,
     false},
    CompareCaption(names::Compare::LabelSvar, Msg::AnswerCaption, 5730, 4260),
    CompareBox(names::Compare::SvarX, 5730, 4320, 1290, 11),
    CompareButton(names::Compare::Kontrollera, Msg::CheckAnswerButton, 6165, 0,
                  (kCompareWidth - 120) / 2, 12),
    CompareButton(names::Compare::VisaGasen, Msg::ShowGasXButton, 6165, (kCompareWidth + 120) / 2,
                  (kCompareWidth - 120) / 2, 13),
    {names::Compare::Utlatande,
     K::Label,
     std::nullopt,
     {kCompareColumn, 6675, kCompareWidth, 1380},
     k975pt,
     false},
    {names::Compare::Lage,
     K::Label,
     std::nullopt,
     {kCompareColumn, 8100, kCompareWidth, 840},
     k825pt,
     false},
    CompareButton(names::Compare::Stang, Msg::CloseButton, 8985, 2 * kCompareStep, kCompareThird,
                  14),
    // The frame between the pictures and the column.
    {.name = names::Compare::LinjeJamfor,
     .kind = K::Line,
     .box = {kCompareColumn - 120, 90, 0, 9255},
     .foreground = kBlack},
}};

// The choosers, the entries and the outputs named by the captions beside them; the pictures by
// their flasks.
constexpr std::array<Accessible, 9> kCompareAccessible = {{
    {names::Compare::ComboA, names::Compare::LabelA, std::nullopt, std::nullopt},
    {names::Compare::ComboB, names::Compare::LabelB, std::nullopt, std::nullopt},
    {names::Compare::EgenJamfor, names::Compare::LabelEgen, std::nullopt, std::nullopt},
    {names::Compare::SvarX, names::Compare::LabelSvar, std::nullopt, std::nullopt},
    {names::Compare::NBA, names::Compare::LabelNBA, std::nullopt, std::nullopt},
    {names::Compare::NBB, names::Compare::LabelNBB, std::nullopt, std::nullopt},
    {names::Compare::TidJamfor, names::Compare::LabelTid, std::nullopt, std::nullopt},
    {names::Compare::BildA, {}, Msg::ComparePictureA, std::nullopt},
    {names::Compare::BildB, {}, Msg::ComparePictureB, std::nullopt},
}};

// The languages' buttons in "Om Vindeka" stand three to a row; each row after the first makes
// the box this much taller (twips).
constexpr int kLanguagesPerRow = 3;
constexpr int kLanguageRowTwips = 540;
int AboutExtraTwips() {
    const int rows =
        (static_cast<int>(kLanguages.size()) + kLanguagesPerRow - 1) / kLanguagesPerRow;
    return (rows - 1) * kLanguageRowTwips;
}

// "Om Vindeka", client area 6300 x 5550 twips (420 x 370 px) with one row of languages: its
// heading, the text with the keys (room for 15 lines, as Finnish needs), the languages by their
// own names, and "OK", which has the focus. Keyboard order: the languages, "OK".
std::vector<Control> AboutControls() {
    std::vector<Control> controls = {
        {.name = names::About::OmVindekaRubrik,
         .kind = K::Label,
         .box = {240, 180, 5820, 390},
         .fontPixels = k12pt},
        {.name = names::About::OmVindekaText,
         .kind = K::Label,
         .box = {240, 630, 5820, 3630},
         .bold = false},
        {.name = names::About::SprakRubrik,
         .kind = K::Label,
         .caption = Msg::LanguageCaption,
         .box = {240, 4380, 1140, 390}},
    };
    int tab = 1;
    for (const AboutContent::Choice& choice : About(Language::Swedish).languages) {
        const int place = tab - 1;
        controls.push_back(
            {.name = choice.control,
             .kind = K::Button,
             .box = {1440 + (place % kLanguagesPerRow) * 1440,
                     4320 + (place / kLanguagesPerRow) * kLanguageRowTwips, 1350, 450},
             .bold = false,
             .alignment = A::Centre,
             .tabIndex = tab++,
             .language = LanguageCode(choice.language)});
    }
    controls.push_back({.name = names::About::OK,
                        .kind = K::Button,
                        .caption = Msg::OkButton,
                        .box = {4560, 4950 + AboutExtraTwips(), 1500, 450},
                        .bold = false,
                        .alignment = A::Centre,
                        .tabIndex = tab});
    return controls;
}

// The message box, client area 4800 x 1950 twips (320 x 130 px): the message and "OK".
constexpr std::array<Control, 2> kMessageControls = {{
    {.name = names::Message::MeddelandeText,
     .kind = K::Label,
     .box = {240, 240, 4320, 990},
     .bold = false},
    {.name = names::Message::OK,
     .kind = K::Button,
     .caption = Msg::OkButton,
     .box = {3300, 1350, 1260, 450},
     .bold = false,
     .alignment = A::Centre,
     .tabIndex = 1},
}};

// The strip of commands, a column as tall as the main window's client area that stands at its
// right (at its left, right to left): four buttons one below the other, 2010 x 690 twips
// (134 x 46 px), 120 twips apart and from the strip's edges, each captioned on two lines with
// what it opens and its key. The main window's own client area and controls stay as they are.
constexpr int kStripButtonHeight = 690;
constexpr int kStripButtonStep = kStripButtonHeight + 120;
constexpr Control StripButton(std::string_view name, Msg caption, int place) {
    return {.name = name,
            .kind = K::Button,
            .caption = caption,
            .box = {120, 120 + (place * kStripButtonStep), 2010, kStripButtonHeight},
            .bold = false,
            .alignment = A::Centre,
            .tabIndex = place + 1};
}
constexpr std::array<Control, 4> kStripControls = {{
    StripButton(names::Strip::Diagram, Msg::StripDiagram, 0),
    StripButton(names::Strip::Jamfor, Msg::StripCompare, 1),
    StripButton(names::Strip::Serie, Msg::StripSeries, 2),
    StripButton(names::Strip::Om, Msg::StripAbout, 3),
}};

// The message box is named by its title, and says its message.
constexpr std::array<Accessible, 1> kMessageAccessible = {{
    {names::Message::MeddelandeText, {}, std::nullopt, std::nullopt},
}};

} // namespace

const Screen& AboutScreen() {
    static const std::vector<Control> controls = AboutControls();
    static const Screen screen{names::About::Window,
                               Msg::AboutTitle,
                               {1500, 2250, 6300, 5550 + AboutExtraTwips()},
                               kDialogFace,
                               k975pt,
                               false,
                               controls,
                               {},
                               WindowRole::Dialog,
                               true};
    return screen;
}

const Screen& MessageScreen() {
    static const Screen screen{names::Message::Window,
                               Msg::IndataTitle,
                               {900, 1650, 4800, 1950},
                               kDialogFace,
                               k975pt,
                               false,
                               kMessageControls,
                               kMessageAccessible,
                               WindowRole::Alert,
                               true};
    return screen;
}

const Screen& StripScreen() {
    static const Screen screen{.name = names::Strip::Window,
                               .title = Msg::StripTitle,
                               // From the main window's client corner: beside its right edge.
                               .box = {8955, 0, 2250, 9720},
                               .background = kMainFace,
                               .fontPixels = k975pt,
                               .bold = false,
                               .controls = kStripControls,
                               .accessible = {},
                               .role = WindowRole::Strip};
    return screen;
}

std::span<const Screen* const> AllScreens() {
    static const std::array<const Screen*, 8> screens = {
        &MainWindowScreen(), &StripScreen(),        &DiagramScreen(), &CompareScreen(),
        &IndataScreen(),     &SeriesDialogScreen(), &AboutScreen(),   &MessageScreen()};
    return screens;
}

const Screen* FindScreen(std::string_view name) {
    for (const Screen* screen : AllScreens()) {
        if (screen->name == name) {
            return screen;
        }
    }
    return nullptr;
}

PixelBox PlacedPixels(const Screen& screen, const Control& control, int width, int height,
                      bool mirrored) {
    const TwipsBox box = PlacedBox(screen, control, width, height, mirrored);
    const int line = control.kind == ControlKind::Line ? 1 : 0;
    return {Pixels(box.left), Pixels(box.top), Pixels(box.width) + line, Pixels(box.height) + line};
}

const Screen& MainWindowScreen() {
    static const Screen screen{names::Main::Window, Msg::MainTitle, {495, 345, 8955, 9720},
                               kMainFace,           k975pt,         true,
                               kMainControls,       kMainAccessible};
    return screen;
}

const Screen& DiagramScreen() {
    static const Screen screen{.name = names::Diagram::Window,
                               .title = Msg::DiagramTitle,
                               .box = {0, 0, 9300, 9720},
                               .background = kDialogFace,
                               .fontPixels = k975pt,
                               .bold = false,
                               .controls = kDiagramControls,
                               .accessible = kDiagramAccessible,
                               .leastWidthPixels = 360,
                               .leastHeightPixels = 480,
                               .gapPixels = kBesideGapPixels};
    return screen;
}

const Screen& CompareScreen() {
    static const Screen screen{.name = names::Compare::Window,
                               .title = Msg::CompareTitle,
                               .box = {300, 300, 18720, 9480},
                               .background = kDialogFace,
                               .fontPixels = k975pt,
                               .bold = false,
                               .controls = kCompareControls,
                               .accessible = kCompareAccessible,
                               .closesOnEsc = true,
                               .gapPixels = kBesideGapPixels};
    return screen;
}

const Screen& IndataScreen() {
    static const Screen screen{
        names::Indata::Window, Msg::IndataTitle,  {0, 0, 6600, 5070}, kDialogFace, k975pt, false,
        kIndataControls,       kIndataAccessible, WindowRole::Dialog};
    return screen;
}

const Screen& SeriesDialogScreen() {
    static const Screen screen{names::Series::Window,
                               Msg::SeriesTitle,
                               {300, 1500, 8400, kSeriesHeight},
                               kDialogFace,
                               k975pt,
                               false,
                               kSeriesControls,
                               kSeriesAccessible,
                               WindowRole::Dialog};
    return screen;
}

std::string_view ControlOf(InputField field) {
    constexpr std::array<std::string_view, 4> kControls = {
        names::Indata::Combo1, names::Indata::Text1, names::Indata::Text2, names::Indata::Text3};
    return kControls.at(static_cast<std::size_t>(field));
}

std::string_view ControlOf(SeriesField field) {
    constexpr std::array<std::string_view, 4> kControls = {
        names::Series::Gas0, names::Series::EgenMassa, names::Series::Antal, names::Series::Fro};
    return kControls.at(static_cast<std::size_t>(field));
}

const Control* HolderOf(const Screen& screen, const Control& control) {
    return control.within.empty() ? nullptr : FindControl(screen, control.within);
}

TwipsBox FollowedBox(const Screen& screen, const Control& control, int width, int height,
                     bool mirrored) {
    const int wider = width - screen.box.width;
    const int taller = height - screen.box.height;
    TwipsBox box = control.box;
    if ((control.follows & kFollowsWidth) != 0) {
        box.width = std::max(0, box.width + wider);
    }
    if ((control.follows & kFollowsHeight) != 0) {
        box.height = std::max(0, box.height + taller);
    }
    if ((control.follows & kFollowsBottom) != 0) {
        box.top += taller;
    }
    if (mirrored) {
        box.left = width - box.left - box.width;
    }
    return box;
}

TwipsBox PlacedBox(const Screen& screen, const Control& control, int width, int height,
                   bool mirrored) {
    TwipsBox box = FollowedBox(screen, control, width, height, mirrored);
    if (const Control* holder = HolderOf(screen, control)) {
        const TwipsBox within = FollowedBox(screen, *holder, width, height, mirrored);
        box.left -= within.left;
        box.top -= within.top;
    }
    return box;
}

const Control* FindControl(const Screen& screen, std::string_view name) {
    const auto found = std::find_if(screen.controls.begin(), screen.controls.end(),
                                    [name](const Control& c) { return c.name == name; });
    return found == screen.controls.end() ? nullptr : &*found;
}

AccessibleText AccessibleFor(const Screen& screen, const Control& control) {
    AccessibleText text{control.caption, control.tip, {}};
    for (const Accessible& a : screen.accessible) {
        if (a.control != control.name) {
            continue;
        }
        text.description = a.description ? a.description : control.tip;
        text.labelledBy = a.labelledBy;
        if (const Control* label =
                a.labelledBy.empty() ? nullptr : FindControl(screen, a.labelledBy)) {
            text.name = label->caption;
        }
        if (a.name) {
            text.name = a.name;
        }
    }
    return text;
}

} // namespace vindeka
