#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ProgramProbe.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/PlacedScreen.h"
#include "vindeka/program/Program.h"

namespace vindeka {
namespace {

const PlacedControl& Named(const PlacedWindow& window, std::string_view name) {
    for (const PlacedControl& c : window.controls) {
        if (c.name == name) {
            return c;
        }
    }
    ADD_FAILURE() << window.name << " has no control " << name;
    static const PlacedControl none;
    return none;
}

// Every window in every language against Swedish: a right-to-left language places each control
// mirrored within the window's width (a control in a holder, within the holder mirrored) and
// turns left-aligned texts to the right; its texts and names are its own; nothing else moves.
TEST(PlacedScreen, ARightToLeftLanguageMirrorsEveryWindowAndAlignsItsTextsRight) {
    for (const Screen* screen : AllScreens()) {
        const PlacedWindow swedish = Place(*screen, Language::Swedish);
        for (const Language language : kLanguages) {
            const PlacedWindow placed = Place(*screen, language);
            ASSERT_EQ(placed.controls.size(), swedish.controls.size());
            EXPECT_EQ(placed.rightToLeft, RightToLeft(language)) << LanguageCode(language);
            EXPECT_EQ(placed.title, Text(screen->title, language));
            for (std::size_t i = 0; i < placed.controls.size(); ++i) {
                const PlacedControl& c = placed.controls[i];
                const PlacedControl& s = swedish.controls[i];
                const std::string at = std::string(screen->name) + " " + std::string(c.name) +
                                       " in " + std::string(LanguageCode(language));
                const int room =
                    c.within.empty() ? placed.box.width : Named(swedish, c.within).box.width;
                const int left = placed.rightToLeft ? room - s.box.left - s.box.width : s.box.left;
                // A line's box is a pixel wider than the distance between its ends.
                const int line = c.kind == ControlKind::Line && placed.rightToLeft ? 1 : 0;
                EXPECT_NEAR(c.box.left, left + line, 1) << at; // twips round to whole pixels
                EXPECT_EQ(c.box.top, s.box.top) << at;
                EXPECT_EQ(c.box.width, s.box.width) << at;
                EXPECT_EQ(c.box.height, s.box.height) << at;
                const Alignment wanted = placed.rightToLeft && s.alignment == Alignment::Left
                                             ? Alignment::Right
                                             : s.alignment;
                EXPECT_EQ(c.alignment, wanted) << at;
                EXPECT_EQ(c.caption.has_value(), s.caption.has_value()) << at;
            }
        }
    }
}

// The series dialog's tick boxes are captioned and named by their gases, in each language.
TEST(PlacedScreen, TheGasesTickBoxesCarryTheGasesNames) {
    for (const Language language : kLanguages) {
        const PlacedWindow dialog = Place(SeriesDialogScreen(), language);
        std::set<std::string> names;
        for (const PlacedControl& c : dialog.controls) {
            if (c.kind != ControlKind::CheckBox) {
                continue;
            }
            ASSERT_TRUE(c.caption.has_value()) << c.name;
            EXPECT_EQ(c.accessibleName, *c.caption) << c.name;
            EXPECT_EQ(c.within, "Gaser") << c.name;
            names.insert(*c.caption);
        }
        for (int gas = 0; gas < kGasCount; ++gas) {
            EXPECT_TRUE(names.contains(std::string(GasName(gas, language))))
                << GasName(gas, language) << " in " << LanguageCode(language);
        }
    }
}

// In every window and language, each control that takes the focus is named for a screen
// reader: by its own name, by a label of its window, or by the text the program writes into
// it (the series dialog's stop button, the languages' buttons of "Om Vindeka"); tabs are named
// by their pages' tabs and a table by the heading the program gives it. A caption's blanks at
// its ends are no part of its name, and a line break in it is read as a blank.
TEST(PlacedScreen, EveryControlThatTakesTheFocusIsNamedInEveryLanguage) {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    ProgramProbe::SeriesDialog(program).Open(ProgramProbe::Input(program), 1);
    std::map<std::string, bool> written; // "window control": the program gives it a text
    for (const WindowShown& w : ProgramProbe::Windows(program)) {
        for (const ControlShown& s : w.controls) {
            written[std::string(w.name) + " " + std::string(s.name)] = s.text.has_value();
        }
    }
    for (const Screen* screen : AllScreens()) {
        for (const Language language : kLanguages) {
            const PlacedWindow placed = Place(*screen, language);
            for (const PlacedControl& c : placed.controls) {
                const std::string at = std::string(screen->name) + " " + std::string(c.name);
                const std::string& name = c.accessibleName;
                EXPECT_TRUE(name.empty() || (name.front() != ' ' && name.back() != ' ')) << at;
                EXPECT_EQ(name.find('\n'), std::string::npos) << at;
                if (c.tabIndex <= 0 || c.kind == ControlKind::Tabs ||
                    c.kind == ControlKind::Table) {
                    continue;
                }
                const std::string label =
                    std::string(screen->name) + " " + std::string(c.labelledBy);
                const bool labelled =
                    !c.labelledBy.empty() &&
                    (!Named(placed, c.labelledBy).accessibleName.empty() || written[label]);
                EXPECT_TRUE(!c.accessibleName.empty() || labelled || written[at])
                    << at << " in " << LanguageCode(language);
            }
        }
    }
    EXPECT_EQ(Named(Place(MainWindowScreen(), Language::Swedish), "cmdRita").accessibleName,
              "Starta");
    EXPECT_EQ(Named(Place(StripScreen(), Language::Swedish), names::Strip::Diagram).accessibleName,
              "Diagram F2");
}

// The plots are named by their titles in the window's language; what they show beyond that
// is the names in their keys, one a line, the same text for both editions.
TEST(PlacedScreen, ThePlotsAreNamedByTheirTitlesAndDescribedByTheirKeys) {
    for (const Language language : kLanguages) {
        const PlacedWindow diagram = Place(DiagramScreen(), language);
        EXPECT_EQ(Named(diagram, "KorningarBild").accessibleName,
                  Text(Msg::RunsChartTitle, language));
        EXPECT_EQ(Named(diagram, "SerieView").accessibleName,
                  Text(Msg::SeriesChartTitle, language));
    }
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    EXPECT_EQ(PlotDescription(program.Drawing("KorningarBild", 600, 340)), "");
    for (int run = 0; run < 2; ++run) {
        ProgramProbe::Start(program);
        for (int tick = 0; tick < 3000; ++tick) {
            program.Tick();
        }
    }
    const PlotDrawing drawing = program.Drawing("KorningarBild", 600, 340);
    ASSERT_EQ(drawing.key.size(), 2U);
    EXPECT_EQ(PlotDescription(drawing), drawing.key[0] + "\n" + drawing.key[1]);
}

// The diagram is the one window the user resizes: placed at its least size and larger, its
// controls follow; every other window keeps its size. The windows of their own beside the main
// window stand apart from it by their gap.
TEST(PlacedScreen, TheDiagramFollowsItsSizeDownToItsLeastAndTheWindowsBesideStandApart) {
    const Screen& diagram = DiagramScreen();
    EXPECT_GT(diagram.leastWidthPixels, 0);
    EXPECT_GT(diagram.leastHeightPixels, 0);
    const PlacedWindow table = Place(diagram, Language::Swedish);
    const PlacedWindow least =
        Place(diagram, Language::Swedish, diagram.leastWidthPixels, diagram.leastHeightPixels);
    EXPECT_EQ(least.box.width, diagram.leastWidthPixels);
    const int narrower = table.box.width - least.box.width;
    const int lower = table.box.height - least.box.height;
    EXPECT_EQ(Named(least, "Flikar").box.width, Named(table, "Flikar").box.width - narrower);
    EXPECT_EQ(Named(least, "Rensa").box.top, Named(table, "Rensa").box.top - lower);
    EXPECT_EQ(Named(least, "Rensa").box.width, Named(table, "Rensa").box.width);
    EXPECT_TRUE(Named(least, "Flikar").followsSize);
    EXPECT_EQ(Named(least, "Rensa").box.left, Named(table, "Rensa").box.left);
    for (const Screen* screen : AllScreens()) {
        const bool resizable = screen == &diagram;
        EXPECT_EQ(screen->leastWidthPixels > 0, resizable) << screen->name;
        const bool beside = screen->role == WindowRole::Window && screen != &MainWindowScreen();
        EXPECT_EQ(screen->gapPixels > 0, beside) << screen->name;
    }
}

} // namespace
} // namespace vindeka
