/*
 * Builds the diagram window's state for the view and routes its controls to the diagram presenter
 * or to the program. Copying and saving take two rounds: the first action returns the text or the
 * file in the reply, and a later action of kind Copied or Saved brings the outcome back under the
 * same control name, with "1" for success.
 */
#include "Parts.h"

#include "vindeka/text/NumberText.h"

// The window "Diagram": its pages, the table copied, the page saved, and the doors to the
// series dialog and "Jämför gaser", and its own button that closes it.

namespace vindeka {

namespace n = names::Diagram;

Program::DiagramPart::DiagramPart(Program& program) : Part(program, DiagramScreen()) {}

WindowShown Program::DiagramPart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.commands_.diagramShown && BesideMainOpen();
    if (withControls) {
        shown.controls = p.diagram_.Shown();
    }
    return shown;
}

ActionReply Program::DiagramPart::Act(const Control* control, const UserAction& action,
                                      double nowMs) {
    Program& p = program_;
    const std::string_view name = NameOf(control);
    if (action.kind == ActionKind::Close || name == n::Stang) {
        p.DiagramClosed();
        return {};
    }
    ActionReply reply;
    if (name == n::Flikar) {
        // The value is a page index and only 0 and 1 pass, which is what the cast below relies on;
        // "2" gives a fault and the page stays as it was.
        const std::optional<long long> page = ParseWholeNumber(action.value, 0, 1);
        if (!page) {
            return {.fault = "The diagram has no page \"" + action.value + "\"."};
        }
        p.diagram_.ChoosePage(static_cast<DiagramPresenter::Page>(*page));
    } else if (name == n::Rensa) {
        p.diagram_.ClearEarlierRuns();
    } else if (name == n::Kopiera) {
        if (action.kind == ActionKind::Copied) {
            p.diagram_.TableCopied(action.value == "1");
        } else {
            reply.clipboard = p.diagram_.CopiedTableText();
        }
    } else if (name == n::cmdSpara) {
        if (action.kind != ActionKind::Saved) {
            reply.file = p.diagram_.SavedFile();
        } else if (action.value == "1") {
            p.diagram_.FileSaved();
        } else {
            // A failed save is told in a message over this window, tied to the save button, and
            // FileSaved is not called.
            p.RefuseOver(n::Window, name, Msg::DiagramTitle,
                         std::string(Text(Msg::SaveFailed, p.language_)));
        }
    } else if (name == n::KorSerieKnapp) {
        p.OpenSeriesWindow(nowMs);
    } else if (name == n::JamforKnapp) {
        p.OpenCompareWindow();
    }
    return reply;
}

} // namespace vindeka
