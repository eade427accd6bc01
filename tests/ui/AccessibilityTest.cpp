// The windows as a screen reader and a keyboard user meet them: names and roles in either
// language, the picture's description and the program's news, Esc in every box and dialog with
// the focus given back, and a focus ring one can see. What reaches a screen reader through
// AT-SPI, events included, is read by tests/accessibility; here the platform has no bridge.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include "Accessibility.h"
#include "MainWindowActions.h"
#include "ProgramProbe.h"
#include "UiFixture.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

// NoRole when Qt has no accessible interface for the object, so a missing interface shows up as a
// wrong role in the comparison and not as a crash.
QAccessible::Role RoleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

// A control, the label that names it (none: nullptr), and what a screen reader is told of it
// in either language.
struct NameCase {
    const char* control;
    // Says which window to search, since object names repeat between the two: Label4 is a control
    // of its own in the main window, but in Indata it is the label of Text3.
    bool inDialog;
    const char* label;
    const char* swedish;
    const char* english;
    // An empty string demands that the control has no description; nullptr leaves it unchecked, as
    // for Bild, whose description changes with the run and is tested further down.
    const char* swedishDescription;
    const char* englishDescription;
};

const NameCase kNames[] = {
    {"Bild", false, nullptr, "Försöket", "The experiment", nullptr, nullptr},
    {"cmdRita", false, nullptr, "Starta", "Start", "", ""},
    {"Command2", false, nullptr, "Avsluta programmet", "Exit the program", "", ""},
    {"Command3", false, nullptr, "Färdväg för molekyl nr 1", "Path of molecule 1", "", ""},
    {"Tidruta", false, "Label1", "Tid", "Time", "Tiden som gått i försöket, i sekunder.",
     "Time elapsed in the run, in seconds."},
    {"NB", false, "Label2", "De ursprunliga gas- molekylernas molbråk i E-kolven",
     "Mole fraction of the original gas molecules in the flask",
     "Andelen av molekylerna i E-kolven som är den ursprungliga gasen, från 1 ned mot 0.",
     "The share of the molecules in the flask that are the original gas, from 1 down towards "
     "0."},
    {"NT", false, "Label3", "Viktförändringen på kolv med innehåll till följd av gasinnehållet",
     "Change in weight of the flask and contents caused by the gas",
     "I gram, jämfört med kolven fylld med luft.",
     "In grams, compared with the flask full of air."},
    {"Label4", false, nullptr, "start", "start", "", ""},
    {"OK", true, nullptr, "OK", "OK", "", ""},
    {"Combo1", true, "Label1", "Fyll E-kolven med följande gas", "Fill the flask with this gas", "",
     ""},
    {"Text1", true, "Label2", "E-kolvens volym / liter", "Volume of the flask / litre", "", ""},
    {"Text3", true, "Label4", "Evakueringsrörets längd / mm", "Length of the outlet tube / mm", "",
     ""},
};

// Both languages are set in turn on the same live window, so the second pass fails if a control
// keeps the name it got in the first. The dialog is looked up without being opened, so its names
// must follow the change while it is hidden.
TEST_F(MainWindowFixture, EveryControlIsNamedInTheProgramsLanguageAndFollowsAChange) {
    for (Language language : {Language::Swedish, Language::English}) {
        window->SetLanguage(language);
        const bool sv = language == Language::Swedish;
        for (const NameCase& c : kNames) {
            QWidget* top = c.inDialog ? window->Window("Indata") : window.get();
            auto* w = top->findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_NE(w, nullptr) << c.control;
            EXPECT_EQ(w->accessibleName(), QString::fromUtf8(sv ? c.swedish : c.english))
                << c.control;
            if (const char* description = sv ? c.swedishDescription : c.englishDescription) {
                EXPECT_EQ(w->accessibleDescription(), QString::fromUtf8(description)) << c.control;
            }
            if (c.label != nullptr) {
                auto* label = top->findChild<QLabel*>(QString::fromLatin1(c.label));
                ASSERT_NE(label, nullptr) << c.label;
                // The buddy is what ties a visible label to its field in Qt; a right name alone
                // would not show that the label points at this control and not at its neighbour.
                EXPECT_EQ(label->buddy(), w) << c.control;
            }
        }
        // Whatever takes the focus, a screen reader can name.
        for (QWidget* top : {static_cast<QWidget*>(window.get()), window->Window("Indata")}) {
            for (QWidget* w : top->findChildren<QWidget*>()) {
                // findChildren goes down through every level and can reach widgets of a window
                // parented to this one, so w->window() keeps the search to top's own. The mask
                // also catches StrongFocus and WheelFocus, which contain the TabFocus bit.
                if ((w->focusPolicy() & Qt::TabFocus) && w->window() == top) {
                    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowFixture, WindowsPictureAndAnnouncersHaveTheirRoles) {
    const std::pair<QObject*, QAccessible::Role> roles[] = {
        {window.get(), QAccessible::Window},
        {window->Surface(), QAccessible::Graphic},
        {window->Voice(), QAccessible::Notification},
        {window->Window("Indata"), QAccessible::Dialog},
        {window->Voice("Indata"), QAccessible::Notification},
        {window->Window("Diagram"), QAccessible::Window},
        {window->Window("Meddelande"), QAccessible::AlertMessage},
    };
    for (const auto& [object, role] : roles) {
        EXPECT_EQ(RoleOf(object), role) << object->objectName().toStdString();
    }
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window->Surface());
    // The fixture's window is compared in Swedish here, before any run has been started, hence the
    // description that asks for Starta.
    EXPECT_EQ(picture->text(QAccessible::Name), "Försöket");
    EXPECT_EQ(picture->text(QAccessible::Description),
              "Koldioxid i E-kolven. Inget försök ännu: välj Starta.");
}

// A command, what is said after it, and a part of the picture's description after it.
struct Said {
    void (*command)(frmMain&);
    const char* sentence;
    const char* described;
};

TEST_F(MainWindowFixture, EachCommandIsSaidAndThePictureDescribedAnewAtOnce) {
    const Said kSaid[] = {
        {&cmdRita_Click, "Försöket startar.", "försöket pågår"},
        {&cmdPaus_Click, "Paus.", "pausat"},
        {&Command1_Click, "Försöket fortsätter.", "försöket pågår"},
        {&Command3_Click, "Färdvägen för molekyl nr 1 visas.", "färdvägen för molekyl nr 1 visas"},
    };
    for (const Said& s : kSaid) {
        s.command(*window);
        window->Timer1().stop();
        EXPECT_EQ(window->Voice()->LastSaid(), QString::fromUtf8(s.sentence));
        EXPECT_EQ(window->Voice()->accessibleName(), QString::fromUtf8(s.sentence));
        EXPECT_TRUE(window->Voice()->isVisible()) << s.sentence;
        EXPECT_TRUE(
            window->Surface()->accessibleDescription().contains(QString::fromUtf8(s.described)))
            << window->Surface()->accessibleDescription().toStdString();
    }

    // The main window back after the dialog does not show its last sentence again, which a
    // screen reader would say once more.
    Ind_Click(*window);
    testing::DialogOf(*window, "Indata")->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Voice()->isVisible());
}

TEST_F(MainWindowFixture, TheCensusThatFindsHalfTheGasGoneSaysSoAtItsClockWake) {
    cmdRita_Click(*window);
    window->Timer1().stop();
    const QString half = QStringLiteral("Hälften av den ursprungliga gasen har lämnat E-kolven");
    int ticks = 0;
    while (!window->Voice()->LastSaid().startsWith(half) && ticks < 200000) {
        Timer1_Timer(*window);
        ++ticks;
    }
    EXPECT_TRUE(window->Voice()->LastSaid().startsWith(half)) << ticks << " ticks";
    // The time it names is the one the outputs show at that census.
    EXPECT_TRUE(window->Voice()->LastSaid().endsWith(Text("Tidruta") + QStringLiteral(" s.")))
        << window->Voice()->LastSaid().toStdString();
    std::cout << "half the gas gone after " << ticks << " ticks\n";
}

TEST_F(MainWindowFixture, ARefusalIsShownInItsBoxAndNotSaidTwice) {
    Ind_Click(*window);
    QWidget& dialog = *window->Window("Indata");
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
    testing::Press(*window, "Indata", "OK");
    EXPECT_FALSE(testing::Message(*window).isEmpty());
    EXPECT_TRUE(window->Voice("Indata")->LastSaid().isEmpty());
    EXPECT_FALSE(window->Voice("Indata")->isVisible());
    EXPECT_TRUE(ProgramProbe::TakeAnnouncements(window->Model()).empty());
}

// A box or dialog: the control that has the focus before it opens, how it opens, and the
// control that has the focus once Esc has closed it.
struct EscCase {
    // Also the last part of the test's name, so it must be unique in the table and keep to letters
    // and digits.
    const char* name;
    // The three steps are functions because the table is built before any window exists; each
    // finds its widget in the window of the running test. This one may also open the window that
    // holds the control, as KorSerie and Refusal do.
    std::function<QWidget*(frmMain&)> focusBefore;
    std::function<QWidget*(frmMain&)> open;
    std::function<QWidget*(frmMain&)> focusAfter;
};

// Gives nullptr when top has no such child, which the test catches before it uses the widget.
QWidget* Named(QWidget* top, const char* name) {
    return top->findChild<QWidget*>(QString::fromLatin1(name));
}

const EscCase kEscCases[] = {
    {"OmVindeka", [](frmMain& w) { return Named(&w, "cmdPaus"); },
     [](frmMain& w) -> QWidget* {
         ShowAbout(w);
         return w.Window("OmVindeka");
     },
     [](frmMain& w) { return Named(&w, "cmdPaus"); }},
    {"Indata", [](frmMain& w) { return Named(&w, "Ind"); },
     [](frmMain& w) -> QWidget* {
         Ind_Click(w);
         return w.Window("Indata");
     },
     [](frmMain& w) { return Named(&w, "Ind"); }},
    {"KorSerie",
     [](frmMain& w) {
         ToggleDiagram(w);
         return w.Control("Diagram", "KorSerieKnapp");
     },
     [](frmMain& w) -> QWidget* {
         testing::Press(w, "Diagram", "KorSerieKnapp");
         return w.Window("KorSerie");
     },
     [](frmMain& w) { return w.Control("Diagram", "KorSerieKnapp"); }},
    // F1 in the diagram with the focus on its tabs' bar, a part of the tabs: back on the bar.
    {"OmVindekaFromTheDiagramsTabs",
     [](frmMain& w) -> QWidget* {
         ToggleDiagram(w);
         return w.Control("Diagram", "Flikar")->findChild<QTabBar*>();
     },
     [](frmMain& w) -> QWidget* {
         w.Act("Diagram", {}, ActionKind::Key, "F1");
         return w.Window("OmVindeka");
     },
     [](frmMain& w) -> QWidget* { return w.Control("Diagram", "Flikar")->findChild<QTabBar*>(); }},
    {"Refusal",
     [](frmMain& w) {
         Ind_Click(w);
         return w.Control("Indata", "Text2");
     },
     [](frmMain& w) -> QWidget* {
         qobject_cast<QLineEdit*>(w.Control("Indata", "Text2"))->setText(QStringLiteral("x"));
         testing::Press(w, "Indata", "OK");
         return w.Window("Meddelande");
     },
     [](frmMain& w) { return w.Control("Indata", "Text2"); }},
};

class EscCloses : public MainWindowFixture, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscCloses, TheBoxAndTheFocusReturnsWhereItWas) {
    const EscCase& c = GetParam();
    QWidget* before = c.focusBefore(*window);
    ASSERT_NE(before, nullptr);
    // QApplication::focusWidget() tells of the active window, so the control's window must be made
    // active before the focus can be set and asserted.
    QApplication::setActiveWindow(before->window());
    before->setFocus(Qt::TabFocusReason);
    // Without this, a control that did not take the focus would make the last check fail for the
    // wrong reason.
    ASSERT_EQ(QApplication::focusWidget(), before);

    // A QPointer turns null if closing the box deletes it, so the check after Esc can ask about
    // the box without touching a dead widget.
    QPointer<QWidget> box = c.open(*window);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QApplication::setActiveWindow(box); // as a window manager gives a new window the keyboard
    // The key goes to the control with the focus, as from a real keyboard, and to the box itself
    // when nothing has it. A control that swallows Esc would therefore fail the test.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.data(),
                    Qt::Key_Escape);
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    QWidget* after = c.focusAfter(*window);
    // The focus may come back through events still in the queue, so the event loop runs until it
    // does, for five seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([after] { return QApplication::focusWidget() == after; }, 5000))
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Boxes, EscCloses, ::testing::ValuesIn(kEscCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour of a pixel of a widget as it paints itself now.
QColor PixelOf(QWidget* w, int x, int y) {
    // grab() renders the widget into a pixmap, so the result does not depend on what covers it on
    // the screen.
    return w->grab().toImage().pixelColor(x, y);
}

TEST_F(MainWindowFixture, ThePictureShowsARingWhileItHasTheFocus) {
    Bild* bild = window->Surface();
    const QColor highlight = bild->palette().color(QPalette::Highlight);
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(PixelOf(bild, 0, 0), QColor(Qt::black));
    // Kept for the end of the test, where the same pixel must come back once the ring is gone.
    const QColor inside = PixelOf(bild, 1, 1);
    EXPECT_NE(inside, highlight);

    bild->setFocus(Qt::TabFocusReason);
    // The ring is two pixels wide: (0, 0) and (1, 1) lie on its outer and inner line at the
    // corner, and width - 2 on the inner line of the right side, at a row well away from the
    // corners.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(bild->width() - 2, 200)}) {
        EXPECT_EQ(PixelOf(bild, p.x(), p.y()), highlight) << p.x() << "," << p.y();
    }
    EXPECT_NE(PixelOf(bild, 2, 2), highlight); // the picture itself is untouched

    // Taking the focus away must repaint the picture without the ring: the edge black again, and
    // the pixel inside as it was.
    Find("cmdRita")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(PixelOf(bild, 0, 0), QColor(Qt::black));
    EXPECT_EQ(PixelOf(bild, 1, 1), inside);
}

TEST_F(MainWindowFixture, CaptionButtonsKeepTheStylesFocusFrame) {
    QApplication::setActiveWindow(window.get());
    QWidget* button = Find("cmdPaus");
    // Taken before the Tab key, while the button is without the focus, to show that the highlight
    // colour comes with the focus and is not part of the button's usual look.
    const QImage plain = button->grab().toImage();
    QTest::keyClick(Find("cmdRita"), Qt::Key_Tab); // by the keyboard, as the style wants it
    ASSERT_EQ(QApplication::focusWidget(), button);
    const QImage focused = button->grab().toImage();
    const QRgb highlight = button->palette().color(QPalette::Highlight).rgb();
    // Counts pixels near the highlight colour, since smoothing and blending shift it a little. The
    // differences of the three channels are summed and must stay below 90: 30, 30 and 29 make 89
    // and count, 30 each make 90 and do not.
    auto highlighted = [highlight](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += std::abs(qRed(p) - qRed(highlight)) +
                                     std::abs(qGreen(p) - qGreen(highlight)) +
                                     std::abs(qBlue(p) - qBlue(highlight)) <
                                 90
                             ? 1
                             : 0;
            }
        }
        return count;
    };
    // Fusion, the style without a desktop, outlines a button with the focus in the highlight
    // colour: at least half its edge.
    EXPECT_EQ(highlighted(plain), 0);
    // The whole edge is about twice width plus height, so the sum is half of it: a button of 80 by
    // 24 pixels needs more than 104 highlighted pixels out of some 204.
    EXPECT_GT(highlighted(focused), button->width() + button->height()) << highlighted(focused);
}

} // namespace
} // namespace vindeka::ui

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

// "Jämför gaser" with gas X: the answer's field and the own gas's mass are named by their
// captions, the commands by theirs, and the verdict is said as it shows; gas X is named
// "Gas X" in the window's description until then.
TEST_F(MainWindowFixture, TheGasXExerciseIsNamedAndItsVerdictSaid) {
    window->Model().ApplyLink({{"x", "Z1A0"}}); // Krypton's code
    QWidget* compare = window->Window("frmJamfor");
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(compare->isVisible());
    auto* gasB = qobject_cast<QComboBox*>(window->Control("frmJamfor", "ComboB"));
    ASSERT_NE(gasB, nullptr);
    gasB->setCurrentIndex(gasB->count() - 1);
    EXPECT_EQ(gasB->currentText(), "Okänd gas X");
    testing::Press(*window, "frmJamfor", "Starta");
    const struct {
        const char* control;
        const char* label;
        const char* name;
    } named[] = {
        {"SvarX", "LabelSvar", "Er molmassa för gas X, g/mol:"},
        {"EgenJamfor", "LabelEgen", "Egen gas, M i g/mol (1–1000):"},
        {"Kontrollera", nullptr, "Kontrollera"},
        {"VisaGasen", nullptr, "Visa gasen"},
    };
    for (const auto& c : named) {
        QWidget* w = window->Control("frmJamfor", c.control);
        ASSERT_NE(w, nullptr) << c.control;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name)) << c.control;
        if (c.label != nullptr) {
            EXPECT_EQ(compare->findChild<QLabel*>(QString::fromLatin1(c.label))->buddy(), w);
        }
    }
    const auto description = [&] {
        return window->Control("frmJamfor", "Lage")->accessibleName() +
               qobject_cast<QLabel*>(window->Control("frmJamfor", "Lage"))->text();
    };
    // The class reads both half-lives before it answers.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !qobject_cast<QLabel*>(window->Control("frmJamfor", "HalvB"))
                        ->text()
                        .isEmpty() &&
                   !qobject_cast<QLabel*>(window->Control("frmJamfor", "HalvA"))->text().isEmpty();
        },
        120000));
    EXPECT_TRUE(description().contains("Gas X")) << description().toStdString();
    EXPECT_FALSE(description().contains("Krypton"));
    qobject_cast<QLineEdit*>(window->Control("frmJamfor", "SvarX"))->setText("80");
    testing::Press(*window, "frmJamfor", "Kontrollera");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->Voice()->LastSaid().contains("Krypton, 83.798 g/mol"); }, 30000))
        << window->Voice()->LastSaid().toStdString();
    EXPECT_TRUE(window->Voice()->LastSaid().startsWith("Ert svar, 80 g/mol"));
    testing::Press(*window, "frmJamfor", "Stang");
}

} // namespace
} // namespace vindeka::ui
