#include "AboutBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "Accessibility.h"
#include "LocaleText.h"
#include "Texts.h"

namespace vindeka::ui {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The language buttons, by object name, with the language each chooses and its name.
struct LanguageButton {
    const char* name;
    Language language;
    Msg caption;
};
constexpr LanguageButton kLanguageButtons[] = {
    {"Svenska", Language::Swedish, Msg::SwedishLanguage},
    {"English", Language::English, Msg::EnglishLanguage},
};

} // namespace

QMessageBox* MakeAboutBox(QWidget* parent, const std::function<void(Language)>& choose) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("OmVindeka"));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    for (const LanguageButton& b : kLanguageButtons) {
        QPushButton* button = box->addButton(QString(), QMessageBox::ActionRole);
        button->setObjectName(QString::fromLatin1(b.name));
        QObject::connect(button, &QPushButton::clicked, box,
                         [choose, language = b.language] { choose(language); });
    }
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setModal(false);
    ReturnFocusOnClose(box);
    return box;
}

void ShowAboutTexts(QMessageBox* box, Language language) {
    const AboutContent about = About(language);
    box->setWindowTitle(Tr(Msg::AboutTitle, language));
    box->setText(QStringLiteral("<b>%1</b>").arg(FromUtf8(about.heading).toHtmlEscaped()));
    QString text = FromView(about.text).toHtmlEscaped() + QStringLiteral("<br>");
    for (const AboutContent::Key& key : about.keys) {
        text += QStringLiteral("<br><b>%1</b> %2")
                    .arg(FromView(key.key).toHtmlEscaped(), FromView(key.does).toHtmlEscaped());
    }
    text += QStringLiteral("<br><br><b>%1</b>").arg(Tr(Msg::LanguageCaption, language));
    box->setInformativeText(text);
    for (const LanguageButton& b : kLanguageButtons) {
        box->findChild<QPushButton*>(QString::fromLatin1(b.name))->setText(Tr(b.caption, language));
    }
}

} // namespace vindeka::ui
