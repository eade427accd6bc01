// How the core's own sets of names cross (Bridge.h): a text's role, a language, a control's
// kind, and a control's or a window's name as the windows' tables give it.
// Each crosses as a string and is declared in TypeScript as the union of the names the core
// has, made from the core's own lists, so that the page's script cannot name one the core
// lacks. Where a name comes in, it is checked against the same list: one not there is a
// RangeError that says the name and what it had to be, never a default; a name going out is
// checked alike, so that the page never gets one its declarations do not have.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Bridge.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/Language.h"
#include "vindeka/text/Texts.h"

namespace bridge {

// A name out of the windows' tables: the table's own text, which outlives every call.
struct ControlName {
    std::string_view text;
    operator std::string_view() const { return text; }
    friend bool operator==(const ControlName&, const ControlName&) = default;
};
struct ScreenName {
    std::string_view text;
    operator std::string_view() const { return text; }
    friend bool operator==(const ScreenName&, const ScreenName&) = default;
};

// A value that crosses by its name among a fixed set. `Names` gives the set: Value, kType (the
// TypeScript type), kWhat (what a name is, for the error), All() (every value, in the order
// the declarations list them) and NameOf(value).
template <class Names> struct NamedWire {
    using Value = typename Names::Value;
    using Type = std::string;

    static std::string To(const Value& value) {
        for (const Value& known : Names::All()) {
            if (known == value) {
                return std::string(Names::NameOf(value));
            }
        }
        Refuse(Names::kWhat, Names::NameOf(value), Expected());
    }
    static Value From(const std::string& name) {
        for (const Value& known : Names::All()) {
            if (Names::NameOf(known) == name) {
                return known;
            }
        }
        Refuse(Names::kWhat, name, Expected());
    }
    static Value Read(const val& v) { return From(v.as<std::string>()); }
    static std::string Ts() {
        if constexpr (requires { Names::kOpen; }) {
            return OpenType(Names::kType);
        }
        std::vector<std::string_view> names;
        for (const Value& known : Names::All()) {
            names.push_back(Names::NameOf(known));
        }
        return Union(Names::kType, names);
    }

private:
    // What the name had to be: the names themselves when they are a few, else their type.
    static std::string Expected() {
        constexpr std::size_t kListed = 8; // names at most that an error lists
        const auto& all = Names::All();
        if (std::size(all) > kListed) {
            return "one of the " + std::to_string(std::size(all)) + " names of " + Names::kType;
        }
        std::string list;
        for (const Value& known : all) {
            list += (list.empty() ? "" : ", ") + ("\"" + std::string(Names::NameOf(known)) + "\"");
        }
        return "one of " + list;
    }
};

// The windows the page builds from the core's tables: every window of the program.
inline std::span<const vindeka::Screen* const> PageScreens() {
    return vindeka::AllScreens();
}

struct ControlNames {
    using Value = ControlName;
    static constexpr const char* kType = "ControlName";
    static constexpr const char* kWhat = "control name";
    // Every control of every window, each name once, in the tables' order.
    static const std::vector<ControlName>& All() {
        static const std::vector<ControlName> names = [] {
            std::vector<ControlName> all;
            for (const vindeka::Screen* screen : PageScreens()) {
                for (const vindeka::Control& control : screen->controls) {
                    if (std::find(all.begin(), all.end(), ControlName{control.name}) == all.end()) {
                        all.push_back({control.name});
                    }
                }
            }
            return all;
        }();
        return names;
    }
    static std::string_view NameOf(ControlName name) { return name.text; }
};
// The About box has a button for each language the build found ("Sprak-fi"): they are declared
// as one pattern, so that a new language's file changes no declaration of the page's; each name
// is still checked against the tables as it crosses.
template <> struct Wire<ControlName> : NamedWire<ControlNames> {
    static std::string Ts() {
        using vindeka::kLanguageControlPrefix;
        std::vector<std::string_view> names;
        for (const ControlName& known : ControlNames::All()) {
            if (!known.text.starts_with(kLanguageControlPrefix)) {
                names.push_back(known.text);
            }
        }
        return Union(ControlNames::kType, names,
                     "`" + std::string(kLanguageControlPrefix) + "${string}`");
    }
};

struct ScreenNames {
    using Value = ScreenName;
    static constexpr const char* kType = "ScreenName";
    static constexpr const char* kWhat = "window name";
    static const std::vector<ScreenName>& All() {
        static const std::vector<ScreenName> names = [] {
            std::vector<ScreenName> all;
            for (const vindeka::Screen* screen : PageScreens()) {
                all.push_back({screen->name});
            }
            return all;
        }();
        return names;
    }
    static std::string_view NameOf(ScreenName name) { return name.text; }
};
template <> struct Wire<ScreenName> : NamedWire<ScreenNames> {};

// A text's role, by its name in the list of texts.
struct TextRoles {
    using Value = vindeka::Msg;
    static constexpr const char* kType = "TextRole";
    static constexpr const char* kWhat = "text role";
    static const std::array<vindeka::Msg, vindeka::kMessageCount>& All() {
        static const auto roles = [] {
            std::array<vindeka::Msg, vindeka::kMessageCount> all{};
            for (int i = 0; i < vindeka::kMessageCount; ++i) {
                all[i] = vindeka::MsgAt(i);
            }
            return all;
        }();
        return roles;
    }
    static std::string_view NameOf(vindeka::Msg role) { return vindeka::MsgName(role); }
};
template <> struct Wire<vindeka::Msg> : NamedWire<TextRoles> {};

// A language, by its code ("sv").
// Declared as any string: the languages are the catalogues the build finds, and a new one must
// not change the page's declarations. A code the core lacks is still refused as it crosses.
struct LanguageCodes {
    using Value = vindeka::Language;
    static constexpr bool kOpen = true;
    static constexpr const char* kType = "LanguageCode";
    static constexpr const char* kWhat = "language code";
    static const auto& All() { return vindeka::kLanguages; }
    static std::string_view NameOf(vindeka::Language language) {
        return vindeka::LanguageCode(language);
    }
};
template <> struct Wire<vindeka::Language> : NamedWire<LanguageCodes> {};

// A control's kind, by its name in ControlKind.
struct ControlKinds {
    using Value = vindeka::ControlKind;
    static constexpr const char* kType = "ControlKind";
    static constexpr const char* kWhat = "control kind";
    static constexpr std::array<std::string_view, 14> kNames = {
        "Button",   "Label", "TextBox",  "Surface", "Line",    "Chooser", "Picture",
        "CheckBox", "Frame", "Progress", "Tabs",    "TabPage", "Plot",    "Table"};
    static_assert(kNames.size() == static_cast<std::size_t>(vindeka::ControlKind::Table) + 1,
                  "a name for every kind of control");
    static const auto& All() {
        static const auto kinds = [] {
            std::array<vindeka::ControlKind, kNames.size()> all{};
            for (std::size_t i = 0; i < all.size(); ++i) {
                all[i] = static_cast<vindeka::ControlKind>(i);
            }
            return all;
        }();
        return kinds;
    }
    static std::string_view NameOf(vindeka::ControlKind kind) {
        const auto i = static_cast<std::size_t>(kind);
        return i < kNames.size() ? kNames[i] : std::string_view("(not a kind)");
    }
};
template <> struct Wire<vindeka::ControlKind> : NamedWire<ControlKinds> {};

} // namespace bridge
