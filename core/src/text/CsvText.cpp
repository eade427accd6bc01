/*
 * Builds CSV lines, quoting a field only where its content needs it. Where the language writes
 * decimals with a comma the separator is a semicolon, so that 1,5 stays one field without quotes.
 */
#include "vindeka/text/CsvText.h"

namespace vindeka {

std::string_view CsvFieldSeparator(Language language) {
    return DecimalSeparator(language) == "," ? ";" : ",";
}

std::string CsvField(std::string_view text, std::string_view fieldSeparator) {
    const bool quoted = text.find(fieldSeparator) != std::string_view::npos ||
                        text.find_first_of("\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return std::string(text);
    }
    // Quotes inside the field are doubled, so a"b becomes "a""b" and a reader can tell them from
    // the closing quote.
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

// Appends to the text already there. Without fields it adds just the line end.
void AppendCsvLine(std::string& text, std::span<const std::string> fields,
                   std::string_view fieldSeparator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            text += fieldSeparator;
        }
        text += CsvField(fields[i], fieldSeparator);
    }
    text += kCsvLineEnd;
}

} // namespace vindeka
