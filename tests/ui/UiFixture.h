#pragma once

// A main window on a reproducible random source, with helpers to reach its controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "Bild.h"
#include "frmMain.h"

namespace vindeka::ui::testing {

// Tab moves the focus through the controls in their keyboard order and back to the start.
inline void ExpectTabOrder(QWidget* window, const std::vector<const char*>& order) {
    QApplication::setActiveWindow(window);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i <= order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        seen.push_back(focus->objectName().toStdString());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &tab);
    }
    std::vector<std::string> expected(order.begin(), order.end());
    expected.push_back(order.front());
    EXPECT_EQ(seen, expected);
}

// What a control shows: a button's or label's caption, a text box's text, a chooser's choice.
inline QString ShownText(const QWidget* w) {
    if (auto* button = qobject_cast<const QPushButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return {};
}

// A window of the program by its table's name, as a dialog.
inline QDialog* DialogOf(const frmMain& window, const char* name) {
    return qobject_cast<QDialog*>(window.Window(name));
}

// Presses a button of a window, as the user does.
inline void Press(const frmMain& window, const char* name, const char* button) {
    auto* pressed = qobject_cast<QPushButton*>(window.Control(name, button));
    ASSERT_NE(pressed, nullptr) << name << " " << button;
    pressed->click();
}

// What the message box says while it is open; empty while it is closed.
inline QString Message(const frmMain& window) {
    if (!window.Window("Meddelande")->isVisible()) {
        return {};
    }
    return qobject_cast<QLabel*>(window.Control("Meddelande", "MeddelandeText"))->text();
}

// The user reads the message and closes its box.
inline void CloseMessage(const frmMain& window) {
    if (window.Window("Meddelande")->isVisible()) {
        DialogOf(window, "Meddelande")->reject();
    }
}

class MainWindowFixture : public ::testing::Test {
protected:
    // Builds the window under the given locale; "." unless a test asks for another.
    void Open(const QLocale& locale = QLocale::c()) {
        QLocale::setDefault(locale);
        window = std::make_unique<frmMain>(std::make_unique<FixedSeedUniform>(4711));
        QLocale::setDefault(QLocale::c());
        window->show();
    }
    void SetUp() override { Open(); }
    void TearDown() override { window.reset(); }

    template <typename T = QWidget> T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            found = window->Window("Indata")->findChild<T*>(QString::fromLatin1(name));
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    QLabel* StartLabel() const { return Find<QLabel>("Label4"); }

    std::unique_ptr<frmMain> window;
};

} // namespace vindeka::ui::testing
