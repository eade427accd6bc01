#include "Indata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "Accessibility.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "Texts.h"

namespace vindeka::ui {

Indata::Indata(Program& program, Closed closed) : program_(program), closed_(std::move(closed)) {
    const Screen& screen = IndataScreen();
    setObjectName(Name(screen.name));
    captions_.Add([this, &screen](Language l) { setWindowTitle(Tr(screen.title, l)); });
    setModal(false);
    setSizeGripEnabled(false);
    resize(Px(screen.box.width), Px(screen.box.height));

    std::map<std::string_view, QWidget*> made;
    std::vector<const Control*> focusable;
    for (const Control& c : screen.controls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Button:
            widget = captions_.Text(
                MakeButton(this, Name(c), QString(), TwipsRect(c.box), c.fontPixels), c.caption);
            break;
        case ControlKind::Label:
            widget = captions_.Text(MakeLabel(this, Name(c), QString(), TwipsRect(c.box),
                                              c.fontPixels, Qt::AlignLeft | Qt::AlignTop),
                                    c.caption);
            break;
        case ControlKind::TextBox:
            widget = MakeTextBox(this, Name(c), QString(), TwipsRect(c.box), c.fontPixels);
            break;
        case ControlKind::Chooser: {
            auto* combo = new QComboBox(this);
            combo->setObjectName(Name(c));
            combo->setGeometry(TwipsRect(c.box));
            combo->setFont(SansFont(c.fontPixels, c.bold));
            combo->setEditable(false); // always a selection; a letter still jumps to a gas
            for (int i = 0; i < kGasCount; ++i) {
                combo->addItem(QString(), i);
            }
            captions_.Add([combo](Language l) {
                for (int i = 0; i < kGasCount; ++i) {
                    combo->setItemText(i, FromUtf8(std::string(GasName(i, l))));
                }
            });
            widget = combo;
            break;
        }
        case ControlKind::Surface:
        case ControlKind::Line:
        case ControlKind::Picture:
            break;
        }
        made[c.name] = widget;
        if (c.tabIndex > 0) {
            focusable.push_back(&c);
        }
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
        setTabOrder(made[focusable[i]->name], made[focusable[i + 1]->name]);
    }
    NameControls(screen, made, captions_);
    voice_ = new Announcer(this);
    ok_ = static_cast<QPushButton*>(made["OK"]);
    ok_->setDefault(true);
    ok_->setFocus();
    combo1_ = static_cast<QComboBox*>(made["Combo1"]);
    text1_ = static_cast<QLineEdit*>(made["Text1"]);
    text2_ = static_cast<QLineEdit*>(made["Text2"]);
    text3_ = static_cast<QLineEdit*>(made["Text3"]);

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
        QWidget* fields[] = {combo1_, text1_, text2_, text3_}; // by InputField
        lastMessage_ = FromUtf8(refusal->message);
        RefuseField(this, fields[static_cast<int>(refusal->field)],
                    Tr(Msg::IndataTitle, program_.TextLanguage()), lastMessage_);
        voice_->Say(program_.TakeAnnouncements());
        return;
    }
    lastMessage_.clear();
    hide();
    closed_(before);
}

} // namespace vindeka::ui
