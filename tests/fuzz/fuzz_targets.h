#pragma once
// The fuzz targets: each takes any bytes and checks properties that must
// hold for every input, not only that nothing crashes. A broken property
// aborts with a message, which libFuzzer and the replay runner both report.
//
// Build them for long runs with the `fuzz` preset (clang, libFuzzer,
// AddressSanitizer, UndefinedBehaviorSanitizer); the replay runner of the
// normal suite runs each over tests/fuzz/corpus/<name> and every input that
// once failed, tests/fuzz/regressions/<name>.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grafolin::fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    const char* name;
    Target run;
};

// Bytes as a data file: what is read, saved and read again is the same table.
void dataFile(const std::uint8_t* data, std::size_t size);
// Text as a number: a number written and read back is the same to 15
// digits, and both ways of writing it agree.
void numbers(const std::uint8_t* data, std::size_t size);
// Lines through the finishing pass: no placeholder and no mark is left.
void finishingPass(const std::uint8_t* data, std::size_t size);
// Bytes as the arguments of `grafolin generate`, split at NUL: the status is
// 0, 1 or 2, and written code has matching \begin and \end.
void generateArguments(const std::uint8_t* data, std::size_t size);

const std::vector<NamedTarget>& targets();

} // namespace grafolin::fuzz
