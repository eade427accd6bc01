#include "vindeka/text/EntryQuote.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vindeka {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The code point at `at` and the bytes it takes; a byte that starts no well-formed UTF-8
// sequence (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF, cut short)
// is one replacement character of one byte.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (at + length > text.size()) {
        return {kReplacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {kReplacement, 1};
        }
        point = (point << 6) | (byte(i) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {kReplacement, 1};
    }
    return {point, length};
}

void Encode(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool LineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool Blank(char32_t c) {
    return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The character as the quote shows it, within the text: one visible sign for one that would
// not show or would turn the text around it.
char32_t Shown(char32_t c) {
    if (c == U'\t') {
        return U'\u21E5'; // ⇥
    }
    if (LineBreak(c)) {
        return U'\u23CE'; // ⏎
    }
    if (c < 0x20) {
        return 0x2400 + c; // ␀ ... ␟
    }
    if (c == 0x7F) {
        return U'\u2421'; // ␡
    }
    const bool c1 = c >= 0x80 && c <= 0x9F;
    const bool direction = c == 0x061C || c == 0x200E || c == 0x200F ||
                           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    const bool unseen = c == 0x200B || c == 0x2060 || c == 0xFEFF;
    return c1 || direction || unseen ? kReplacement : c;
}

} // namespace

std::string QuotedEntry(std::string_view typed) {
    std::vector<char32_t> shown;
    shown.reserve(typed.size());
    std::size_t at = 0;
    while (at < typed.size()) {
        const auto [point, length] = Decode(typed, at);
        at += length;
        if (point == U'\r' && at < typed.size() && typed[at] == '\n') {
            ++at; // CR LF is one line break
        }
        shown.push_back(Shown(point));
    }
    std::size_t first = 0;
    while (first < shown.size() && Blank(shown[first])) {
        shown[first++] = U'\u2423'; // ␣
    }
    for (std::size_t last = shown.size(); last > first && Blank(shown[last - 1]); --last) {
        shown[last - 1] = U'\u2423';
    }
    std::string out = "\u2068";
    const auto Add = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            Encode(shown[i], out);
        }
    };
    if (shown.size() > static_cast<std::size_t>(kQuotedMost)) {
        Add(0, kQuotedEnd);
        out += "\u2026"; // …
        Add(shown.size() - kQuotedEnd, shown.size());
    } else {
        Add(0, shown.size());
    }
    out += "\u2069";
    return out;
}

} // namespace vindeka
