// The problem with x1 and x2 whole numbers: the integer optimum found by
// branch and bound on the exact LP, the tree that search grew, and what the
// LP optimum says about it (its rounded points and the gap). Every decision is
// exact on the problem's numbers as typed: each sub-problem is the problem
// plus bounds x1 <= k, x1 >= k + 1 (...) written as rows and solved by
// FindAnswer (solver/Answer.h); the points and values are exact rationals.
// No Qt: the command line, the report and the graph read one TIntegerResult.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Answer.h"
#include "Sensitivity.h"

namespace kv {

class TTask;

enum class TIntegerKind {
    None,           // not computed
    Point,          // one optimal lattice point
    Points,         // several (Count, or infinitely many along a ray)
    NoLatticePoint, // the region is not empty but holds no lattice point
    Infeasible,     // the region is empty
    Unbounded,      // lattice points with the objective growing (falling) without end
    TooLarge,       // a whole number beyond 2^53, or too many points to count
    NodeLimit,      // the search stopped after its limit of sub-problems
};

// The word of a kind in the command line's JSON ("point", "points", "none",
// "infeasible", "unbounded"; "too_large", "node_limit").
const char* IntegerKindName(TIntegerKind kind);

// Whole numbers up to this size are handled (they are exact as doubles).
inline constexpr long long kMaxWhole = 1LL << 53;

struct TLatticePoint {
    long long X1 = 0, X2 = 0;
    bool operator==(const TLatticePoint&) const = default;
};

// A bound a sub-problem adds: x_{Var+1} <= K (Upper) or >= K.
struct TIntegerBound {
    int Var = 0;
    bool Upper = true;
    long long K = 0;
    bool operator==(const TIntegerBound&) const = default;
};

enum class TNodeFate {
    Open,       // not examined (only in a search that stopped at its limit)
    Branched,   // its LP optimum has a fractional coordinate: split in two
    Pruned,     // its LP bound is no better than a lattice point already found
    Infeasible, // the sub-problem has no feasible point
    Integral,   // its LP optimum is a lattice point
};

// One sub-problem of the search.
struct TIntegerNode {
    int Parent = -1;                    // -1 for the root
    std::optional<TIntegerBound> Added; // the bound this node adds to its parent's
    // The sub-problem's bounds beyond the problem's rows (the tightest of each
    // kind; the box of an unbounded region not included).
    std::array<std::optional<long long>, 2> Low, High;
    bool Feasible = false;
    TExactNumber Bound; // the sub-problem's LP optimum value (Feasible)
    TPoint2 X;          // an optimal point of its LP (Feasible)
    TExactPoint XExact;
    TNodeFate Fate = TNodeFate::Open;
    int BranchVar = -1; // Branched: children x <= BranchAt, x >= BranchAt + 1
    long long BranchAt = 0;
    std::vector<int> Children;
    int Step = -1; // the order in which the search decided its fate
};

// A point of the LP optimum rounded down or up in each coordinate.
struct TRoundedPoint {
    TLatticePoint P;
    bool Feasible = false;
    std::optional<TExactNumber> Value; // the objective there (when feasible)
};

struct TIntegerResult {
    TIntegerKind Kind = TIntegerKind::None;
    TExactNumber Value; // Point, Points, Unbounded: the objective at Points[0]
    // Point, Points: the optimal lattice points in order along the optimal
    // line (by x1, then x2), at most kListedPoints from the first; Unbounded:
    // one feasible lattice point from which the objective grows.
    std::vector<TLatticePoint> Points;
    long long Count = 0; // how many optimal points (Infinite: without end)
    bool Infinite = false;
    TLatticePoint Last;              // the last along the optimal line (Count > 0, not Infinite)
    TLatticePoint Step;              // Points: from one optimal point to the next (c != 0)
    std::vector<TIntegerNode> Nodes; // the search tree, the root first
    // The box x1 <= BoxX1, x2 <= BoxX2 the search adds on an unbounded region.
    bool Boxed = false;
    long long BoxX1 = 0, BoxX2 = 0;

    // The LP relaxation: its answer's kind, and where it has an optimum the
    // point the solve names (TAnswer::Best), its value and rounded points.
    TAnswerKind LpKind = TAnswerKind::None;
    bool LpOptimum = false;
    TExactNumber LpValue;
    TPoint2 LpPoint;
    TExactPoint LpPointExact;
    std::vector<TRoundedPoint> Rounded;
    std::optional<TExactNumber> Gap; // |LP optimum - integer optimum|
};

inline constexpr std::size_t kListedPoints = 20;

// Solves the task with x1, x2 whole, examining at most nodeLimit sub-problems.
// Reads only the problem fields; never raises.
TIntegerResult SolveInteger(const TTask& task, int nodeLimit = 20000);

// Every lattice point of the task's region with lo <= x1, x2 <= hi, by x1 then
// x2, decided exactly (the graph's dots, the tests' brute force).
std::vector<TLatticePoint> LatticePointsIn(const TTask& task, long long lo1, long long hi1,
                                           long long lo2, long long hi2);

} // namespace kv
