#include "latex/numbers.h"

#include "base/errors.h"
#include "base/text.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace grafolin {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The powers of ten that a long double holds exactly.
constexpr Real powers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                           1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

[[noreturn]] void throwNotFloat(std::string_view text) {
    throw GrafolinError("'" + std::string(text) + latin1("' ist kein gültiger Gleitkommawert"));
}

} // namespace

Real checked(Real value) {
    if (std::isnan(value))
        throw GrafolinError(latin1("Ungültige Gleitkommaoperation"));
    if (std::isinf(value))
        throw GrafolinError(latin1("Gleitkommaüberlauf"));
    return value;
}

namespace {

// The plain form [sign] digits [',' digits] with at most 19 digits: the
// digits make an exact integer and 10^decimals is exact, so one division
// gives the correctly rounded value, as strtold does.
bool parsePlainDecimal(std::string_view t, Real& value) {
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        ++i;
    unsigned long long digits = 0;
    int count = 0, decimals = 0;
    bool comma = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ',' && !comma) {
            comma = true;
            continue;
        }
        if (!isDigit(c) || ++count > 19)
            return false;
        digits = digits * 10 + static_cast<unsigned>(c - '0');
        decimals += comma ? 1 : 0;
    }
    if (count == 0 || (comma && decimals == 0))
        return false;
    value = static_cast<Real>(digits) / powers[decimals];
    if (negative)
        value = -value;
    return true;
}

} // namespace

Real parseFloat(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (Real value = 0; parsePlainDecimal(t, value))
        return value;
    // Validate the grammar first: [sign] digits [',' digits] [E [sign] digits].
    std::string cText;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        cText += t[i++];
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) {
        cText += t[i++];
        ++mantissaDigits;
    }
    if (i < t.size() && t[i] == ',') {
        cText += '.';
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            cText += t[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        throwNotFloat(text);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        cText += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            cText += t[i++];
        std::size_t exponentDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            cText += t[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            throwNotFloat(text);
    }
    if (i != t.size())
        throwNotFloat(text);
    const Real value = std::strtold(cText.c_str(), nullptr);
    if (!std::isfinite(value))
        throwNotFloat(text);
    return value;
}

long long parseInt(std::string_view text) {
    const std::string_view t = trimmed(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size() || t.size() - i > 18)
        throw GrafolinError("'" + std::string(text) + latin1("' ist kein gültiger Integerwert"));
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i]))
            throw GrafolinError("'" + std::string(text) +
                                latin1("' ist kein gültiger Integerwert"));
        value = value * 10 + (t[i] - '0');
    }
    return negative ? -value : value;
}

namespace {

// Whole hundredths, as two-decimal rounding leaves most numbers of the code:
// when the value is exactly the long double nearest to k / 100, its 15
// significant digits are those of k / 100, which integer arithmetic writes.
bool formatHundredths(Real value, std::string& out) {
    const Real scaled = value * 100;
    if (!(scaled > -1e15L && scaled < 1e15L))
        return false;
    const Real k = roundHalfEven(scaled);
    if (k / 100 != value)
        return false;
    auto hundredths = static_cast<long long>(k);
    if (hundredths == 0) {
        out = "0";
        return true;
    }
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    const bool negative = hundredths < 0;
    if (negative)
        hundredths = -hundredths;
    const long long cents = hundredths % 100;
    long long whole = hundredths / 100;
    if (cents != 0) {
        const auto tens = static_cast<char>('0' + cents / 10);
        const auto ones = static_cast<char>('0' + cents % 10);
        if (ones != '0')
            *--p = ones;
        *--p = tens;
        *--p = ',';
    }
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--p = '-';
    out.assign(p, end);
    return true;
}

// Any other value between 0.00001 and 10^15: scaled by an exact power of
// ten to 15 digits before the point, it rounds to the same integer as its
// exact binary value unless it lies within the scaling's error of a half;
// those few go the slow way.
bool formatFifteenDigits(Real value, std::string& out) {
    const Real a = std::fabs(value);
    if (!(a >= 1e-5L && a < 1e15L))
        return false;
    int exponent = -5; // a lies in [10^exponent, 10^(exponent + 1))
    while (exponent < 14 &&
           a >= (exponent + 1 >= 0 ? powers[exponent + 1] : 1 / powers[-exponent - 1]))
        ++exponent;
    const Real scaled = a * powers[14 - exponent];
    const Real whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5L) < 1e-3L)
        return false;
    auto digits = static_cast<long long>(roundHalfEven(scaled));
    if (digits >= 1'000'000'000'000'000LL)
        return false; // rounded up into the next decade
    char text[40];
    char* end = text + sizeof text;
    char* p = end;
    int fractionDigits = 14 - exponent;
    while (fractionDigits > 0 && digits % 10 == 0) {
        digits /= 10;
        --fractionDigits;
    }
    for (int k = 0; k < fractionDigits; ++k) {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    if (fractionDigits > 0)
        *--p = ',';
    do {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (value < 0)
        *--p = '-';
    out.assign(p, end);
    return true;
}

} // namespace

std::string formatGeneral(Real value) {
    checked(value);
    std::string fast;
    if (formatHundredths(value, fast) || formatFifteenDigits(value, fast))
        return fast;
    return formatGeneralDigits(value);
}

std::string formatGeneralDigits(Real value) {
    checked(value);
    if (value == 0)
        return "0";
    // 15 significant digits, rounded once from the exact binary value.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const char* p = buffer;
    std::string out;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    std::string digits;
    for (; *p != 'e'; ++p) {
        if (isDigit(*p))
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent >= 0) {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "," + digits.substr(intDigits);
        }
        return out;
    }
    out += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    return out;
}

std::string formatGeneralPoint(Real value) {
    return replaceAll(formatGeneral(value), ",", ".");
}

Real roundHalfEven(Real x) {
    checked(x);
    // Adding 2^63 leaves no bits for a fraction in the 64-bit mantissa, so
    // the default rounding mode rounds x to the nearest integer, halves to
    // the even neighbour; this is what nearbyint does, at a fraction of its
    // cost. Larger values are whole numbers already. The sign of a zero
    // result follows x, as with nearbyint.
    constexpr Real shift = 9223372036854775808.0L; // 2^63
    if (!(std::fabs(x) < shift))
        return x;
    const Real rounded = x >= 0 ? (x + shift) - shift : (x - shift) + shift;
    return std::copysign(rounded, x);
}

Real round2(Real x) {
    return roundHalfEven(x * 100) / 100;
}

Real divide(Real dividend, Real divisor) {
    if (divisor == 0) {
        if (dividend == 0 || std::isnan(dividend))
            throw GrafolinError(latin1("Ungültige Gleitkommaoperation"));
        throw GrafolinError(latin1("Gleitkommadivision durch Null"));
    }
    return checked(dividend / divisor);
}

} // namespace grafolin
