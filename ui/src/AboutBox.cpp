/*
 * Builds a message box once and writes its texts separately, so a change of language rewrites the
 * same box. MakeAboutBox leaves the language buttons without captions, so ShowAboutTexts has to
 * run before the box is shown. BindKeys reads the key list that ShowAboutTexts prints, so keys
 * shown and keys bound share one source.
 */
#include "AboutBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "Accessibility.h"
#include "LocaleText.h"
#include "Texts.h"

namespace vindeka::ui {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QMessageBox* MakeAboutBox(QWidget* parent, const std::function<void(Language)>& choose) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("OmVindeka"));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    // ShowAboutTexts finds these buttons again by their control names, so the names must be the
    // same in every language.
    for (const AboutContent::Choice& choice : About(Language::Swedish).languages) {
        QPushButton* button = box->addButton(QString(), QMessageBox::ActionRole);
        button->setObjectName(Name(choice.control));
        QObject::connect(button, &QPushButton::clicked, box,
                         [choose, language = choice.language] { choose(language); });
    }
    box->setDefaultButton(QMessageBox::Ok);
    // With several buttons and no reject role among them, Qt finds no escape button by itself and
    // Esc would do nothing.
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
        // Both values go into one arg call, so "%2" inside the key's text would not be taken for a
        // place marker.
        text += QStringLiteral("<br><b>%1</b> %2")
                    .arg(FromView(key.key).toHtmlEscaped(), FromView(key.does).toHtmlEscaped());
    }
    text +=
        QStringLiteral("<br><br><b>%1</b>").arg(FromView(about.languageCaption).toHtmlEscaped());
    box->setInformativeText(text);
    for (const AboutContent::Choice& choice : about.languages) {
        box->findChild<QPushButton*>(Name(choice.control))->setText(FromView(choice.caption));
    }
}

void BindKeys(QWidget* window, const std::function<void(KeyCommand)>& does) {
    for (const AboutContent::Key& key : About(Language::Swedish).keys) {
        // A key without a command is listed in the box but gets no shortcut.
        if (key.command != KeyCommand::None) {
            auto* shortcut = new QShortcut(QKeySequence(Name(key.key)), window);
            QObject::connect(shortcut, &QShortcut::activated, window,
                             [does, command = key.command] { does(command); });
        }
    }
}

} // namespace vindeka::ui
