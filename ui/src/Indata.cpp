#include "Indata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    combo1_ = static_cast<QComboBox*>(made_["Combo1"]);
    text1_ = static_cast<QLineEdit*>(made_["Text1"]);
    text2_ = static_cast<QLineEdit*>(made_["Text2"]);
    text3_ = static_cast<QLineEdit*>(made_["Text3"]);

    connect(ok_, &QPushButton::clicked, this, &Indata::OK_Click);
    ShowTexts();
    Form_Load();
}

void Indata::Form_Load() {
    ShowConfirmed();
}

void Indata::ShowConfirmed() {
    combo1_->setCurrentIndex(program_.Input().gasIndex);
    const std::array<std::string, 3>& texts = program_.FieldTexts();
    text1_->setText(FromUtf8(texts[0]));
    text2_->setText(FromUtf8(texts[1]));
    text3_->setText(FromUtf8(texts[2]));
}

void Indata::ShowWithConfirmedFields() {
    ShowConfirmed();
    show();
}

void Indata::reject() {
    const CommandState before = program_.Commands();
    ShowConfirmed();
    lastMessage_.clear();
    hide();
    program_.CancelDialog();
    closed_(before);
}

void Indata::OK_Click() {
    const int gas = combo1_->currentIndex() < 0 ? -1 : combo1_->currentData().toInt();
    const CommandState before = program_.Commands();
    const std::optional<InputRefusal> refusal =
        program_.ConfirmDialog(gas, {text1_->text().toStdString(), text2_->text().toStdString(),
                                     text3_->text().toStdString()});
    if (refusal) {
        lastMessage_ = FromUtf8(refusal->message);
        RefuseField(this, made_.at(ControlOf(refusal->field)),
                    Tr(Msg::IndataTitle, program_.TextLanguage()), lastMessage_);
        voice_->Say(program_.TakeAnnouncements());
        return;
    }
    lastMessage_.clear();
    hide();
    closed_(before);
}

} // namespace vindeka::ui
