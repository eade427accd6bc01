#include "vindeka/input/InputCheck.h"

#include "vindeka/text/NumberText.h"

namespace vindeka {

namespace {

// How a field is named in a message, and a number of the expected form for it.
struct FieldWords {
    InputField field;
    const char* name;
    double example;
};
constexpr std::array<FieldWords, 3> kFields = {{
    {InputField::Volume, "E-kolvens volym", 0.5},
    {InputField::Diameter, "Evakueringsrörets innerdiameter", 7.5},
    {InputField::Length, "Evakueringsrörets längd", 150.5},
}};

std::string SeparatorWord(std::string_view separator) {
    if (separator == ",") {
        return "decimalkomma";
    }
    if (separator == ".") {
        return "decimalpunkt";
    }
    return "decimaltecknet ”" + std::string(separator) + "”";
}

// What is wrong with a field's text, with a number of the right form for the field.
std::string FieldMessage(ParseError error, const FieldWords& words, std::string_view text,
                         std::string_view separator) {
    const std::string example = DoubleText(words.example, separator);
    const std::string name = words.name;
    switch (error) {
    case ParseError::Empty:
        return "Fältet för " + name + " är tomt.\nSkriv ett tal, till exempel " + example + ".";
    case ParseError::Unreadable:
        return "”" + std::string(TrimmedText(text)) + "” i fältet för " + name +
               " kan inte läsas som ett tal.\nSkriv ett tal med " + SeparatorWord(separator) +
               ", till exempel " + example + ".";
    case ParseError::OutOfRange:
    case ParseError::None:
        break;
    }
    return "Talet i fältet för " + name +
           " är för stort eller för litet.\nSkriv ett tal som till exempel " + example + ".";
}

} // namespace

CheckedInput CheckInput(int gasIndex, const std::array<std::string, 3>& fieldTexts,
                        std::string_view separator) {
    CheckedInput out;
    double values[3] = {};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const FieldWords& words = kFields[i];
        const ParsedNumber parsed = ParseNumber(fieldTexts[i], separator);
        if (parsed.ok()) {
            values[i] = parsed.value;
            continue;
        }
        out.refusal =
            InputRefusal{words.field, FieldMessage(parsed.error, words, fieldTexts[i], separator)};
        return out;
    }

    out.input = {gasIndex, values[0], values[1], values[2]};
    out.derived = ComputeDerived(out.input);
    switch (out.derived.problem) {
    case DerivedProblem::None:
        break;
    case DerivedProblem::UnknownGas:
        out.refusal = InputRefusal{InputField::Gas, "Välj en gas i listan."};
        break;
    case DerivedProblem::ZeroDiameter:
        out.refusal = InputRefusal{InputField::Diameter,
                                   "Evakueringsrörets innerdiameter får inte vara 0 mm.\n"
                                   "Skriv ett tal som till exempel " +
                                       DoubleText(7.5, separator) + "."};
        break;
    case DerivedProblem::TimeScaleNotFinite:
        out.refusal = InputRefusal{InputField::Diameter,
                                   "Med denna innerdiameter och längd blir tidsskalan för stor "
                                   "för att räknas ut.\nVälj en större innerdiameter eller en "
                                   "kortare längd."};
        break;
    case DerivedProblem::WeightNotFinite:
    case DerivedProblem::WeightBeyondSingle:
        out.refusal = InputRefusal{InputField::Volume,
                                   "Med denna volym blir viktförändringen för stor för att "
                                   "visas.\nVälj en mindre volym."};
        break;
    }
    return out;
}

} // namespace vindeka
