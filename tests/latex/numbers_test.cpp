/*
 * Checks the number helpers that turn long-double Real values into decimal-comma text and back.
 * formatGeneral writes at most 15 significant digits and uses an E exponent for very large or very
 * small magnitudes. parseFloat and parseInt read trimmed text or throw GrafolinError with a German
 * message, and roundHalfEven, round2 and divide cover rounding and checked division. Two tests
 * with fixed seeds compare formatGeneral with formatGeneralDigits and parseFloat with
 * std::strtold, so a change to one path must keep the other in step.
 */
#include "latex/numbers.h"

#include "../support/expect_error.h"

#include <cstdlib>
#include <limits>
#include <random>

using namespace grafolin;

// 1.0/3 shows the cut to 15 significant digits. 1234567890123456 needs 16 digits, so it is rounded
// to 1,23456789012346 with E15. 0.1 + 0.2 rounds back to 0,3 at 15 digits, and negative zero
// prints without a sign.
TEST(Numbers, GeneralFormatWritesAtMost15SignificantDigits) {
    const struct {
        Real value;
        const char* text;
    } cases[] = {
        {2, "2"},
        {2.5L, "2,5"},
        {-0.25L, "-0,25"},
        {1.0L / 3, "0,333333333333333"},
        {0.1L + 0.2L, "0,3"},
        {0.1 + 0.2, "0,3"}, // in double precision too
        {2.0L / 3, "0,666666666666667"},
        {100000, "100000"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {1e20L, "1E20"},
        {0.00001L, "0,00001"},
        {0.0000123L, "0,0000123"},
        {1e-6L, "1E-6"},
        {-1.5e-7L, "-1,5E-7"},
        {0, "0"},
        {-0.0L, "0"},
        {-1e-30L, "-1E-30"},
        {-4, "-4"},
        {1.7L, "1,7"},
        {-3.7L, "-3,7"},
        {static_cast<double>(-1.95L), "-1,95"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.text) << static_cast<double>(c.value);
}

// Infinity gives the overflow message and NaN the invalid-operation message. EXPECT_GRAFOLIN_ERROR
// compares them after converting from Latin-1 to UTF-8.
TEST(Numbers, GeneralFormatRefusesValuesThatAreNotFinite) {
    EXPECT_GRAFOLIN_ERROR(formatGeneral(std::numeric_limits<Real>::infinity()),
                          "Gleitkommaüberlauf");
    EXPECT_GRAFOLIN_ERROR(formatGeneral(std::numeric_limits<Real>::quiet_NaN()),
                          "Ungültige Gleitkommaoperation");
}

// Surrounding blanks and tabs, an explicit sign, a missing digit on either side of the comma, and
// an exponent in either case are accepted. Equality is exact, so "  1,2 " must give the same long
// double as 1.2L.
TEST(Numbers, DecimalCommaInputIsRead) {
    const struct {
        const char* text;
        Real value;
    } cases[] = {
        {"0,5", 0.5L},   {"  1,2 ", 1.2L}, {"-3", -3},          {"+7", 7},
        {"1,5E3", 1500}, {"2e-2", 0.02L},  {",5", 0.5L},        {"4,", 4},
        {"1E+2", 100},   {"0", 0},         {"\t12,25", 12.25L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloat(c.text), c.value) << c.text;
}

// A dot separator, a second comma, a bare or out-of-range exponent, a doubled sign, an inner
// blank, a hex prefix, a lone comma and empty or blank text are refused. The message quotes the
// text as given.
TEST(Numbers, TextThatIsNoNumberIsAConversionError) {
    for (const char* text :
         {"", " ", "1.5", "abc", "1,2,3", "E5", "1E", "--1", "1 2", "0x10", "1E99999", ","})
        EXPECT_GRAFOLIN_ERROR(parseFloat(text),
                              "'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

TEST(Numbers, WholeNumbersAreReadOrRefused) {
    EXPECT_EQ(parseInt("12"), 12);
    EXPECT_EQ(parseInt(" -3"), -3);
    for (const char* text : {"", "1,5", "x", "3a"})
        EXPECT_GRAFOLIN_ERROR(parseInt(text),
                              "'" + std::string(text) + "' ist kein gültiger Integerwert");
}

TEST(Numbers, RoundGoesHalfToEven) {
    const struct {
        Real x, round;
    } cases[] = {
        {2.5L, 2}, {3.5L, 4}, {12.5L, 12}, {-2.5L, -2}, {0.5L, 0},
        {1.5L, 2}, {4.7L, 5}, {-4.7L, -5}, {0.95L, 1},  {170.21L, 170},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.x), c.round) << static_cast<double>(c.x);
}

TEST(Numbers, TwoDecimalsWorkOnTheExtendedValue) {
    // 0.125 is exact, so its half goes to the even neighbour; the double
    // nearest to 0.135 lies slightly above the half.
    EXPECT_EQ(formatGeneral(round2(0.125L)), "0,12");
    EXPECT_EQ(formatGeneral(round2(static_cast<double>(0.135L))), "0,14");
    EXPECT_EQ(formatGeneral(round2(-1.95L)), "-1,95");
    // -0.004 rounds to zero, which must print as 0 and not as -0.
    EXPECT_EQ(formatGeneral(round2(-0.004L)), "0");
}

// The message depends on the dividend: a non-zero one divided by zero gives the division-by-zero
// text, and 0/0 gives the invalid-operation text. A finite quotient too large for Real, here max /
// 0.5, gives the overflow text.
TEST(Numbers, DivisionByZeroThrowsTheMatchingMessage) {
    EXPECT_EQ(divide(1, 4), 0.25L);
    EXPECT_GRAFOLIN_ERROR(divide(3, 0), "Gleitkommadivision durch Null");
    EXPECT_GRAFOLIN_ERROR(divide(0, 0), "Ungültige Gleitkommaoperation");
    EXPECT_GRAFOLIN_ERROR(divide(std::numeric_limits<Real>::max(), 0.5L), "Gleitkommaüberlauf");
}

// The fixed values are joined by 600 random ones: 200 round2 results, 200 whole cents within ±1e13
// divided by 100, and 200 raw doubles within ±1e6.
TEST(Numbers, TheShortcutForHundredthsWritesTheSameDigits) {
    std::vector<Real> values = {0,      -0.0L,
                                0.01L,  -0.01L,
                                0.05L,  0.1L,
                                0.5L,   1,
                                1.5L,   2.25L,
                                -2.25L, 99.99L,
                                100,    12.3L,
                                1e12L,  9999999999999.99L,
                                1e13L,  -1e13L,
                                0.005L, 0.125L,
                                1e-5L,  123456.78L,
                                7.07L,  1e15L,
                                1e16L,  0.30000000000000004L};
    // Two-decimal results, typed values and plain doubles, from a fixed seed.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_int_distribution<long long> cents(-10'000'000'000'000LL, 10'000'000'000'000LL);
    for (int i = 0; i < 200; ++i) {
        values.push_back(round2(wide(random)));
        values.push_back(static_cast<Real>(cents(random)) / 100);
        values.push_back(wide(random));
    }
    for (const Real x : values)
        EXPECT_EQ(formatGeneral(x), formatGeneralDigits(x)) << static_cast<double>(x);
}

// Builds 2000 random digit strings with a comma at the drawn place, or without one when that place
// equals the length, and negates every second string. parseFloat must equal std::strtold on the
// same text written with a dot. A drawn place of 0 gives a leading comma, as in ",5".
TEST(Numbers, PlainDecimalsReadAsTheCLibraryReadsThem) {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> length(1, 19), digit(0, 9);
    for (int i = 0; i < 2000; ++i) {
        std::string digits;
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            digits += static_cast<char>('0' + digit(random));
        const auto comma = static_cast<std::size_t>(digit(random)) % (digits.size() + 1);
        std::string typed = digits, c = digits;
        if (comma < digits.size()) {
            typed.insert(comma, ",");
            c.insert(comma, ".");
        }
        if (i % 2 == 1) {
            typed = "-" + typed;
            c = "-" + c;
        }
        EXPECT_EQ(parseFloat(typed), std::strtold(c.c_str(), nullptr)) << typed;
    }
}
