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

Real parseFloat(std::string_view text) {
    const std::string_view t = trimmed(text);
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

std::string formatGeneral(Real value) {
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
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(x);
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
