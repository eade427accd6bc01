#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string_view>

#include "WindowPainter.h"
#include "vindeka/program/Program.h"

namespace vindeka::ui {

class Announcer;
class Bild;

// The main window: the flask with its molecules, the commands, the clock and the outputs.
// It owns the program, and the painter that shows the program's windows (this one among them)
// and passes the user's actions on to it.
class frmMain final : public QWidget {
    Q_OBJECT
public:
    // The source serves every random draw; the program passes a clock-seeded one.
    // `language`: of every window's texts.
    explicit frmMain(std::unique_ptr<UniformSource> source, Language language = Language::Swedish);
    ~frmMain() override;

    Program& Model() { return *program_; }
    SimulationState& State() { return program_->State(); }
    RunHistory& History() { return program_->History(); }
    QTimer& Timer1() { return painter_->Clock(); }
    Bild* Surface() const { return painter_->Surface(); }
    // A window of the program by the name of its table ("Indata", "Diagram", ...), and a
    // control of it by its name.
    QWidget* Window(std::string_view name) const { return painter_->Window(name); }
    QWidget* Control(std::string_view window, std::string_view control) const {
        return painter_->Control(window, control);
    }
    // What a screen reader was last told of what happened, by the window that said it.
    Announcer* Voice(std::string_view window = names::Main::Window) const {
        return painter_->Voice(window);
    }
    // The runs of a series under way; none between series.
    const SeriesRunner* SeriesRuns() const { return painter_->Runner(); }

    // One tick of the clock; called by hand (as tests do) it also writes the outputs at once.
    void Tick() { painter_->Tick(); }

    // Every window's texts in a language from now on, the run, the diagram and a series kept.
    void SetLanguage(Language language);
    // Every window shown anew as the program has it now.
    void Refresh() { painter_->ShowAll(); }
    // Where a file is saved: Qt's save dialog unless a test answers for the user.
    void SetFileChooser(WindowPainter::FileChooser chooser) {
        painter_->SetFileChooser(std::move(chooser));
    }
    // Called with the language each time the user chooses one in "Om Vindeka".
    void OnLanguageChanged(std::function<void(Language)> kept) {
        painter_->OnLanguageChanged(std::move(kept));
    }
    // A user action on a window of the program, as the painter passes it on.
    void Act(std::string_view window, std::string_view control, ActionKind kind,
             std::string value = {}) {
        painter_->Act(window, control, kind, std::move(value));
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    std::unique_ptr<Program> program_;
    std::unique_ptr<WindowPainter> painter_;
};

} // namespace vindeka::ui
