// The core as the browser edition calls it: one vindeka::Program, the same object the desktop
// shows, behind the class Page. The program holds every rule, draws its own pixels and words
// its own texts; a Page passes the page's actions on and hands out what the program shows, as
// plain objects. The list at the end registers each of them once, which also writes the
// declarations the page's script is checked against (Bridge.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bridge.h"
#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/drawing/PixelSurface.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace {

using namespace vindeka;
using bridge::Shape;

// The "start" label: shown or not, and its top-left corner in the surface's pixels.
struct LabelPlace {
    bool visible = false;
    int left = 0;
    int top = 0;
};

// A control and a window as the page lays them out, in pixels of the window's client area.
struct PageControl {
    std::string name;
    std::string kind;    // "Button", "Label", "TextBox", "Surface", "Line", "Chooser", "Picture",
                         // "CheckBox", "Frame", "Progress", "Tabs", "TabPage", "Plot", "Table"
    std::string caption; // a gas's tick box: the gas's name
    std::string captionRole; // the caption's role among the texts; empty when it has none
    // For a screen reader: the control's name (its caption, its label's or its own), the label
    // that names it (an id, for aria-labelledby; empty when none), and a description.
    std::string accessibleName;
    std::string labelledBy;
    std::string description;
    std::string tip; // shown where the pointer rests; empty: none
    double left = 0, top = 0, width = 0, height = 0;
    int fontPixels = 13;
    bool bold = true;
    bool centred = false;
    int tabIndex = 0;   // 0: takes no focus
    int gas = -1;       // a gas's tick box: the gas (index in the gas table)
    std::string within; // the frame, tabs or page that holds it, its box then within theirs;
                        // empty: the window
};
struct PageScreen {
    std::string name;
    std::string title;
    std::string titleRole;
    double width = 0, height = 0;
    Colour background;
    std::vector<PageControl> controls;
};

// The windows' rules of timing and place: ms, and pixels between the main window and the
// diagram; and their faces, in the order they are tried.
struct WindowRules {
    int diagramGapPixels = 0;
    int diagramRefreshMs = 0;
    std::vector<std::string> fontFaces;
};

constexpr const char* kKindNames[] = {"Button",  "Label",   "TextBox",  "Surface", "Line",
                                      "Chooser", "Picture", "CheckBox", "Frame",   "Progress",
                                      "Tabs",    "TabPage", "Plot",     "Table"};
static_assert(std::size(kKindNames) == static_cast<std::size_t>(ControlKind::Table) + 1);

PageScreen ScreenFor(const Screen& s, Language language) {
    const auto px = [](int twips) { return static_cast<double>(twips) / kTwipsPerPixel; };
    PageScreen screen{std::string(s.name),
                      std::string(Text(s.title, language)),
                      std::string(MsgName(s.title)),
                      px(s.box.width),
                      px(s.box.height),
                      Colour{},
                      {}};
    screen.background = {static_cast<std::uint8_t>(s.background >> 16),
                         static_cast<std::uint8_t>(s.background >> 8),
                         static_cast<std::uint8_t>(s.background), 255};
    const auto text = [language](std::optional<Msg> msg) {
        return msg ? std::string(Text(*msg, language)) : std::string();
    };
    for (const Control& c : s.controls) {
        const AccessibleText accessible = AccessibleFor(s, c);
        const TwipsBox at = PlacedBox(s, c, s.box.width, s.box.height);
        screen.controls.push_back(
            {std::string(c.name), kKindNames[static_cast<std::size_t>(c.kind)],
             c.gas >= 0 ? std::string(GasName(c.gas, language)) : text(c.caption),
             c.caption ? std::string(MsgName(*c.caption)) : std::string(), text(accessible.name),
             std::string(accessible.labelledBy), text(accessible.description), text(c.tip),
             px(at.left), px(at.top), px(at.width), px(at.height), c.fontPixels, c.bold,
             c.alignment == Alignment::Centre, c.tabIndex, c.gas, std::string(c.within)});
    }
    return screen;
}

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
    // Numbers written with `separator`; texts in the language of `lang` (?lang=, sv or en) or
    // else of the first of the browser's `languages` (comma-separated tags). Runs from the seed
    // in `seed` (?seed=) on, each start moving on to the next seed of a fixed series; from the
    // clock where it gives none.
    Page(std::string separator, std::string languages, std::string lang, std::string seed)
        : Program(Source(seed), std::move(separator), PixelSurface::Layout::RgbaBytes) {
        SetLanguage(PageLanguage(lang, languages));
    }

    // The language of every text from now on, by its code (sv or en); false, and nothing
    // changes, for any other code. The run, the diagram and a series stay as they are.
    bool SetLanguageCode(std::string code) {
        const std::optional<Language> language = LanguageFromCode(code);
        if (language) {
            SetLanguage(*language);
        }
        return language.has_value();
    }
    std::string LanguageCode() const { return std::string(vindeka::LanguageCode(TextLanguage())); }

    // Where the diagram stands, how often it reads the runs, and the windows' faces.
    WindowRules Rules() const {
        return {kDiagramGapPixels, kDiagramRefreshMs,
                std::vector<std::string>(kFontFaces.begin(), kFontFaces.end())};
    }
    // For a screen reader: the description of the picture when it is to be shown anew at
    // `nowMs` (the page's steady clock), empty otherwise.
    std::string DescriptionNow(double nowMs) {
        return DescriptionUpdate(nowMs).value_or(std::string());
    }

    // The surface's pixels brought up to date, each as the bytes red, green, blue, alpha, and
    // the count of changes to them and the label.
    int SurfaceWidth() const { return PixelSurface::kWidth; }
    int SurfaceHeight() const { return PixelSurface::kHeight; }
    bridge::Bytes Pixels() {
        return {reinterpret_cast<const std::uint8_t*>(Surface().Pixels()),
                std::size_t{4} * PixelSurface::kWidth * PixelSurface::kHeight};
    }
    double Revision() { return static_cast<double>(Surface().Revision()); }
    LabelPlace Label() {
        PixelSurface& s = Surface();
        return {s.LabelVisible(), s.LabelLeft(), s.LabelTop()};
    }

    // The gases' names, and "OK" of the dialog with what its controls hold.
    std::vector<std::string> GasNames() const {
        std::vector<std::string> names;
        for (int gas = 0; gas < kGasCount; ++gas) {
            names.emplace_back(GasName(gas, TextLanguage()));
        }
        return names;
    }
    std::optional<EntryRefusal> Confirm(std::vector<ControlHeld> held) {
        return ConfirmDialog(held);
    }
    std::optional<EntryRefusal> Link(std::vector<LinkParameter> parameters) {
        return ConfirmLink(parameters);
    }

    // The series of runs: its dialog, its runs (each handed to a worker and given back by its
    // index) and its result.
    std::optional<EntryRefusal> SeriesStart(std::vector<ControlHeld> held, int processors) {
        return StartSeries(held, processors);
    }
    int SeriesTotal() { return Series().Total(); }
    int SeriesWorkers() { return Series().Workers(); }
    int SeriesDone() { return Series().Done(); }
    SeriesJob SeriesJobOf(int index) { return Series().Job(index); }
    void SeriesFinish(int index, SeriesRunOutcome outcome) { Series().Finish(index, outcome); }
    void SeriesOnPage() { Series().RunningOnPage(); }
    void SeriesCancelling() { Series().Cancelling(); }
    void SeriesEnd(bool cancelled) { Series().End(cancelled); }
    void SeriesFail(std::string message) { Series().Fail(std::move(message)); }
    // A button's click and a plot's drawing, by the control's name.
    bool ClickOn(std::string button) { return Click(button); }
    PlotDrawing DrawingOf(std::string plot, double width, double height) {
        return Drawing(plot, width, height);
    }
    // The diagram's tab chosen: 0 the runs' page, 1 the series'.
    void ChoosePage(int page) {
        ChooseDiagramPage(page == 1 ? DiagramPage::Series : DiagramPage::Runs);
    }

    // The fixed texts by their roles, and with their places {1} and {2} filled in; numbers
    // written with the program's separator.
    std::string Text(Msg role) const { return std::string(vindeka::Text(role, TextLanguage())); }
    std::string Format(Msg role, std::string first, std::string second) const {
        return vindeka::Format(role, TextLanguage(), {first, second});
    }
    std::string FixedText(double value, int decimals) const {
        return vindeka::FixedText(value, decimals, Separator());
    }
    AboutContent About() const { return vindeka::About(TextLanguage()); }
    // The windows as data, in pixels.
    PageScreen MainWindow() const { return ScreenFor(MainWindowScreen(), TextLanguage()); }
    PageScreen Indata() const { return ScreenFor(IndataScreen(), TextLanguage()); }
    PageScreen Diagram() const { return ScreenFor(DiagramScreen(), TextLanguage()); }
    PageScreen SeriesDialog() const { return ScreenFor(SeriesDialogScreen(), TextLanguage()); }
};

} // namespace

namespace bridge {

// A text's role, as the page names it: the role's name in the list of texts.
template <> struct Wire<Msg> {
    using Type = std::string;
    static Msg From(const std::string& name) {
        for (int i = 0; i < kMessageCount; ++i) {
            if (name == MsgName(MsgAt(i))) {
                return MsgAt(i);
            }
        }
        return Msg::NoValue; // the script is checked against the names, so this is never reached
    }
    static std::string Ts() { return "TextRole"; }
};

// A key's command, as its name; a language, as its code ("sv").
template <> struct Wire<KeyCommand> {
    using Type = std::string;
    static std::string To(KeyCommand c) {
        constexpr const char* kNames[] = {"None", "About", "Diagram"};
        return kNames[static_cast<std::size_t>(c)];
    }
    static std::string Ts() { return R"("None" | "About" | "Diagram")"; }
};
template <> struct Wire<Language> {
    using Type = std::string;
    static std::string To(Language l) { return std::string(LanguageCode(l)); }
    static std::string Ts() { return "string"; }
};

#define VINDEKA_FIELD(f) fn(#f, s.f)
#define VINDEKA_NAMED_SHAPE(T, name, ...)                                                          \
    template <> struct Shape<T> {                                                                  \
        static constexpr const char* kName = name;                                                 \
        template <class S, class Visit> static void Each(S& s, Visit&& fn) { __VA_ARGS__; }        \
    };
#define VINDEKA_SHAPE(T, ...) VINDEKA_NAMED_SHAPE(T, #T, __VA_ARGS__)
#define F VINDEKA_FIELD
VINDEKA_SHAPE(CommandState, F(clockRunning), F(runStarted), F(dialogShown), F(diagramShown))
VINDEKA_SHAPE(EntryRefusal, F(control), F(message))
VINDEKA_SHAPE(ControlShown, F(name), F(text), F(enabled), F(checked), F(chosen), F(table))
VINDEKA_SHAPE(ControlHeld, F(name), F(text), F(checked), F(chosen))
VINDEKA_SHAPE(LinkParameter, F(name), F(value))
VINDEKA_SHAPE(LabelPlace, F(visible), F(left), F(top))
VINDEKA_SHAPE(Colour, F(r), F(g), F(b), F(alpha))
VINDEKA_SHAPE(ShownTable, F(heading), F(rows), F(namingColumns))
VINDEKA_SHAPE(PlotPoint, F(x), F(y))
VINDEKA_SHAPE(PlotLine, F(points), F(colour), F(width))
VINDEKA_SHAPE(PlotDot, F(centre), F(diameter), F(colour))
VINDEKA_SHAPE(PlotText, F(at), F(text), F(align), F(upright), F(bold))
VINDEKA_SHAPE(PlotDrawing, F(width), F(height), F(fontPixels), F(left), F(top), F(right), F(bottom),
              F(lines), F(curves), F(dots), F(texts), F(key))
VINDEKA_SHAPE(ApparatusInput, F(gasIndex), F(volumeLitres), F(diameterMm), F(lengthMm))
VINDEKA_SHAPE(SeriesJob, F(apparatus), F(seed), F(maxTicks))
VINDEKA_SHAPE(HalfLifeFit, F(halfLifeSeconds), F(standardErrorSeconds), F(pointsUsed))
// A run's census points stay in the worker: what finishes a run is its ticks, end and fit.
VINDEKA_SHAPE(SeriesRunOutcome, F(ticks), F(reachedEnd), F(fit))
VINDEKA_SHAPE(PageControl, F(name), F(kind), F(caption), F(captionRole), F(accessibleName),
              F(labelledBy), F(description), F(tip), F(left), F(top), F(width), F(height),
              F(fontPixels), F(bold), F(centred), F(tabIndex), F(gas), F(within))
VINDEKA_SHAPE(PageScreen, F(name), F(title), F(titleRole), F(width), F(height), F(background),
              F(controls))
VINDEKA_NAMED_SHAPE(AboutContent::Key, "AboutKey", F(key), F(does), F(command))
VINDEKA_NAMED_SHAPE(AboutContent::Choice, "AboutLanguage", F(control), F(language), F(caption))
VINDEKA_SHAPE(WindowRules, F(diagramGapPixels), F(diagramRefreshMs), F(fontFaces))
VINDEKA_SHAPE(AboutContent, F(heading), F(text), F(keys), F(languageCaption), F(languages))
#undef F

} // namespace bridge

// The declarations of the whole interface, as the page's script sees it.
std::string Declarations();

EMSCRIPTEN_BINDINGS(vindeka) {
    using bridge::Class;
    bridge::Later([] {
        std::string roles = "export type TextRole =";
        for (int i = 0; i < kMessageCount; ++i) {
            roles += "\n  | \"" + std::string(MsgName(MsgAt(i))) + "\"";
        }
        return roles + ";\n";
    });
    const auto page = Class<Page>("Page")
                          .Constructor<std::string, std::string, std::string, std::string>(
                              "separator", "languages", "lang", "seed")
                          .Method<&Page::SetLanguageCode>("SetLanguage", "code")
                          .Method<&Page::LanguageCode>("LanguageCode")
                          .Method<&Page::ClickOn>("Click", "button")
                          .Method<&Program::Ended>("Ended")
                          .Method<&Program::OpenDialog>("OpenDialog")
                          .Method<&Program::CancelDialog>("CancelDialog")
                          .Method<&Program::ToggleDiagram>("ToggleDiagram")
                          .Method<&Program::Commands>("Commands")
                          .Method<&Program::Advance>("Advance", "nowMs")
                          .Method<&Program::HoldClock>("HoldClock", "nowMs")
                          .Method<&Program::OutputsDue>("OutputsDue", "nowMs")
                          .Method<&Page::Rules>("Rules")
                          .Method<&Program::PictureDescription>("PictureDescription")
                          .Method<&Page::DescriptionNow>("DescriptionUpdate", "nowMs")
                          .Method<&Program::TakeAnnouncements>("TakeAnnouncements")
                          .Method<&Program::MainWindowShown>("MainWindowShown")
                          .Method<&Page::SurfaceWidth>("SurfaceWidth")
                          .Method<&Page::SurfaceHeight>("SurfaceHeight")
                          .Method<&Page::Pixels>("Pixels")
                          .Method<&Page::Revision>("Revision")
                          .Method<&Page::Label>("Label")
                          .Method<&Program::IndataShown>("IndataShown")
                          .Method<&Page::GasNames>("GasNames")
                          .Method<&Page::Confirm>("Confirm", "held")
                          .Method<&Page::Link>("ConfirmLink", "parameters")
                          .Method<&Page::DrawingOf>("Drawing", "plot", "width", "height")
                          .Method<&Program::DiagramFollowsClock>("DiagramFollowsClock")
                          .Method<&Program::ClearEarlierRuns>("ClearEarlier")
                          .Method<&Page::ChoosePage>("ChoosePage", "page")
                          .Method<&Program::CopiedTableText>("CopiedTableText")
                          .Method<&Program::TableCopied>("TableCopied", "taken")
                          .Method<&Program::DiagramShown>("DiagramShown")
                          .Method<&Program::OpenSeriesDialog>("SeriesOpen", "freshSeed")
                          .Method<&Program::SeriesDialogShown>("SeriesShown", "entries")
                          .Method<&Page::SeriesStart>("SeriesStart", "held", "processors")
                          .Method<&Page::SeriesTotal>("SeriesTotal")
                          .Method<&Page::SeriesWorkers>("SeriesWorkers")
                          .Method<&Page::SeriesDone>("SeriesDone")
                          .Method<&Page::SeriesJobOf>("SeriesJob", "index")
                          .Method<&Page::SeriesFinish>("SeriesFinish", "index", "result")
                          .Method<&Page::SeriesOnPage>("SeriesOnPage")
                          .Method<&Page::SeriesCancelling>("SeriesCancelling")
                          .Method<&Page::SeriesEnd>("SeriesEnd", "cancelled")
                          .Method<&Page::SeriesFail>("SeriesFail", "message")
                          .Method<&Page::Text>("Text", "role")
                          .Method<&Page::Format>("Format", "role", "first", "second")
                          .Method<&Page::FixedText>("FixedText", "value", "decimals")
                          .Method<&Page::About>("About")
                          .Method<&Page::MainWindow>("MainWindow")
                          .Method<&Page::Indata>("Indata")
                          .Method<&Page::Diagram>("Diagram")
                          .Method<&Page::SeriesDialog>("SeriesDialog")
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
