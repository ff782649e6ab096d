// The libFuzzer entry of one target, chosen by GRAFOLIN_FUZZ_TARGET.

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grafolin::fuzz::GRAFOLIN_FUZZ_TARGET(data, size);
    return 0;
}
