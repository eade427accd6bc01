#include <QApplication>
#include <memory>

#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindeka"));
    QApplication::setApplicationVersion(QStringLiteral("2.00"));
    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.show();
    return QApplication::exec();
}
