#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "Captions.h"
#include "ScreenBuilder.h"
#include "vindeka/program/Program.h"

class QPushButton;

namespace vindeka::ui {

class Announcer;

// The input dialog: the gas and the apparatus (flask volume in litres, the tube's inner
// diameter and length in millimetres). Not modal; shown in place of the main window. The
// program checks and applies what it holds.
class Indata final : public QDialog {
    Q_OBJECT
public:
    // `closed` is called after the dialog has hidden itself, confirmed or cancelled, with what
    // the program's commands were before.
    using Closed = std::function<void(const CommandState& before)>;

    Indata(Program& program, Closed closed);

    // Shows every text in the program's language.
    void ShowTexts() { captions_.ShowAll(program_.TextLanguage()); }
    // Shows the dialog with the fields the program last confirmed.
    void ShowWithConfirmedFields();

    void OK_Click();
    // The message of the last refused confirmation, empty when the last one was accepted.
    const QString& LastMessage() const { return lastMessage_; }
    // Says to a screen reader what happened while the dialog stands in the main window's place.
    Announcer* Voice() const { return voice_; }

    // Esc and the frame's close button cancel: the fields return to the last confirmation.
    void reject() override;

private:
    void Form_Load();
    void ShowConfirmed();

    Program& program_;
    Closed closed_;
    Captions captions_;
    MadeControls made_;
    QPushButton* ok_ = nullptr;
    Announcer* voice_ = nullptr;
    QString lastMessage_;
};

} // namespace vindeka::ui
