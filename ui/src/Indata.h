#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "vindeka/model/GasTable.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vindeka::ui {

// The input dialog: the gas and the apparatus (flask volume in litres, the tube's inner
// diameter and length in millimetres). Not modal; shown in place of the main window.
class Indata final : public QDialog {
    Q_OBJECT
public:
    // What a confirmation hands on: the input and what it gives. Called after the dialog has
    // hidden itself.
    using Confirmed = std::function<void(const ApparatusInput&, const DerivedQuantities&)>;
    using Cancelled = std::function<void()>;

    Indata(Confirmed confirmed, Cancelled cancelled);

    // Writes the three fields, as the main window does when it loads; these texts are what a
    // cancel returns to until the first confirmation.
    void SetFieldTexts(const QString& volume, const QString& diameter, const QString& length);

    void OK_Click();
    // The message of the last refused confirmation, empty when the last one was accepted.
    const QString& LastMessage() const { return lastMessage_; }

    // Esc and the frame's close button cancel: the fields return to the last confirmation.
    void reject() override;

private:
    void Form_Load();
    void Refuse(QWidget* field, const QString& message);
    void Remember();

    Confirmed confirmed_;
    Cancelled cancelled_;
    QComboBox* combo1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::string separator_; // the user's decimal separator, UTF-8
    QString lastMessage_;

    // What the controls held at the last confirmation.
    int confirmedGas_ = kDefaultGasIndex;
    QString confirmedTexts_[3];
};

} // namespace vindeka::ui
