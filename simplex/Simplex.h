// The simplex method on the problem the graph shows, step by step and exact:
// the tableau of every step in fractions, the pivots, and where each basic
// solution lies in the x1-x2 plane, so the window, the command line and the
// tests can follow the method from vertex to vertex beside the picture.
//
// Standard form. A row with a negative right-hand side is multiplied through
// by -1 first (its sign turns round). Then a "<=" row gets a slack s_i, a
// ">=" row a surplus e_i (coefficient -1) and an artificial a_i, an "=" row
// an artificial a_i. The objective is maximised as it is, minimised as the
// maximum of -f; every value reported is f itself. When artificials are
// needed, phase 1 maximises -(sum of the artificials) first (the two-phase
// method); phase 2 then starts from its final basis. Artificials never enter
// again in phase 2, but their columns stay, so the dual values can be read
// from the final tableau.
//
// The entering column: Bland's rule (the first column with a negative reduced
// cost) or Dantzig's (the most negative one, the first on a tie). The leaving
// row: the smallest ratio, ties to the basic variable that comes first
// (Bland's tie rule). Should a basis come back under Dantzig's rule (a
// cycle), the rest of the run goes by Bland's, and the step says so.
//
// Every number is exact (GMP rationals) on the problem's numbers as typed
// (solver/ExactValue.h).
#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

namespace kv {

class TTask;

enum class TPivotRule { Bland, Dantzig };

// A column of the tableau, the right-hand side aside.
enum class TColumnKind { Decision, Slack, Surplus, Artificial };
struct TSimplexColumn {
    TColumnKind Kind = TColumnKind::Decision;
    int Index = 0;    // x1, x2: 1 or 2; the others: the row's number (1 for A)
    std::string Name; // "x1", "s1", "e2", "a3"
};

// One tableau of the run, and the pivot made from it.
struct TSimplexStep {
    int Phase = 2; // 1 or 2
    // The basic column of each row.
    std::vector<int> Basis;
    // Rows of the tableau: a coefficient per column, then the right-hand side.
    std::vector<std::vector<mpq_class>> Rows;
    // The reduced costs of the phase's objective, a value per column (the
    // entering candidates are the negative ones), then the phase's objective
    // value at the basic solution.
    std::vector<mpq_class> Costs;
    // The basic solution in the plane, and f there (the problem's own
    // objective, in either phase).
    mpq_class X1, X2, F;
    // The pivot made from this tableau: column and row (-1 at the end).
    int Entering = -1;
    int LeavingRow = -1;
    // The ratio column: the right-hand side over the entering column's entry
    // where that entry is positive; empty where it is not or there is no pivot.
    std::vector<std::string> Ratios;
    // The pivot does not move the point (the smallest ratio is zero).
    bool Degenerate = false;
    // Dantzig's rule met a basis it had left before; Bland's rule goes on.
    bool RuleSwitched = false;
};

enum class TSimplexOutcome {
    Optimal,    // phase 2 ended with no negative reduced cost
    Unbounded,  // an entering column with no positive entry: f without bound
    Infeasible, // phase 1 ended with a positive artificial
};

struct TSimplexRun {
    TPivotRule Rule = TPivotRule::Bland;
    std::vector<TSimplexColumn> Columns;
    // The rows of the tableau in the problem's order; a row phase 1 found
    // redundant (a combination of the others) is dropped, and Rows says which
    // problem row each tableau row is (0 for A).
    std::vector<int> Rows;
    std::vector<TSimplexStep> Steps;
    TSimplexOutcome Outcome = TSimplexOutcome::Optimal;
    // Optimal: a non-basic column with a zero reduced cost moves the point
    // along an optimal edge (OptimalEdge), or without end (OptimalRay).
    bool OptimalEdge = false;
    bool OptimalRay = false;
    // Unbounded: the direction in the plane along which f grows without end,
    // from the last step's point.
    mpq_class D1, D2;
    // Optimal: the dual value of every problem row (0 for A), the rate at
    // which the optimal f follows the row's right-hand side at the final
    // basis (0 for a dropped row).
    std::vector<mpq_class> Dual;
};

// Runs the method on the problem's rows (FM, A, B, S), objective (C) and
// sense (FTaskType). Raises EInvalidOp for a number that is not finite.
TSimplexRun RunSimplex(const TTask& task, TPivotRule rule = TPivotRule::Bland);

// An exact number as the tableaux print it: "3", "-8/3".
std::string FractionString(const mpq_class& q);

} // namespace kv
