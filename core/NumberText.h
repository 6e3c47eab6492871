// The number text every report number is written in: the general format with
// 15 significant digits and the user's decimal separator.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The decimal separator of the user's regional settings. The program sets it
// once at start; it is "." until then.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string sep);
// Sets it from the C library's current numeric locale (LC_NUMERIC), which the
// caller has taken from the environment; a locale without one leaves it as is.
void SetDecimalSeparatorFromLocale();

// Number text of x with the given separator: 0 (also -0) gives "0"; otherwise
// the value rounded to 15 significant digits (half up), trailing zeros dropped,
// fixed notation for decimal exponents -3..15 of 0.d1d2..., else d1.d2...E<exp>.
std::string FloatToStr(double x, const std::string& sep);
inline std::string FloatToStr(double x) {
    return FloatToStr(x, DecimalSeparator());
}

// The number text of a number as it is stored: FloatToStr's text where that
// reads back as x, else the shortest digits that do (16 or 17), in the same
// notation: 0.30000000000000004 gives "0,30000000000000004", not "0,3".
std::string StoredNumberText(double x, const std::string& sep);
inline std::string StoredNumberText(double x) {
    return StoredNumberText(x, DecimalSeparator());
}

// An exact rational value Num/Den in lowest terms with Den > 0; Den = 0 when
// the exact value is not known or does not fit.
struct TFraction {
    long long Num = 0;
    long long Den = 0;
    bool operator==(const TFraction&) const = default;
};

// The largest denominator shown as a fraction.
inline constexpr long long kFractionMaxDenominator = 1000;

// "8/3", "-1/3": the fraction of a value whose decimal does not end (the
// denominator has a prime factor other than 2 and 5) and whose denominator is
// at most kFractionMaxDenominator; "" otherwise (whole numbers, 5/2, 1/7001).
std::string FractionText(const TFraction& q);

// The text of every computed value whose exact value q is known: the fraction
// and the rounded decimal after it where FractionText(q) is not empty
// ("8/3 ≈ 2,667"), else FloatToStr(x).
std::string ExactNumberText(double x, const TFraction& q, const std::string& sep);
inline std::string ExactNumberText(double x, const TFraction& q) {
    return ExactNumberText(x, q, DecimalSeparator());
}

// The shortest text that reads back as exactly x (strtod, std::from_chars,
// TextToFloat): std::to_chars without a precision, so a point as separator
// whatever the locale, and an exponent only where it is shorter ("0.1",
// "1e-07", "1e+12", "123.45"). For writing numbers another program reads.
std::string ShortestText(double x);
// The same digits in the notation asked for: fixed ("0.0005", "2000000") or
// scientific ("5e-04", "2e+06").
std::string ShortestText(double x, std::chars_format format);

// The number a typed text stands for: the inverse of the number text, lenient
// about the separator. [sign] digits [sep digits] [e [sign] digits] with at
// least one mantissa digit, where sep is a point or a comma whatever the
// locale. ASCII only (other scripts' digits are not digits); no spaces, no
// infinities, NaNs or hexadecimal. A value beyond the double range is not a
// number; one below the smallest double is a zero of the typed sign.
std::optional<double> TextToFloat(std::string_view text);

// What storing a typed number as a double does to it.
enum class TNumberFate {
    Kept,     // the double stands for the very decimal typed (its shortest text)
    Rounded,  // a different decimal is stored: the nearest double (16+ digits)
    TooSmall, // non-zero, but its nearest double is zero or below the normal range
    TooLarge, // beyond the double range
    Invalid   // not a number (TextToFloat's syntax)
};
struct TTypedNumber {
    TNumberFate Fate = TNumberFate::Invalid;
    double Value = 0; // the nearest double; meaningless for TooLarge and Invalid
};
// A number of a problem as typed (in a file or a cell) that is stored as a
// different decimal: the nearest double.
struct TRoundedNumber {
    std::string Typed;
    double Stored = 0;
    std::string Place; // where it was typed, translated: "line 5", "right-hand side of row A"
};

// Reads a typed number (TextToFloat's syntax) and says what storing it does.
TTypedNumber ReadTypedNumber(std::string_view text);
// Whether a number with this fate can be taken into a problem.
inline bool Storable(TNumberFate fate) {
    return fate == TNumberFate::Kept || fate == TNumberFate::Rounded;
}
// The sentence that says why a number of this fate (TooSmall, TooLarge) is
// refused and what to type instead; empty for the others.
std::string NumberRefusalSentence(TNumberFate fate);

} // namespace kv
