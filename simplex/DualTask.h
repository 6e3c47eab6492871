// The dual of a problem of two rows as a problem the graph can draw: its two
// variables y1, y2 take the places of x1 and x2, and its rows are the primal's
// columns. The graph draws the first quadrant only, so a dual variable that
// must be <= 0 is drawn as y' = -y >= 0 (its coefficients and its objective
// coefficient change sign); a free one (the dual of an "=" row) cannot be
// drawn, and the dual is then not drawable at all.
#pragma once

#include <gmpxx.h>

#include "Simplex.h"
#include "Task.h"

namespace kv {

struct TDualTask {
    // The dual as a problem: row j is column j of the primal (x1, x2), with
    // ">=" for a primal maximum and "<=" for a minimum, its right-hand side
    // c_j; the objective sum b_i*y_i is minimised for a primal maximum and
    // maximised for a minimum. Coefficients of a negated variable are negated.
    TTask Task;
    // Per dual variable: drawn as -y (it is <= 0), or of any sign (the dual
    // of an "=" row).
    bool Negated[2] = {false, false};
    bool Free[2] = {false, false};
    // Whether the dual can be drawn in the first quadrant: no free variable.
    bool Drawable() const { return !Free[0] && !Free[1]; }
};

// The dual of a problem of exactly two rows; false for any other count.
bool MakeDualTask(const TTask& primal, TDualTask& dual);

// The optimal solution of the dual read from the primal's final tableau, in
// the drawn variables (negated where the variable is); false unless the run
// ended optimal on a problem of two rows.
bool DualOptimum(const TDualTask& dual, const TSimplexRun& run, mpq_class& y1, mpq_class& y2);

} // namespace kv
