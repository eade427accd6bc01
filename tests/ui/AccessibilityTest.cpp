// The windows as a screen reader meets them: names and roles in either language, the
// picture's description and the program's news. What reaches a screen reader through AT-SPI,
// events included, is read by tests/accessibility; here the platform has no bridge.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <iostream>
#include <string>
#include <utility>

#include "Accessibility.h"
#include "Diagram.h"
#include "UiFixture.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

QAccessible::Role RoleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

// A control, the label that names it (none: nullptr), and what a screen reader is told of it
// in either language.
struct NameCase {
    const char* control;
    bool inDialog;
    const char* label;
    const char* swedish;
    const char* english;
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

TEST_F(MainWindowFixture, EveryControlIsNamedInTheProgramsLanguageAndFollowsAChange) {
    for (Language language : {Language::Swedish, Language::English}) {
        window->SetLanguage(language);
        const bool sv = language == Language::Swedish;
        for (const NameCase& c : kNames) {
            QWidget* top = c.inDialog ? static_cast<QWidget*>(window->Dialog()) : window.get();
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
                EXPECT_EQ(label->buddy(), w) << c.control;
            }
        }
        // Whatever takes the focus, a screen reader can name.
        for (QWidget* top :
             {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(window->Dialog())}) {
            for (QWidget* w : top->findChildren<QWidget*>()) {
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
        {window->Dialog(), QAccessible::Dialog},
        {window->Dialog()->Voice(), QAccessible::Notification},
        {window->DiagramWindow(), QAccessible::Window},
    };
    for (const auto& [object, role] : roles) {
        EXPECT_EQ(RoleOf(object), role) << object->objectName().toStdString();
    }
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window->Surface());
    EXPECT_EQ(picture->text(QAccessible::Name), "Försöket");
    EXPECT_EQ(picture->text(QAccessible::Description),
              "Koldioxid i E-kolven. Inget försök ännu: välj Starta.");
}

// A command, what is said after it, and a part of the picture's description after it.
struct Said {
    void (frmMain::*command)();
    const char* sentence;
    const char* described;
};

TEST_F(MainWindowFixture, EachCommandIsSaidAndThePictureDescribedAnewAtOnce) {
    const Said kSaid[] = {
        {&frmMain::cmdRita_Click, "Försöket startar.", "försöket pågår"},
        {&frmMain::cmdPaus_Click, "Paus.", "pausat"},
        {&frmMain::Command1_Click, "Försöket fortsätter.", "försöket pågår"},
        {&frmMain::Command3_Click, "Färdvägen för molekyl nr 1 visas.",
         "färdvägen för molekyl nr 1 visas"},
    };
    for (const Said& s : kSaid) {
        (window.get()->*s.command)();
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
    window->Ind_Click();
    window->Dialog()->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Voice()->isVisible());
}

TEST_F(MainWindowFixture, TheCensusThatFindsHalfTheGasGoneSaysSoAtItsClockWake) {
    window->cmdRita_Click();
    window->Timer1().stop();
    const QString half = QStringLiteral("Hälften av den ursprungliga gasen har lämnat E-kolven");
    int ticks = 0;
    while (!window->Voice()->LastSaid().startsWith(half) && ticks < 200000) {
        window->Timer1_Timer();
        ++ticks;
    }
    EXPECT_TRUE(window->Voice()->LastSaid().startsWith(half)) << ticks << " ticks";
    // The time it names is the one the outputs show at that census.
    EXPECT_TRUE(window->Voice()->LastSaid().endsWith(Text("Tidruta") + QStringLiteral(" s.")))
        << window->Voice()->LastSaid().toStdString();
    std::cout << "half the gas gone after " << ticks << " ticks\n";
}

TEST_F(MainWindowFixture, ARefusalIsShownInItsBoxAndNotSaidTwice) {
    window->Ind_Click();
    Indata& dialog = *window->Dialog();
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
    dialog.OK_Click();
    EXPECT_FALSE(dialog.LastMessage().isEmpty());
    EXPECT_TRUE(dialog.Voice()->LastSaid().isEmpty());
    EXPECT_FALSE(dialog.Voice()->isVisible());
    EXPECT_TRUE(window->Model().TakeAnnouncements().empty());
}

} // namespace
} // namespace vindeka::ui
