#include <QApplication>
#include <QSettings>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SeriesCommandLine.h"
#include "frmMain.h"
#include "vindeka/program/Version.h"
#include "vindeka/text/Language.h"

namespace {

const QString kLanguageKey = QStringLiteral("language"); // the language last chosen, by code

} // namespace

int main(int argc, char* argv[]) {
    // "--serie", an option of a series or "--help" runs a series without a window (and a series
    // option without "--serie" is refused there); anything else opens the program.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vindeka::Language user =
        vindeka::LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
    if (vindeka::WantsSeriesCommandLine(args)) {
        return vindeka::RunSeriesCommandLine(args, user, std::cout, std::cerr);
    }
    // The window's language: --lang, else the one chosen in "Om Vindeka" last time, else the
    // user's interface language.
    QSettings kept(QStringLiteral("Vindeka"), QStringLiteral("Vindeka"));
    const std::optional<vindeka::Language> chosenBefore =
        vindeka::LanguageFromCode(kept.value(kLanguageKey).toString().toStdString());
    const vindeka::LanguageChoice language =
        vindeka::ChosenLanguage(args, chosenBefore.value_or(user));
    if (language.refusal) {
        std::cerr << "vindeka: " << *language.refusal << '\n';
        return vindeka::kExitBadArgument;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vindeka"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        vindeka::kVersion.data(), static_cast<qsizetype>(vindeka::kVersion.size())));
    vindeka::ui::frmMain window(std::make_unique<vindeka::ClockSeededUniform>(), language.language);
    // The class's gas X, as a link's ?x= gives it; a code of no gas is refused in the window.
    if (const std::optional<std::string> code = vindeka::GasXArgument(args)) {
        window.Model().ApplyLink({{"x", *code}});
    }
    window.OnLanguageChanged([&kept](vindeka::Language chosen) {
        const std::string_view code = vindeka::LanguageCode(chosen);
        kept.setValue(kLanguageKey,
                      QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    });
    window.show();
    return QApplication::exec();
}
