// Exact rationals for the analyses that work on the problem's numbers as a
// whole rather than on one sign at a time (solver/Sensitivity.*): the decimal a
// stored number stands for, and the way back to the double and the fraction
// the texts show. Inside the solver and its tests only: it brings GMP along.
#pragma once

#include <gmpxx.h>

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

} // namespace kv
