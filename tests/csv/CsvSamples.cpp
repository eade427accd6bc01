// Writes the files "Spara …" saves, from both pages of the diagram in both languages, beside
// what they must hold as tab-separated text made from the core's tables and number texts, so
// that read_csv.py and spreadsheet.py can read the files as a spreadsheet would and compare.
//
// Usage: csv_samples FOLDER   (writes FOLDER/sv/... and FOLDER/en/...)

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "ProgramProbe.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/program/Program.h"
#include "vindeka/series/SeriesCsv.h"
#include "vindeka/series/SeriesRunner.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace {

using namespace vindeka;

constexpr int kFirstRunTicks = 30000; // past the half-life of some 13 000 ticks
constexpr int kSecondRunTicks = 20000;

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Two runs in the main window, saved from the runs page as the desktop would: the file, and
// the table and censuses as the core writes them.
bool RunsPage(Language language, const std::filesystem::path& folder) {
    // The user's regional separator "." on purpose: the file follows the language.
    Program program(std::make_unique<FixedSeedUniform>(11), ".", PixelSurface::Layout::Argb);
    program.SetLanguage(language);
    for (const int ticks : {kFirstRunTicks, kSecondRunTicks}) {
        ProgramProbe::Start(program);
        for (int i = 0; i < ticks; ++i) {
            program.Tick();
        }
    }
    const Update reply = program.Act({.window = "Diagram", .control = "cmdSpara"}, 0);
    if (!reply.file) {
        return false;
    }
    const std::string_view decimal = DecimalSeparator(language);
    std::string expected = std::string(Text(Msg::CsvRunColumn, language)) + '\t';
    const std::string table = RunTableText(program.Diagram().Table(), decimal, language);
    int line = 0;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = table.find('\n', start);
        if (line > 0) {
            expected += WholeText(line) + '\t';
        }
        expected += table.substr(start, end - start + 1);
        start = end + 1;
        ++line;
    }
    expected += '\n';
    expected += std::string(Text(Msg::CsvCensusColumns, language)) + '\n';
    for (const RunRecord* run : program.History().Runs()) {
        for (const CensusPoint& p : run->points) {
            expected += WholeText(run->number) + '\t' + RoundedToSingleText(p.seconds, decimal) +
                        '\t' + RoundedToSingleText(p.fraction, decimal) + '\n';
        }
    }
    return Write(folder / reply.file->name, reply.file->bytes) &&
           Write(folder / (reply.file->name + ".expected.tsv"), expected);
}

// A series of Koldioxid and Helium, three runs each: the file of the series page, and its runs
// and table as the core writes them.
bool SeriesPage(Language language, const std::filesystem::path& folder) {
    SeriesPlan plan;
    plan.gases = {2, 1};
    plan.runsPerGas = 3;
    plan.seed = 5;
    SeriesRunner runner(plan, 2);
    runner.Wait();
    const std::vector<GasSummary> summaries = SummariseSeries(plan, runner.Records());
    const std::string_view decimal = DecimalSeparator(language);
    std::string expected = std::string(Text(Msg::CsvSeriesRunColumns, language)) + '\n';
    for (const SeriesRunRecord& r : runner.Records()) {
        expected += std::string(GasName(r.gasIndex, language)) + '\t' + WholeText(r.run + 1) +
                    '\t' + std::to_string(r.seed) + '\t' +
                    (r.fit ? FixedText(r.fit->halfLifeSeconds, 1, decimal) : "") + '\n';
    }
    expected += '\n';
    expected += SeriesTableText(summaries, decimal, language);
    return Write(folder / "vindeka-serie.csv", SeriesCsv(runner.Records(), summaries, language)) &&
           Write(folder / "vindeka-serie.csv.expected.tsv", expected);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: csv_samples FOLDER\n";
        return 2;
    }
    for (const Language language : kLanguages) {
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / std::string(LanguageCode(language));
        std::filesystem::create_directories(folder);
        if (!RunsPage(language, folder) || !SeriesPage(language, folder)) {
            std::cerr << "csv_samples: could not write the files in " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
