#pragma once

#include <QTranslator>

#include "vindeka/text/Language.h"

namespace vindeka::ui {

// Qt's own dialogs in the program's language: the save dialog, its overwrite question and
// the standard buttons. Qt's translations (Debian's qt6-translations-l10n) come first; where
// they lack a text (Swedish's is an older catalogue without the standard buttons and "Look
// in:"), the program's own catalogue gives it; English, and a language neither has, keep
// Qt's English.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Qt's texts in `language` from now on.
    void Use(Language language);

private:
    // Answers the few of Qt's texts the program's catalogue has, in its language.
    class FromCatalogue final : public QTranslator {
    public:
        Language language = Language::Swedish;
        QString translate(const char* context, const char* source, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return false; }
    };

    FromCatalogue catalogue_;
    QTranslator qt_;
};

} // namespace vindeka::ui
