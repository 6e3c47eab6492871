#include "NumberText.h"

#include "Translate.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace kv {

using Extended = long double;

namespace {
// Initialised as the program is loaded (a constant), so that it is there for
// any code that runs before main; read for most numbers a report writes.
constinit std::string GSeparator{"."};
} // namespace

const std::string& DecimalSeparator() {
    return GSeparator;
}
void SetDecimalSeparator(std::string sep) {
    GSeparator = std::move(sep);
}
void SetDecimalSeparatorFromLocale() {
    if (const lconv* lc = std::localeconv(); lc && lc->decimal_point && *lc->decimal_point)
        SetDecimalSeparator(lc->decimal_point);
}

namespace {

// Significant digits d1d2...dn of a magnitude and its decimal exponent:
// value = d1.d2...dn * 10^Exp10. Held in place; the report formats dozens of
// numbers per solve.
struct TDigits {
    char D[800 + 8];
    int N = 0;
    int Exp10 = 0;
};

// Reads printf/to_chars scientific text "d.ddde+XX" (or "de-XX").
void ParseScientific(const char* first, const char* last, TDigits& d) {
    d.N = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.D[d.N++] = *p;
    const char* q = p == last ? last : p + 1;
    if (q != last && *q == '+')
        ++q;
    d.Exp10 = 0;
    std::from_chars(q, last, d.Exp10);
}

// Keeps the first 15 digits, rounding half up on the 16th.
void RoundHalfUpAt15(TDigits& d) {
    if (d.N <= 15)
        return;
    const bool up = d.D[15] >= '5';
    d.N = 15;
    if (!up)
        return;
    int i = 14;
    while (i >= 0 && d.D[i] == '9')
        d.D[i--] = '0';
    if (i >= 0) {
        ++d.D[i];
    } else {
        d.D[0] = '1'; // 999...9 became 1000...0
        ++d.Exp10;
    }
}

// 10^n in long double for |n| <= 363 within two units of 2^-64 relative: an
// exact power (10^27 = 5^27 * 2^27, 5^27 < 2^64) times a correctly rounded one,
// and for n < 0 one division. Far cheaper than powl, which a report calls for
// most numbers it writes.
Extended Pow10Extended(int n) {
    static constexpr Extended kSmall[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                            1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                            1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                            1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    static constexpr Extended kLarge[13] = {1e0L,   1e28L,  1e56L,  1e84L,  1e112L, 1e140L, 1e168L,
                                            1e196L, 1e224L, 1e252L, 1e280L, 1e308L, 1e336L};
    const int a = n < 0 ? -n : n;
    const Extended p = kSmall[a % 28] * kLarge[a / 28];
    return n < 0 ? 1 / p : p;
}

// Whether a >= 0 is a whole number below 10^15, without a call
// to floor: below 2^52, adding 2^52 rounds to a whole number.
bool IsWholeBelow1e15(double a) {
    return a < 1e15 && a == (a + 0x1p52) - 0x1p52;
}

// The number text of a whole x below 10^15 in magnitude, not zero: its
// digits, which fixed notation shows all (the most common number in a report).
std::string WholeText(double x) {
    char text[24];
    return std::string(text,
                       std::to_chars(text, text + sizeof text, static_cast<long long>(x)).ptr);
}

// The digits of a positive normal a that is the double nearest a decimal of at
// most 15 significant digits and at most 22 places (0.3, 12.25, 1e-7), without
// trailing zeros; false for any other a. Such a decimal is the only one of at
// most 15 digits that reads back as a (15 digits always survive the round trip
// through a double), so its digits are both a's shortest text and a's rounding
// to 15 digits, found without to_chars. The test is exact: n / 10^k rounds
// the quotient of two exact doubles once, as reading the decimal n * 10^-k
// does.
bool ShortDecimalDigits(double a, TDigits& d) {
    static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!(a < 1e15) || a < 1e-22)
        return false;
    // Typed numbers mostly have a place or two: those first, their digits
    // without zeros to strip (n ending in 0 would make a whole or the place
    // before it enough, which the search below finds).
    for (int k = 1; k <= 2 && a < 1e13; ++k) {
        const double n = (a * kPow10[k] + 0x1p52) - 0x1p52;
        if (n / kPow10[k] == a) {
            const auto m = static_cast<std::uint64_t>(n);
            if (m % 10 == 0)
                break;
            d.N = static_cast<int>(std::to_chars(d.D, d.D + sizeof d.D, m).ptr - d.D);
            d.Exp10 = d.N - 1 - k;
            return true;
        }
    }
    // The largest k with a * 10^k below 10^15: 14 - floor(log10 a), with
    // floor(log10 a) taken from the binary exponent (one too small at most).
    const int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int k = 14 - (e2 * 1233 >> 12);
    if (k > 22)
        k = 22;
    double y = a * kPow10[k];
    if (y >= 1e15) {
        --k;
        y = a * kPow10[k];
    }
    if (k < 1 || y >= 1e15)
        return false;
    // y rounded to the nearest whole number (below 2^52, adding 2^52 leaves
    // no fraction).
    const double n = (y + 0x1p52) - 0x1p52;
    if (n / kPow10[k] != a)
        return false;
    // The trailing zeros off n, eight, four, two and one at a time.
    auto m = static_cast<std::uint64_t>(n);
    int zeros = 0;
    for (const auto& [power, count] :
         {std::pair<std::uint64_t, int>{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}})
        if (m % power == 0) {
            m /= power;
            zeros += count;
        }
    const auto res = std::to_chars(d.D, d.D + sizeof d.D, m);
    d.N = static_cast<int>(res.ptr - d.D);
    d.Exp10 = d.N + zeros - 1 - k;
    return true;
}

// |x| rounded to 15 significant digits, half up, without trailing zeros.
//
// Exact route: glibc prints the exact binary value, and 800 digits cover every
// double, so the rounding sees the true digits.
//
// Fast route (normal numbers): the shortest text that reads back as x. With at
// most 15 digits it is the 15-digit rounding itself (x lies within half an ulp
// of it, far less than half a step of the 15-digit grid). Otherwise the
// correctly rounded 15-digit text is right unless x is exactly halfway between
// two 15-digit neighbours, where to_chars would round to even. Such an x has
// exactly 16 digits ending in 5, and then so does its shortest text; only that
// case, and subnormals (fewer bits, so the argument above fails), take the
// exact route.
void RoundHalfUp15(double x, TDigits& d) {
    const double a = std::fabs(x);
    char buf[64];
    if (IsWholeBelow1e15(a)) {
        // A whole number of at most 15 digits is its own rounding; most
        // coefficients and right-hand sides are such.
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(a));
        d.N = static_cast<int>(res.ptr - buf);
        std::memcpy(d.D, buf, d.N);
        d.Exp10 = d.N - 1;
        while (d.N > 1 && d.D[d.N - 1] == '0')
            --d.N;
        return;
    }
    bool exact = a < std::numeric_limits<double>::min();
    if (!exact && ShortDecimalDigits(a, d))
        return;
    if (!exact) {
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        ParseScientific(buf, res.ptr, d);
        if (d.N > 15) {
            // The shortest text S (16 or 17 digits) lies within half an ulp of
            // x. With P its first 15 digits, x rounds (half up) to P + 1 when it
            // reaches the halfway point H = P.5 of the 15-digit grid, else to P;
            // that also holds when x and S lie on either side of a grid point.
            // H in long double is off by a few units of 2^-64, far below an
            // ulp of x, so only an x within that of H takes the exact route.
            long long p = 0;
            for (int i = 0; i < 15; ++i)
                p = p * 10 + (d.D[i] - '0');
            const Extended h = Extended(p * 10 + 5) * Pow10Extended(d.Exp10 - 15);
            const Extended gap = Extended(a) - h;
            if (std::fabs(gap) > std::ldexp(Extended(a), -58)) {
                d.N = 16;
                d.D[15] = gap >= 0 ? '5' : '0';
                RoundHalfUpAt15(d);
            } else {
                exact = true;
            }
        }
    }
    if (exact) {
        char big[1100];
        const int len = std::snprintf(big, sizeof big, "%.800e", a);
        ParseScientific(big, big + len, d);
        RoundHalfUpAt15(d);
    }
    while (d.N > 1 && d.D[d.N - 1] == '0')
        --d.N;
}

} // namespace

namespace {

// The room WriteDigits needs: 24 characters besides the separator, whose
// first 24 bytes it writes (no separator is longer), and the digits and zeros
// it writes 24 and 16 at a time.
constexpr std::size_t kDigitsRoom = 72;

// Writes the digits of d in the number text's notation (fixed for decimal
// exponents -3..15 of 0.d1d2..., else d1.d2...E<exp>) at out, which has
// kDigitsRoom characters of room, and returns the end of the text. Digits
// and zeros go in 24 and 16 at a time (d.D has room) and the pointer moves
// on by those that count.
char* WriteDigits(char* out, bool negative, const TDigits& d, std::string_view sep) {
    const int e = d.Exp10 + 1; // value = 0.d1d2... * 10^e
    const int n = d.N;
    if (sep.size() > kDigitsRoom - 48)
        sep = sep.substr(0, kDigitsRoom - 48);
    char* p = out;
    auto digits = [&p, &d](int from, int count) {
        std::memcpy(p, d.D + from, 24);
        p += count;
    };
    auto separator = [&p, sep] {
        if (sep.size() == 1)
            *p++ = sep[0];
        else
            p = std::copy(sep.begin(), sep.end(), p);
    };
    if (negative)
        *p++ = '-';
    if (e >= -3 && e <= 15) {
        if (e > 0) {
            if (n <= e) {
                digits(0, n);
                std::memset(p, '0', 16);
                p += e - n;
            } else {
                digits(0, e);
                separator();
                digits(e, n - e);
            }
        } else {
            *p++ = '0';
            separator();
            std::memset(p, '0', 4);
            p += -e;
            digits(0, n);
        }
    } else {
        *p++ = d.D[0];
        if (n > 1) {
            separator();
            digits(1, n - 1);
        }
        *p++ = 'E';
        p = std::to_chars(p, p + 8, e - 1).ptr;
    }
    return p;
}

// The same as a string.
std::string FormatDigits(bool negative, const TDigits& d, std::string_view sep) {
    char text[kDigitsRoom];
    return std::string(text, WriteDigits(text, negative, d, sep));
}

} // namespace

std::string FloatToStr(double x, const std::string& sep) {
    if (x == 0 || std::isnan(x))
        return "0";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    if (IsWholeBelow1e15(std::fabs(x)))
        return WholeText(x);
    TDigits d;
    RoundHalfUp15(x, d);
    return FormatDigits(x < 0, d, sep);
}

std::string StoredNumberText(double x, const std::string& sep) {
    if (std::isfinite(x) && std::fabs(x) >= std::numeric_limits<double>::min()) {
        // A normal x: its shortest text, which is the 15-digit rounding
        // FloatToStr shows whenever that reads back as x (see RoundHalfUp15),
        // and otherwise the 16 or 17 digits below.
        const double a = std::fabs(x);
        if (IsWholeBelow1e15(a))
            return WholeText(x);
        TDigits d;
        if (!ShortDecimalDigits(a, d)) {
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
            ParseScientific(buf, res.ptr, d);
            while (d.N > 1 && d.D[d.N - 1] == '0')
                --d.N;
        }
        return FormatDigits(x < 0, d, sep);
    }
    const std::string shown = FloatToStr(x, ".");
    if (!std::isfinite(x) || TextToFloat(shown) == x)
        return FloatToStr(x, sep);
    // 16 or 17 digits: the shortest that read back as x.
    TDigits d;
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    ParseScientific(buf, res.ptr, d);
    while (d.N > 1 && d.D[d.N - 1] == '0')
        --d.N;
    return FormatDigits(x < 0, d, sep);
}

namespace {

bool TerminatingDecimal(long long den) {
    while (den % 2 == 0)
        den /= 2;
    while (den % 5 == 0)
        den /= 5;
    return den == 1;
}

} // namespace

namespace {

// The digits of a > 0 rounded to 4 significant digits as printf's "%.3e"
// rounds the exact value (to nearest, a tie to even), without trailing zeros;
// false when that is not told here: a beyond 10^-23..10^30, or within far
// more than the error of long double (a few units of 2^-64) of a halfway
// point of the 4-digit grid, which to_chars then decides.
bool FourDigits(double a, TDigits& d) {
    if (!(a >= 1e-23 && a < 1e30))
        return false;
    // floor(log10 a) from the binary exponent, one too small at most.
    int e = (static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023) * 1233 >> 12;
    // a * 10^(3 - e) in [1000, 10000): one rounding of an exact power's
    // product or quotient (10^27 and below are exact in long double).
    auto scaled = [a](int m) {
        return m > 27 || m < -27 ? Extended(0)
               : m >= 0          ? Extended(a) * Pow10Extended(m)
                                 : Extended(a) / Pow10Extended(-m);
    };
    Extended y = scaled(3 - e);
    if (y >= 10000) {
        ++e;
        y = scaled(3 - e);
    }
    if (y < 1000 || y >= 10000)
        return false;
    auto n = static_cast<int>(y);
    const Extended rest = y - Extended(n);
    if (std::fabs(rest - 0.5L) < 1e-9L)
        return false;
    if (rest > 0.5L && ++n == 10000) {
        n = 1000;
        ++e;
    }
    d.N = static_cast<int>(std::to_chars(d.D, d.D + 4, n).ptr - d.D);
    d.Exp10 = e;
    while (d.N > 1 && d.D[d.N - 1] == '0')
        --d.N;
    return true;
}

// Writes "8/3" at out (room for 42 characters) and returns its end; the
// caller has checked that q has a fraction text.
char* WriteFraction(char* out, const TFraction& q) {
    char* p = std::to_chars(out, out + 20, q.Num).ptr;
    *p++ = '/';
    return std::to_chars(p, p + 20, q.Den).ptr;
}

bool HasFractionText(const TFraction& q) {
    return q.Den > 1 && q.Den <= kFractionMaxDenominator && !TerminatingDecimal(q.Den);
}

} // namespace

std::string FractionText(const TFraction& q) {
    if (!HasFractionText(q))
        return "";
    char text[42];
    return std::string(text, WriteFraction(text, q));
}

std::string ExactNumberText(double x, const TFraction& q, const std::string& sep) {
    if (!HasFractionText(q) || !std::isfinite(x))
        return FloatToStr(x, sep);
    // The decimal after the fraction: 4 significant digits, enough to place
    // the value and short enough not to pass for the value itself; x rounded
    // once, as printf's "%.3e" rounds. The double of those digits is shown
    // as they are: 4 digits survive any rounding to 15.
    static constexpr std::string_view kAbout = " ≈ ";
    char text[42 + kAbout.size() + kDigitsRoom];
    char* p = std::copy(kAbout.begin(), kAbout.end(), WriteFraction(text, q));
    if (x == 0) {
        *p++ = '0';
        return std::string(text, p);
    }
    TDigits d;
    if (FourDigits(std::fabs(x), d))
        return std::string(text, WriteDigits(p, x < 0, d, sep));
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 3);
    ParseScientific(buf, res.ptr, d);
    if (d.Exp10 < -300 || d.Exp10 > 300) {
        // Near the ends of the double range the digits' double may be
        // subnormal or infinite: shown as that double.
        *res.ptr = '\0';
        return std::string(text, p) + FloatToStr(std::copysign(std::strtod(buf, nullptr), x), sep);
    }
    while (d.N > 1 && d.D[d.N - 1] == '0')
        --d.N;
    return std::string(text, WriteDigits(p, x < 0, d, sep));
}

std::string ShortestText(double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, res.ptr);
}

std::string ShortestText(double x, std::chars_format format) {
    // Fixed notation of the largest doubles takes 309 digits.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, format);
    if (res.ec != std::errc())
        return ShortestText(x);
    return std::string(buf, res.ptr);
}

namespace {
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

namespace {

// The decimal a number text "[sign] digits [. digits] [e [sign] digits]"
// (point only) stands for, as its significant digits without leading or
// trailing zeros and the decimal power of the first one; no digits for zero.
struct TDecimal {
    std::string Digits;
    long Power = 0;
    bool operator==(const TDecimal&) const = default;
};

TDecimal DecimalOf(std::string_view s) {
    TDecimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    long intDigits = 0; // digits before the point, from the first significant one
    long leadingZeros = 0;
    bool point = false;
    for (; i < s.size() && (IsAsciiDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (d.Digits.empty() && s[i] == '0') {
            if (point)
                ++leadingZeros;
        } else {
            d.Digits.push_back(s[i]);
            if (!point)
                ++intDigits;
        }
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negative = s[i++] == '-';
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (!d.Digits.empty())
        d.Power = (intDigits > 0 ? intDigits - 1 : -(leadingZeros + 1)) + exponent;
    return d;
}

} // namespace

TTypedNumber ReadTypedNumber(std::string_view text) {
    std::string s(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t mantissa = i;
    bool seenPoint = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsAsciiDigit(c)) {
            ++digits;
        } else if ((c == ',' || c == '.') && !seenPoint) {
            seenPoint = true;
            s[i] = '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t expStart = i;
        while (i < s.size() && IsAsciiDigit(s[i]))
            ++i;
        if (i == expStart)
            return {};
    }
    if (i != s.size())
        return {};

    const TDecimal typed = DecimalOf(s);
    // from_chars takes no plus sign.
    const char* first = s.data() + mantissa;
    if (negative)
        --first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // The decimal power of the first significant digit tells an overflow
        // from an underflow.
        if (typed.Power > 0)
            return {TNumberFate::TooLarge, 0.0};
        return {TNumberFate::TooSmall, negative ? -0.0 : 0.0};
    }
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return {};
    if (typed.Digits.empty())
        return {TNumberFate::Kept, value};
    if (std::fabs(value) < std::numeric_limits<double>::min())
        return {TNumberFate::TooSmall, value};
    return {DecimalOf(ShortestText(value)) == typed ? TNumberFate::Kept : TNumberFate::Rounded,
            value};
}

std::optional<double> TextToFloat(std::string_view text) {
    const TTypedNumber n = ReadTypedNumber(text);
    if (n.Fate == TNumberFate::TooLarge || n.Fate == TNumberFate::Invalid)
        return std::nullopt;
    return n.Value;
}

std::string NumberRefusalSentence(TNumberFate fate) {
    switch (fate) {
    case TNumberFate::TooSmall:
        return Tr("NumberText",
                  "a nonzero number below 2.2E-308 in absolute value is not stored exactly (it "
                  "would become zero or lose digits); replace it with zero or a larger number");
    case TNumberFate::TooLarge:
        return Tr("NumberText", "a number above 1.8E+308 in absolute value cannot be stored; "
                                "replace it with a smaller number");
    default:
        return {};
    }
}

} // namespace kv
