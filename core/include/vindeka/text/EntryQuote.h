#pragma once

#include <string>
#include <string_view>

namespace vindeka {

// What the user typed, as a refusal quotes it between its quotation marks: every character
// shown, nothing dropped, and nothing able to turn the message around.
//
// - The text stands within U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE, so
//   its direction is its own and the message's runs as the message does.
// - What would not show, or would move the text around it, shows as a visible sign: a tab as
//   "⇥", a line break (LF, CR, CR LF, U+0085, U+2028, U+2029) as one "⏎", another C0 control
//   as its control picture (U+2400 + its code, DEL as "␡"), and a C1 control, a direction
//   mark, embedding, override or isolate (U+061C, U+200E, U+200F, U+202A-U+202E,
//   U+2066-U+2069), a zero-width space (U+200B, U+2060, U+FEFF) or bytes that are no UTF-8 as
//   "�". Zero-width joiners stay: Arabic and emoji need them.
// - Blanks at either end (a space, a no-break space and the other spaces of Unicode) show as
//   "␣" each: trimmed, "1 " would be quoted as "1", which is not what was wrong.
// - No line breaks within the quote: a blank within it is a no-break space (U+00A0, which
//   painters neither break at nor collapse), and a U+2060 WORD JOINER stands between two characters
//   wherever a line could otherwise break (beside a blank, a sign or a punctuation mark; not
//   between letters or digits, nor before a combining mark or within an emoji sequence).
// - A text of more than kQuotedMost characters (code points, as shown) keeps its first and
//   last kQuotedEnd with "…" between them, so that a paste of 10,000 characters still leaves
//   the message room in its box.
std::string QuotedEntry(std::string_view typed);

inline constexpr int kQuotedEnd = 20;                  // characters kept at each end
inline constexpr int kQuotedMost = 2 * kQuotedEnd + 1; // characters quoted whole

} // namespace vindeka
