#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/drawing/Colour.h"
#include "vindeka/drawing/Twips.h"
#include "vindeka/input/InputCheck.h"
#include "vindeka/program/ScreenNames.h"
#include "vindeka/program/Shown.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/ShownTable.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// The windows as data: every control of each of the eight windows (the main window, its strip
// of commands, Indata, the diagram, "Jämför gaser", the series dialog, "Om Vindeka" and the
// message box) with its
// name, kind, caption, place and font. Both front-ends build their windows by going through
// these tables; the names, declared once in ScreenNames.h, are the controls' names in both (Qt
// object names, element ids).

enum class ControlKind {
    Button,   // a command button
    Label,    // a caption, bold, wrapping within its box
    TextBox,  // a one-line text box, regular
    Surface,  // the drawing surface
    Line,     // a straight black line, 1 pixel wide
    Chooser,  // the gas chooser
    Picture,  // a hidden box that holds a flask picture (the desktop's; the page needs none)
    CheckBox, // a tick box with its caption beside it
    Frame,    // a captioned frame; the controls whose boxes lie inside it belong to it
    Progress, // a progress bar
    Tabs,     // a row of tabs over its pages, one page shown at a time
    TabPage,  // a page of tabs, captioned by its tab; its box is the room below the tabs
    Plot,     // a plot the program draws (the diagram's runs, a series' half-lives)
    Table,    // a read-only table of the program's rows, under a heading
};

// How a control follows its window when the window is resized (the desktop's diagram, which
// the user can resize and which narrows to fit a small screen): its width by as much as the
// window's, its height by as much as the window's, and its distance to the window's bottom
// edge kept. Flags, or-ed.
inline constexpr int kKeepsSize = 0;
inline constexpr int kFollowsWidth = 1;
inline constexpr int kFollowsHeight = 2;
inline constexpr int kFollowsBottom = 4;

// Right: only as a window laid out right to left shows a left-aligned text (PlacedScreen.h).
enum class Alignment { Left, Centre, Right };

// The windows' face, "MS Sans Serif", then plain sans faces that stand in at the same pixel
// sizes where it is missing, in the order a view tries them; after them, the view's own sans
// face. Sizes are pixels at 96 dots per inch: 8.25 pt = 11 px, 9.75 pt = 13 px, 12 pt = 16 px,
// 13.5 pt = 18 px.
inline constexpr std::array<std::string_view, 5> kFontFaces = {
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"};

// A box in twips (15 to a pixel): left and top edges in the window's client area, width and
// height. A line's box runs from (left, top) to (left + width, top + height), one of them 0.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Control {
    std::string_view name = {};
    ControlKind kind = ControlKind::Label;
    std::optional<Msg> caption = std::nullopt; // none for text boxes, the surface and lines
    TwipsBox box = {};
    int fontPixels = 13; // 8.25 pt = 11 px, 9.75 pt = 13, 12 pt = 16, 13.5 pt = 18 at 96 dpi
    bool bold = true;
    Alignment alignment = Alignment::Left;
    int tabIndex = 0; // place in the keyboard order, 1 first; 0: takes no focus
    int gas = -1;     // a tick box for this gas choice (GasChoiceName): captioned by its name
    // The frame, tabs or tab page that holds the control (its box is still in the window's
    // twips); empty: the window itself.
    std::string_view within = {};
    int follows = kKeepsSize;              // kFollowsWidth | ..., when the window is resized
    std::optional<Msg> tip = std::nullopt; // shown where the pointer rests; also a description
    // Colours of the text (and of a line), and of the box behind it; none: the window's own.
    std::optional<Colour> foreground = std::nullopt;
    std::optional<Colour> background = std::nullopt;
    int borderPixels = 0; // a frame of this many pixels inside the box, in the foreground colour
    // A status line that a screen reader reads out when it changes, without taking the focus.
    bool live = false;
    // The language its caption is in, by its code ("sv"), where that is not the window's: a
    // language named in itself. Empty: the window's.
    std::string_view language = {};
};

// What a screen reader is told of a control beyond its caption: the label whose caption names
// it, a name of its own where it has neither caption nor label, and a description where the
// name alone does not say enough.
struct Accessible {
    std::string_view control;
    std::string_view labelledBy; // empty: none
    std::optional<Msg> name;
    std::optional<Msg> description;
};

// What kind of window a table makes: a window of its own, a dialog, a message box that
// alerts the user (read out as it opens), or a strip of commands that belongs to a window (its
// `over`) as part of it: it stands outside that window's client area, where its box's left and
// top say from that window's client corner (mirrored right to left), shows and hides with it,
// and comes after that window's controls in the keyboard order.
enum class WindowRole { Window, Dialog, Alert, Strip };

struct Screen {
    std::string_view name;
    Msg title;
    TwipsBox box; // the client area; on the screen where a desktop window first shows it
    Colour background;
    int fontPixels = 13; // the window's own font
    bool bold = true;
    std::span<const Control> controls;
    std::span<const Accessible> accessible;
    WindowRole role = WindowRole::Window;
    bool modal = false; // holds the program's other windows still while it is open
    // A window of its own that Esc closes, as it closes a dialog (a window beside the main
    // window that has no other use for the key).
    bool closesOnEsc = false;
    // Px: the least client area where the user resizes it or a small screen narrows it (0: it
    // keeps its size), and how far it stands to the right of the window before it when they
    // stand side by side.
    int leastWidthPixels = 0;
    int leastHeightPixels = 0;
    int gapPixels = 0;
};

// A control's accessible name and description: its caption, else its label's caption, else
// its own name (none for lines and hidden pictures); its own description, else its tip; its
// label's name, for a page's aria-labelledby.
struct AccessibleText {
    std::optional<Msg> name;
    std::optional<Msg> description;
    std::string_view labelledBy;
};
AccessibleText AccessibleFor(const Screen& screen, const Control& control);

// The main window "frmMain" and the input dialog "Indata".
const Screen& MainWindowScreen();
const Screen& IndataScreen();
// The window "Diagram" beside the main window, as tall as it: the runs' page and the series'
// page under their tabs, and the buttons below them. It reads the program's runs this often
// while shown.
const Screen& DiagramScreen();
inline constexpr int kDiagramRefreshMs = 500;

// The window "Jämför gaser" (frmJamfor): two gases side by side on one clock.
const Screen& CompareScreen();

// The dialog "KorSerie" ("Kör serie"): the gases, the runs of each, the seed, the tube, the
// progress and the status of a series.
const Screen& SeriesDialogScreen();

// A parameter of a link that prepares a setup (?gas=Helium&V=0,5): its name and its value, as
// the link gives them.
struct LinkParameter {
    std::string name;
    std::string value;
};

// A refused entry as its window shows it: the control to put it right in, by its name in the
// window's table, and the message, in the user's language.
struct EntryRefusal {
    std::string_view control;
    std::string message;
};

// The control where the user puts a refused entry right: of Indata, or of the series dialog.
std::string_view ControlOf(InputField field);
std::string_view ControlOf(SeriesField field);

// The frame, tabs or tab page that holds a control; none for a control of the window itself.
const Control* HolderOf(const Screen& screen, const Control& control);

// A control's box in its window's client area once the window is `width` x `height` twips,
// as the control follows the window's size. `mirrored`: for a language written right to
// left, the window's layout turned over left to right (left becomes width - left - the box's
// width); what a control draws inside its box stays as it is.
TwipsBox FollowedBox(const Screen& screen, const Control& control, int width, int height,
                     bool mirrored = false);
// The same box as it is placed within its holder: from the corner of the frame, tabs or page
// that holds it, or of the window.
TwipsBox PlacedBox(const Screen& screen, const Control& control, int width, int height,
                   bool mirrored = false);

// "Om Vindeka": its heading, what the program shows and its keys, the languages to choose
// from, and "OK". The message box that says why an entry was refused, over the window of the
// entry.
const Screen& AboutScreen();
// The strip of commands over the main window: the diagram, "Jämför gaser", the series dialog
// and "Om Vindeka" with its languages, each captioned with its key where it has one, so that a
// first-time user, by mouse or touch, finds what the keys open.
const Screen& StripScreen();
const Screen& MessageScreen();

// Every window of the program, in the order they stand, the lowest first.
std::span<const Screen* const> AllScreens();
// A window by its name; none when the program has no such window.
const Screen* FindScreen(std::string_view name);

// Twips as whole pixels: every box of every window goes through this one function.
constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}
// A control's box in pixels as it is placed within its holder, once the window is `width` x
// `height` twips. A line's box holds both its end points, so it is a pixel wider and taller
// than the distance between them.
PixelBox PlacedPixels(const Screen& screen, const Control& control, int width, int height,
                      bool mirrored = false);

// A control of a screen by its name; none when the screen has no such control.
const Control* FindControl(const Screen& screen, std::string_view name);

} // namespace vindeka
