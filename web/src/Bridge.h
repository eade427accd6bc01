// How the page's script and the core talk: every function and object that crosses is
// registered once, in C++, through the helpers below. Registering one both binds it (with
// emscripten's embind) and declares it in TypeScript, derived from the C++ types, so
// the two sides cannot disagree on a name, an argument count or a type: the page's script is
// type-checked against the declarations the core itself gives.
//
// What crosses: booleans, numbers and strings as they are; lists as JavaScript arrays; each
// object as a plain JavaScript object with named fields, described by a Shape that lists each
// of its fields (the build fails when one is left out); a view of the core's bytes as a
// Uint8Array, and a surface's damaged rectangles as an Int32Array (Bindings.cpp); a name out
// of a fixed set (a text's role, a control's name) as a union of string literals, checked
// against the set where it comes in (CoreWires.h).

#pragma once

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace bridge {

using emscripten::val;

// The TypeScript declarations. Only the build that writes them (VINDEKA_DECLARE, for the
// interface's test) keeps them; the page's own core leaves them out. Each registration leaves
// a part to write, in order, and Written writes them when asked.
#ifdef VINDEKA_DECLARE
inline constexpr bool kDeclare = true;
#else
inline constexpr bool kDeclare = false;
#endif

struct Declarations {
    std::string text;
    std::set<std::string> declared; // the names of the objects declared so far
    std::vector<std::function<std::string()>> later;
};
inline Declarations& Declared() {
    static Declarations declarations;
    return declarations;
}
template <class F> void Later(F&& part) {
    if constexpr (kDeclare) {
        Declared().later.emplace_back(std::forward<F>(part));
    }
}
inline std::string Written() {
    Declarations& d = Declared();
    for (const auto& part : d.later) {
        const std::string text = part(); // declares the objects it uses first
        d.text += text;
    }
    d.later.clear();
    return d.text;
}

// An object's fields, each named once in its Shape: Shape<S>::kName names its TypeScript
// interface, and Shape<S>::kFields lists every field of S, each either crossing (Field) or
// staying in the core (Kept). VINDEKA_SHAPE below writes a Shape and checks it is whole.
template <class S> struct Shape;

// A field that crosses under its name: the member, and the type it crosses as, which is the
// member's own or one that checks it (a control's name for a string).
template <class S, class M, class As> struct Field {
    const char* name;
    M S::*member;
};
template <class As = void, class S, class M> constexpr auto Crossing(const char* name, M S::*m) {
    return Field<S, M, std::conditional_t<std::is_void_v<As>, M, As>>{name, m};
}
// A field that stays in the core; listed so that it is not taken for one forgotten.
template <class S, class M> struct Kept {
    const char* name;
    M S::*member;
};
template <class S, class M> constexpr auto Staying(const char* name, M S::*m) {
    return Kept<S, M>{name, m};
}

// Calls visit(name, s.field, std::type_identity<As>{}) for each field of s that crosses.
template <class S, class T, class M, class As, class Visit>
void VisitField(S& s, const Field<T, M, As>& field, Visit& visit) {
    visit(field.name, s.*field.member, std::type_identity<As>{});
}
template <class S, class T, class M, class Visit> void VisitField(S&, const Kept<T, M>&, Visit&) {}
template <class S, class Visit> void EachField(S& s, Visit&& visit) {
    std::apply([&](const auto&... field) { (VisitField(s, field, visit), ...); },
               Shape<std::remove_const_t<S>>::kFields);
}

// How many fields an aggregate has: the most values it can be brace-initialised from, each
// a value that converts to any type.
struct AnyValue {
    template <class T> operator T() const;
};
template <class S, class... Values> constexpr std::size_t FieldCount() {
    if constexpr (requires { S{Values{}..., AnyValue{}}; }) {
        return FieldCount<S, Values..., AnyValue>();
    } else {
        return sizeof...(Values);
    }
}

// Whether two entries of a Shape name the same member.
template <class A, class B> constexpr bool SameMember(const A& a, const B& b) {
    if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>) {
        return a.member == b.member;
    } else {
        return false;
    }
}
// How many entries of S's Shape name the member that its entry I names.
template <class S, std::size_t I> constexpr int TimesListed() {
    return std::apply(
        [](const auto&... b) {
            return (0 + ... + int{SameMember(std::get<I>(Shape<S>::kFields), b)});
        },
        Shape<S>::kFields);
}
// Whether each entry of S's Shape names a member that no other entry names.
template <class S, std::size_t... I> constexpr bool EachFieldOnce(std::index_sequence<I...>) {
    return ((TimesListed<S, I>() == 1) && ...);
}

// The Shape of S lists each field of S once: as many entries as S has fields, none twice.
template <class S, std::size_t Fields = FieldCount<S>(),
          std::size_t Listed = std::tuple_size_v<std::decay_t<decltype(Shape<S>::kFields)>>>
constexpr bool ListsEveryField() {
    static_assert(std::is_aggregate_v<S>, "a Shape describes a plain structure (an aggregate)");
    static_assert(Fields == Listed, "a Shape lists every field of its structure: F(field) for "
                                    "each that crosses, KEPT(field) for each that stays in the "
                                    "core (see the instantiation below: <structure, its fields, "
                                    "those listed>)");
    static_assert(EachFieldOnce<S>(std::make_index_sequence<Listed>()),
                  "a Shape lists no field twice");
    return true;
}

// The Shape of T, its interface named `name`, from its fields: VINDEKA_FIELD(field) for one
// that crosses as its own type, VINDEKA_FIELD(field, Type) for one that crosses as Type, and
// VINDEKA_KEPT(field) for one that stays in the core. A field left out fails the build.
#define VINDEKA_FIELD(f, ...) ::bridge::Crossing<__VA_ARGS__>(#f, &Self::f)
#define VINDEKA_KEPT(f) ::bridge::Staying(#f, &Self::f)
#define VINDEKA_NAMED_SHAPE(T, name, ...)                                                          \
    template <> struct Shape<T> {                                                                  \
        using Self = T;                                                                            \
        static constexpr const char* kName = name;                                                 \
        static constexpr auto kFields = std::make_tuple(__VA_ARGS__);                              \
    };                                                                                             \
    static_assert(::bridge::ListsEveryField<T>());
#define VINDEKA_SHAPE(T, ...) VINDEKA_NAMED_SHAPE(T, #T, __VA_ARGS__)

// How a C++ type crosses: as what (Type), to and from it, and its TypeScript type.
template <class T, class = void> struct Wire;

template <> struct Wire<bool> {
    using Type = bool;
    static bool To(bool v) { return v; }
    static bool From(bool v) { return v; }
    static bool Read(const val& v) { return v.as<bool>(); }
    static std::string Ts() { return "boolean"; }
};
template <class T>
struct Wire<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    using Type = T;
    static T To(T v) { return v; }
    static T From(T v) { return v; }
    static T Read(const val& v) { return v.as<T>(); }
    static std::string Ts() { return "number"; }
};
// A count too wide for a 32-bit integer (a run's ticks), as a number: exact up to 2^53.
template <> struct Wire<long long> {
    using Type = double;
    static double To(long long v) { return static_cast<double>(v); }
    static long long From(double v) { return static_cast<long long>(v); }
    static long long Read(const val& v) { return static_cast<long long>(v.as<double>()); }
    static std::string Ts() { return "number"; }
};
template <> struct Wire<std::string> {
    using Type = std::string;
    static std::string To(std::string v) { return v; }
    static std::string From(std::string v) { return v; }
    static std::string Read(const val& v) { return v.as<std::string>(); }
    static std::string Ts() { return "string"; }
};

// A text the core keeps (a control's name in a table), as a string; it crosses one way only.
template <> struct Wire<std::string_view> {
    using Type = std::string;
    static std::string To(std::string_view v) { return std::string(v); }
    static std::string Ts() { return "string"; }
};

// A value that may be missing, as the value or null.
template <class T> struct Wire<std::optional<T>> {
    using Type = val;
    static val To(const std::optional<T>& v) { return v ? val(Wire<T>::To(*v)) : val::null(); }
    static std::optional<T> From(const val& v) {
        return v.isNull() || v.isUndefined() ? std::nullopt : std::optional<T>(Wire<T>::Read(v));
    }
    static std::optional<T> Read(const val& v) { return From(v); }
    static std::string Ts() { return Wire<T>::Ts() + " | null"; }
};

// Lists, either kind, as arrays.
template <class List, class Item> struct ListWire {
    using Type = val;
    static val To(const List& list) {
        val array = val::array();
        for (const auto& item : list) {
            array.call<void>("push", Wire<Item>::To(Item(item)));
        }
        return array;
    }
    static List From(const val& array) {
        List list{};
        const auto count = array["length"].as<std::size_t>();
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<List, std::vector<Item>>) {
                list.push_back(Wire<Item>::Read(array[i]));
            } else if (i < list.size()) {
                list[i] = Wire<Item>::Read(array[i]);
            }
        }
        return list;
    }
    static List Read(const val& v) { return From(v); }
    static std::string Ts() { return Wire<Item>::Ts() + "[]"; }
};
template <class T> struct Wire<std::vector<T>> : ListWire<std::vector<T>, T> {};
template <class T, std::size_t N> struct Wire<std::array<T, N>> : ListWire<std::array<T, N>, T> {};

// Objects with a Shape, as plain objects; the first use declares the interface.
template <class S> struct Wire<S, std::void_t<decltype(Shape<S>::kName)>> {
    using Type = val;
    static val To(const S& s) {
        val object = val::object();
        EachField(s, [&](const char* name, const auto& field, auto as) {
            using As = typename decltype(as)::type;
            if constexpr (std::is_same_v<As, std::decay_t<decltype(field)>>) {
                object.set(name, Wire<As>::To(field));
            } else {
                object.set(name, Wire<As>::To(As{field}));
            }
        });
        return object;
    }
    static S From(const val& object) {
        S s{};
        EachField(s, [&](const char* name, auto& field, auto as) {
            field = Wire<typename decltype(as)::type>::Read(object[name]);
        });
        return s;
    }
    static S Read(const val& v) { return From(v); }
    static std::string Ts() {
        Declarations& d = Declared();
        if (d.declared.insert(Shape<S>::kName).second) {
            std::string fields;
            S sample{};
            EachField(sample, [&](const char* name, const auto&, auto as) {
                fields += "  " + std::string(name) + ": " +
                          Wire<typename decltype(as)::type>::Ts() + ";\n";
            });
            d.text += "export interface " + std::string(Shape<S>::kName) + " {\n" + fields + "}\n";
        }
        return Shape<S>::kName;
    }
};

// A TypeScript type of a fixed set of names, one string literal each, declared by its first
// use: `export type name = "first" | ...;`.
// `pattern`, when given, is one more member: a template literal type such as `Sprak-${string}`,
// for names the build makes one of for each file it finds.
template <class Names>
std::string Union(const char* name, const Names& names, std::string_view pattern = {}) {
    Declarations& d = Declared();
    if (kDeclare && d.declared.insert(name).second) {
        std::string text = "export type " + std::string(name) + " =";
        for (const auto& each : names) {
            text += "\n  | \"" + std::string(each) + "\"";
        }
        if (!pattern.empty()) {
            text += "\n  | " + std::string(pattern);
        }
        d.text += text + ";\n";
    }
    return name;
}

// A TypeScript type of names checked only as they cross, declared by its first use as any
// string: `export type name = string;`.
inline std::string OpenType(const char* name) {
    Declarations& d = Declared();
    if (kDeclare && d.declared.insert(name).second) {
        d.text += "export type " + std::string(name) + " = string;\n";
    }
    return name;
}

// A name that is not among those that may cross: a JavaScript RangeError that says the name
// and what it had to be, thrown as the name crosses, before the core does anything with it.
[[noreturn]] inline void Refuse(std::string_view what, std::string_view name,
                                std::string_view expected) {
    val::global("RangeError")
        .new_(val("unknown " + std::string(what) + " \"" + std::string(name) + "\": expected " +
                  std::string(expected)))
        .throw_();
}

// A view of bytes in the core's memory, valid until the memory next grows.
struct Bytes {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
template <> struct Wire<Bytes> {
    using Type = val;
    static val To(const Bytes& b) { return val(emscripten::typed_memory_view(b.size, b.data)); }
    static std::string Ts() { return "Uint8Array"; }
};

// A file's bytes, copied out as a Uint8Array: as a text they would lose a leading byte-order
// mark to the browser's UTF-8 decoder.
struct FileBytes {
    const std::string& bytes;
};
template <> struct Wire<FileBytes> {
    using Type = val;
    static val To(const FileBytes& b) {
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                b.bytes.size(), reinterpret_cast<const std::uint8_t*>(b.bytes.data())));
    }
    static std::string Ts() { return "Uint8Array"; }
};

template <class T> using WireType = typename Wire<std::decay_t<T>>::Type;

// The TypeScript parameter list "name: type, ..." of the argument types A.
template <class... A, class... N> std::string Parameters(N... names) {
    static_assert(sizeof...(A) == sizeof...(N), "every argument needs its name");
    std::string list;
    const char* given[] = {names..., ""};
    std::size_t i = 0;
    ((list += (i ? ", " : "") + std::string(given[i]) + ": " + Wire<std::decay_t<A>>::Ts(), ++i),
     ...);
    return list;
}

template <class R> std::string Result() {
    if constexpr (std::is_void_v<R>) {
        return "void";
    } else {
        return Wire<std::decay_t<R>>::Ts();
    }
}

// Calls `f` with the arguments as they came over, and returns its result as it goes back.
template <class R, class... A> struct Relay {
    template <class F> static auto Call(F&& f, WireType<A>... a) {
        if constexpr (std::is_void_v<R>) {
            f(Wire<std::decay_t<A>>::From(a)...);
        } else {
            return Wire<std::decay_t<R>>::To(f(Wire<std::decay_t<A>>::From(a)...));
        }
    }
};

// A method M of class C, or of a class it derives from, called on an object of class Self.
template <auto M, class Self, class Sig> struct MethodThunk;
template <auto M, class Self, class C, class R, class... A>
struct MethodThunk<M, Self, R (C::*)(A...)> {
    static auto Call(Self& self, WireType<A>... a) {
        return Relay<R, A...>::Call([&](auto&&... x) { return (static_cast<C&>(self).*M)(x...); },
                                    a...);
    }
    template <class... N> static std::string Declaration(const char* name, N... names) {
        return "  " + std::string(name) + "(" + Parameters<A...>(names...) + "): " + Result<R>() +
               ";\n";
    }
};
template <auto M, class Self, class C, class R, class... A>
struct MethodThunk<M, Self, R (C::*)(A...) const> : MethodThunk<M, Self, R (C::*)(A...)> {};

template <auto F, class Sig> struct FunctionThunk;
template <auto F, class R, class... A> struct FunctionThunk<F, R (*)(A...)> {
    static auto Call(WireType<A>... a) {
        return Relay<R, A...>::Call([](auto&&... x) { return F(x...); }, a...);
    }
    template <class... N> static std::string Declaration(const char* name, N... names) {
        return "  " + std::string(name) + "(" + Parameters<A...>(names...) + "): " + Result<R>() +
               ";\n";
    }
};

// A class the page makes with `new`, and its methods.
template <class C> class Class {
public:
    using Part = std::function<std::string()>;
    explicit Class(const char* name) : class_(name), name_(name) {}

    // The constructor with arguments of types A, named for the declaration.
    template <class... A, class... N> Class& Constructor(N... names) {
        class_.constructor(&Make<A...>, emscripten::allow_raw_pointers());
        if constexpr (kDeclare) {
            constructor_ = [=] { return "new (" + Parameters<A...>(names...) + ") => "; };
        }
        return *this;
    }
    template <auto M, class... N> Class& Method(const char* name, N... argumentNames) {
        using Thunk = MethodThunk<M, C, decltype(M)>;
        class_.function(name, &Thunk::Call);
        if constexpr (kDeclare) {
            members_.push_back([=] { return Thunk::Declaration(name, argumentNames...); });
        }
        return *this;
    }
    // Declares the class; returns what writes its line of the module's interface.
    auto Declare() {
        Later([name = name_, members = members_] {
            std::string text = "export interface " + name + " {\n";
            for (const Part& member : members) {
                text += member();
            }
            return text + "  delete(): void;\n}\n";
        });
        return [name = name_, constructor = constructor_] {
            return "  " + name + ": " + constructor() + name + ";\n";
        };
    }

private:
    // A new object from the arguments as they came over.
    template <class... A> static C* Make(WireType<A>... a) {
        return new C(Wire<std::decay_t<A>>::From(a)...);
    }

    emscripten::class_<C> class_;
    std::string name_;
    Part constructor_;
    std::vector<Part> members_;
};

// A function of the module; returns what writes its line of the module's interface.
template <auto F, class... N> auto Function(const char* name, N... argumentNames) {
    using Thunk = FunctionThunk<F, decltype(F)>;
    emscripten::function(name, &Thunk::Call);
    return [=] { return Thunk::Declaration(name, argumentNames...); };
}

} // namespace bridge
