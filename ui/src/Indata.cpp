/*
 * Runs the input dialog as an exchange with the program: the controls are filled from what the
 * program gives, and OK hands back what they hold. A refusal keeps the dialog open at the refused
 * control with its message; acceptance or cancelling hides it and then calls the owner back.
 */
#include "Indata.h"

#include <QPushButton>

#include "Accessibility.h"
#include "Controls.h"
#include "LocaleText.h"
#include "ScreenBuilder.h"
#include "Texts.h"

namespace vindeka::ui {

Indata::Indata(Program& program, Closed closed) : program_(program), closed_(std::move(closed)) {
    const Screen& screen = IndataScreen();
    setObjectName(Name(screen.name));
    captions_.Add([this, &screen](Language l) { setWindowTitle(Tr(screen.title, l)); });
    setModal(false);
    setSizeGripEnabled(false);
    resize(Px(screen.box.width), Px(screen.box.height));

    made_ = BuildScreen(this, screen, captions_);
    voice_ = new Announcer(this);
    ok_ = static_cast<QPushButton*>(made_["OK"]);
    ok_->setDefault(true);
    ok_->setFocus();

    connect(ok_, &QPushButton::clicked, this, &Indata::OK_Click);
    ShowTexts();
    Form_Load();
}

void Indata::Form_Load() {
    ShowConfirmed();
}

void Indata::ShowConfirmed() {
    ShowControls(made_, program_.IndataShown());
}

void Indata::ShowWithConfirmedFields() {
    ShowConfirmed();
    show();
}

// Does not call QDialog::reject, so the rejected and finished signals are not emitted and closed_
// is the only notice of a cancel.
void Indata::reject() {
    const CommandState before = program_.Commands();
    ShowConfirmed();
    lastMessage_.clear();
    hide();
    program_.CancelDialog();
    closed_(before);
}

void Indata::OK_Click() {
    // Taken before the confirmation, since closed_ must get the commands as they were until then.
    const CommandState before = program_.Commands();
    const std::optional<EntryRefusal> refusal = program_.ConfirmDialog(Held(made_));
    if (refusal) {
        lastMessage_ = FromUtf8(refusal->message);
        RefuseField(this, made_.at(refusal->control), Tr(Msg::IndataTitle, program_.TextLanguage()),
                    lastMessage_);
        voice_->Say(program_.TakeAnnouncements());
        return;
    }
    lastMessage_.clear();
    hide();
    closed_(before);
}

} // namespace vindeka::ui
