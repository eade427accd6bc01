#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/drawing/PixelBox.h"
#include "vindeka/program/Actions.h"
#include "vindeka/program/Shown.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The rectangles of a drawing surface (a control of kind Surface, by its name) whose pixels
// changed since the last update, its pixels brought up to date: a painter shows these, reading
// the surface's pixels once.
struct SurfaceDamage {
    std::string_view surface;
    std::vector<PixelBox> boxes;
};

// What a screen reader is to be told of a control anew: a drawing surface's description.
struct DescriptionShown {
    std::string_view control;
    std::string text;
};

// What a series asks of the painter's workers: whether one runs (its workers are to start),
// whether its cancel is asked (they are to stop), how many runs it has and on how many workers.
struct SeriesNeeds {
    bool running = false;
    bool cancelAsked = false;
    int total = 0;
    int workers = 0;
    friend bool operator==(const SeriesNeeds&, const SeriesNeeds&) = default;
};

// The program's one answer to a painter's call (an action or a wake): everything the painter is
// to show anew, and nothing else.
//   - windows: each window whose state changed, with what it shows now (WindowShown); a window
//     that did not change is not here, and only an open window comes with its controls;
//   - plots: the plots (by control name) of the open windows worked out, to be drawn anew;
//   - focus: where the focus is to go, if anywhere;
//   - said: the sentences to announce, oldest first;
//   - descriptions: the descriptions that changed;
//   - damage: for each drawing surface whose pixels changed, the rectangles;
//   - clockRunning: whether a clock runs (the painter wakes once a display frame while one does);
//   - series: what a series needs of the painter's workers;
//   - language: the program's language, when it changed since the last update;
//   - ended: the program has ended ("Avsluta programmet");
//   - fault, clipboard, file: the action's reply (ActionReply).
struct Update {
    std::vector<WindowShown> windows = {};
    std::vector<std::string_view> plots = {};
    std::optional<FocusRequest> focus = std::nullopt;
    std::vector<std::string> said = {};
    std::vector<DescriptionShown> descriptions = {};
    std::vector<SurfaceDamage> damage = {};
    bool clockRunning = false;
    SeriesNeeds series = {};
    std::optional<Language> language = std::nullopt;
    bool ended = false;
    std::optional<std::string> fault = std::nullopt;
    std::optional<std::string> clipboard = std::nullopt;
    std::optional<FileToSave> file = std::nullopt;
};

} // namespace vindeka
