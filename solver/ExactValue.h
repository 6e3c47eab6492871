// Exact rationals for the analyses that work on the problem's numbers as a
// whole rather than on one sign at a time (solver/Sensitivity.*): the decimal a
// stored number stands for, and the way back to the double and the fraction
// the texts show. Inside the solver and its tests only: it brings GMP along.
//
// Two forms: mpq_class, which holds any value, and TSmallRational, which holds
// the values whose numerator and denominator fit in 64 bits without the heap,
// and gives up (ETooLarge) on any other. An analysis runs on the small form
// first and again on mpq_class when it gives up; both are exact, so the two
// give the same values.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <numeric>

#include "NumberText.h"

namespace kv {

// The number a stored double stands for: its shortest round-trip decimal (see
// Exact.h), exactly. Finite values only (EInvalidOp otherwise).
mpq_class DecimalValue(double x);

// q rounded once to the nearest double (ties to even); an infinity of q's sign
// beyond the double range.
double RoundedValue(const mpq_class& q);

// q in lowest terms as a TFraction; Den 0 when a part does not fit in 64 bits.
TFraction FractionValue(const mpq_class& q);

// A rational in lowest terms, the sign on the numerator, |Num| and Den below
// 2^63. Every operation is exact; one whose result does not fit (or a division
// by zero) throws ETooLarge.
class TSmallRational {
public:
    struct ETooLarge {};

    TSmallRational() = default;
    TSmallRational(int n) : FNum(n) {} // NOLINT: a whole number is a rational

    long long Num() const { return FNum; }
    long long Den() const { return FDen; }

    // num / den in lowest terms.
    static TSmallRational Of(__int128 num, __int128 den) {
        using U = unsigned __int128;
        if (den == 0)
            throw ETooLarge();
        const bool negative = (num < 0) != (den < 0);
        U a = num < 0 ? -static_cast<U>(num) : static_cast<U>(num);
        U b = den < 0 ? -static_cast<U>(den) : static_cast<U>(den);
        constexpr U kWord = ~std::uint64_t{0};
        if (a <= kWord && b <= kWord) {
            const std::uint64_t g =
                std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
            a = static_cast<std::uint64_t>(a) / g;
            b = static_cast<std::uint64_t>(b) / g;
        } else {
            const U g = WideGcd(a, b);
            a /= g;
            b /= g;
        }
        constexpr U kMax = static_cast<U>(std::numeric_limits<long long>::max());
        if (a > kMax || b > kMax)
            throw ETooLarge();
        TSmallRational q;
        q.FNum = negative ? -static_cast<long long>(a) : static_cast<long long>(a);
        q.FDen = static_cast<long long>(b);
        return q;
    }

    friend TSmallRational operator+(const TSmallRational& x, const TSmallRational& y) {
        if (x.FDen == y.FDen)
            return Of(static_cast<__int128>(x.FNum) + y.FNum, x.FDen);
        return Of(static_cast<__int128>(x.FNum) * y.FDen + static_cast<__int128>(y.FNum) * x.FDen,
                  static_cast<__int128>(x.FDen) * y.FDen);
    }
    friend TSmallRational operator-(const TSmallRational& x, const TSmallRational& y) {
        return x + -y;
    }
    friend TSmallRational operator*(const TSmallRational& x, const TSmallRational& y) {
        return Of(static_cast<__int128>(x.FNum) * y.FNum, static_cast<__int128>(x.FDen) * y.FDen);
    }
    friend TSmallRational operator/(const TSmallRational& x, const TSmallRational& y) {
        return Of(static_cast<__int128>(x.FNum) * y.FDen, static_cast<__int128>(x.FDen) * y.FNum);
    }
    TSmallRational operator-() const {
        TSmallRational q = *this;
        q.FNum = -FNum; // |FNum| < 2^63
        return q;
    }
    friend bool operator==(const TSmallRational&, const TSmallRational&) = default;
    friend std::strong_ordering operator<=>(const TSmallRational& x, const TSmallRational& y) {
        return static_cast<__int128>(x.FNum) * y.FDen <=> static_cast<__int128>(y.FNum) * x.FDen;
    }
    friend int sgn(const TSmallRational& q) { return (q.FNum > 0) - (q.FNum < 0); }

private:
    static unsigned __int128 WideGcd(unsigned __int128 a, unsigned __int128 b);

    long long FNum = 0;
    long long FDen = 1;
};

// DecimalValue in the small form: ETooLarge unless the decimal is a whole
// number below 2^31 in magnitude times 10^-k, k <= 9 (the exact path's small
// decimals).
TSmallRational SmallDecimalValue(double x);
double RoundedValue(const TSmallRational& q);
inline TFraction FractionValue(const TSmallRational& q) {
    return {q.Num(), q.Den()};
}

} // namespace kv
