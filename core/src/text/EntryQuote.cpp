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

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// A character that belongs to the one before it: a combining mark, a variation selector, a
// joiner, a skin tone or a tag of an emoji.
bool Belongs(char32_t c) {
    return Within(c, 0x0300, 0x036F) || Within(c, 0x0610, 0x061A) || Within(c, 0x064B, 0x065F) ||
           c == 0x0670 || Within(c, 0x06D6, 0x06ED) || Within(c, 0x1AB0, 0x1AFF) ||
           Within(c, 0x1DC0, 0x1DFF) || Within(c, 0x20D0, 0x20FF) || c == 0x200C || c == 0x200D ||
           Within(c, 0xFE00, 0xFE0F) || Within(c, 0xFE20, 0xFE2F) || Within(c, 0x1F3FB, 0x1F3FF) ||
           Within(c, 0xE0020, 0xE007F) || Within(c, 0xE0100, 0xE01EF);
}

// A letter or digit between which and another no line breaks: Latin, Greek, Cyrillic and
// Hebrew letters, the ASCII digits, and the letters of the scripts whose letters join or
// combine with their neighbours (Arabic, Syriac, N'Ko, Mongolian, the Indic scripts), where a
// word joiner could change how they are drawn.
bool Word(char32_t c) {
    const bool ascii = Within(c, U'0', U'9') || Within(c, U'A', U'Z') || Within(c, U'a', U'z');
    const bool latin = Within(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7;
    return ascii || latin || Within(c, 0x0370, 0x04FF) || Within(c, 0x05D0, 0x05EA) ||
           Within(c, 0x0600, 0x07FF) || Within(c, 0x08A0, 0x08FF) || Within(c, 0x0900, 0x0DFF) ||
           Within(c, 0x1800, 0x18AF) || Within(c, 0xFB50, 0xFDFF) || Within(c, 0xFE70, 0xFEFE);
}

// Whether a U+2060 WORD JOINER goes between two neighbours of the quote, so that no line
// breaks between them: a quote split over two lines no longer reads as what was typed, and a
// right-to-left message whose isolate a line end cuts is laid out out of order by Qt 6.4.
// `before` is the last character before `after` that is not a mark on another.
bool Joiner(char32_t before, char32_t after) {
    return !Belongs(after) && !(Word(before) && Word(after));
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
    for (char32_t& c : shown) {
        if (Blank(c)) {
            c = U'\u00A0'; // a blank within: no line breaks at it, nor does it collapse
        }
    }
    if (shown.size() > static_cast<std::size_t>(kQuotedMost)) {
        shown.erase(shown.begin() + kQuotedEnd, shown.end() - kQuotedEnd);
        shown.insert(shown.begin() + kQuotedEnd, U'\u2026'); // …
    }
    std::string out = "\u2068";
    char32_t base = 0; // the last character that is not a mark on the one before it
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool joined = i > 0 && shown[i - 1] == 0x200D; // within an emoji sequence
        if (i > 0 && !joined && Joiner(base, shown[i])) {
            out += "\u2060";
        }
        if (!Belongs(shown[i]) || i == 0) {
            base = shown[i];
        }
        Encode(shown[i], out);
    }
    out += "\u2069";
    return out;
}

} // namespace vindeka
