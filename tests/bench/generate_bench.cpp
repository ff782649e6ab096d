// How long a generation takes for small and for the largest tables, and
// what its parts cost, the old way beside the new one in the same run.
//
// Measure on a Release build:
//   cmake --preset bench && cmake --build --preset bench --target grafolin_bench
//   build/bench/tests/grafolin_bench
// "ns_per_byte" is the time per byte of finished code.

#include "app/chart_tabs.h"
#include "base/lines.h"
#include "latex/numbers.h"

#include "legacy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

using namespace grafolin;

namespace {

DataTable table(int rows, int series) {
    DataTable t;
    t.setRowCount(rows + 1);
    t.setColCount(series + 1);
    for (int j = 1; j <= series; ++j)
        t.setCell(j, 0, "Reihe " + std::to_string(j));
    for (int r = 1; r <= rows; ++r) {
        t.setCell(0, r, "Zeile " + std::to_string(r));
        for (int j = 1; j <= series; ++j)
            t.setCell(j, r, std::to_string((r * 37 + j * 11) % 90 + 1) + ",5");
    }
    return t;
}

Settings settingsFor(ChartTab tab) {
    Settings s;
    s.tab = tab;
    s.frame.exportTable = true;
    return s;
}

int seriesFor(ChartTab tab) {
    return tab == ChartTab::Kuchen ? 1 : 9;
}

// Table to the text a file holds: generator, finishing pass, CR LF. The
// check of what LaTeX can set is left out: it refuses tables this large.
void BM_Generation(benchmark::State& state, ChartTab tab) {
    const DataTable t = table(static_cast<int>(state.range(0)), seriesFor(tab));
    const Settings s = settingsFor(tab);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text =
            toCrLf(finishingPass(chartTabInfo(tab).generator(t, s).buffer, "").text);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["ns_per_byte"] =
        benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same for the bar chart the old way: six replace passes per line,
// then the memo's text and the file's text each built anew.
void BM_GenerationLegacyBar(benchmark::State& state) {
    const DataTable t = table(static_cast<int>(state.range(0)), 9);
    const Settings s = settingsFor(ChartTab::Balken);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The generator wrote a list of lines then; making one is not timed.
        const LineBuffer buffer = barChart(t, s).buffer;
        state.PauseTiming();
        const auto written = buffer.lines();
        state.ResumeTiming();
        const auto lines = legacy::finishingPass(written, "");
        const std::string memo = legacy::memoText(lines);
        const std::string text = legacy::joinLinesCrLf(lines);
        bytes = text.size();
        benchmark::DoNotOptimize(memo.data());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["ns_per_byte"] =
        benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

LineBuffer barBuffer(int rows) {
    return barChart(table(rows, 9), settingsFor(ChartTab::Balken)).buffer;
}

void BM_FinishingPass(benchmark::State& state) {
    const auto buffer = barBuffer(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(finishingPass(buffer, "").text.data());
}

void BM_FinishingPassLegacy(benchmark::State& state) {
    const auto lines = barBuffer(static_cast<int>(state.range(0))).lines();
    for (auto _ : state)
        benchmark::DoNotOptimize(legacy::finishingPass(lines, "").data());
}

// Numbers as the charts write them: most are whole hundredths.
std::vector<Real> chartNumbers() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cents(-100000, 100000);
    std::vector<Real> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(round2(static_cast<Real>(cents(random)) / 100));
    return values;
}

void BM_FormatGeneral(benchmark::State& state) {
    const auto values = chartNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGeneral(values[i]));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}

void BM_FormatGeneralDigits(benchmark::State& state) {
    const auto values = chartNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGeneralDigits(values[i]));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}

// Not a timing: 10^6 random values, both ways of writing them compared
// digit for digit. Fails the run on the first difference.
void BM_CheckFormatPathsAgree(benchmark::State& state) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    std::uniform_int_distribution<long long> cents(-100'000'000'000LL, 100'000'000'000LL);
    for (auto _ : state) {
        for (int i = 0; i < 1'000'000; ++i) {
            const Real x = i % 3 == 0   ? round2(wide(random))
                           : i % 3 == 1 ? static_cast<Real>(cents(random)) / 100
                                        : static_cast<Real>(wide(random));
            if (formatGeneral(x) != formatGeneralDigits(x)) {
                state.SkipWithError(("differ at " + formatGeneralDigits(x)).c_str());
                return;
            }
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Generation, Kuchen, ChartTab::Kuchen)->Arg(7)->Arg(998);
BENCHMARK_CAPTURE(BM_Generation, Balken, ChartTab::Balken)->Arg(7)->Arg(998);
BENCHMARK_CAPTURE(BM_Generation, Balken2, ChartTab::Balken2)->Arg(7)->Arg(998);
BENCHMARK_CAPTURE(BM_Generation, Balken3, ChartTab::Balken3)->Arg(7)->Arg(998);
BENCHMARK_CAPTURE(BM_Generation, Punkt, ChartTab::Punkt)->Arg(7)->Arg(998);
BENCHMARK(BM_GenerationLegacyBar)->Arg(998);
BENCHMARK(BM_FinishingPass)->Arg(998);
BENCHMARK(BM_FinishingPassLegacy)->Arg(998);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_FormatGeneralDigits);
BENCHMARK(BM_CheckFormatPathsAgree)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
#ifndef NDEBUG
    std::fprintf(stderr, "warning: not a Release build; measure with cmake --preset bench\n");
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
