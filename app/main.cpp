#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SeriesCommandLine.h"
#include "frmMain.h"
#include "vindeka/program/Version.h"
#include "vindeka/text/Texts.h"

int main(int argc, char* argv[]) {
    // "--serie" (or "--help") runs a series without a window; anything else opens the program.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vindeka::Language user =
        vindeka::LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
    if (vindeka::WantsSeriesCommandLine(args)) {
        return vindeka::RunSeriesCommandLine(args, user, std::cout, std::cerr);
    }
    // The window's language: --lang sv|en, else the user's.
    const vindeka::LanguageChoice language = vindeka::ChosenLanguage(args, user);
    if (language.refused) {
        std::cerr << "vindeka: "
                  << vindeka::Format(vindeka::Msg::CliLanguage, language.language,
                                     {*language.refused})
                  << '\n';
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindeka"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        vindeka::kVersion.data(), static_cast<qsizetype>(vindeka::kVersion.size())));
    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>(), language.language);
    window.show();
    return QApplication::exec();
}
