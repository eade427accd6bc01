#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <array>
#include <cstring>

#include "Texts.h"

namespace vindeka::ui {

namespace {

// Qt's texts that its Swedish catalogue lacks, by Qt's context and English source, with the
// program's text for each.
struct QtText {
    const char* context;
    const char* source;
    Msg msg;
};
constexpr std::array<QtText, 10> kQtTexts = {{
    {"QFileDialog", "Look in:", Msg::QtLookIn},
    {"QFileSystemModel", "Computer", Msg::QtComputer},
    {"QPlatformTheme", "Save", Msg::QtSave},
    {"QPlatformTheme", "&Save", Msg::QtSave},
    {"QPlatformTheme", "Cancel", Msg::QtCancel},
    {"QPlatformTheme", "&Cancel", Msg::QtCancel},
    {"QPlatformTheme", "Yes", Msg::QtYes},
    {"QPlatformTheme", "&Yes", Msg::QtYes},
    {"QPlatformTheme", "No", Msg::QtNo},
    {"QPlatformTheme", "&No", Msg::QtNo},
}};

} // namespace

QString QtTranslations::FromCatalogue::translate(const char* context, const char* source,
                                                 const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || source == nullptr) {
        return {};
    }
    for (const QtText& t : kQtTexts) {
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, source) == 0) {
            // A source with a mnemonic ("&No") keeps one on the text's first letter.
            return (source[0] == '&' ? QStringLiteral("&") : QString()) + Tr(t.msg, language);
        }
    }
    return {};
}

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&catalogue_);
}

void QtTranslations::Use(Language language) {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&catalogue_);
    catalogue_.language = language;
    // The last installed is asked first: Qt's own, then the program's catalogue.
    QCoreApplication::installTranslator(&catalogue_);
    const std::string_view code = LanguageCode(language);
    // qt_<code>.qm loads Qt's catalogues of that language (qtbase_<code> among them).
    const QString name = QStringLiteral("qt_") +
                         QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    if (qt_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

} // namespace vindeka::ui
