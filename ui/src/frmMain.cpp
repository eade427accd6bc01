#include "frmMain.h"

#include <QCloseEvent>

#include "LocaleText.h"

namespace vindeka::ui {

frmMain::frmMain(std::unique_ptr<UniformSource> source, Language language)
    : program_(std::make_unique<Program>(std::move(source), UserDecimalSeparator(language),
                                         PixelSurface::Layout::Argb)) {
    // Set on the program itself, since the member SetLanguage would use painter_, still null until
    // Form_Load.
    program_->SetLanguage(language);
    Form_Load();
}

// Members go in reverse order of declaration, so the painter is destroyed before the program it
// refers to.
frmMain::~frmMain() = default;

void frmMain::Form_Load() {
    painter_ = std::make_unique<WindowPainter>(*this, *program_);
}

void frmMain::SetLanguage(Language language) {
    // Comes first, so that ShowAll finds the new language.
    program_->SetLanguage(language);
    painter_->ShowAll();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the window through its frame ends the program, as the exit command does.
    event->ignore(); // hidden once the program has ended
    Act(objectName().toStdString(), {}, ActionKind::Close);
}

} // namespace vindeka::ui
