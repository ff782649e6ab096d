// How long a generation takes for small and for the largest tables, and
// what its parts cost. Run: build/test/tests/grafolin_bench

#include "app/chart_tabs.h"
#include "latex/numbers.h"

#include <benchmark/benchmark.h>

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

void benchGeneration(benchmark::State& state, ChartTab tab, int series) {
    const DataTable t = table(static_cast<int>(state.range(0)), series);
    Settings s;
    s.tab = tab;
    s.frame.exportTable = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(generateChart(tab, t, s, ""));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Pie(benchmark::State& state) {
    benchGeneration(state, ChartTab::Kuchen, 1);
}
void BM_Bar(benchmark::State& state) {
    benchGeneration(state, ChartTab::Balken, 3);
}
void BM_Stacked(benchmark::State& state) {
    benchGeneration(state, ChartTab::Balken2, 3);
}
void BM_Interval(benchmark::State& state) {
    benchGeneration(state, ChartTab::Balken3, 3);
}
void BM_Point(benchmark::State& state) {
    benchGeneration(state, ChartTab::Punkt, 3);
}

void BM_FormatGeneral(benchmark::State& state) {
    Real x = 0.1L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGeneral(x));
        x += 1.37L;
    }
}

void BM_FinishingPass(benchmark::State& state) {
    const auto code = barChart(table(static_cast<int>(state.range(0)), 3), [] {
        Settings s;
        s.tab = ChartTab::Balken;
        return s;
    }());
    for (auto _ : state)
        benchmark::DoNotOptimize(finishingPass(code.buffer, ""));
}

} // namespace

BENCHMARK(BM_Pie)->Arg(7)->Arg(998);
BENCHMARK(BM_Bar)->Arg(7)->Arg(998);
BENCHMARK(BM_Stacked)->Arg(7)->Arg(998);
BENCHMARK(BM_Interval)->Arg(7)->Arg(998);
BENCHMARK(BM_Point)->Arg(7)->Arg(998);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_FinishingPass)->Arg(998);

BENCHMARK_MAIN();
