#include "AboutBox.h"

#include <QMessageBox>

#include "LocaleText.h"
#include "Texts.h"

namespace vindeka::ui {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QMessageBox* MakeAboutBox(QWidget* parent, Language language) {
    const AboutContent about = About(language);
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("OmVindeka"));
    box->setWindowTitle(Tr(Msg::AboutTitle, language));
    box->setIcon(QMessageBox::Information);
    box->setText(QStringLiteral("<b>%1</b>").arg(FromUtf8(about.heading).toHtmlEscaped()));
    QString text = FromView(about.text).toHtmlEscaped() + QStringLiteral("<br>");
    for (const AboutContent::Key& key : about.keys) {
        text += QStringLiteral("<br><b>%1</b> %2")
                    .arg(FromView(key.key).toHtmlEscaped(), FromView(key.does).toHtmlEscaped());
    }
    box->setInformativeText(text);
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setModal(false);
    return box;
}

} // namespace vindeka::ui
