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
#include <vector>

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
    // A heading, then a line per census: the run's number, its row of the table, the census.
    const std::string_view decimal = DecimalSeparator(language);
    std::string expected = std::string(Text(Msg::CsvRunColumn, language)) + '\t';
    const std::string heading = RunTableText({}, decimal, language);
    expected += heading.substr(0, heading.size() - 1) + '\t';
    expected += std::string(Text(Msg::CsvCensusColumns, language)) + '\n';
    const std::vector<RunRow> rows = program.Diagram().Table();
    const std::vector<const RunRecord*> runs = program.History().Runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string row = RunTableText({rows.at(r)}, decimal, language);
        row = row.substr(heading.size(), row.size() - heading.size() - 1);
        for (const CensusPoint& p : runs[r]->points) {
            expected += WholeText(runs[r]->number) + '\t' + row + '\t' +
                        RoundedToSingleText(p.seconds, decimal) + '\t' +
                        RoundedToSingleText(p.fraction, decimal) + '\n';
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
    // A heading, then a line per run: its own four columns and its gas's row of the table
    // without the gas's name.
    const auto withoutName = [](const std::string& line) {
        return line.substr(line.find('\t') + 1);
    };
    const std::string table = SeriesTableText(summaries, decimal, language);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = table.find('\n', start);
        lines.push_back(table.substr(start, end - start + 1));
        start = end + 1;
    }
    std::string expected =
        std::string(Text(Msg::CsvSeriesRunColumns, language)) + '\t' + withoutName(lines.at(0));
    for (const SeriesRunRecord& r : runner.Records()) {
        std::size_t gas = 0;
        while (summaries.at(gas).gas != r.gas) {
            ++gas;
        }
        expected += GasLabel(r.gas, decimal, language) + '\t' + WholeText(r.run + 1) + '\t' +
                    std::to_string(r.seed) + '\t' +
                    (r.fit ? FixedText(r.fit->halfLifeSeconds, 1, decimal) : "") + '\t' +
                    withoutName(lines.at(gas + 1));
    }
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
