#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QtTranslations.h"
#include "ScreenBuilder.h"
#include "SeriesWorker.h"
#include "vindeka/program/Program.h"

namespace vindeka::ui {

class Announcer;
class Bild;
class FramePacer;

// Shows the program's windows, every one built from its table, and passes the user's actions
// on them to the program: buttons, tabs, the program's keys, Esc and the frames' close
// buttons. After each action and each wake of the clock it shows what the program says has
// changed: which windows are open, their titles and controls, the plots, where the focus goes,
// what is put on the clipboard, which file is saved where the user chooses, and what a screen
// reader is told. Holds no rules of its own.
class WindowPainter {
public:
    // `main`: the window the program's first table is built in; the others are made here.
    WindowPainter(QWidget& main, Program& program);
    ~WindowPainter();
    WindowPainter(const WindowPainter&) = delete;
    WindowPainter& operator=(const WindowPainter&) = delete;

    // A window by the name of its table, and a control of it by its name; null for none.
    QWidget* Window(std::string_view name) const;
    QWidget* Control(std::string_view window, std::string_view control) const;
    // What a window says to a screen reader; null for a window that says nothing itself.
    Announcer* Voice(std::string_view window) const;
    // The main window's drawing surface.
    Bild* Surface() const;
    // The clock, which wakes once a display frame while it runs.
    QTimer& Clock() { return clock_; }
    const SeriesRunner* Runner() const { return series_.Runner(); }

    // A user action on a window: with what the window's entries hold, to the program, and
    // what it changed shown.
    void Act(std::string_view window, std::string_view control, ActionKind kind,
             std::string value = {});
    // Where the user chooses to save a file: a dialog over `parent` with `title`, suggesting
    // `suggested` (a path), offering `filter`; the path chosen, or empty when cancelled. Qt's
    // save dialog unless another is set (tests answer for the user).
    using FileChooser = std::function<QString(QWidget* parent, const QString& title,
                                              const QString& suggested, const QString& filter)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // One tick of the clock, shown at once.
    void Tick();
    // What changed since the program's last answer shown, every open window worked out anew.
    void ShowAll();
    // Called with the language each time the user changes it (the program keeps it).
    void OnLanguageChanged(std::function<void(Language)> kept) { languageKept_ = std::move(kept); }

private:
    struct Painted;

    // `holdsStrip`: a strip of commands stands beside the window's client area.
    void Build(Painted& window, QWidget* top, bool holdsStrip);
    static void ShowDirection(Language language);
    // Shows what the program's answer changed: the windows in it (open or not, titles,
    // controls), the plots to draw anew, the pixels' damage, the clock, the focus, what is
    // said, the series' workers and the program's end.
    void Show(const Update& update, QWidget* focusBefore);
    void Open(Painted& window, const WindowShown& shown);
    // Shows a strip in the window it stands in (`over`), beside that window's client area
    // where its table puts it, and after that window's controls in the keyboard order.
    void OpenStrip(Painted& strip, std::string_view over);
    void PlaceStrip(Painted& strip);
    void Focus(const std::optional<FocusRequest>& request, QWidget* focusBefore);
    // The control that has the keyboard focus, by its window's and its own names in their
    // table; only the window's name for a widget that is no control, nothing outside the
    // program's windows.
    FocusedControl Focused() const;
    // Asks the user where to save `file` (Qt's save dialog, its suggested name in the folder
    // last chosen) and writes it there; tells the program whether it could. A cancelled dialog
    // tells it nothing.
    void Save(const UserAction& action, const FileToSave& file);
    void Narrate(const Update& update);
    void ClockWake();
    void IdleWake();
    double NowMs() const;
    Painted* Find(std::string_view name) const;

    Program& program_;
    std::vector<std::unique_ptr<Painted>> windows_; // in the order they stand, the main first
    QTimer clock_;
    QTimer idle_; // follows a series and the diagram while the clock stands
    QElapsedTimer wallClock_;
    FramePacer* pacer_ = nullptr;
    SeriesWorker series_;
    Language shownLanguage_;
    QtTranslations qtTexts_; // Qt's own dialogs in the shown language
    QString saveFolder_;     // where the last file was saved; the user's documents at first
    FileChooser chooseFile_;
    std::function<void(Language)> languageKept_;
    bool ended_ = false;
    bool clocksRunning_ = false; // as the program's last answer said
    SeriesNeeds seriesNeeds_;
};

} // namespace vindeka::ui
