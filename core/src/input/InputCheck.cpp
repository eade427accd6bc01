/*
 * Turns the typed texts for volume, diameter and length into numbers, joins them with the gas and
 * derives the run's quantities, or ends with one refusal that names a field and carries its
 * message. The texts are read in table order and the first that fails ends the check, before
 * anything is derived. Only when all three are numbers does ComputeDerived run, and a problem it
 * reports becomes a refusal on the field to change.
 */
#include "vindeka/input/InputCheck.h"

#include "vindeka/text/EntryQuote.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// How a field is named in a message, and a number of the expected form for it.
struct FieldWords {
    InputField field;
    Msg name;
    double example;
};
// The order must match fieldTexts and the values that CheckInput hands on: volume, diameter,
// length. CheckInput also takes the diameter's example from entry 1 by its index.
constexpr std::array<FieldWords, 3> kFields = {{
    {InputField::Volume, Msg::VolumeField, 0.5},
    {InputField::Diameter, Msg::DiameterField, 7.5},
    {InputField::Length, Msg::LengthField, 150.5},
}};

std::string SeparatorWord(std::string_view separator, Language language) {
    if (separator == ",") {
        return std::string(Text(Msg::DecimalComma, language));
    }
    if (separator == ".") {
        return std::string(Text(Msg::DecimalPoint, language));
    }
    return Format(Msg::DecimalSign, language, {separator});
}

// What is wrong with a field's text, with a number of the right form for the field.
std::string FieldMessage(ParseError error, const FieldWords& words, std::string_view text,
                         std::string_view separator, Language language) {
    const std::string example = DoubleText(words.example, separator);
    const std::string_view name = Text(words.name, language);
    switch (error) {
    case ParseError::Empty:
        return Format(Msg::FieldEmpty, language, {name, example});
    case ParseError::Unreadable:
        return Format(Msg::FieldUnreadable, language,
                      {QuotedEntry(text), name, SeparatorWord(separator, language), example});
    case ParseError::OutOfRange:
    case ParseError::None:
        break;
    }
    // Also the way out for None, though CheckInput calls this only for a text whose parse was not
    // ok.
    return Format(Msg::FieldOutOfRange, language, {name, example});
}

} // namespace

CheckedInput CheckInput(const Gas& gas, const std::array<std::string, 3>& fieldTexts,
                        std::string_view separator, Language language) {
    CheckedInput out;
    double values[3] = {};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const FieldWords& words = kFields[i];
        const ParsedNumber parsed = ParseNumber(fieldTexts[i], separator);
        if (parsed.ok()) {
            values[i] = parsed.value;
            continue;
        }
        out.refusal = InputRefusal{
            words.field, FieldMessage(parsed.error, words, fieldTexts[i], separator, language)};
        // The input and the derived quantities keep their defaults here, so a caller must look at
        // the refusal before using them.
        return out;
    }

    out.input = {gas, values[0], values[1], values[2]};
    out.derived = ComputeDerived(out.input);
    switch (out.derived.problem) {
    case DerivedProblem::None:
        break;
    case DerivedProblem::UnusableGas:
        out.refusal = InputRefusal{InputField::Gas, std::string(Text(Msg::ChooseGas, language))};
        break;
    case DerivedProblem::ZeroDiameter:
        out.refusal =
            InputRefusal{InputField::Diameter, Format(Msg::DiameterZero, language,
                                                      {DoubleText(kFields[1].example, separator)})};
        break;
    // The diameter is named because the time scale holds the square of 8 / diameter: at 1e-200 mm
    // that is 8e200 squared, which overflows to infinity.
    case DerivedProblem::TimeScaleNotFinite:
        out.refusal =
            InputRefusal{InputField::Diameter, std::string(Text(Msg::TimeScaleTooLarge, language))};
        break;
    // The weight change is proportional to the volume, so a smaller volume cures both cases.
    case DerivedProblem::WeightNotFinite:
    case DerivedProblem::WeightBeyondSingle:
        out.refusal =
            InputRefusal{InputField::Volume, std::string(Text(Msg::WeightTooLarge, language))};
        break;
    }
    return out;
}

} // namespace vindeka
