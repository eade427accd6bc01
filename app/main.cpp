#include <QApplication>
#include <memory>

#include "frmMain.h"
#include "vindeka/Version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindeka"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        vindeka::kVersion.data(), static_cast<qsizetype>(vindeka::kVersion.size())));
    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.show();
    return QApplication::exec();
}
