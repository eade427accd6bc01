#include "Indata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "Twips.h"
#include "vindeka/input/InputCheck.h"

namespace vindeka::ui {

Indata::Indata(Confirmed confirmed, Cancelled cancelled)
    : confirmed_(std::move(confirmed)), cancelled_(std::move(cancelled)),
      separator_(UserDecimalSeparator()) {
    setObjectName(QStringLiteral("Indata"));
    setWindowTitle(QStringLiteral("Indata"));
    setModal(false);
    setSizeGripEnabled(false);
    resize(Px(6600), Px(5070));

    ok_ = MakeButton(this, "OK", QStringLiteral("OK"), TwipsRect(4200, 3960, 2055, 855), k12pt);
    ok_->setDefault(true);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(TwipsRect(4680, 360, 1575, 360));
    combo1_->setFont(SansFont(k975pt, true));
    combo1_->setEditable(false); // always a selection; typing a letter still jumps to a gas
    for (int i = 0; i < kGasCount; ++i) {
        const std::string_view name = kGasNames[static_cast<std::size_t>(i)];
        combo1_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), i);
    }

    MakeLabel(this, "Label1", QStringLiteral("Fyll E-kolven med följande gas"),
              TwipsRect(240, 480, 3735, 495), k975pt, Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "Label2", QStringLiteral("E-kolvens volym / liter"),
              TwipsRect(240, 1320, 3375, 375), k975pt, Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "Label3", QStringLiteral("Evakueringsrörets innerdiameter  / mm"),
              TwipsRect(240, 2280, 4215, 375), k975pt, Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "Label4", QStringLiteral("Evakueringsrörets längd / mm"),
              TwipsRect(240, 3240, 3615, 375), k975pt, Qt::AlignLeft | Qt::AlignTop);
    // Empty until the main window writes the start-up texts with the user's separator.
    text1_ = MakeTextBox(this, "Text1", QString(), TwipsRect(4680, 1200, 1575, 375), k975pt);
    text2_ = MakeTextBox(this, "Text2", QString(), TwipsRect(4680, 2160, 1575, 375), k975pt);
    text3_ = MakeTextBox(this, "Text3", QString(), TwipsRect(4680, 3120, 1575, 375), k975pt);

    setTabOrder(ok_, combo1_);
    setTabOrder(combo1_, text1_);
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, text3_);
    ok_->setFocus();

    connect(ok_, &QPushButton::clicked, this, &Indata::OK_Click);
    Form_Load();
}

void Indata::Form_Load() {
    combo1_->setCurrentIndex(kDefaultGasIndex);
}

void Indata::SetFieldTexts(const QString& volume, const QString& diameter, const QString& length) {
    text1_->setText(volume);
    text2_->setText(diameter);
    text3_->setText(length);
    Remember();
}

void Indata::Remember() {
    confirmedGas_ = combo1_->currentIndex();
    confirmedTexts_[0] = text1_->text();
    confirmedTexts_[1] = text2_->text();
    confirmedTexts_[2] = text3_->text();
}

void Indata::reject() {
    combo1_->setCurrentIndex(confirmedGas_);
    text1_->setText(confirmedTexts_[0]);
    text2_->setText(confirmedTexts_[1]);
    text3_->setText(confirmedTexts_[2]);
    lastMessage_.clear();
    hide();
    cancelled_();
}

void Indata::Refuse(QWidget* field, const QString& message) {
    lastMessage_ = message;
    RefuseField(this, field, QStringLiteral("Indata"), message);
}

void Indata::OK_Click() {
    const int gas = combo1_->currentIndex() < 0 ? -1 : combo1_->currentData().toInt();
    const CheckedInput checked = CheckInput(
        gas,
        {text1_->text().toStdString(), text2_->text().toStdString(), text3_->text().toStdString()},
        separator_);
    if (checked.refusal) {
        QWidget* fields[] = {combo1_, text1_, text2_, text3_}; // by InputField
        Refuse(fields[static_cast<int>(checked.refusal->field)],
               FromUtf8(checked.refusal->message));
        return;
    }
    Remember();
    lastMessage_.clear();
    hide();
    confirmed_(checked.input, checked.derived);
}

} // namespace vindeka::ui
