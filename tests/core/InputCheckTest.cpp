/*
 * Checks how the dialog's raw texts become either a usable apparatus or a refusal. CheckInput
 * takes the gas index, the three field texts, the decimal separator and the language; it returns a
 * refusal with one field and one message, or the parsed input with its derived quantities.
 * Separator and language are independent: the Swedish messages appear here with both comma and
 * point. Messages are compared whole, so a change of wording must be repeated in the table.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "vindeka/input/InputCheck.h"

namespace vindeka {
namespace {

// What the dialog says for its fields, written out in full: the field to put right and the
// message, with the locale's separator in the example and in the word for it.
struct RefusalCase {
    const char* name;
    // Index in the gas list; -1 when none is chosen.
    int gas;
    std::array<std::string, 3> texts; // volume, diameter, length
    const char* separator;
    InputField field;
    const char* message;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheFieldAndSayWhatIsWrong) {
    const RefusalCase& c = GetParam();
    const CheckedInput checked = CheckInput(c.gas, c.texts, c.separator, Language::Swedish);
    // ASSERT stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(checked.refusal.has_value());
    EXPECT_EQ(checked.refusal->field, c.field);
    EXPECT_EQ(checked.refusal->message, c.message);
}

// Each row has one bad entry, so the expected field is unambiguous. Quoted input is wrapped in the
// direction isolates U+2068 and U+2069, its spaces are made visible, and U+2060 prevents a line
// break beside a space sign or comma. 1E+400 is a well-formed number outside the range of a
// double, hence a range message and not the unreadable one. 1E-200 and 1E+40 can be read, and are
// refused only because the time scale or the weight change computed from them is out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        RefusalCase{"EmptyVolume",
                    2,
                    {"", "10", "200"},
                    ",",
                    InputField::Volume,
                    "Fältet för E-kolvens volym är tomt.\nSkriv ett tal, till exempel 0,5."},
        RefusalCase{
            "LettersInDiameter",
            2,
            {"0,5", " abc ", "200"},
            ",",
            InputField::Diameter,
            "”\u2068␣\u2060abc\u2060␣\u2069” i fältet för Evakueringsrörets innerdiameter kan inte "
            "läsas som ett "
            "tal.\nSkriv ett tal med decimalkomma, till exempel 7,5."},
        RefusalCase{"CommaInEnglish",
                    2,
                    {"0.5", "10", "150,5"},
                    ".",
                    InputField::Length,
                    "”\u2068150\u2060,\u20605\u2069” i fältet för Evakueringsrörets längd kan inte "
                    "läsas som ett tal.\n"
                    "Skriv ett tal med decimalpunkt, till exempel 150.5."},
        RefusalCase{"HugeLength",
                    2,
                    {"0.5", "10", "1E+400"},
                    ".",
                    InputField::Length,
                    "Talet i fältet för Evakueringsrörets längd är för stort eller för litet.\n"
                    "Skriv ett tal som till exempel 150.5."},
        RefusalCase{"ZeroDiameter",
                    2,
                    {"0,5", "0", "200"},
                    ",",
                    InputField::Diameter,
                    "Evakueringsrörets innerdiameter får inte vara 0 mm.\nSkriv ett tal som "
                    "till exempel 7,5."},
        RefusalCase{"TinyDiameter",
                    2,
                    {"0.5", "1E-200", "200"},
                    ".",
                    InputField::Diameter,
                    "Med denna innerdiameter och längd blir tidsskalan för stor för att räknas "
                    "ut.\nVälj en större innerdiameter eller en kortare längd."},
        RefusalCase{"HugeVolume",
                    2,
                    {"1E+40", "10", "200"},
                    ".",
                    InputField::Volume,
                    "Med denna volym blir viktförändringen för stor för att visas.\nVälj en "
                    "mindre volym."},
        RefusalCase{
            "NoGas", -1, {"0,5", "10", "200"}, ",", InputField::Gas, "Välj en gas i listan."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckInput, AcceptsUsableFieldsAndDerivesFromThem) {
    const CheckedInput helium = CheckInput(1, {"0,5", "10", "200"}, ",", Language::Swedish);
    // The values below are checked only once no refusal is present.
    ASSERT_FALSE(helium.refusal.has_value());
    EXPECT_EQ(helium.input.gas, 1);
    EXPECT_EQ(helium.input.volumeLitres, 0.5);
    EXPECT_EQ(helium.input.diameterMm, 10);
    EXPECT_EQ(helium.input.lengthMm, 200);
    // 4.003 g/mol is below 28.8, so the weight change is negative and the flask is turned over.
    EXPECT_TRUE(helium.derived.inverted);
    // 0.0401 x 0.5 x (4.003 - 28.8) g
    EXPECT_NEAR(helium.derived.weightChange, -0.49717985, 1e-12);
}

} // namespace
} // namespace vindeka
