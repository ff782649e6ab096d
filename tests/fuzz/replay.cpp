// Runs every fuzz target over its seed corpus and over every input that once
// broke a property, with the normal compiler: what was found once stays
// found. Usage: grafolin_fuzz_replay FUZZ_DIR

#include "fuzz_targets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int total = 0;
    for (const auto& target : grafolin::fuzz::targets()) {
        int count = 0;
        for (const char* kind : {"corpus", "regressions"}) {
            const std::filesystem::path folder = root / kind / target.name;
            if (!std::filesystem::is_directory(folder))
                continue;
            std::vector<std::filesystem::path> inputs;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            std::sort(inputs.begin(), inputs.end());
            for (const auto& input : inputs) {
                // Named before it runs: a broken property aborts right here.
                std::fprintf(stderr, "%s: %s\r", target.name, input.filename().c_str());
                std::ifstream in(input, std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
                target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                ++count;
            }
        }
        std::printf("%-20s %d inputs\n", target.name, count);
        total += count;
    }
    std::printf("%d inputs replayed, every property held\n", total);
    return total > 0 ? 0 : 1;
}
