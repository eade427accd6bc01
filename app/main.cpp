#include <QApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SeriesCommandLine.h"
#include "frmMain.h"
#include "vindeka/program/Version.h"

int main(int argc, char* argv[]) {
    // "--serie" (or "--help") runs a series without a window; anything else opens the program.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (vindeka::WantsSeriesCommandLine(args)) {
        return vindeka::RunSeriesCommandLine(args, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindeka"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        vindeka::kVersion.data(), static_cast<qsizetype>(vindeka::kVersion.size())));
    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>());
    window.show();
    return QApplication::exec();
}
