#pragma once

#include <span>
#include <string>
#include <string_view>

#include "vindeka/text/Language.h"

namespace vindeka {

// Comma-separated text for a spreadsheet, in the user's language: the fields are separated by
// ";" where the language writes numbers with a decimal comma (Swedish), and by "," where it
// writes them with a decimal point (English), as a spreadsheet of that language reads them.
// The text begins with UTF-8's byte-order mark, so that a spreadsheet reads å, ä and ö.
// Lines end with CR LF.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// The separator between the fields of a line in `language`: ";" or ",".
std::string_view CsvFieldSeparator(Language language);

// A field as it stands in a line: within double quotes, each quote doubled, when it holds the
// field separator, a double quote, a line break or a blank at either end; as it is otherwise.
std::string CsvField(std::string_view text, std::string_view fieldSeparator);

// Appends the fields as one line, each written by CsvField.
void AppendCsvLine(std::string& text, std::span<const std::string> fields,
                   std::string_view fieldSeparator);

} // namespace vindeka
