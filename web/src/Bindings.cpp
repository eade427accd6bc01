// The core as the browser edition calls it: one vindeka::Program, the same object the desktop
// shows, behind the class Page. The program holds every rule, draws its own pixels and words
// its own texts; a Page passes the page's actions on and hands out what the program shows, as
// plain objects. The list at the end registers each of them once, which also writes the
// declarations the page's script is checked against (Bridge.h).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bridge.h"
#include "CoreWires.h"
#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/drawing/PixelSurface.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/Layouts.h"
#include "vindeka/program/PlacedScreen.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace {

using namespace vindeka;
using bridge::ControlName;
using bridge::ScreenName;
using bridge::Shape;

// A plot's drawing for a box of the page, with what a screen reader is told it shows.
struct DescribedPlot {
    PlotDrawing drawing;
    std::string description;
};

// One run of a series in a worker, without drawing.
SeriesRunOutcome RunSeriesJob(SeriesJob job) {
    return RunSeriesRun(job);
}

// One run of a series on the page itself, a slice of ticks at a time, where no worker can run.
class PageSeriesRun {
public:
    explicit PageSeriesRun(SeriesJob job) : run_(job) {}
    // Up to `ticks` more ticks; true once the run has ended.
    bool Advance(int ticks) { return run_.Advance(ticks); }
    SeriesRunOutcome Result() const { return run_.Outcome(); }

private:
    SeriesRunInSteps run_;
};

// The random source of a link's seed; of the clock where it gives none.
std::unique_ptr<UniformSource> Source(std::string_view seed) {
    if (const std::optional<std::uint32_t> fixed = ParseSeed(seed)) {
        return std::make_unique<FixedSeedUniform>(*fixed);
    }
    return std::make_unique<ClockSeededUniform>();
}

// The program as the page holds it: the program itself, whose methods the page calls as they
// are where they suit the page (see the list at the end), and what the page needs beyond them.
class Page : public Program {
public:
    // Texts in the language of `lang` (?lang=, any language the program speaks) or else of the
    // first of the browser's `languages` (comma-separated tags); numbers written with the
    // browser's `separator` when it is the comma or the point, else with the language's own. Runs
    // from the seed in `seed` (?seed=) on, each start moving on to the next seed of a fixed series;
    // from the clock where it gives none.
    Page(std::string separator, std::string languages, std::string lang, std::string seed)
        : Program(Source(seed),
                  std::string(StartSeparator(PageLanguage(lang, languages), separator)),
                  PixelSurface::Layout::RgbaBytes) {
        SetLanguage(PageLanguage(lang, languages));
    }

    // The windows' faces, in the order they are tried.
    std::vector<std::string> FontFaces() const { return {kFontFaces.begin(), kFontFaces.end()}; }
    // A drawing surface's pixels, each as the bytes red, green, blue, alpha, by the surface's
    // control name: as an update left them, the page reads them once for the rectangles the
    // update says changed (or for the whole picture, on a canvas that shows none of it yet).
    int SurfaceWidth() const { return PixelSurface::kWidth; }
    int SurfaceHeight() const { return PixelSurface::kHeight; }
    bridge::Bytes Pixels(ControlName surface) {
        return {reinterpret_cast<const std::uint8_t*>(PictureOf(surface).Pixels()),
                std::size_t{4} * PixelSurface::kWidth * PixelSurface::kHeight};
    }

    // Every window as the core places it in the program's language, in the order they stand,
    // the lowest first.
    std::vector<PlacedWindow> Screens() const { return PlaceAll(TextLanguage()); }
    // The layout for a browser window of `width` x `height` CSS px: its shape, whether the
    // windows of their own may stand side by side, and every window in its form for it, in
    // the program's language, in the order they stand.
    Layout LayoutOf(int width, int height) const {
        return LayoutFor(width, height, TextLanguage());
    }
    // A plot's drawing, by the control's name, for a box of `width` x `height` px, and its
    // description.
    DescribedPlot DrawingOf(ControlName plot, double width, double height) {
        PlotDrawing drawing = Drawing(plot, width, height);
        std::string description = PlotDescription(drawing);
        return {std::move(drawing), std::move(description)};
    }

    // The series of runs, whose runs the page hands to its workers by index and gives back by
    // index (an update says when one runs and when its cancel is asked).
    SeriesJob SeriesJobOf(int index) { return Series().Job(index); }
    void SeriesFinish(int index, SeriesRunOutcome outcome) { Series().Finish(index, outcome); }
    void SeriesOnPage() { Series().RunningOnPage(); }
    void SeriesEnd(bool cancelled) { Series().End(cancelled); }
    void SeriesFail(std::string message) { Series().Fail(std::move(message)); }

private:
    // The surface of that name; a name that is a control but no surface is refused as it
    // crosses would be.
    PixelSurface& PictureOf(ControlName surface) {
        PixelSurface* picture = Picture(surface);
        if (picture == nullptr) {
            bridge::Refuse("surface", surface.text, "the name of a control of kind Surface");
        }
        return *picture;
    }

public:
    // The fixed texts by their roles, and with their places {1} and {2} filled in.
    std::string Text(Msg role) const { return std::string(vindeka::Text(role, TextLanguage())); }
    std::string Format(Msg role, std::string first, std::string second) const {
        return vindeka::Format(role, TextLanguage(), {first, second});
    }
};

} // namespace

namespace bridge {

// What kind of window a table makes, by its name in WindowRole.
struct WindowRoles {
    using Value = WindowRole;
    static constexpr const char* kType = "WindowRole";
    static constexpr const char* kWhat = "window role";
    static constexpr std::array<WindowRole, 4> kAll = {WindowRole::Window, WindowRole::Dialog,
                                                       WindowRole::Alert, WindowRole::Strip};
    static const auto& All() { return kAll; }
    static std::string_view NameOf(WindowRole role) {
        constexpr std::array<std::string_view, 4> kNames = {"Window", "Dialog", "Alert", "Strip"};
        const auto i = static_cast<std::size_t>(role);
        return i < kNames.size() ? kNames[i] : std::string_view("(not a role)");
    }
};
template <> struct Wire<WindowRole> : NamedWire<WindowRoles> {};

// How a text stands in its box, by its name in Alignment.
struct Alignments {
    using Value = Alignment;
    static constexpr const char* kType = "Alignment";
    static constexpr const char* kWhat = "alignment";
    static constexpr std::array<Alignment, 3> kAll = {Alignment::Left, Alignment::Centre,
                                                      Alignment::Right};
    static const auto& All() { return kAll; }
    static std::string_view NameOf(Alignment alignment) {
        constexpr std::array<std::string_view, 3> kNames = {"Left", "Centre", "Right"};
        const auto i = static_cast<std::size_t>(alignment);
        return i < kNames.size() ? kNames[i] : std::string_view("(not an alignment)");
    }
};
template <> struct Wire<Alignment> : NamedWire<Alignments> {};

// The shape of a browser window, by its name in LayoutShape.
struct LayoutShapes {
    using Value = LayoutShape;
    static constexpr const char* kType = "LayoutShape";
    static constexpr const char* kWhat = "layout shape";
    static constexpr std::array<LayoutShape, 4> kAll = {
        LayoutShape::PhoneUpright, LayoutShape::PhoneOnSide, LayoutShape::TabletUpright,
        LayoutShape::Wide};
    static const auto& All() { return kAll; }
    static std::string_view NameOf(LayoutShape shape) {
        constexpr std::array<std::string_view, 4> kNames = {"PhoneUpright", "PhoneOnSide",
                                                            "TabletUpright", "Wide"};
        const auto i = static_cast<std::size_t>(shape);
        return i < kNames.size() ? kNames[i] : std::string_view("(not a shape)");
    }
};
template <> struct Wire<LayoutShape> : NamedWire<LayoutShapes> {};

// A control's name that a table may leave empty (the label that names a control, the holder
// it stands in), as the name or null.
struct MaybeControlName {
    std::string_view text;
};
template <> struct Wire<MaybeControlName> {
    using Type = val;
    static val To(MaybeControlName name) {
        return name.text.empty() ? val::null() : val(Wire<ControlName>::To(ControlName{name.text}));
    }
    static std::string Ts() { return Wire<ControlName>::Ts() + " | null"; }
};

// A surface's damaged rectangles as one Int32Array holding left, top, width and height of each
// rectangle in turn: a running frame's fifty-odd rectangles cross as one copy of 16 bytes each
// rather than as fifty objects of four fields.
struct PixelBoxes {
    const std::vector<PixelBox>& boxes;
};
template <> struct Wire<PixelBoxes> {
    using Type = val;
    static val To(const PixelBoxes& b) {
        static_assert(sizeof(PixelBox) == 4 * sizeof(int) && alignof(PixelBox) == alignof(int),
                      "a PixelBox is four ints and nothing else");
        static const val kInt32Array = val::global("Int32Array");
        return kInt32Array.new_(emscripten::typed_memory_view(
            4 * b.boxes.size(), reinterpret_cast<const int*>(b.boxes.data())));
    }
    static std::string Ts() { return "Int32Array"; }
};

// What the user did, by its name in ActionKind.
struct ActionKinds {
    using Value = ActionKind;
    static constexpr const char* kType = "ActionKind";
    static constexpr const char* kWhat = "action kind";
    static constexpr std::array<ActionKind, 5> kAll = {ActionKind::Click, ActionKind::Key,
                                                       ActionKind::Close, ActionKind::Copied,
                                                       ActionKind::Saved};
    static const auto& All() { return kAll; }
    static std::string_view NameOf(ActionKind kind) {
        constexpr std::array<std::string_view, 5> kNames = {"Click", "Key", "Close", "Copied",
                                                            "Saved"};
        const auto i = static_cast<std::size_t>(kind);
        return i < kNames.size() ? kNames[i] : std::string_view("(not a kind)");
    }
};
template <> struct Wire<ActionKind> : NamedWire<ActionKinds> {};

// Each structure that crosses, with every one of its fields: F(field) crosses as its own
// type, F(field, Type) as Type (a control's name, checked against the tables), and
// KEPT(field) stays in the core. The build fails when a Shape leaves a field out.
#define F VINDEKA_FIELD
#define KEPT VINDEKA_KEPT
VINDEKA_SHAPE(EntryRefusal, F(control, ControlName), F(message))
VINDEKA_SHAPE(PixelBox, F(left), F(top), F(width), F(height))
VINDEKA_SHAPE(ProgressShown, F(value), F(maximum), F(figure))
VINDEKA_SHAPE(ControlShown, F(name, ControlName), F(text), F(enabled), F(visible), F(checked),
              F(chosen), F(table), F(progress), F(items), F(place))
VINDEKA_SHAPE(ControlHeld, F(name, ControlName), F(text), F(checked), F(chosen))
VINDEKA_SHAPE(LinkParameter, F(name), F(value))
VINDEKA_SHAPE(Colour, F(r), F(g), F(b), F(alpha))
VINDEKA_SHAPE(ShownTable, F(heading), F(rows), F(namingColumns))
VINDEKA_SHAPE(PlotPoint, F(x), F(y))
VINDEKA_SHAPE(PlotLine, F(points), F(colour), F(width))
VINDEKA_SHAPE(PlotDot, F(centre), F(diameter), F(colour))
VINDEKA_SHAPE(PlotText, F(at), F(text), F(align), F(turnDegrees), F(bold))
VINDEKA_SHAPE(PlotBox, F(left), F(top), F(right), F(bottom))
VINDEKA_SHAPE(PlotDrawing, F(width), F(height), F(fontPixels), F(background), F(ink), F(clip),
              F(left), F(top), F(right), F(bottom), F(lines), F(curves), F(dots), F(texts), F(key))
// A gas is made from its listed index (no aggregate, so a Shape cannot describe it): it
// crosses as a plain structure of the same fields, declared as Gas.
struct GasFields {
    int listed = 0;
    double ownMolarMass = 0;
    bool unknown = false;
    bool shown = false;
};
static_assert(sizeof(GasFields) == sizeof(Gas), "GasFields has every field of Gas");
VINDEKA_NAMED_SHAPE(GasFields, "Gas", F(listed), F(ownMolarMass), F(unknown), F(shown))
template <> struct Wire<Gas> {
    using Type = val;
    static val To(const Gas& g) {
        return Wire<GasFields>::To({g.listed, g.ownMolarMass, g.unknown, g.shown});
    }
    static Gas From(const val& v) {
        const GasFields f = Wire<GasFields>::From(v);
        Gas gas(f.listed);
        gas.ownMolarMass = f.ownMolarMass;
        gas.unknown = f.unknown;
        gas.shown = f.shown;
        return gas;
    }
    static Gas Read(const val& v) { return From(v); }
    static std::string Ts() { return Wire<GasFields>::Ts(); }
};
VINDEKA_SHAPE(ApparatusInput, F(gas), F(volumeLitres), F(diameterMm), F(lengthMm))
VINDEKA_SHAPE(SeriesJob, F(apparatus), F(seed), F(maxTicks))
VINDEKA_SHAPE(HalfLifeFit, F(halfLifeSeconds), F(standardErrorSeconds), F(pointsUsed))
// A run's census points stay in the worker, and a run on the page or in a worker is never
// cancelled midway: what finishes a run is its fit, ticks and end.
VINDEKA_SHAPE(SeriesRunOutcome, KEPT(points), F(fit), F(ticks), F(reachedEnd), KEPT(cancelled))
VINDEKA_SHAPE(PlacedControl, F(name, ControlName), F(kind), F(caption), F(accessibleName),
              F(labelledBy, MaybeControlName), F(description), F(tip), F(box), F(fontPixels),
              F(bold), F(alignment), F(tabIndex), F(within, MaybeControlName), KEPT(followsSize),
              F(foreground), F(background), F(borderPixels), F(live), F(language))
// The page keeps every window at its table's size.
VINDEKA_SHAPE(PlacedWindow, F(name, ScreenName), F(title), F(box), F(background), F(fontPixels),
              F(bold), F(role), F(modal), KEPT(leastWidth), KEPT(leastHeight), F(gapPixels),
              F(language), F(rightToLeft), F(controls))
VINDEKA_SHAPE(Layout, F(shape), F(sideBySide), F(leastTextPixels), F(windows))
VINDEKA_SHAPE(DescribedPlot, F(drawing), F(description))
VINDEKA_SHAPE(WindowShown, F(name, ScreenName), F(open), F(title), F(focus), F(defaultButton),
              F(over), F(controls))
VINDEKA_SHAPE(FocusRequest, F(window, ScreenName), F(control, ControlName), F(select), F(onlyFrom))
VINDEKA_SHAPE(FocusedControl, F(window), F(control))
VINDEKA_SHAPE(UserAction, F(window, ScreenName), F(control), F(kind), F(value), F(held), F(focused))
// A save dialog's title and filter are the desktop's: the page downloads the file.
VINDEKA_SHAPE(FileToSave, F(name), F(bytes, bridge::FileBytes), F(mediaType), KEPT(title),
              KEPT(filter))
VINDEKA_SHAPE(SurfaceDamage, F(surface, ControlName), F(boxes, PixelBoxes))
VINDEKA_SHAPE(DescriptionShown, F(control, ControlName), F(text))
VINDEKA_SHAPE(SeriesNeeds, F(running), F(cancelAsked), F(total), F(workers))
VINDEKA_SHAPE(Update, F(windows), F(plots), F(focus), F(said), F(descriptions), F(damage),
              F(clockRunning), F(series), F(language), F(ended), F(fault), F(clipboard), F(file))
#undef F
#undef KEPT

} // namespace bridge

// The declarations of the whole interface, as the page's script sees it.
std::string Declarations();

EMSCRIPTEN_BINDINGS(vindeka) {
    using bridge::Class;
    const auto page = Class<Page>("Page")
                          .Constructor<std::string, std::string, std::string, std::string>(
                              "separator", "languages", "lang", "seed")
                          .Method<&Program::TextLanguage>("LanguageCode")
                          .Method<&Program::HoldClock>("HoldClock", "nowMs")
                          .Method<&Program::SetProcessors>("SetProcessors", "processors")
                          .Method<&Page::FontFaces>("FontFaces")
                          .Method<&Page::Screens>("Screens")
                          .Method<&Page::LayoutOf>("Layout", "width", "height")
                          .Method<&Program::Act>("Act", "action", "nowMs")
                          .Method<&Program::Wake>("Wake", "nowMs")
                          .Method<&Program::Refresh>("Refresh", "nowMs")
                          .Method<&Program::ApplyLink>("ApplyLink", "parameters")
                          .Method<&Page::SurfaceWidth>("SurfaceWidth")
                          .Method<&Page::SurfaceHeight>("SurfaceHeight")
                          .Method<&Page::Pixels>("Pixels", "surface")
                          .Method<&Page::DrawingOf>("Drawing", "plot", "width", "height")
                          .Method<&Page::SeriesJobOf>("SeriesJob", "index")
                          .Method<&Page::SeriesFinish>("SeriesFinish", "index", "result")
                          .Method<&Page::SeriesOnPage>("SeriesOnPage")
                          .Method<&Page::SeriesEnd>("SeriesEnd", "cancelled")
                          .Method<&Page::SeriesFail>("SeriesFail", "message")
                          .Method<&Page::Text>("Text", "role")
                          .Method<&Page::Format>("Format", "role", "first", "second")
                          .Declare();
    const auto pageRun = Class<PageSeriesRun>("PageSeriesRun")
                             .Constructor<SeriesJob>("job")
                             .Method<&PageSeriesRun::Advance>("Advance", "ticks")
                             .Method<&PageSeriesRun::Result>("Result")
                             .Declare();
    const auto runSeriesJob = bridge::Function<&RunSeriesJob>("RunSeriesJob", "job");
    bridge::Later([=] {
        return "export interface CoreModule {\n" + page() + pageRun() + runSeriesJob() + "}\n";
    });
    if constexpr (bridge::kDeclare) {
        emscripten::function("Declarations", &Declarations);
    }
}

std::string Declarations() {
    return "// The core's interface to the page's script, as the core declares it. Made by the "
           "core's\n// build (web/test/bridge.test.mjs writes it anew); not edited by hand.\n\n" +
           bridge::Written();
}
