#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "TestDoubles.h"
#include "frmMain.h"
#include "vindeka/text/Language.h"

// Qt's own dialogs (the save dialog, its overwrite question, the standard buttons) speak the
// program's language: Qt's translations where they have the text, the program's own where
// Qt's Swedish lacks it, and they follow a language chosen while the program runs.

namespace vindeka::ui {
namespace {

std::string QtText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

struct DialogTexts {
    const char* language; // by its code
    const char* save;     // the standard button "Save"
    const char* no;       // the overwrite question's "No"
    const char* lookIn;   // the save dialog's "Look in:"
    const char* fileName; // its "File name:"
    const char* exists;   // how the overwrite question begins
};

class QtDialogs : public ::testing::TestWithParam<DialogTexts> {};

TEST_P(QtDialogs, SpeakTheProgramsLanguage) {
    const DialogTexts& t = GetParam();
    frmMain window(std::make_unique<FixedSeedUniform>(1), *LanguageFromCode(t.language));
    EXPECT_EQ(QtText("QPlatformTheme", "Save"), t.save);
    EXPECT_EQ(QtText("QPlatformTheme", "&No"), t.no);
    EXPECT_EQ(QtText("QFileDialog", "Look in:"), t.lookIn);
    EXPECT_EQ(QtText("QFileDialog", "File &name:"), t.fileName);
    EXPECT_EQ(
        QtText("QFileDialog", "%1 already exists.\nDo you want to replace it?").rfind(t.exists, 0),
        0U);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtDialogs,
    ::testing::Values(
        // Swedish: Qt's catalogue for the dialog, the program's for the buttons and "Look in:".
        DialogTexts{"sv", "Spara", "&Nej", "Leta i:", "Fil&namn:", "%1 finns redan."},
        DialogTexts{"en", "Save", "&No", "Look in:", "File &name:", "%1 already exists."},
        DialogTexts{"fi", "Tallenna", "&Ei", "Lähde:", "Tiedosto&nimi:", "%1 on jo olemassa."},
        DialogTexts{"ar", "احفظ", "&لا", "اعثر في:", "ا&سم الملفّ:", "\u200f%1 موجود بالفعل."}),
    [](const auto& info) { return std::string(info.param.language); });

TEST(QtDialogs, FollowALanguageChosenWhileTheProgramRuns) {
    frmMain window(std::make_unique<FixedSeedUniform>(1), Language::Swedish);
    EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), "Avbryt");
    window.SetLanguage(*LanguageFromCode("fi"));
    EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), "Peru");
    window.SetLanguage(Language::English);
    EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
} // namespace vindeka::ui
