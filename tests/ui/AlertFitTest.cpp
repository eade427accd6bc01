// The message box grows to show its whole message, the quoted entry on one line, within the
// screen, in every language; and each message grows it from its table's size, not from the
// last message's.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <string>
#include <tuple>

#include "MainWindowActions.h"
#include "UiFixture.h"

namespace vindeka::ui {
namespace {

using testing::Press;

struct Entry {
    const char* name;
    std::string text;
};

std::string TwentyLines() {
    std::string paste;
    for (int line = 1; line <= 20; ++line) {
        paste += "rad " + std::to_string(line) + "\n";
    }
    return paste;
}

std::string TenThousand() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "12345abcde";
    }
    return text;
}

class AlertFits : public ::testing::TestWithParam<std::tuple<Entry, Language>> {
protected:
    void SetUp() override {
        window = std::make_unique<frmMain>(std::make_unique<FixedSeedUniform>(4711),
                                           std::get<1>(GetParam()));
        window->show();
    }
    // The message box after `text` is typed into the volume field and OK pressed.
    QWidget* Refuse(const std::string& text) {
        Ind_Click(*window);
        qobject_cast<QLineEdit*>(window->Control("Indata", "Text1"))
            ->setText(QString::fromStdString(text));
        Press(*window, "Indata", "OK");
        return window->Window("Meddelande");
    }
    std::unique_ptr<frmMain> window;
};

TEST_P(AlertFits, ShowsTheWholeMessageWithinTheScreen) {
    const QSize shortMessage = Refuse("x")->size();
    testing::CloseMessage(*window);
    QWidget* box = Refuse(std::get<0>(GetParam()).text);
    ASSERT_TRUE(box->isVisible());
    auto* label = qobject_cast<QLabel*>(window->Control("Meddelande", "MeddelandeText"));
    auto* ok = window->Control("Meddelande", "OK");
    const QString text = label->text();
    const qsizetype isolate = text.indexOf(QChar(0x2068));
    const qsizetype isolateEnd = text.indexOf(QChar(0x2069));
    ASSERT_GE(isolate, 0) << text.toStdString();

    // Laid out at the label's width as it wraps, every line fits across, no line starts
    // within the quote, and the lines fit down.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        EXPECT_LE(line.naturalTextWidth(), label->width())
            << text.mid(line.textStart(), line.textLength()).toStdString();
        EXPECT_FALSE(line.textStart() > isolate && line.textStart() <= isolateEnd)
            << "a line breaks within the quote: " << text.toStdString();
        height += line.height();
    }
    layout.endLayout();
    EXPECT_LE(label->heightForWidth(label->width()), label->height());

    // The label and OK within the box, OK below the message, the box within the screen.
    EXPECT_TRUE(box->rect().contains(label->geometry())) << label->geometry().height();
    EXPECT_TRUE(box->rect().contains(ok->geometry()));
    EXPECT_GT(ok->y(), label->geometry().bottom());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(box->width(), screen.width());
    EXPECT_LE(box->height(), screen.height());

    // A short message after it has its own box again, not the long one's.
    testing::CloseMessage(*window);
    EXPECT_TRUE(Refuse("x")->isVisible());
    EXPECT_EQ(box->size(), shortMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AlertFits,
    ::testing::Combine(::testing::Values(Entry{"RightToLeftOverride", "1\u202E5 abc"},
                                         Entry{"TenThousandCharacters", TenThousand()},
                                         Entry{"TwentyLinePaste", TwentyLines()}),
                       ::testing::ValuesIn(kLanguages)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               std::string(LanguageCode(std::get<1>(info.param)));
    });

} // namespace
} // namespace vindeka::ui
