#include "AboutBox.h"

#include <QMessageBox>

#include "vindeka/program/Version.h"

namespace vindeka::ui {

QMessageBox* MakeAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("OmVindeka"));
    box->setWindowTitle(QStringLiteral("Om Vindeka"));
    box->setIcon(QMessageBox::Information);
    box->setText(
        QStringLiteral("<b>Vindeka %1</b>")
            .arg(QString::fromLatin1(kVersion.data(), static_cast<qsizetype>(kVersion.size()))));
    box->setInformativeText(QStringLiteral(
        "Programmet visar med 200 molekyler som rör sig slumpmässigt hur en gas diffunderar ut "
        "ur en E-kolv genom det smala röret i proppen medan luft diffunderar in. Det visar "
        "tiden, molbråket av den ursprungliga gasen som är kvar i kolven och kolvens "
        "viktförändring, och vänder kolven upp och ned för gaser som är lättare än luft."
        "<br><br><b>F1</b> visar den här rutan."
        "<br><b>F2</b> visar eller döljer diagrammet över gasen som är kvar i kolven, med "
        "halveringstid och jämförelse mellan gaser enligt Grahams lag."));
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setModal(false);
    return box;
}

} // namespace vindeka::ui
