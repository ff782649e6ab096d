#pragma once
// Number rules of the generated code.
//
// Every computation runs in 80-bit extended precision (`Real`, long double);
// only the working quantities that a chart keeps as double are stored as
// double. Input uses a decimal comma; output uses the general format with at
// most 15 significant digits and a decimal comma, which the finishing pass
// turns into a point. Conversion errors and divisions by zero throw
// GrafolinError with the German message the user sees.

#include <string>
#include <string_view>

namespace grafolin {

using Real = long double;

// Decimal-comma text to number: blanks around ignored, optional sign,
// optional exponent ("1,5E3"); a point is no decimal separator.
Real parseFloat(std::string_view text);
// Whole-number text; blanks around ignored, optional sign.
long long parseInt(std::string_view text);

// General format: at most 15 significant digits, no trailing zeros, decimal
// comma, exponent form below 0.00001 or above 15 integer digits, never "-0".
std::string formatGeneral(Real value);
// The same by the printed digits alone, without the shortcut for whole
// hundredths; formatGeneral gives the same text for every value.
std::string formatGeneralDigits(Real value);
// The same with a decimal point.
std::string formatGeneralPoint(Real value);

Real roundHalfEven(Real x);               // Round
Real round2(Real x);                      // with two decimals: Round(x * 100) / 100
Real divide(Real dividend, Real divisor); // throws on a zero divisor
Real checked(Real value);                 // throws when the value is not finite

} // namespace grafolin
