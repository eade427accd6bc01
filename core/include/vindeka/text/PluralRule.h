#pragma once

#include <optional>
#include <string_view>

namespace vindeka {

// The plural form a count takes by a catalogue's plural expression (the "plural=" of its
// Plural-Forms header, in C's syntax over n: numbers, n, parentheses, ! * / % + - < <= > >=
// == != && || and ?:), as gettext evaluates it with unsigned whole numbers. Nothing when the
// expression cannot be read or divides by zero.
std::optional<unsigned long> PluralForm(std::string_view expression, unsigned long n);

} // namespace vindeka
