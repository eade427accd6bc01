/*
 * Runs the command line of a series inside the test process and checks what a user would see: the
 * exit status, the tab-separated text on the output stream, the messages on the error stream and
 * the file written by --csv. Most tests pass an argument list to RunCommand, which keeps both
 * streams as strings, and then take the text apart with Lines and Cells. Cases that differ only in
 * arguments and expected words are rows of parameterised tables. The numeric checks fix --seed, so
 * that runs can be compared with each other. Tests that write files do so under the test's
 * temporary folder and put an older file in place first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "SeriesCommandLine.h"

namespace vindeka {
namespace {

// What one run left behind: its exit status and the whole text of each stream, kept apart so that
// a test can require one of them to be empty.
struct Ran {
    int status;
    std::string out, err;
};

// The streams are strings, so nothing reaches the terminal. `user` stands for the language of the
// user's settings, which --lang in `args` may override; tests that leave it out expect Swedish
// texts.
Ran RunCommand(const std::vector<std::string>& args, Language user = Language::Swedish) {
    std::ostringstream out, err;
    const int status = RunSeriesCommandLine(args, user, out, err);
    return {status, out.str(), err.str()};
}

// Splits a table row at its tabs. An empty cell between two tabs is kept, but one after a last tab
// is not: "a\t\tb" gives three cells and "a\t" gives one. An empty line gives no cells.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) {
        cells.push_back(cell);
    }
    return cells;
}

// Splits at line feeds. A line feed at the very end adds no extra line, while an empty line in the
// middle is kept: "a\n\nb\n" gives three lines. The line counts in the tests rely on both. A
// carriage return stays at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// One refused command line. `name` becomes part of the test's name, so it must be unique in its
// table and hold only letters, digits and underscores.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* message; // a part of what it says
};

class BadArguments : public ::testing::TestWithParam<BadCase> {};

// A refusal must come before any of the table is written, hence the empty output stream. The
// message may stand anywhere in the error text, since a row holds just a part of it, but the
// program's name must head it.
TEST_P(BadArguments, ExitWithTwoAndAMessageAndWriteNothingElse) {
    const Ran ran = RunCommand(GetParam().args);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find(GetParam().message), std::string::npos) << ran.err;
    // With 0 as its last argument rfind tries position 0 alone, so this is a test for a prefix;
    // the tests below use it the same way.
    EXPECT_EQ(ran.err.rfind("vindeka: ", 0), 0u) << ran.err;
}

// The series dialog's and Indata's own messages, headed by the option; the command line's own
// for what only it has.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(
        BadCase{"UnknownGas", {"--serie", "Helium,Radon"}, "Okänd gas \"Radon\""},
        BadCase{"EmptyGas", {"--serie", "Helium,"}, "Okänd gas \"\""},
        BadCase{"BlankGas", {"--serie", "Helium, "}, "Okänd gas \"\""},
        BadCase{"GasTwice", {"--serie", "Helium, helium"}, "två gånger"},
        BadCase{"NoGases", {"--runs", "5"}, "Ange gaserna med --serie"},
        BadCase{"CsvWithoutSerie", {"--csv", "serie.csv"}, "Ange gaserna med --serie"},
        BadCase{"RunsZero",
                {"--serie", "Helium", "--runs", "0"},
                "--runs: ”⁨0⁩” kan inte användas som antal körningar.\n"
                "Skriv ett heltal från 1 till 1000, till exempel 20."},
        BadCase{"RunsLetters",
                {"--serie", "Helium", "--runs", "abc"},
                "--runs: ”⁨abc⁩” kan inte"},
        BadCase{"RunsTooMany", {"--serie", "Helium", "--runs", "1001"}, "från 1 till 1000"},
        BadCase{"RunsNotWhole",
                {"--serie", "Helium", "--runs", "2.5"},
                "--runs: ”⁨2⁠.⁠5⁩”"},
        BadCase{
            "SeedNegative",
            {"--serie", "Helium", "--seed", "-1"},
            "--seed: ”⁨-⁠1⁩” kan inte användas som frö.\nSkriv ett heltal från 0 till "
            "4294967295."},
        BadCase{"SeedTooLarge",
                {"--serie", "Helium", "--seed", "4294967296"},
                "--seed: ”⁨4294967296⁩”"},
        BadCase{"ThreadsZero", {"--serie", "Helium", "--threads", "0"}, "--threads ska vara"},
        BadCase{
            "LettersInNumber",
            {"--serie", "Helium", "--L", "abc"},
            "--L: ”⁨abc⁩” i fältet för Evakueringsrörets längd kan inte läsas som ett "
            "tal.\n"
            "Skriv ett tal med decimalkomma, till exempel 150,5."},
        BadCase{"TwoSeparators",
                {"--serie", "Helium", "--d", "7,5.1"},
                "--d: ”⁨7⁠,⁠5⁠.⁠1⁩” i fältet"},
        BadCase{"ZeroDiameter",
                {"--serie", "Helium", "--d", "0,0"},
                "--d: Evakueringsrörets innerdiameter får inte vara 0 mm.\n"
                "Skriv ett tal som till exempel 7,5."},
        BadCase{"HugeVolume", {"--serie", "Helium", "--V", "1e40"}, "--V: Med denna volym"},
        BadCase{"TimeScaleBeyond", {"--serie", "Helium", "--d", "1e-200"}, "--d: Med denna"},
        BadCase{"MissingValue", {"--serie", "Helium", "--runs"}, "--runs behöver ett värde"},
        BadCase{"LangWithoutValue", {"--serie", "Helium", "--lang"}, "--lang behöver ett värde"},
        BadCase{"UnknownOption", {"--serie", "Helium", "--fast"}, "Okänt argument \"--fast\""},
        BadCase{"UnknownLanguage",
                {"--serie", "Helium", "--lang", "qq"},
                "--lang ska vara en av sv|en"},
        BadCase{"CsvInProc",
                {"--serie", "Helium", "--csv", "/proc/vindeka-serie.csv"},
                "Filen \"/proc/vindeka-serie.csv\" till --csv kunde inte skrivas."},
        BadCase{"CsvInNoFolder",
                {"--lang", "en", "--serie", "Helium", "--csv", "/no/such/folder/serie.csv"},
                "The file \"/no/such/folder/serie.csv\" for --csv could not be written."},
        // A device is not replaced by a file.
        BadCase{"CsvOnDevice", {"--serie", "Helium", "--csv", "/dev/full"}, "Filen \"/dev/full\""},
        BadCase{"CsvWithoutFile", {"--serie", "Helium", "--csv"}, "--csv behöver ett värde"},
        BadCase{"EnglishRefusal", {"--lang", "en", "--serie", "Radon"}, "Unknown gas \"Radon\""},
        BadCase{
            "EnglishSeed",
            {"--lang", "en", "--serie", "Helium", "--seed", "-1"},
            "--seed: “⁨-⁠1⁩” cannot be used as a seed.\nType a whole number from 0 to "
            "4294967295."},
        BadCase{"EnglishDiameter",
                {"--lang", "en", "--serie", "Helium", "--d", "0"},
                "--d: The inner diameter of the outlet tube must not be 0 mm.\n"
                "Type a number such as 7.5."},
        BadCase{"OwnMassZero",
                {"--serie", "Helium,Egen gas", "--M", "0"},
                "--M: Molmassan ⁨0⁩ kan inte användas. Skriv ett tal från 1 till 1000 g/mol"},
        BadCase{"OwnMassNegative", {"--serie", "Egen gas", "--M", "-5"}, "--M: Molmassan"},
        BadCase{
            "OwnMassLetters", {"--serie", "Egen gas", "--M", "abc"}, "--M: Molmassan ⁨abc⁩"},
        BadCase{"OwnMassHuge", {"--serie", "Egen gas", "--M", "1e400"}, "--M: Molmassan"},
        BadCase{"OwnMassMissing", {"--serie", "own gas"}, "--M: Molmassan"},
        BadCase{
            "EnglishOwnMass",
            {"--lang", "en", "--serie", "own gas", "--M", "abc"},
            "--M: The molar mass ⁨abc⁩ cannot be used. Write a number from 1 to 1000 g/mol"},
        BadCase{"GasXCode", {"--serie", "Helium,X", "--x", "ZZZZ"}, "--x: Koden ska vara"},
        BadCase{"LanguageLast",
                {"--runs", "0", "--serie", "Helium", "--lang", "en"},
                "--runs: “⁨0⁩” cannot be used as a number of runs."}),
    [](const auto& info) { return std::string(info.param.name); });

// Tells a command line meant for a series from one that opens the window. Options that both
// understand, such as --lang and --x, do not decide for a series by themselves, and neither does
// an argument such as -platform, which belongs to the window.
TEST(SeriesCommandLine, AnyOptionOfASeriesLeavesTheWindowOut) {
    EXPECT_TRUE(WantsSeriesCommandLine({"--serie", "Helium"}));
    EXPECT_TRUE(WantsSeriesCommandLine({"--help"}));
    EXPECT_TRUE(WantsSeriesCommandLine({"--runs", "2"}));
    EXPECT_TRUE(WantsSeriesCommandLine({"--lang", "en", "--csv", "x.csv"}));
    EXPECT_FALSE(WantsSeriesCommandLine({}));
    EXPECT_FALSE(WantsSeriesCommandLine({"--lang", "en"}));
    EXPECT_FALSE(WantsSeriesCommandLine({"-platform", "xcb"}));
    // The class's gas X belongs to the window as well; --show-x only to a series.
    EXPECT_FALSE(WantsSeriesCommandLine({"--x", "A5QP"}));
    EXPECT_TRUE(WantsSeriesCommandLine({"--show-x"}));
    EXPECT_EQ(GasXArgument({"--lang", "en", "--x", "A5QP"}), "A5QP");
    // An --x with no code after it counts as not given here, unlike a dangling --lang, which
    // ChosenLanguage refuses.
    EXPECT_FALSE(GasXArgument({"--x"}).has_value());
}

// Gas X is named Gas X, without Graham's prediction, until --show-x names it with the molar
// mass its ratio implies; an own gas is named with its mass. Both from one seed are the same.
TEST(SeriesCommandLine, GasXIsHiddenUntilShownAndThenGivesItsImpliedMolarMass) {
    // The own gas's mass is typed with a comma, but the rows checked below write it with a point,
    // as 50.5.
    const std::vector<std::string> args = {
        "--serie", "Koldioxid,X,Egen gas", "--M", "50,5", "--runs", "2", "--seed", "1", "--threads",
        "2"};
    const Ran hidden = RunCommand(args);
    ASSERT_EQ(hidden.status, 0) << hidden.err;
    // The second run differs from the first by --show-x alone. The seed is the same, so the same
    // gas is hidden in both.
    std::vector<std::string> shownArgs = args;
    shownArgs.emplace_back("--show-x");
    const Ran shown = RunCommand(shownArgs);
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The gas that seed 1 draws here, and also the one the code A5QP gives further down. A change
    // to how the seed picks gas X would change this name.
    const std::string name = "Gas X (Propan, 44.097 g/mol)";
    EXPECT_EQ(hidden.out.find("Propan"), std::string::npos) << hidden.out;
    EXPECT_EQ(hidden.out.find("44.097"), std::string::npos) << hidden.out;
    std::vector<std::string> rows;
    for (const std::string& line : Lines(hidden.out)) {
        // Run number 2 of gas X and its summary with n = 2 both begin with "Gas X\t2\t". A run's
        // row has five cells, so the count of cells is what tells them apart.
        if (line.rfind("Gas X\t2\t", 0) == 0 && Cells(line).size() != 5) { // not a run's row
            rows.push_back(line);
        }
    }
    ASSERT_EQ(rows.size(), 1u) << hidden.out;
    // The summary has eight columns when Graham's prediction is given. Cells drops an empty cell
    // after a last tab, so a row that ends with an empty prediction also counts as seven.
    EXPECT_EQ(Cells(rows[0]).size(), 7u) << rows[0]; // no Graham's column
    // The leading line feed ties the name to the start of a row, so the same words inside a
    // sentence would not match.
    EXPECT_NE(hidden.out.find("\nEgen gas, 50.5 g/mol\t2\t"), std::string::npos) << hidden.out;
    EXPECT_NE(shown.out.find("\n" + name + "\t2\t"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Kvoten ger " + name + " molmassan M₁ × kvot² = "), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("?x="), std::string::npos) << shown.out;
    // --x gives the gas its code stands for, whatever the seed.
    const Ran coded = RunCommand(
        {"--serie", "Koldioxid,X", "--runs", "2", "--x", "A5QP", "--seed", "99", "--show-x"});
    EXPECT_NE(coded.out.find(name), std::string::npos) << coded.out;
}

// The window's --lang: a dangling one is refused, not ignored.
TEST(SeriesCommandLine, ChosenLanguageRefusesLangWithoutACode) {
    // The result carries the language and, when the arguments cannot be used, a refusal ready to
    // be shown.
    EXPECT_EQ(ChosenLanguage({"--lang", "en"}, Language::Swedish).language, Language::English);
    EXPECT_FALSE(ChosenLanguage({"--lang", "en"}, Language::Swedish).refusal);
    // The first --lang has already chosen English when the last one turns out to lack its code, so
    // the refusal is in English. With no earlier choice, as below, it is in the user's language.
    EXPECT_EQ(ChosenLanguage({"--lang", "en", "--lang"}, Language::Swedish).refusal,
              "--lang needs a value. See vindeka --help.");
    EXPECT_EQ(ChosenLanguage({"--lang"}, Language::Swedish).refusal,
              "--lang behöver ett värde. Se vindeka --help.");
}

// Help that was asked for is a result and not an error: it goes to the output stream with status
// 0, and the error stream stays empty.
TEST(SeriesCommandLine, HelpIsSwedish) {
    const Ran ran = RunCommand({"--help"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.out.rfind("Användning: vindeka --serie GAS", 0), 0u);
    EXPECT_NE(ran.out.find("körningar per gas"), std::string::npos);
}

// A request for help and how the text must begin, which is enough to tell the language it is
// written in.
struct LanguageCase {
    const char* name;
    std::vector<std::string> args;
    Language user; // the language of the user's settings
    const char* begins;
};

class HelpLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Both the user's language and --lang are given where they disagree, so the case shows which of
// them wins.
TEST_P(HelpLanguage, FollowsTheUserUnlessLangChooses) {
    const Ran ran = RunCommand(GetParam().args, GetParam().user);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out.rfind(GetParam().begins, 0), 0u) << ran.out;
}

// LangSv puts --lang after --help: the language must be settled from the whole command line before
// the help is written.
INSTANTIATE_TEST_SUITE_P(
    Table, HelpLanguage,
    ::testing::Values(
        LanguageCase{"SwedishUser", {"--help"}, Language::Swedish, "Användning: vindeka"},
        LanguageCase{"EnglishUser", {"--help"}, Language::English, "Usage: vindeka"},
        LanguageCase{"LangEn", {"--lang", "en", "--help"}, Language::Swedish, "Usage: vindeka"},
        LanguageCase{"LangSv", {"--help", "--lang", "sv"}, Language::English, "Användning"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesCommandLine, EnglishNamesTheGasesInEnglishAndKeepsTheColumns) {
    // Gases named in either language, in any case; written in the chosen one.
    const Ran ran = RunCommand(
        {"--serie", "CARBON DIOXIDE,vätgas", "--runs", "1", "--seed", "3", "--threads", "1"},
        Language::English);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = Lines(ran.out);
    // One heading, two runs, an empty line, the second heading and two gases: 1 + 2 + 1 + 1 + 2 =
    // 7. The column names are the same in both languages; only the gas names change.
    ASSERT_EQ(lines.size(), 7u) << ran.out;
    EXPECT_EQ(lines[0], "gas\trun\tseed\thalf_life_s\tticks");
    EXPECT_EQ(lines[1].rfind("Carbon dioxide\t1\t", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Hydrogen\t1\t", 0), 0u) << lines[2];
    EXPECT_EQ(lines[4].rfind("gas\tn\tmean_s\t", 0), 0u) << lines[4];
    EXPECT_EQ(lines[6].rfind("Hydrogen\t1\t", 0), 0u) << lines[6];
    // The same seed gives the same numbers in either language.
    const Ran swedish =
        RunCommand({"--serie", "Koldioxid,Vätgas", "--runs", "1", "--seed", "3", "--threads", "1"});
    const std::vector<std::string> same = Lines(swedish.out);
    ASSERT_EQ(same.size(), 7u) << swedish.out;
    // The names differ between the languages, so the rows are compared from the first tab onwards:
    // run, seed, half-life and ticks.
    EXPECT_EQ(same[1].substr(same[1].find('\t')), lines[1].substr(lines[1].find('\t')));
}

// Fixes the layout that a reader of the text depends on: the runs grouped by gas in the order the
// gases were given, an empty line, then one summary row per gas under its own heading.
TEST(SeriesCommandLine, PrintsOneRowPerRunThenOnePerGas) {
    const Ran ran = RunCommand({"--serie", "koldioxid,Helium", "--runs", "2", "--seed", "5",
                                "--threads", "2", "--d", "7.5", "--L", "150.5", "--V", "1"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    const std::vector<std::string> lines = Lines(ran.out);
    // Two gases with two runs each: heading, four runs, empty line, heading, two summaries, which
    // makes nine.
    ASSERT_EQ(lines.size(), 9u) << ran.out;
    EXPECT_EQ(lines[0], "gas\trun\tseed\thalf_life_s\tticks");
    const char* gases[] = {"Koldioxid", "Koldioxid", "Helium", "Helium"};
    for (int i = 0; i < 4; ++i) {
        const std::string& row = lines[1 + static_cast<std::size_t>(i)];
        // The run number starts again for each gas: i = 0, 1, 2, 3 gives runs 1, 2, 1, 2. For i =
        // 2 the row is lines[3] and must begin with "Helium\t1\t".
        EXPECT_EQ(row.rfind(std::string(gases[i]) + "\t" + std::to_string(1 + i % 2) + "\t", 0), 0u)
            << row;
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 4) << row;
        EXPECT_EQ(row.find(','), std::string::npos) << row; // decimal point, never comma
    }
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "gas\tn\tmean_s\tstandard_error_s\tstandard_deviation_s\tratio\t"
                        "ratio_standard_error\tgraham");
    EXPECT_EQ(lines[7].rfind("Koldioxid\t2\t", 0), 0u) << lines[7];
    EXPECT_EQ(lines[8].rfind("Helium\t2\t", 0), 0u) << lines[8];
    // The decimals of the diagram's series table: seconds whole, ratios to three; Graham's
    // prediction against Koldioxid, the first gas: sqrt(4.003 / 44.01) = 0.302.
    const std::vector<std::string> cells = Cells(lines[8]);
    ASSERT_EQ(cells.size(), 8u) << lines[8];
    for (const std::size_t seconds : {2, 3, 4}) {
        EXPECT_EQ(cells[seconds].find('.'), std::string::npos) << lines[8];
    }
    for (const std::size_t ratio : {5, 6, 7}) {
        // The length from the decimal point to the end of the cell, point included: "0.302" has
        // five characters with the point at index 1, and 5 - 1 = 4.
        EXPECT_EQ(cells[ratio].size() - cells[ratio].find('.'), 4u) << lines[8];
    }
    EXPECT_EQ(cells[7], "0.302");
}

// The numbers read with either separator in every language, and blanks around the gases, give
// the same series.
TEST(SeriesCommandLine, EitherSeparatorAndBlanksGiveTheSameSeries) {
    // Both separators are tried in both languages, since the accepted separator must not depend on
    // the language.
    for (const char* language : {"sv", "en"}) {
        auto run = [language](const char* gases, const char* d, const char* v) {
            return RunCommand({"--serie", gases, "--d", d, "--V", v, "--runs", "1", "--seed", "9",
                               "--threads", "1", "--lang", language});
        };
        const Ran point = run("Helium,Argon", "7.5", "0.25");
        const Ran comma = run(" Helium , argon ", "7,5", "0,25");
        EXPECT_EQ(point.status, 0) << point.err;
        EXPECT_EQ(comma.status, 0) << comma.err;
        // The whole output is compared, so the blanks around the names must not show in the rows
        // either, and "argon" must come out written as "Argon".
        EXPECT_EQ(comma.out, point.out) << language;
    }
}

// Reads in binary mode, so that the byte order mark and the CR LF line ends reach the checks as
// they stand in the file.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --csv writes the series beside the tab-separated text, in the language's separators, as one
// table: each run's half-life the same digits as the text's, followed by its gas's figures of
// the diagram's table, every line as wide as the heading.
TEST(SeriesCommandLine, CsvHoldsTheSameSeriesInTheLanguagesSeparators) {
    // `field` separates the columns and `decimal` the decimals. `heading` holds the first four
    // column names, those of a run's own figures.
    struct Case {
        Language language;
        char field;
        char decimal;
        const char* heading;
    };
    // Swedish writes decimals with a comma, so its columns need another separator, the semicolon.
    for (const Case& c : {Case{Language::Swedish, ';', ',', "Gas;Körning;Frö;Halveringstid (s)"},
                          Case{Language::English, ',', '.', "Gas,Run,Seed,Half-life (s)"}}) {
        const std::string path = ::testing::TempDir() + "vindeka-serie-" +
                                 std::string(LanguageCode(c.language)) + ".csv";
        // The stream is a temporary that closes at the end of this statement, so the old text is
        // on disk before the command runs. A file merely appended to or overwritten in part would
        // fail the checks below.
        std::ofstream(path) << "an older file, replaced whole\n";
        const Ran ran = RunCommand({"--serie", "Koldioxid,Helium", "--runs", "2", "--seed", "5",
                                    "--threads", "2", "--csv", path},
                                   c.language);
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const std::vector<std::string> tsv = Lines(ran.out);
        const std::string csv = FileText(path);
        // The UTF-8 byte order mark, three bytes, must come first and is then cut off. The
        // assertion stops the test before substr(3) could throw on a shorter file.
        ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
        std::vector<std::string> lines = Lines(csv.substr(3));
        ASSERT_EQ(lines.size(), 5u) << csv; // a heading and one line per run, one table
        for (std::string& line : lines) {
            // Lines splits at the line feed alone, so the CR of each line end is still there. It
            // is removed here, or it would follow the last cell in the comparisons.
            ASSERT_FALSE(line.empty() || line.back() != '\r') << "lines end with CR LF";
            line.pop_back();
            // Ten separators make eleven columns: gas, run, seed and half-life, then the seven
            // summary figures from n to Graham's prediction.
            EXPECT_EQ(std::count(line.begin(), line.end(), c.field), 10) << line;
        }
        EXPECT_EQ(lines[0].rfind(std::string(c.heading) + c.field + "n" + c.field, 0), 0u);
        for (std::size_t i = 1; i <= 4; ++i) {
            // gas, run, seed, half-life, ticks in the text; the first four in the file, then
            // the gas's figures of the series table, ending with Graham's prediction.
            std::string expected = tsv.at(i).substr(0, tsv.at(i).rfind('\t'));
            // The ticks were cut off at the last tab. What remains is turned from the text's
            // separators into the file's, so the digits themselves must agree.
            std::replace(expected.begin(), expected.end(), '.', c.decimal);
            std::replace(expected.begin(), expected.end(), '\t', c.field);
            // The separator after `expected` makes the half-life end there; without it a number
            // with further digits would match too.
            EXPECT_EQ(lines[i].rfind(expected + c.field, 0), 0u) << lines[i];
            EXPECT_EQ(lines[i].substr(lines[i].rfind(c.field) + 1),
                      std::string(i <= 2 ? "1" : "0") + c.decimal + (i <= 2 ? "000" : "302"));
        }
    }
}

// A tube that gives no half-life: the table as it came, and on the error stream each gas with
// the reason; exit status 3.
struct NoHalfLifeCase {
    const char* name;
    // Options added after the common arguments; they give the tube the measure that leaves it
    // without a half-life.
    std::vector<std::string> tube;
    Language user;
    // The full text after the gas's name, in the language of `user`. It is compared whole, not
    // searched for.
    const char* reason;
};

class NoHalfLifeTubes : public ::testing::TestWithParam<NoHalfLifeCase> {};

// Such a series is still carried out and its tables written in full; the exit status and the error
// stream tell that there is nothing to measure.
TEST_P(NoHalfLifeTubes, NameEveryGasAndWhyAndEndWithThree) {
    std::vector<std::string> args = {"--serie", "Helium,Koldioxid", "--runs", "1"};
    args.insert(args.end(), GetParam().tube.begin(), GetParam().tube.end());
    const Ran ran = RunCommand(args, GetParam().user);
    EXPECT_EQ(ran.status, kExitNoHalfLife);
    const std::vector<std::string> lines = Lines(ran.out);
    ASSERT_EQ(lines.size(), 7u) << ran.out;
    // The second column is n, the number of half-lives behind the mean. It is 0 although one run
    // was made, since that run gave none.
    EXPECT_EQ(Cells(lines[5]).at(1), "0") << lines[5];
    EXPECT_EQ(Cells(lines[6]).at(1), "0") << lines[6];
    const std::vector<std::string> said = Lines(ran.err);
    // One line for each gas, in the order given, even though the reason is the same for both.
    ASSERT_EQ(said.size(), 2u) << ran.err;
    const bool english = GetParam().user == Language::English;
    EXPECT_EQ(said[0], std::string("vindeka: Helium: ") + GetParam().reason);
    EXPECT_EQ(said[1], std::string("vindeka: ") + (english ? "Carbon dioxide: " : "Koldioxid: ") +
                           GetParam().reason);
}

// The first two tubes make the clock stand still in different ways, by length and by width, and
// share one reason. A negative length has a reason of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, NoHalfLifeTubes,
    ::testing::Values(
        NoHalfLifeCase{"LengthZero",
                       {"--L", "0"},
                       Language::Swedish,
                       "ingen halveringstid, eftersom klockan står still med det här röret "
                       "(längden 0, eller ett så vitt rör att tidsskalan blir 0)."},
        NoHalfLifeCase{"DiameterHuge",
                       {"--d", "1e300"},
                       Language::English,
                       "no half-life, because the clock stands still with this tube (a length of "
                       "0, or a tube so wide that the time scale is 0)."},
        NoHalfLifeCase{"LengthNegative",
                       {"--L", "-200"},
                       Language::Swedish,
                       "ingen halveringstid, eftersom klockan går baklänges när röret har en "
                       "negativ längd."}),
    [](const auto& info) { return std::string(info.param.name); });

// A stream that takes nothing, as standard output on a full disk or closed.
class RefusingBuffer : public std::streambuf {
protected:
    // Returning end of file here, and 0 characters taken below, makes the std::ostream on top set
    // its bad state. That state is how a writer learns that the text was lost.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Output that cannot be written is said, and the file of --csv stays as it was, with no
// temporary file beside it.
TEST(SeriesCommandLine, OutputThatCannotBeWrittenIsSaidAndKeepsTheOldFile) {
    const std::string folder = ::testing::TempDir() + "vindeka-output-refused/";
    // Clears what an earlier run of the tests may have left, since the count of entries at the end
    // needs a folder that began empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "serie.csv";
    std::ofstream(path) << "an older file\n";
    // The help is tried as well as a series, for it goes to the same stream and must report a
    // failure in the same way.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--serie", "Helium", "--runs", "1", "--csv", path}, {"--help"}}) {
        RefusingBuffer refusing;
        // The stream keeps a pointer to the buffer and does not own it, so the buffer is declared
        // first and outlives the stream.
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(RunSeriesCommandLine(args, Language::English, out, err), kExitNotWritten);
        EXPECT_EQ(err.str(), "vindeka: The output could not be written to standard output.\n");
    }
    // The series was worked out, but its text could not be written, so the file must not be
    // replaced either: a run that reports failure leaves the old result in place.
    EXPECT_EQ(FileText(path), "an older file\n");
    // Counts the entries in the folder. Only serie.csv may be there; a temporary file left beside
    // it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace vindeka
