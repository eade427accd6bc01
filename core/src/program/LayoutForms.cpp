#include "LayoutForms.h"

#include <algorithm>
#include <array>

#include "GasWindowForms.h"
#include "vindeka/program/ScreenNames.h"

namespace vindeka {

namespace {

namespace M = names::Main;

// The main window on a phone held upright, 390 x 784 px below the strip: the picture across
// the width (scaled to 374 px of its 417), the six commands in two rows of three below it, and
// the three outputs side by side in their frame at the foot.
constexpr std::array<MovedControl, 20> kMainUpright = {{
    {M::Bild, {8, 8, 374, 553}},        {M::Ind, {8, 567, 120, 40}},
    {M::cmdRita, {135, 567, 120, 40}},  {M::cmdPaus, {262, 567, 120, 40}},
    {M::Command1, {8, 611, 120, 40}},   {M::Command3, {135, 611, 120, 40}},
    {M::Command2, {262, 611, 120, 40}}, {M::Line2, {8, 657, 374, 0}},
    {M::Line1, {8, 657, 0, 121}},       {M::Line3, {382, 657, 0, 121}},
    {M::Line4, {8, 778, 374, 0}},       {M::Label5, {14, 661, 120, 24}},
    {M::Label1, {14, 712, 100, 17}},    {M::Tidruta, {14, 736, 92, 37}},
    {M::Label6, {108, 744, 17, 20}},    {M::Label2, {132, 685, 120, 48}},
    {M::NB, {132, 736, 112, 37}},       {M::Label3, {254, 685, 124, 48}},
    {M::NT, {254, 736, 100, 37}},       {M::Label7, {356, 744, 17, 20}},
}};

// The main window on a phone on its side, 844 x 346 px below the strip: the picture at the
// left (scaled to 223 px of its 417 wide), at its right the commands in two rows of three and
// below them the outputs side by side in their frame.
constexpr std::array<MovedControl, 20> kMainOnSide = {{
    {M::Bild, {8, 8, 223, 330}},       {M::Ind, {240, 8, 196, 40}},
    {M::cmdRita, {442, 8, 196, 40}},   {M::cmdPaus, {644, 8, 196, 40}},
    {M::Command1, {240, 54, 196, 40}}, {M::Command3, {442, 54, 196, 40}},
    {M::Command2, {644, 54, 196, 40}}, {M::Line2, {240, 102, 598, 0}},
    {M::Line1, {240, 102, 0, 236}},    {M::Line3, {838, 102, 0, 236}},
    {M::Line4, {240, 338, 598, 0}},    {M::Label5, {248, 108, 160, 24}},
    {M::Label1, {248, 160, 180, 17}},  {M::Tidruta, {248, 190, 120, 37}},
    {M::Label6, {372, 198, 17, 20}},   {M::Label2, {450, 140, 186, 44}},
    {M::NB, {450, 190, 150, 37}},      {M::Label3, {652, 140, 180, 44}},
    {M::NT, {652, 190, 120, 37}},      {M::Label7, {776, 198, 17, 20}},
}};

namespace D = names::Diagram;

// The diagram on a phone on its side, 844 x 346 px below the strip: the tabs at the left, on
// each page its plot at the left and its table and note at the right, and the diagram's
// commands in a column at the right edge.
constexpr std::array<MovedControl, 17> kDiagramOnSide = {{
    {D::Flikar, {6, 6, 692, 334}},
    {D::Korningar, {6, 43, 692, 297}},
    {D::Serie, {6, 43, 692, 297}},
    {D::KorningarBild, {12, 49, 400, 285}},
    {D::Tabell, {418, 49, 274, 200}},
    {D::Anmarkning, {418, 253, 274, 81}},
    {D::SerieRubrik, {12, 49, 400, 32}},
    {D::SerieView, {12, 85, 400, 249}},
    {D::SerieTabell, {418, 49, 274, 180}},
    {D::Slutsats, {418, 233, 274, 101}},
    {D::Rensa, {704, 6, 134, 37}},
    {D::Kopiera, {704, 47, 134, 37}},
    {D::cmdSpara, {704, 88, 134, 37}},
    {D::Stang, {704, 129, 134, 37}},
    {D::KorSerieKnapp, {704, 170, 134, 37}},
    {D::JamforKnapp, {704, 211, 134, 37}},
    {D::Status, {704, 252, 134, 88}},
}};

// Px: the main window's client width in its table, and the strip's height above it.
constexpr int kMainWidth = 597;
constexpr int kStripHigh = 44;
constexpr int kStripUpright = 60; // three lines of a caption in a quarter of a phone's width

// On a phone upright the diagram follows the size it is given: as wide as the phone, as high
// as the room below the strip less what its rows grow for touch. "Jämför gaser" shows alone
// on every shape, so it has a form for each; "Kör serie" keeps its table's places from a
// tablet up.
constexpr std::array<WindowForm, 14> kForms = {{
    {LayoutShape::Wide, names::Strip::Window, kMainWidth, kStripHigh, {}, true},
    {LayoutShape::TabletUpright, names::Strip::Window, kMainWidth, kStripHigh, {}, true},
    {LayoutShape::PhoneUpright, names::Strip::Window, 390, kStripUpright, {}, true},
    {LayoutShape::PhoneOnSide, names::Strip::Window, 844, kStripHigh, {}, true},
    {LayoutShape::PhoneUpright, M::Window, 390, 784, kMainUpright},
    {LayoutShape::PhoneOnSide, M::Window, 844, 346, kMainOnSide},
    {LayoutShape::PhoneUpright, D::Window, 390, 744, {}},
    {LayoutShape::PhoneOnSide, D::Window, 844, 346, kDiagramOnSide},
    {LayoutShape::PhoneUpright, names::Compare::Window, 390, 784, gasforms::kCompareUpright},
    {LayoutShape::PhoneOnSide, names::Compare::Window, 844, 346, gasforms::kCompareOnSide},
    {LayoutShape::TabletUpright, names::Compare::Window, 768, 980, gasforms::kCompareTablet},
    {LayoutShape::Wide, names::Compare::Window, 1016, 632, gasforms::kCompareWide},
    {LayoutShape::PhoneUpright, names::Series::Window, 386, 660, gasforms::kSeriesUpright},
    {LayoutShape::PhoneOnSide, names::Series::Window, 840, 318, gasforms::kSeriesOnSide},
}};

} // namespace

const WindowForm* FormOf(LayoutShape shape, std::string_view window) {
    const auto* found = std::find_if(kForms.begin(), kForms.end(), [&](const WindowForm& f) {
        return f.shape == shape && f.window == window;
    });
    return found == kForms.end() ? nullptr : &*found;
}

} // namespace vindeka
