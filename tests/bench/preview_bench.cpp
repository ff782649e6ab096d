// Change-to-picture latency of the preview: 20 changes of the example data,
// each compiled with the cached format of the preamble and without it,
// interleaved in one run. Not a test: run by hand on a Release build,
//   cmake --preset bench && cmake --build --preset bench --target grafolin_preview_bench
//   build/bench/tests/grafolin_preview_bench

#include "app/form.h"
#include "render/picture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace grafolin;

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    Form form;
    form.FormShow();
    form.Beispieldateiladen1Click();
    PictureSettings cached, uncached;
    cached.dpi = uncached.dpi = 150;
    uncached.useFormat = false;
    (void)previewPage(form.currentCode().text, cached); // builds the format once

    std::vector<double> withFormat, withoutFormat;
    for (int i = 0; i < 20; ++i) {
        for (const bool useFormat : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            form.setCell(1, 1 + i % 7, std::to_string(10 + i));
            const PictureResult page =
                previewPage(form.currentCode().text, useFormat ? cached : uncached);
            if (!page.ok()) {
                std::fprintf(stderr, "%s\n", page.message.c_str());
                return 1;
            }
            (useFormat ? withFormat : withoutFormat)
                .push_back(seconds(std::chrono::steady_clock::now() - start));
        }
    }
    std::printf("change to picture, cached format:  median %.3f s, min %.3f s\n",
                median(withFormat), *std::min_element(withFormat.begin(), withFormat.end()));
    std::printf("change to picture, without format: median %.3f s, min %.3f s\n",
                median(withoutFormat),
                *std::min_element(withoutFormat.begin(), withoutFormat.end()));
    std::printf("ratio of the medians: %.2f\n", median(withFormat) / median(withoutFormat));
    return 0;
}
