// The windows in either language: every caption from the catalogue, each fitting its box with
// the real fonts, and a change of language in "Om Vindeka" that reaches every window at once
// and keeps what the program holds.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "Fonts.h"
#include "MainWindowActions.h"
#include "PlotView.h"
#include "ProgramProbe.h"
#include "ScreenBuilder.h"
#include "Texts.h"
#include "UiFixture.h"
#include "vindeka/diagram/RunTable.h"

namespace vindeka::ui::testing {
namespace {

// Every text the program's windows show now, one line per widget or item, by window.
std::vector<std::string> ShownTexts(frmMain& window) {
    QWidgetList windows{&window, window.Window("Indata"), window.Window("Diagram"),
                        window.Window("KorSerie"), window.Window("OmVindeka")};
    std::vector<std::string> lines;
    for (QWidget* top : windows) {
        lines.push_back(top->windowTitle().toStdString());
        for (QWidget* w : top->findChildren<QWidget*>()) {
            QString text = ShownText(w) + QStringLiteral(" | ") + w->toolTip();
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i) {
                    text += QStringLiteral(" | ") + combo->itemText(i);
                }
            } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                text += box->text();
            } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                text += tabs->tabText(0) + tabs->tabText(1);
            } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    text += QStringLiteral(" | ") + table->horizontalHeaderItem(c)->text();
                }
            }
            lines.push_back(w->objectName().toStdString() + ": " + text.toStdString());
        }
    }
    return lines;
}

class EveryLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        window = std::make_unique<frmMain>(std::make_unique<FixedSeedUniform>(4711), GetParam());
        window->show();
    }
    void TearDown() override { window.reset(); }
    QString T(Msg msg) const { return Tr(msg, GetParam()); }

    std::unique_ptr<frmMain> window;
};

INSTANTIATE_TEST_SUITE_P(Language, EveryLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST_P(EveryLanguage, EveryWindowShowsTheCataloguesTexts) {
    for (const Screen* screen : {&MainWindowScreen(), &IndataScreen()}) {
        QWidget* top = screen == &IndataScreen() ? window->Window("Indata") : window.get();
        EXPECT_EQ(top->windowTitle(), T(screen->title));
        for (const Control& c : screen->controls) {
            if (c.caption) {
                const auto* w = top->findChild<QWidget*>(Name(c));
                ASSERT_NE(w, nullptr) << c.name;
                EXPECT_EQ(ShownText(w), T(*c.caption)) << c.name;
            }
        }
    }
    auto* combo = window->Window("Indata")->findChild<QComboBox*>("Combo1");
    for (int gas = 0; gas < kGasCount; ++gas) {
        EXPECT_EQ(combo->itemText(gas).toStdString(), GasName(gas, GetParam()));
    }
    EXPECT_EQ(window->Window("Diagram")->windowTitle(), T(Msg::DiagramTitle));
    EXPECT_EQ(qobject_cast<QTabWidget*>(window->Control("Diagram", "Flikar"))->tabText(1),
              T(Msg::SeriesTab));
    EXPECT_EQ(qobject_cast<QTableWidget*>(window->Control("Diagram", "Tabell"))
                  ->horizontalHeaderItem(0)
                  ->text()
                  .toStdString(),
              RunTableHeading(GetParam())[0]);
    EXPECT_EQ(window->Window("KorSerie")->windowTitle(), T(Msg::SeriesTitle));
    EXPECT_EQ(window->Window("OmVindeka")->windowTitle(), T(Msg::AboutTitle));
    EXPECT_EQ(window->Window("frmJamfor")->windowTitle(), T(Msg::CompareTitle));
    EXPECT_EQ(qobject_cast<QCheckBox*>(window->Control("frmJamfor", "OlikaSlump"))->text(),
              T(Msg::CompareSeedsTick));
}

// Every window's widgets stand where the core placed them in `language` (a language written
// right to left mirrors them there: PlacedScreenTest), aligned, captioned and named as it says,
// with the application's direction.
void ExpectShownAsTheCorePlaced(const frmMain& window, Language language) {
    EXPECT_EQ(QGuiApplication::layoutDirection(),
              RightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    for (const Screen* screen : AllScreens()) {
        const QWidget* top = window.Window(screen->name);
        ASSERT_NE(top, nullptr) << screen->name;
        for (const PlacedControl& c : PlacedNow(*top, *screen, language).controls) {
            const QWidget* w = window.Control(screen->name, c.name);
            ASSERT_NE(w, nullptr) << screen->name << " " << c.name;
            const std::string at = std::string(screen->name) + " " + std::string(c.name) + " in " +
                                   std::string(LanguageCode(language));
            if (c.kind != ControlKind::TabPage) {
                EXPECT_EQ(w->geometry(), QRect(c.box.left, c.box.top, c.box.width, c.box.height))
                    << at;
            }
            EXPECT_EQ(w->accessibleName().toStdString(), c.accessibleName) << at;
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const Qt::Alignment wanted = c.alignment == Alignment::Centre  ? Qt::AlignHCenter
                                             : c.alignment == Alignment::Right ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
                const Qt::Alignment sides = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
                EXPECT_EQ(label->alignment() & sides, wanted) << at;
            }
            const bool text = c.kind == ControlKind::Label || c.kind == ControlKind::Button ||
                              c.kind == ControlKind::CheckBox;
            if (c.caption && text) {
                EXPECT_EQ(w->property("text").toString().toStdString(), *c.caption) << at;
            }
        }
    }
}

TEST_P(EveryLanguage, EveryWindowShowsWhatTheCorePlaced) {
    ExpectShownAsTheCorePlaced(*window, GetParam());
}

// The same once the language is chosen in "Om Vindeka" while the program runs in Swedish.
TEST_P(EveryLanguage, EveryWindowShowsWhatTheCorePlacedOnceTheLanguageIsChosen) {
    frmMain swedish(std::make_unique<FixedSeedUniform>(4711), Language::Swedish);
    swedish.show();
    ShowAbout(swedish);
    Press(swedish, "OmVindeka", std::string(LanguageControl(GetParam())).c_str());
    ExpectShownAsTheCorePlaced(swedish, GetParam());
}

// A refusal speaks the window's language too.
TEST_P(EveryLanguage, ARefusalSpeaksTheWindowsLanguage) {
    Ind_Click(*window);
    window->Window("Indata")->findChild<QLineEdit*>("Text1")->setText("abc");
    Press(*window, "Indata", "OK");
    const QString message = Message(*window);
    for (const Msg words : {Msg::VolumeField, Msg::DecimalPoint}) {
        EXPECT_TRUE(message.contains(T(words))) << message.toStdString();
    }
}

// How the real fonts lay a caption out in its box: whether it fits, and on how many lines.
struct CaptionLayout {
    bool fits = false;
    int lines = 0;
};
CaptionLayout LayOut(const Screen& screen, const Control& c, const QString& caption) {
    const QFontMetrics metrics(SansFont(c.fontPixels, c.bold));
    const PixelBox box = PlacedPixels(screen, c, screen.box.width, screen.box.height);
    QRect area(0, 0, box.width, box.height);
    int flags = Qt::TextWordWrap;
    if (c.kind == ControlKind::Button) {
        area.adjust(3, 3, -3, -3); // the caption's margin inside the button
        flags |= Qt::AlignCenter;
    }
    const QRect tall(0, 0, area.width(), 10 * area.height());
    const QRect used = metrics.boundingRect(tall, flags, caption);
    return {used.width() <= area.width() && used.height() <= area.height(),
            (used.height() + metrics.leading()) / metrics.lineSpacing()};
}

// The text of "Om Vindeka" (what the program shows and its keys, one a line) fits its box in
// every language with the real fonts: a longer translation or a new key must not cut off the
// last lines.
TEST_P(EveryLanguage, TheAboutBoxsTextFitsItsBox) {
    const auto* text = qobject_cast<QLabel*>(window->Control("OmVindeka", "OmVindekaText"));
    ASSERT_NE(text, nullptr);
    const Control& c = *FindControl(AboutScreen(), "OmVindekaText");
    EXPECT_TRUE(LayOut(AboutScreen(), c, text->text()).fits) << text->text().toStdString();
}

// The glyphs the real fonts, with Qt's fallbacks, draw a caption with: none may be missing
// (glyph 0, drawn as a box).
int MissingGlyphs(const QFont& font, const QString& caption) {
    QTextLayout layout(caption, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        missing += static_cast<int>(std::count(glyphs.begin(), glyphs.end(), 0u));
    }
    return missing;
}

// Every caption of every window (the diagram's tabs and buttons, the series dialog and "Om
// Vindeka" among them) fits its box in every language the build found, wraps only where the
// Swedish does, and has a glyph for every letter in the real fonts.
TEST(Captions, FitTheirBoxesInEveryLanguageWithTheRealFonts) {
    for (const Screen* screen : AllScreens()) {
        for (const Control& c : screen->controls) {
            if (!c.caption || c.kind == ControlKind::TabPage || c.kind == ControlKind::Frame) {
                continue; // a tab's caption stands on its tab, a frame's on its edge
            }
            const CaptionLayout swedish = LayOut(*screen, c, Tr(*c.caption, Language::Swedish));
            EXPECT_TRUE(swedish.fits) << screen->name << "." << c.name << " in Swedish";
            for (const Language language : kLanguages) {
                const QString caption = Tr(*c.caption, language);
                const CaptionLayout shown = LayOut(*screen, c, caption);
                const std::string where = std::string(screen->name) + "." + std::string(c.name) +
                                          " in " + std::string(LanguageCode(language)) + ": " +
                                          caption.toStdString();
                EXPECT_TRUE(shown.fits) << where;
                if (swedish.lines == 1) {
                    EXPECT_EQ(shown.lines, 1) << "wraps: " << where;
                }
                EXPECT_EQ(MissingGlyphs(SansFont(c.fontPixels, c.bold), caption), 0) << where;
            }
        }
    }
    // The languages' own names on their buttons in "Om Vindeka".
    for (const Language language : kLanguages) {
        const QString name = QString::fromStdString(std::string(LanguageName(language)));
        EXPECT_EQ(MissingGlyphs(SansFont(13, false), name), 0) << LanguageCode(language);
    }
}

// Every item of every chooser (Indata's gas, the two gases of "Jämför gaser") fits the room
// the chooser gives its text, beside its arrow, in every language with the real fonts: a gas
// whose name is cut ("Carbon dioxi…") cannot be told from another.
TEST(ChooserItems, FitTheirChoosersInEveryLanguageWithTheRealFonts) {
    for (const Language language : kLanguages) {
        frmMain window(std::make_unique<FixedSeedUniform>(4711), language);
        window.show();
        QTest::keyClick(&window, Qt::Key_F3); // "Jämför gaser" fills its choosers as it opens
        int choosers = 0;
        for (const Screen* screen : AllScreens()) {
            for (const Control& c : screen->controls) {
                if (c.kind != ControlKind::Chooser) {
                    continue;
                }
                auto* combo = qobject_cast<QComboBox*>(window.Control(screen->name, c.name));
                ASSERT_NE(combo, nullptr) << screen->name << "." << c.name;
                ++choosers;
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                const QRect field = combo->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
                const QFontMetrics metrics(combo->font());
                EXPECT_GT(combo->count(), 0) << screen->name << "." << c.name;
                for (int i = 0; i < combo->count(); ++i) {
                    const int needs = metrics.horizontalAdvance(combo->itemText(i));
                    // The label is drawn 1 px in from each side of the field.
                    EXPECT_LE(needs, field.width() - 2)
                        << screen->name << "." << c.name << " in " << LanguageCode(language) << ": "
                        << combo->itemText(i).toStdString();
                }
            }
        }
        EXPECT_GE(choosers, 3) << LanguageCode(language);
    }
}

// Whether the characters `from` and `to` of a text, laid out by the real fonts right to left
// within `width` px as a label lays it out, stand on one line and read left to right there:
// the middle of the first to the left of the middle of the last.
bool OnOneLineLeftToRight(const QFont& font, int width, const QString& text, int from, int to) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
    }
    layout.endLayout();
    // The middle of a character's glyphs.
    const auto middle = [&](int at) {
        const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
        return runs.isEmpty() ? -1.0 : runs.front().boundingRect().center().x();
    };
    return layout.lineForTextPosition(from).lineNumber() ==
               layout.lineForTextPosition(to).lineNumber() &&
           middle(from) < middle(to);
}

// In Arabic the race's sentence keeps its formula "√(M_A / M_B) = √(44.01 / 4.003) = 3.316"
// whole on one line, reading left to right, and so do the runs' table headings with a formula
// ("√(M / M₁)", "t½"): the pieces neither split over two lines nor swap sides.
TEST(ArabicFormulas, ReadLeftToRightOnOneLine) {
    frmMain window(std::make_unique<FixedSeedUniform>(4711), *LanguageFromCode("ar"));
    window.show();
    QTest::keyClick(&window, Qt::Key_F3);
    const auto* sentence = qobject_cast<QLabel*>(window.Control("frmJamfor", "Forklaring"));
    ASSERT_NE(sentence, nullptr);
    const QString text = sentence->text();
    const int from = static_cast<int>(text.indexOf(QStringLiteral("√(M_A")));
    const int to = static_cast<int>(text.indexOf(QStringLiteral("3.316"))) + 4;
    ASSERT_GE(from, 0) << text.toStdString();
    ASSERT_GT(to, from) << text.toStdString();
    EXPECT_TRUE(OnOneLineLeftToRight(sentence->font(), sentence->width(), text, from, to))
        << text.toStdString();
    const auto* table = qobject_cast<QTableWidget*>(window.Control("Diagram", "Tabell"));
    ASSERT_NE(table, nullptr);
    // Each formula of a heading by its first and last characters.
    const std::vector<std::pair<QString, QString>> formulas = {
        {QStringLiteral("√("), QStringLiteral("M₁)")}, {QStringLiteral("t½"), QStringLiteral("½")}};
    int found = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString heading = table->horizontalHeaderItem(c)->text();
        for (const auto& [first, last] : formulas) {
            const int at = static_cast<int>(heading.indexOf(first));
            if (at >= 0) {
                ++found;
                const int end =
                    static_cast<int>(heading.indexOf(last, at)) + static_cast<int>(last.size()) - 1;
                EXPECT_TRUE(
                    OnOneLineLeftToRight(table->horizontalHeader()->font(), 1000, heading, at, end))
                    << heading.toStdString();
            }
        }
    }
    EXPECT_GE(found, 3);
}

// The choice in "Om Vindeka" turns every window to the language at once, with the run, the
// diagram, the dialog's unconfirmed fields and the series dialog's entries as they were; and
// back again, every text is as before.
TEST(LanguageChoice, TurnsEveryWindowAndKeepsWhatTheProgramHolds) {
    frmMain window(std::make_unique<FixedSeedUniform>(4711), Language::Swedish);
    window.show();
    cmdRita_Click(window);
    window.Timer1().stop();
    for (int tick = 0; tick < 35; ++tick) {
        Timer1_Timer(window);
    }
    ToggleDiagram(window);
    window.Refresh();
    Press(window, "Diagram", "KorSerieKnapp");
    auto* runs = window.Window("KorSerie")->findChild<QLineEdit*>("Antal");
    runs->setText("7"); // typed, not yet started
    const std::vector<std::string> swedish = ShownTexts(window);
    const std::string time = ProgramProbe::TimeText(window.Model()),
                      weight = ProgramProbe::WeightText(window.Model());
    const long long ticks = window.Model().TicksDone();

    ShowAbout(window);
    Press(window, "OmVindeka", "Sprak-en");
    EXPECT_TRUE(window.Window("OmVindeka")->isVisible()); // still, now in English
    EXPECT_EQ(window.Window("OmVindeka")->windowTitle(), Tr(Msg::AboutTitle, Language::English));
    EXPECT_EQ(window.windowTitle(), Tr(Msg::MainTitle, Language::English));
    EXPECT_EQ(window.findChild<QPushButton*>("cmdRita")->text(),
              Tr(Msg::StartButton, Language::English));
    EXPECT_EQ(window.Window("Indata")->findChild<QLabel*>("Label2")->text(),
              Tr(Msg::VolumeCaption, Language::English));
    // The curve's name in the key, and the plot's title.
    const std::vector<PlotText>& plotted =
        static_cast<const PlotView*>(window.Control("Diagram", "KorningarBild"))->Shown().texts;
    for (const std::string_view text : {GasName(kDefaultGasIndex, Language::English),
                                        Text(Msg::RunsChartTitle, Language::English)}) {
        EXPECT_TRUE(std::any_of(plotted.begin(), plotted.end(), [&](const PlotText& t) {
            return t.text.starts_with(text);
        })) << text;
    }
    EXPECT_EQ(window.Window("KorSerie")->windowTitle(), Tr(Msg::SeriesTitle, Language::English));
    EXPECT_EQ(runs->text(), "7");
    EXPECT_EQ(ProgramProbe::TimeText(window.Model()), time);
    EXPECT_EQ(ProgramProbe::WeightText(window.Model()), weight);
    EXPECT_EQ(window.Model().TicksDone(), ticks);
    EXPECT_TRUE(window.Window("Diagram")->isVisible());
    EXPECT_TRUE(window.Model().Commands().runStarted);

    Press(window, "OmVindeka", "Sprak-sv");
    DialogOf(window, "OmVindeka")->done(QDialog::Accepted);
    EXPECT_EQ(ShownTexts(window), swedish);
}

} // namespace
} // namespace vindeka::ui::testing
