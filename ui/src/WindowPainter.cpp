#include "WindowPainter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <algorithm>
#include <set>

#include "Accessibility.h"
#include "AlertFit.h"
#include "Bild.h"
#include "ClientArea.h"
#include "Fonts.h"
#include "FramePacer.h"
#include "LocaleText.h"
#include "PlotView.h"
#include "QtColour.h"
#include "Texts.h"
#include "WindowFrames.h"
#include "WindowPlacing.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

// A window as it is shown: its table, its widget (made here unless it is the main window;
// a strip's is a part of the window it stands in), the widget its controls are in (its client
// area, which has a widget of its own where a strip stands beside it), its controls, its voice,
// and whether it is open.
struct WindowPainter::Painted {
    const Screen* screen = nullptr;
    QWidget* top = nullptr;
    std::unique_ptr<QWidget> owned;
    QWidget* client = nullptr;
    ClientArea* area = nullptr; // where strips stand beside the client area
    Painted* over = nullptr;    // for a strip: the window it stands in
    MadeControls made;
    Announcer* voice = nullptr;
    // What Show last did with the window; comparing it with the program's answer tells whether to
    // hide or open it.
    bool open = false;
    // Set once the window has a position, from its table or from its first opening, so that later
    // openings leave it where the user has moved it. A message is centred afresh each time
    // regardless.
    bool placed = false;
};

namespace {

QRect PixelRect(const TwipsBox& box) {
    return {Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height)};
}

// The windows that a strip stands beside, as the program's answer says.
std::set<std::string_view> HoldingStrips(const Update& update) {
    std::set<std::string_view> holding;
    for (const WindowShown& s : update.windows) {
        if (const Screen* screen = FindScreen(s.name);
            screen && screen->role == WindowRole::Strip && !s.over.empty()) {
            holding.insert(s.over);
        }
    }
    return holding;
}

} // namespace

WindowPainter::WindowPainter(QWidget& main, Program& program)
    : program_(program), shownLanguage_(program.TextLanguage()) {
    InstallAccessibleRoles(); // before any widget is asked for its role
    ShowDirection(shownLanguage_);
    qtTexts_.Use(shownLanguage_);
    program_.SetProcessors(DefaultSeriesThreads());
    wallClock_.start();
    // What the windows show first, asked before they are made: a window that a strip stands
    // beside gets a client area of its own.
    const Update first = program_.Refresh(NowMs());
    const std::set<std::string_view> holding = HoldingStrips(first);
    for (const Screen* screen : AllScreens()) {
        auto window = std::make_unique<Painted>();
        window->screen = screen;
        QWidget* top = &main;
        if (!windows_.empty()) {
            const std::string_view name = screen->name;
            const auto closing = [this, name] { Act(name, {}, ActionKind::Close); };
            if (screen->role == WindowRole::Window) {
                window->owned = std::make_unique<FramedWindow>(closing);
            } else if (screen->role == WindowRole::Strip) {
                window->owned = std::make_unique<QWidget>(); // until it stands in its window
            } else {
                window->owned =
                    std::make_unique<FramedDialog>(screen->role == WindowRole::Alert, closing);
            }
            top = window->owned.get();
        }
        Build(*window, top, holding.count(screen->name) > 0);
        windows_.push_back(std::move(window));
    }
    pacer_ = new FramePacer(main);
    // The clock wakes once a display frame and does the ticks owed since its last wake.
    clock_.setTimerType(Qt::PreciseTimer);
    clock_.setInterval(pacer_->FrameMilliseconds());
    QObject::connect(&clock_, &QTimer::timeout, [this] { ClockWake(); });
    idle_.setInterval(SeriesWorker::kPollMilliseconds);
    QObject::connect(&idle_, &QTimer::timeout, [this] { IdleWake(); });
    idle_.start();
    Show(first, nullptr);
}

WindowPainter::~WindowPainter() = default;

void WindowPainter::ShowDirection(Language language) {
    // Every window follows the application's direction: text, tabs, tables and frames run
    // right to left, and the core's tables place the controls mirrored.
    QGuiApplication::setLayoutDirection(RightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

void WindowPainter::Build(Painted& window, QWidget* top, bool holdsStrip) {
    const Screen& screen = *window.screen;
    window.top = top;
    top->setObjectName(Name(screen.name));
    top->setFont(SansFont(screen.fontPixels, screen.bold));
    QPalette palette = top->palette();
    palette.setColor(QPalette::Window, ToQColor(screen.background));
    top->setPalette(palette);
    top->setAutoFillBackground(true);
    const QRect box = PixelRect(screen.box);
    if (screen.role == WindowRole::Window) {
        top->resize(box.size());
    } else {
        top->setFixedSize(box.size());
        if (auto* dialog = qobject_cast<QDialog*>(top)) {
            dialog->setModal(screen.modal);
        }
    }
    // A strip's corner is where it stands in its window, not on the screen.
    if (screen.role != WindowRole::Strip && !box.topLeft().isNull()) {
        top->setGeometry(box); // where the table puts it; else the window system's choice
        window.placed = true;
    }
    if (screen.leastWidthPixels > 0) {
        top->setMinimumSize(screen.leastWidthPixels, screen.leastHeightPixels);
    }

    window.client = top;
    if (holdsStrip) {
        window.area = new ClientArea(*top);
        window.client = &window.area->Client();
    }
    window.made = BuildScreen(window.client, screen, program_);
    const std::string_view name = screen.name;
    for (const vindeka::Control& c : screen.controls) {
        QWidget* widget = window.made.count(c.name) ? window.made.at(c.name) : nullptr;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QObject::connect(button, &QPushButton::clicked, top, [this, name, control = c.name] {
                Act(name, control, ActionKind::Click);
            });
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            QObject::connect(tabs, &QTabWidget::currentChanged, top,
                             [this, name, control = c.name](int page) {
                                 Act(name, control, ActionKind::Click, WholeText(page));
                             });
        }
    }
    if (screen.role == WindowRole::Window || screen.role == WindowRole::Dialog) {
        window.voice = new Announcer(top); // read out itself as it opens
    }
    if (screen.role == WindowRole::Window) {
        for (const AboutContent::Key& key : About(Language::Swedish).keys) {
            if (key.command != KeyCommand::None) {
                auto* shortcut = new QShortcut(QKeySequence(Name(key.key)), top);
                QObject::connect(shortcut, &QShortcut::activated, top,
                                 [this, name, pressed = std::string(key.key)] {
                                     Act(name, {}, ActionKind::Key, pressed);
                                 });
            }
        }
        if (screen.closesOnEsc) { // as a dialog's Esc, which Qt's dialogs pass on themselves
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), top);
            QObject::connect(escape, &QShortcut::activated, top,
                             [this, name] { Act(name, {}, ActionKind::Key, "Esc"); });
        }
    }
}

WindowPainter::Painted* WindowPainter::Find(std::string_view name) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [name](const auto& w) { return w->screen->name == name; });
    return found == windows_.end() ? nullptr : found->get();
}

QWidget* WindowPainter::Window(std::string_view name) const {
    const Painted* window = Find(name);
    return window ? window->top : nullptr;
}

// An unknown window or control gives null instead of throwing. Show, Open and Focus rely on this
// when the program names no button or no control to focus.
QWidget* WindowPainter::Control(std::string_view window, std::string_view control) const {
    const Painted* painted = Find(window);
    if (painted == nullptr) {
        return nullptr;
    }
    const auto found = painted->made.find(control);
    return found == painted->made.end() ? nullptr : found->second;
}

Announcer* WindowPainter::Voice(std::string_view window) const {
    const Painted* painted = Find(window);
    return painted ? painted->voice : nullptr;
}

Bild* WindowPainter::Surface() const {
    for (const vindeka::Control& c : windows_.front()->screen->controls) {
        if (c.kind == ControlKind::Surface) {
            return static_cast<Bild*>(windows_.front()->made.at(c.name));
        }
    }
    return nullptr;
}

void WindowPainter::Act(std::string_view window, std::string_view control, ActionKind kind,
                        std::string value) {
    UserAction action{std::string(window), std::string(control), kind, std::move(value)};
    if (const Painted* painted = Find(window)) {
        action.held = Held(painted->made);
    }
    action.focused = Focused();
    QWidget* focusBefore = QApplication::focusWidget();
    const Update update = program_.Act(action, NowMs());
    if (update.fault) {
        qWarning("%s", update.fault->c_str());
        return;
    }
    Show(update, focusBefore);
    if (update.clipboard) {
        QClipboard& clipboard = *QApplication::clipboard();
        const QString text = FromUtf8(*update.clipboard);
        clipboard.setText(text);
        const bool taken = clipboard.text() == text;
        Act(action.window, action.control, ActionKind::Copied, taken ? "1" : "0");
    }
    if (update.file) {
        Save(action, *update.file);
    }
    pacer_->PresentNow(); // what the action changed is painted at once
}

FocusedControl WindowPainter::Focused() const {
    QWidget* const focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return {};
    }
    // A control's own parts (a tab bar, the entry of a chooser) stand for the control.
    for (const QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        for (const auto& window : windows_) {
            for (const auto& [name, made] : window->made) {
                if (made == w) {
                    return {std::string(window->screen->name), std::string(name)};
                }
            }
        }
    }
    for (const auto& window : windows_) {
        if (window->top == focus->window()) {
            return {std::string(window->screen->name), {}};
        }
    }
    return {};
}

void WindowPainter::Save(const UserAction& action, const FileToSave& file) {
    if (saveFolder_.isEmpty()) {
        saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(saveFolder_).exists()) {
            saveFolder_ = QDir::homePath();
        }
    }
    const QString title = FromUtf8(file.title);
    const QString name = FromUtf8(file.name);
    const QString filter = FromUtf8(file.filter);
    const QString suggested = QDir(saveFolder_).filePath(name);
    const QString path =
        chooseFile_ ? chooseFile_(Window(action.window), title, suggested, filter)
                    : QFileDialog::getSaveFileName(Window(action.window), title, suggested, filter);
    if (path.isEmpty()) {
        return;
    }
    saveFolder_ = QFileInfo(path).absolutePath();
    QSaveFile out(path); // the file chosen is replaced whole or not at all
    const auto size = static_cast<qint64>(file.bytes.size());
    const bool saved = out.open(QIODevice::WriteOnly) &&
                       out.write(file.bytes.data(), size) == size && out.commit();
    Act(action.window, action.control, ActionKind::Saved, saved ? "1" : "0");
}

void WindowPainter::Tick() {
    program_.Tick();
    ShowAll();
}

void WindowPainter::ShowAll() {
    Show(program_.Refresh(NowMs()), QApplication::focusWidget());
}

void WindowPainter::Show(const Update& update, QWidget* focusBefore) {
    if (update.language) {
        shownLanguage_ = *update.language;
        ShowDirection(shownLanguage_);
        qtTexts_.Use(shownLanguage_);
        for (const auto& window : windows_) {
            ShowPlaced(PlacedNow(*window->client, *window->screen, shownLanguage_), window->made);
            if (window->open && window->screen->role == WindowRole::Strip) {
                PlaceStrip(*window); // on the client area's other side
            }
        }
        if (languageKept_) {
            languageKept_(shownLanguage_);
        }
    }
    // The windows that close go first, so that one that opens in their place has the focus.
    for (const WindowShown& s : update.windows) {
        Painted& window = *Find(s.name);
        if (!s.open && window.open) {
            window.open = false;
            window.top->hide();
            if (const Painted* over = Find(s.over); over && over->open && over->area) {
                over->area->Release(*window.top); // its window stays, without it
            }
        }
    }
    for (const WindowShown& s : update.windows) {
        Painted& window = *Find(s.name);
        const QString title = FromUtf8(s.title);
        if (window.top->windowTitle() != title) {
            window.top->setWindowTitle(title);
        }
        ShowControls(window.made, s.controls);
        if (auto* button = qobject_cast<QPushButton*>(Control(s.name, s.defaultButton));
            button && !button->isDefault()) {
            button->setDefault(true);
        }
        if (s.open && !window.open) {
            Open(window, s);
        }
    }
    for (const std::string_view plot : update.plots) {
        for (const auto& window : windows_) {
            if (const auto found = window->made.find(plot); found != window->made.end()) {
                static_cast<PlotView*>(found->second)->Refresh();
            }
        }
    }
    for (const SurfaceDamage& damage : update.damage) {
        for (const auto& window : windows_) {
            if (const auto found = window->made.find(damage.surface); found != window->made.end()) {
                static_cast<Bild*>(found->second)->Show(damage.boxes);
            }
        }
    }
    clocksRunning_ = update.clockRunning;
    seriesNeeds_ = update.series;
    if (update.clockRunning) {
        if (!clock_.isActive()) {
            clock_.start();
        }
    } else {
        clock_.stop();
    }
    Focus(update.focus, focusBefore);
    Narrate(update);
    series_.Follow(update.series, program_.Series());
    if (update.ended && !ended_) {
        ended_ = true;
        clock_.stop();
        idle_.stop();
        QCoreApplication::exit(0);
    }
}

void WindowPainter::Open(Painted& window, const WindowShown& shown) {
    if (window.screen->role == WindowRole::Strip) {
        OpenStrip(window, shown.over);
        return;
    }
    window.open = true;
    QWidget& top = *window.top;
    if (window.screen->role == WindowRole::Alert) {
        FitAlertToText(top); // a long message grows its box, up to the screen
    }
    // The frame the window will get: the one the main window has.
    const QMargins frame = FrameOf(*windows_.front()->top);
    if (const Painted* over = Find(shown.over)) {
        // A message stands in the middle of the window it answers.
        QRect framed = top.frameGeometry();
        framed.moveCenter(over->top->frameGeometry().center());
        top.move(framed.topLeft());
        KeepOnScreen(top, frame);
    } else if (!window.placed && window.screen->role == WindowRole::Window) {
        PlaceBeside(top, *windows_.front()->top, PixelRect(window.screen->box).width(),
                    window.screen->gapPixels, frame);
    } else if (window.placed) {
        KeepOnScreen(top, frame);
    }
    window.placed = true;
    top.show(); // shown anew, it stands over the others
    if (QWidget* focus = Control(shown.name, shown.focus)) {
        top.activateWindow();
        focus->setFocus();
    }
}

void WindowPainter::OpenStrip(Painted& strip, std::string_view over) {
    Painted* holder = Find(over);
    if (holder == nullptr || holder->area == nullptr) {
        qWarning("The strip %s has no window to stand in",
                 Name(strip.screen->name).toUtf8().data());
        return;
    }
    strip.open = true;
    strip.over = holder;
    if (strip.top->parentWidget() != holder->top) {
        // From now on the window it stands in holds it.
        QWidget* const widget = strip.owned ? strip.owned.release() : strip.top;
        widget->setParent(holder->top);
    }
    PlaceStrip(strip);
    // In the keyboard order after the window's own controls.
    std::vector<QWidget*> order = KeyboardOrder(*holder->screen, holder->made);
    const std::vector<QWidget*> own = KeyboardOrder(*strip.screen, strip.made);
    order.insert(order.end(), own.begin(), own.end());
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
    strip.top->show();
    if (holder->open) {
        KeepOnScreen(*holder->top, FrameOf(*windows_.front()->top));
    }
}

void WindowPainter::PlaceStrip(Painted& strip) {
    // Its table's corner is from the client area's top-left, mirrored right to left.
    QRect box = PixelRect(strip.screen->box);
    if (RightToLeft(shownLanguage_)) {
        box.moveLeft(strip.over->client->width() - box.left() - box.width());
    }
    strip.over->area->Hold(*strip.top, box);
}

void WindowPainter::Focus(const std::optional<FocusRequest>& request, QWidget* focusBefore) {
    if (!request) {
        return;
    }
    const Painted* window = Find(request->window);
    QWidget* control = Control(request->window, request->control);
    if (window == nullptr || !window->open || control == nullptr) {
        return;
    }
    if (!request->onlyFrom.empty() && focusBefore != nullptr &&
        focusBefore->window() != Window(request->onlyFrom)) {
        return; // the user has gone on elsewhere
    }
    window->top->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    if (auto* entry = qobject_cast<QLineEdit*>(control); entry && request->select) {
        entry->selectAll();
    }
}

void WindowPainter::Narrate(const Update& update) {
    for (const DescriptionShown& description : update.descriptions) {
        for (const auto& window : windows_) {
            if (const auto found = window->made.find(description.control);
                found != window->made.end()) {
                found->second->setAccessibleDescription(FromUtf8(description.text));
            }
        }
    }
    if (update.said.empty()) {
        return;
    }
    // The lowest window on screen speaks: the main window, or the dialog in its place.
    for (const auto& window : windows_) {
        if (window->open && window->voice != nullptr) {
            window->voice->Say(update.said);
            return;
        }
    }
}

void WindowPainter::ClockWake() {
    const long long before = program_.TicksDone();
    Show(program_.Wake(NowMs()), QApplication::focusWidget());
    if (program_.TicksDone() != before) {
        pacer_->PresentNow(); // one wake a frame: what it ticked is painted now
    }
}

void WindowPainter::IdleWake() {
    series_.Follow(seriesNeeds_, program_.Series()); // a series' news in this wake's answer
    if (clocksRunning_) {
        return; // the clock's own wakes show what is due
    }
    Show(program_.Wake(NowMs()), QApplication::focusWidget());
}

// Time since the constructor started wallClock_, with fractions kept: 1,500,000 ns gives 1.5. The
// clock has to be started before the first Show, since Narrate asks for this time.
double WindowPainter::NowMs() const {
    return static_cast<double>(wallClock_.nsecsElapsed()) / 1e6;
}

} // namespace vindeka::ui
