// Extended-precision arithmetic: sums and products are formed in long double
// (64-bit significand on x86-64) and rounded to double only where a value is
// stored. Storing a value that does not fit a double raises an error instead of
// leaving an infinity or a NaN behind.
#pragma once

#include <stdexcept>
#include <string>

#include "Translate.h"

namespace kv {

using Extended = long double;

static_assert(sizeof(long double) >= 10, "long double must be the 80-bit extended format");

// Base of the arithmetic errors; what() is the text shown to the user, in
// English: Tr("Arith", e.what()) gives it in the installed language (the
// error may be made on a thread that must not look texts up).
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(KV_TEXT("Arith", "Floating point overflow")) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(KV_TEXT("Arith", "Invalid floating point operation")) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(KV_TEXT("Arith", "Floating point division by zero")) {}
};

// Rounds x to the nearest double (ties to even). Raises EOverflow when the
// rounded value is infinite and EInvalidOp when x is a NaN.
double StoreDouble(Extended x);

// Quotient a / b in extended precision, rounded and stored; raises EZeroDivide
// for b = 0.
double StoreQuotient(Extended a, Extended b);

// The whole of TryRoundToInt (Arith.cpp), for any value.
bool TryRoundToIntAny(Extended x, int& out);

// Round to the nearest integer, halves to even (the rounding of pixels and labels).
// Returns false, leaving out untouched, when the value does not fit a 32-bit int.
// Inline for the values of pixels (the graph's walks round two a step), with
// the same rounding as TryRoundToIntAny: with 2^63 added, the 64-bit
// significand keeps no fraction bits, so the sum is rounded to an integer in
// the current rounding mode (to nearest, halves to even, throughout the
// program), and taking 2^63 away again is exact. The whole number goes to the
// int by way of a double, which holds it exactly: a long double converts to an
// int only by switching the x87 unit's rounding mode to truncation and back,
// which costs more than all the rest.
inline bool TryRoundToInt(Extended x, int& out) {
    if (!(x > -0x1p30L && x < 0x1p30L)) // a NaN goes this way too
        return TryRoundToIntAny(x, out);
    constexpr Extended big = 0x1p63L;
    out = static_cast<int>(static_cast<double>(x >= 0 ? (x + big) - big : (x - big) + big));
    return true;
}

} // namespace kv
