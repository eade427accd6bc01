#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"

// The program's windows as a view shows them, driven only through the one entry for user
// actions: which windows are open, what their controls show, where the focus goes.

namespace vindeka {
namespace {

struct WindowsFixture : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};
    double now = 1000; // ms on the view's clock

    Update last; // the answer to the last action
    // A click, with the focus on the button clicked (as a click or the keyboard leaves it).
    Update Click(std::string window, std::string control, std::vector<ControlHeld> held = {}) {
        FocusedControl focused{window, control};
        return last = program.Act({.window = std::move(window),
                                   .control = std::move(control),
                                   .kind = ActionKind::Click,
                                   .held = std::move(held),
                                   .focused = std::move(focused)},
                                  now);
    }
    // A key, and a close through a window's frame, with the focus where `focused` says.
    Update Key(std::string window, std::string key, FocusedControl focused = {}) {
        return last = program.Act({.window = std::move(window),
                                   .kind = ActionKind::Key,
                                   .value = std::move(key),
                                   .focused = std::move(focused)},
                                  now);
    }
    Update Close(std::string window, FocusedControl focused = {}) {
        return last = program.Act({.window = std::move(window),
                                   .kind = ActionKind::Close,
                                   .focused = std::move(focused)},
                                  now);
    }
    // Where the last action put the focus, once.
    std::optional<FocusRequest> TakeFocus() { return std::exchange(last.focus, std::nullopt); }
    // Whether an update holds the window of that name.
    static bool Holds(const Update& update, std::string_view window) {
        return std::any_of(update.windows.begin(), update.windows.end(),
                           [window](const WindowShown& w) { return w.name == window; });
    }
    // The names of the open windows, in the order they stand; the strip of commands, which
    // stands and goes with the main window (its own tests below), left out.
    std::vector<std::string_view> Open() {
        std::vector<std::string_view> open;
        for (const WindowShown& w : ProgramProbe::Windows(program)) {
            if (w.open && FindScreen(w.name)->role != WindowRole::Strip) {
                open.push_back(w.name);
            }
        }
        return open;
    }
    // A window as the last action's update gave it, else as the program has it now.
    WindowShown Window(std::string_view name) {
        for (const WindowShown& w : last.windows) {
            if (w.name == name && !w.controls.empty()) {
                return w;
            }
        }
        for (WindowShown& w : ProgramProbe::Windows(program)) {
            if (w.name == name) {
                return w;
            }
        }
        ADD_FAILURE() << "no window " << name;
        return {};
    }
    static std::optional<ControlShown> ControlIn(const WindowShown& w, std::string_view name) {
        for (const ControlShown& c : w.controls) {
            if (c.name == name) {
                return c;
            }
        }
        return std::nullopt;
    }
    static std::vector<ControlHeld> Entries(int gas, std::string volume) {
        return {{.name = "Combo1", .chosen = gas},
                {.name = "Text1", .text = std::move(volume)},
                {.name = "Text2", .text = "10"},
                {.name = "Text3", .text = "200"}};
    }
};

using Names = std::vector<std::string_view>;

// Each step's action and the windows open after it, from the start of the program.
TEST_F(WindowsFixture, OpenWindowsFollowTheActions) {
    struct Step {
        const char* what;
        std::function<Update(WindowsFixture&)> act;
        Names open;
    };
    const std::vector<Step> steps = {
        {"start", [](WindowsFixture&) { return Update{}; }, {"frmMain"}},
        {"F2", [](WindowsFixture& f) { return f.Key("frmMain", "F2"); }, {"frmMain", "Diagram"}},
        {"F1",
         [](WindowsFixture& f) { return f.Key("Diagram", "F1"); },
         {"frmMain", "Diagram", "OmVindeka"}},
        {"Esc in the about box",
         [](WindowsFixture& f) { return f.Key("OmVindeka", "Esc"); },
         {"frmMain", "Diagram"}},
        {"Kör serie …",
         [](WindowsFixture& f) { return f.Click("Diagram", "KorSerieKnapp"); },
         {"frmMain", "Diagram", "KorSerie"}},
        {"F1 again",
         [](WindowsFixture& f) { return f.Key("frmMain", "F1"); },
         {"frmMain", "Diagram", "KorSerie", "OmVindeka"}},
        // Indata is the only window on screen while it is open.
        {"Indata", [](WindowsFixture& f) { return f.Click("frmMain", "Ind"); }, {"Indata"}},
        {"F2 in the dialog", [](WindowsFixture& f) { return f.Key("Indata", "F2"); }, {"Indata"}},
        // The diagram and the series dialog come back with the main window; the about box,
        // which the dialog closed, does not.
        {"Esc in the dialog",
         [](WindowsFixture& f) { return f.Key("Indata", "Esc"); },
         {"frmMain", "Diagram", "KorSerie"}},
        {"Stäng",
         [](WindowsFixture& f) { return f.Click("KorSerie", "Avbryt"); },
         {"frmMain", "Diagram"}},
        {"diagram's frame", [](WindowsFixture& f) { return f.Close("Diagram"); }, {"frmMain"}},
        {"exit", [](WindowsFixture& f) { return f.Click("frmMain", "Command2"); }, {}},
    };
    for (const Step& step : steps) {
        const Update reply = step.act(*this);
        EXPECT_FALSE(reply.fault) << step.what << ": " << reply.fault.value_or("");
        EXPECT_EQ(Open(), step.open) << step.what;
    }
    EXPECT_TRUE(ProgramProbe::Ended(program));
}

// A view's mistake is said in words and changes nothing.
TEST_F(WindowsFixture, AnUnknownWindowControlOrKeyIsAFaultThatChangesNothing) {
    struct Case {
        UserAction action;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{.window = "Huvudfönster", .control = "cmdRita"}, "no window named \"Huvudfönster\""},
        {{.window = "frmMain", .control = "cmdRitaa"}, "no control named \"cmdRitaa\""},
        {{.window = "frmMain", .kind = ActionKind::Key, .value = "F9"}, "the key \"F9\""},
        {{.window = "frmMain", .control = "NB"}, "Only a button or tabs"},
        {{.window = "Diagram", .control = "Flikar", .value = "2"}, "no page \"2\""},
    };
    for (const Case& c : cases) {
        const Update reply = program.Act(c.action, now);
        ASSERT_TRUE(reply.fault) << c.says;
        EXPECT_NE(reply.fault->find(c.says), std::string::npos) << *reply.fault;
        EXPECT_EQ(Open(), Names{"frmMain"}) << c.says;
        EXPECT_FALSE(program.Commands().clockRunning) << c.says;
    }
}

// A refused entry: a message box over the dialog, titled as the dialog, holds every other
// window still; closing it puts the entry in front again, selected, and nothing was applied.
TEST_F(WindowsFixture, ARefusalOpensTheMessageOverItsDialogAndSelectsTheEntryAfter) {
    Click("frmMain", "Ind");
    EXPECT_EQ(TakeFocus(), (FocusRequest{"Indata", "OK"}));
    Click("Indata", "OK", Entries(1, "abc"));
    EXPECT_EQ(Open(), (Names{"Indata", "Meddelande"}));
    const WindowShown message = Window("Meddelande");
    EXPECT_EQ(message.title, Window("Indata").title);
    EXPECT_EQ(message.over, "Indata");
    EXPECT_EQ(message.defaultButton, "OK");
    const std::optional<ControlShown> text = ControlIn(message, "MeddelandeText");
    ASSERT_TRUE(text && text->text);
    EXPECT_FALSE(text->text->empty());
    EXPECT_EQ(TakeFocus(), (FocusRequest{"Meddelande", "OK"}));

    Key("Indata", "Esc"); // held still: the dialog stays
    EXPECT_EQ(Open(), (Names{"Indata", "Meddelande"}));
    Click("Meddelande", "OK");
    EXPECT_EQ(Open(), Names{"Indata"});
    EXPECT_EQ(TakeFocus(), (FocusRequest{"Indata", "Text1", true}));
    EXPECT_EQ(ProgramProbe::Input(program).gas, kDefaultGasIndex);
    EXPECT_FALSE(ProgramProbe::Inverted(program));
}

// A link the program refuses: the message stands over the main window, named as Indata, and
// " Starta" has the focus after it; the start-up input stays.
TEST_F(WindowsFixture, ARefusedLinksMessageStandsOverTheMainWindow) {
    program.ApplyLink({{"gas", "Helium"}, {"V", "abc"}});
    EXPECT_EQ(Open(), (Names{"frmMain", "Meddelande"}));
    const WindowShown message = Window("Meddelande");
    EXPECT_EQ(message.over, "frmMain");
    EXPECT_EQ(message.title, Window("Indata").title);
    TakeFocus();
    Click("Meddelande", "OK");
    EXPECT_EQ(Open(), Names{"frmMain"});
    EXPECT_EQ(TakeFocus(), (FocusRequest{"frmMain", "cmdRita", true}));
    EXPECT_EQ(ProgramProbe::Input(program).gas, kDefaultGasIndex);
}

// A link's message names every parameter it refuses with the value it came with: each of the
// dialog's entries (and then none of them applies), a language the program does not have and
// a seed out of range (the page goes on without them, and the entries that can be used apply).
struct RefusedLink {
    std::vector<LinkParameter> parameters;
    std::vector<const char*> paragraphs; // how each paragraph of the message begins
    int gasAfter;                        // the gas confirmed afterwards
};
class RefusedLinks : public WindowsFixture, public ::testing::WithParamInterface<RefusedLink> {};

TEST_P(RefusedLinks, NameEveryParameterWithItsValue) {
    const RefusedLink& c = GetParam();
    program.ApplyLink(c.parameters);
    const std::optional<ControlShown> text = ControlIn(Window("Meddelande"), "MeddelandeText");
    ASSERT_TRUE(text && text->text);
    std::vector<std::string> paragraphs;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t end = text->text->find("\n\n", at);
        paragraphs.push_back(text->text->substr(at, end == std::string::npos ? end : end - at));
        at = end == std::string::npos ? end : end + 2;
    }
    ASSERT_EQ(paragraphs.size(), c.paragraphs.size()) << *text->text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].rfind(c.paragraphs[i], 0), 0U) << paragraphs[i];
    }
    EXPECT_EQ(ProgramProbe::Input(program).gas, c.gasAfter);
}

constexpr int kHelium = 1;
INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLinks,
    ::testing::Values(
        RefusedLink{{{"gas", "Xenon"}, {"V", "abc"}, {"d", "0"}},
                    {"Länkens gas=\u2068Xenon\u2069 kan inte användas. Välj en gas i listan.",
                     "Länkens V=\u2068abc\u2069 kan inte användas. ”\u2068abc\u2069” i fältet",
                     "Länkens d=\u20680\u2069 kan inte användas. "},
                    kDefaultGasIndex},
        RefusedLink{{{"gas", "Helium"}, {"lang", "zz"}, {"seed", "-1"}},
                    {"Länkens lang=\u2068zz\u2069 kan inte användas. Programmet har inget språk",
                     "Länkens seed=\u2068-\u2060"
                     "1\u2069 kan inte användas. Fröet ska vara"},
                    kHelium}));

// The dialog's entries are filled as it opens and as a cancel restores them, and not while
// the user types: an update after another action keeps what was typed.
TEST_F(WindowsFixture, EntriesAreFilledOnlyWhenTheDialogOpensOrIsCancelled) {
    const auto volume = [](const Update& update) -> std::optional<std::string> {
        for (const WindowShown& w : update.windows) {
            if (const std::optional<ControlShown> text = ControlIn(w, "Text1");
                w.name == "Indata" && text) {
                return text->text;
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(volume(Click("frmMain", "Ind")), "0,5"); // the start-up fill
    EXPECT_EQ(volume(program.Refresh(now)), std::nullopt);
    Click("Indata", "OK", Entries(0, "2"));
    EXPECT_EQ(TakeFocus(), (FocusRequest{"frmMain", "Ind", false, "Indata"}));
    EXPECT_EQ(volume(Click("frmMain", "Ind")), "2");
    Close("Indata"); // what was typed since is gone: the confirmed entries come back
    const Update opened = Click("frmMain", "Ind");
    EXPECT_EQ(volume(opened), "2");
    const std::optional<ControlShown> gas = ControlIn(Window("Indata"), "Combo1");
    ASSERT_TRUE(gas && gas->items);
    EXPECT_EQ(gas->items->size(), std::size_t{kGasCount});
}

// "Kopiera" hands the view the table's text; the status says whether the clipboard took it.
TEST_F(WindowsFixture, CopyGivesTheTableAndTheStatusSaysWhetherItWasTaken) {
    Key("frmMain", "F2");
    const Update reply = Click("Diagram", "Kopiera");
    ASSERT_TRUE(reply.clipboard);
    EXPECT_EQ(*reply.clipboard, program.Diagram().TableText());
    for (const std::string taken : {"1", "0"}) {
        program.Act(
            {.window = "Diagram", .control = "Kopiera", .kind = ActionKind::Copied, .value = taken},
            now);
        const std::optional<ControlShown> status = ControlIn(Window("Diagram"), "Status");
        ASSERT_TRUE(status && status->text);
        EXPECT_EQ(*status->text,
                  Text(taken == "1" ? Msg::TableCopied : Msg::CopyRefused, program.TextLanguage()));
    }
}

// "Spara …" hands the view the page in front as a file in the user's language; the status says
// when it was saved, and a file that could not be written brings the message box over the
// diagram, with the runs as they were.
TEST_F(WindowsFixture, SaveGivesThePageAsAFileAndAFailureIsSaid) {
    Key("frmMain", "F2");
    program.History().SetApparatus({2, 0.5, 10, 200});
    program.History().AddCensus({0.5, 1.0, 80, 80});
    struct Case {
        Language language;
        int page;
        std::string_view name;
        std::string_view heading; // the file's first line, after the byte-order mark
    };
    const Case cases[] = {
        {Language::Swedish, 0, "vindeka-korningar.csv", "Körning;Gas;"},
        {Language::English, 0, "vindeka-korningar.csv", "Run,Gas,"},
        {Language::Swedish, 1, "vindeka-serie.csv", "Gas;Körning;Frö;Halveringstid (s);n;"},
        {Language::English, 1, "vindeka-serie.csv", "Gas,Run,Seed,Half-life (s),n,"},
    };
    for (const Case& c : cases) {
        program.SetLanguage(c.language);
        program.Act({.window = "Diagram",
                     .control = "Flikar",
                     .kind = ActionKind::Click,
                     .value = std::to_string(c.page)},
                    now);
        const Update reply = Click("Diagram", "cmdSpara");
        ASSERT_TRUE(reply.file);
        EXPECT_EQ(reply.file->name, c.name);
        EXPECT_EQ(reply.file->mediaType, "text/csv;charset=utf-8");
        EXPECT_EQ(reply.file->bytes.substr(0, 3 + c.heading.size()),
                  "\xEF\xBB\xBF" + std::string(c.heading));
    }

    program.SetLanguage(Language::Swedish);
    program.Act(
        {.window = "Diagram", .control = "cmdSpara", .kind = ActionKind::Saved, .value = "1"}, now);
    std::optional<ControlShown> status = ControlIn(Window("Diagram"), "Status");
    ASSERT_TRUE(status && status->text);
    EXPECT_EQ(*status->text, "Filen är sparad.");
    EXPECT_EQ(Open(), (Names{"frmMain", "Diagram"}));

    const std::string before = program.Diagram().TableText();
    program.Act(
        {.window = "Diagram", .control = "cmdSpara", .kind = ActionKind::Saved, .value = "0"}, now);
    EXPECT_EQ(Open(), (Names{"frmMain", "Diagram", "Meddelande"}));
    const WindowShown message = Window("Meddelande");
    EXPECT_EQ(message.over, "Diagram");
    const std::optional<ControlShown> said = ControlIn(message, "MeddelandeText");
    ASSERT_TRUE(said && said->text);
    EXPECT_EQ(*said->text, Text(Msg::SaveFailed, Language::Swedish));
    EXPECT_EQ(program.Diagram().TableText(), before);
    Click("Meddelande", "OK");
    EXPECT_EQ(TakeFocus(), (FocusRequest{"Diagram", "cmdSpara", true}));
    EXPECT_EQ(Open(), (Names{"frmMain", "Diagram"}));
}

// The series dialog: filled as it opens, its progress follows the runs, "Avbryt" asks the
// runner to stop, and the dialog steps aside when the series has ended.
TEST_F(WindowsFixture, TheSeriesDialogFollowsItsSeries) {
    Key("frmMain", "F2");
    Click("Diagram", "KorSerieKnapp");
    EXPECT_EQ(TakeFocus(), (FocusRequest{"KorSerie", "Kor"}));
    const WindowShown opened = Window("KorSerie");
    const std::optional<ControlShown> runs = ControlIn(opened, "Antal");
    ASSERT_TRUE(runs && runs->text);
    Click("KorSerie", "Kor",
          {{.name = "Gas0", .checked = true},
           {.name = "Gas1", .checked = true},
           {.name = "Antal", .text = "2"},
           {.name = "Fro", .text = "7"}});
    ASSERT_TRUE(program.Series().Running());
    EXPECT_EQ(TakeFocus(), (FocusRequest{"KorSerie", "Avbryt"}));
    std::optional<ControlShown> progress = ControlIn(Window("KorSerie"), "Forlopp");
    ASSERT_TRUE(progress && progress->progress);
    EXPECT_EQ(*progress->progress, (ProgressShown{0, 4, "0 / 4"}));

    program.Series().Progressed(3);
    last = program.Wake(now += 10);
    EXPECT_TRUE(Holds(last, "KorSerie"));
    progress = ControlIn(Window("KorSerie"), "Forlopp");
    EXPECT_EQ(progress->progress->value, 3);

    Click("KorSerie", "Avbryt");
    EXPECT_TRUE(program.Series().CancelAsked());
    EXPECT_EQ(Open(), (Names{"frmMain", "Diagram", "KorSerie"})); // stops first, then closes
    program.Series().End(true);
    last = program.Wake(now += 10);
    EXPECT_EQ(Open(), (Names{"frmMain", "Diagram"}));
    EXPECT_EQ(TakeFocus(), (FocusRequest{"Diagram", "KorSerieKnapp", false, "KorSerie"}));
}

// A window that opens from a control or by a key, and one way it closes: the control that had
// the focus as it opened has it again as it closes, if the focus is in the closing window or
// nowhere then (onlyFrom). Set-up first (the diagram open for its buttons).
struct FocusBackCase {
    const char* name;
    std::function<void(WindowsFixture&)> setUp;
    FocusedControl opener;
    // Opens it from the opener's window, with the focus where the second argument says.
    std::function<void(WindowsFixture&, const FocusedControl&, const FocusedControl&)> open;
    std::string window;
    std::function<void(WindowsFixture&, const std::string&)> close;
};

const auto kNoSetUp = [](WindowsFixture&) {};
const auto kDiagramOpen = [](WindowsFixture& f) { f.Key("frmMain", "F2"); };
const auto kByKey = [](const char* key) {
    return [key = std::string(key)](WindowsFixture& f, const FocusedControl& opener,
                                    const FocusedControl& focused) {
        f.Key(opener.window, key, focused);
    };
};
const auto kByClick = [](WindowsFixture& f, const FocusedControl& opener,
                         const FocusedControl& focused) {
    f.last = f.program.Act({.window = opener.window,
                            .control = opener.control,
                            .kind = ActionKind::Click,
                            .focused = focused},
                           f.now);
};
// Closes with the focus on a control of the closing window, or nowhere.
const auto kByEsc = [](const char* control) {
    return [focus = std::string(control)](WindowsFixture& f, const std::string& window) {
        f.Key(window, "Esc", {focus.empty() ? "" : window, focus});
    };
};
const auto kByFrame = [](const char* control) {
    return [focus = std::string(control)](WindowsFixture& f, const std::string& window) {
        f.Close(window, {focus.empty() ? "" : window, focus});
    };
};
const auto kByButton = [](const char* control) {
    return [button = std::string(control)](WindowsFixture& f, const std::string& window) {
        f.Click(window, button);
    };
};

const FocusBackCase kFocusBackCases[] = {
    {"AboutByF1ClosedByOK",
     kNoSetUp,
     {"frmMain", "cmdPaus"},
     kByKey("F1"),
     "OmVindeka",
     kByButton("OK")},
    {"AboutByF1ClosedByEsc",
     kNoSetUp,
     {"frmMain", "cmdPaus"},
     kByKey("F1"),
     "OmVindeka",
     kByEsc("OK")},
    {"AboutByF1ClosedByItsFrame",
     kNoSetUp,
     {"frmMain", "Bild"},
     kByKey("F1"),
     "OmVindeka",
     kByFrame("")},
    {"AboutByF1InTheDiagram",
     kDiagramOpen,
     {"Diagram", "Rensa"},
     kByKey("F1"),
     "OmVindeka",
     kByEsc("OK")},
    {"IndataByItsButtonClosedByEsc",
     kNoSetUp,
     {"frmMain", "Ind"},
     kByClick,
     "Indata",
     kByEsc("Text2")},
    {"IndataByItsButtonClosedByItsFrame",
     kNoSetUp,
     {"frmMain", "Ind"},
     kByClick,
     "Indata",
     kByFrame("")},
    {"DiagramByF2ClosedByF2",
     kNoSetUp,
     {"frmMain", "cmdRita"},
     kByKey("F2"),
     "Diagram",
     [](WindowsFixture& f, const std::string& window) {
         f.Key(window, "F2", {window, "Kopiera"});
     }},
    {"DiagramByF2ClosedByItsFrame",
     kNoSetUp,
     {"frmMain", "cmdRita"},
     kByKey("F2"),
     "Diagram",
     kByFrame("Flikar")},
    {"CompareByF3ClosedByItsFrame",
     kNoSetUp,
     {"frmMain", "Command1"},
     kByKey("F3"),
     "frmJamfor",
     kByFrame("Starta")},
    {"CompareByItsButtonClosedByItsFrame",
     kDiagramOpen,
     {"Diagram", "JamforKnapp"},
     kByClick,
     "frmJamfor",
     kByFrame("")},
    {"SeriesByItsButtonClosedByEsc",
     kDiagramOpen,
     {"Diagram", "KorSerieKnapp"},
     kByClick,
     "KorSerie",
     kByEsc("Kor")},
    {"SeriesByItsButtonClosedByItsFrame",
     kDiagramOpen,
     {"Diagram", "KorSerieKnapp"},
     kByClick,
     "KorSerie",
     kByFrame("")},
};

class FocusGoesBack : public WindowsFixture, public ::testing::WithParamInterface<FocusBackCase> {};

TEST_P(FocusGoesBack, ToTheControlThatHadItAsTheWindowOpened) {
    const FocusBackCase& c = GetParam();
    c.setUp(*this);
    c.open(*this, c.opener, c.opener);
    const auto isOpen = [this, &c] {
        const Names open = Open();
        return std::find(open.begin(), open.end(), c.window) != open.end();
    };
    ASSERT_TRUE(isOpen());
    c.close(*this, c.window);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(TakeFocus(), (FocusRequest{c.opener.window, c.opener.control, false, c.window}));
    // Opened again with the focus nowhere, it gives nothing back as it closes.
    c.open(*this, c.opener, {});
    ASSERT_TRUE(isOpen());
    c.close(*this, c.window);
    EXPECT_EQ(TakeFocus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusGoesBack, ::testing::ValuesIn(kFocusBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsFixture, AFocusOnNoControlOfTheProgramIsAFaultThatChangesNothing) {
    EXPECT_TRUE(Key("frmMain", "F1", {"Nowhere", "OK"}).fault);
    EXPECT_TRUE(Key("frmMain", "F1", {"frmMain", "Nothing"}).fault);
    EXPECT_EQ(Open(), (Names{"frmMain"}));
    Key("frmMain", "F1", {"frmMain", ""}); // the window itself had it: nothing to give back
    Close("OmVindeka", {"OmVindeka", "OK"});
    EXPECT_EQ(TakeFocus(), std::nullopt);
}

// The "start" label stands where the trajectory starts, inside the picture's border.
TEST_F(WindowsFixture, TheStartLabelStandsWhereTheSurfaceSays) {
    const auto label = [this] { return *ControlIn(Window("frmMain"), "Label4"); };
    EXPECT_FALSE(label().visible);
    Click("frmMain", "cmdRita");
    program.Tick();
    Click("frmMain", "Command3");
    const PixelSurface& s = program.Surface();
    ASSERT_TRUE(s.LabelVisible());
    ASSERT_TRUE(label().place);
    EXPECT_EQ(label().place->left, 1 + s.LabelLeft());
    EXPECT_EQ(label().place->top, 1 + s.LabelTop());
    EXPECT_TRUE(label().visible);
}

// Outputs shown with every window are not due again until ticks change them: a wake does not
// write them over what the user typed into them since.
TEST_F(WindowsFixture, OutputsShownWithTheWindowsAreNotDueAgainUntilTicksChangeThem) {
    const auto mainDue = [this](double at) { return Holds(program.Wake(at), "frmMain"); };
    Click("frmMain", "cmdRita");
    Click("frmMain", "cmdPaus");
    program.Tick();
    EXPECT_TRUE(mainDue(2000));
    program.Tick();
    ProgramProbe::Windows(program);
    EXPECT_FALSE(mainDue(3000));
    program.Tick();
    EXPECT_TRUE(mainDue(4000));
}

// The diagram is worked out anew every 500 ms while it follows the clock, and not between.
TEST_F(WindowsFixture, TheDiagramIsDueEveryHalfSecondWhileItFollowsTheClock) {
    Key("frmMain", "F2");
    const auto diagramDue = [this](double at) {
        const std::vector<std::string_view> plots = program.Wake(at).plots;
        return std::find(plots.begin(), plots.end(), "KorningarBild") != plots.end();
    };
    EXPECT_TRUE(diagramDue(2000));
    EXPECT_FALSE(diagramDue(2499));
    EXPECT_TRUE(diagramDue(2500));
    program.Act({.window = "Diagram", .control = "Flikar", .value = "1"}, 2600);
    EXPECT_FALSE(diagramDue(3500)); // the series' page does not follow the clock
}

// A language chosen in the about box: every window's texts follow.
TEST_F(WindowsFixture, ALanguageChosenInTheAboutBoxChangesEveryTitle) {
    Key("frmMain", "F1");
    Click("OmVindeka", "Sprak-en");
    EXPECT_EQ(program.TextLanguage(), Language::English);
    EXPECT_EQ(Window("frmMain").title, Text(Msg::MainTitle, Language::English));
    EXPECT_EQ(TakeFocus(), (FocusRequest{"OmVindeka", "OK"}));
}

} // namespace
// The strip of commands opens what the keys open, by a click alone: each of its buttons the
// window it names; a second click on one whose key shows and hides a window keeps it open and
// puts the focus in it (so that a window behind another comes to the front); every window it
// opens closes by a control of its own.
TEST_F(WindowsFixture, TheStripsButtonsOpenWhatTheKeysOpen) {
    namespace s = names::Strip;
    struct Case {
        std::string_view button;
        std::string_view opens;
        std::string_view closedBy; // the window's own control that closes it
        bool shown;                // a second click on the strip keeps it shown, focused
    };
    const std::vector<Case> cases = {
        {s::Diagram, names::Diagram::Window, names::Diagram::Stang, true},
        {s::Jamfor, names::Compare::Window, names::Compare::Stang, true},
        {s::Serie, names::Series::Window, names::Series::Avbryt, false},
        {s::Om, names::About::Window, names::About::OK, false},
    };
    for (const Case& c : cases) {
        const Update opened = Click(std::string(s::Window), std::string(c.button));
        ASSERT_FALSE(opened.fault) << c.button << ": " << *opened.fault;
        EXPECT_EQ(Open(), (Names{names::Main::Window, c.opens})) << c.button;
        if (c.shown) {
            TakeFocus();
            Click(std::string(s::Window), std::string(c.button));
            EXPECT_EQ(Open(), (Names{names::Main::Window, c.opens})) << c.button << " again";
            const std::optional<FocusRequest> focus = TakeFocus();
            ASSERT_TRUE(focus) << c.button << " again";
            EXPECT_EQ(focus->window, c.opens) << c.button << " again";
        }
        Click(std::string(c.opens), std::string(c.closedBy));
        EXPECT_EQ(Open(), Names{names::Main::Window}) << c.closedBy;
    }
}

// The strip stands with the main window, beside it: gone while Indata holds the main window's
// place and once the program has ended.
TEST_F(WindowsFixture, TheStripStandsAndGoesWithTheMainWindow) {
    const auto StripOpen = [this] {
        for (const WindowShown& w : ProgramProbe::Windows(program)) {
            if (w.name == names::Strip::Window) {
                EXPECT_EQ(w.over, names::Main::Window);
                return w.open;
            }
        }
        ADD_FAILURE() << "no strip";
        return false;
    };
    EXPECT_TRUE(StripOpen());
    Click(std::string(names::Main::Window), std::string(names::Main::Ind));
    EXPECT_FALSE(StripOpen());
    Key(std::string(names::Indata::Window), "Esc");
    EXPECT_TRUE(StripOpen());
    Click(std::string(names::Main::Window), std::string(names::Main::Command2));
    EXPECT_FALSE(StripOpen());
}

} // namespace vindeka
