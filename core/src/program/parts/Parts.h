#pragma once

#include <string>

#include "vindeka/program/Program.h"
#include "vindeka/program/WindowPart.h"
#include "vindeka/text/Texts.h"

// The program's windows, a part each (WindowPart). Each part is a class within Program, so
// that it reads and changes the program's state as the program's own methods do; each is
// defined in a file of its own beside this one.

namespace vindeka {

// What every part has: the program and the window's table, and the window's frame with its
// title in the program's language.
class Program::Part : public WindowPart {
public:
    Part(Program& program, const Screen& table) : program_(program), table_(table) {}
    const Screen& Table() const override { return table_; }

protected:
    WindowShown Frame() const {
        return {.name = table_.name, .title = std::string(Text(table_.title, program_.language_))};
    }
    // Whether a window beside the main window may stand open: not while the dialog is in the
    // main window's place, nor once the program has ended.
    bool BesideMainOpen() const { return !program_.commands_.dialogShown && !program_.ended_; }
    // The name of the control an action names; empty for the window itself.
    static std::string_view NameOf(const Control* control) {
        return control != nullptr ? control->name : std::string_view();
    }

    Program& program_;
    const Screen& table_;
};

#define VINDEKA_PART(Name)                                                                         \
    class Program::Name final : public Program::Part {                                             \
    public:                                                                                        \
        explicit Name(Program& program);                                                           \
        WindowShown Shown(bool withControls) override;                                             \
        ActionReply Act(const Control* control, const UserAction& action, double nowMs) override;  \
    }

VINDEKA_PART(MainPart);
VINDEKA_PART(IndataPart);
VINDEKA_PART(DiagramPart);
VINDEKA_PART(ComparePart);
VINDEKA_PART(SeriesPart);
VINDEKA_PART(AboutPart);
VINDEKA_PART(MessagePart);
VINDEKA_PART(StripPart);

#undef VINDEKA_PART

} // namespace vindeka
