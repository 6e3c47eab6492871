// How far the data may move before the optimum moves: the ranges of the
// objective's coefficients, and for every row its slack, its shadow price
// (the rate at which the optimal value follows the right-hand side) and the
// range of its right-hand side. Every decision and value is exact, on the
// problem's numbers as typed (solver/ExactValue.h); nothing is solved again
// with perturbed numbers. The report, the table, the command line's JSON and
// the graph's drawing of the cone read one TSensitivity.
//
// The analysis is of a single optimal vertex x*. The lines through it are the
// rows whose a . x* = b (not the rows 0 {sign} b without a direction) and the
// axes x1 = 0, x2 = 0 where a coordinate is zero. Two lines make an ordinary
// vertex; three or more a degenerate one, where the optimal value changes at
// different rates as a right-hand side goes up or down.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Answer.h"
#include "NumberText.h"

namespace kv {

class TTask;

// A number of the analysis: its exact value rounded once to a double (an
// infinity beyond the double range) and the exact value (see TFraction).
struct TExactNumber {
    double Value = 0;
    TFraction Exact;
    bool operator==(const TExactNumber&) const = default;
};

// Whether there is an analysis, and why not.
enum class TSensitivityState {
    None,        // no solve has run
    Point,       // one optimal vertex: the numbers below
    Segment,     // a segment of optima: it holds only for the objective's one ratio c1 : c2
    Ray,         // a ray of optima: the same
    Unbounded,   // no optimum: the objective grows (falls) without end
    Infeasible,  // no feasible point
    NoObjective, // c1 = c2 = 0: every feasible point is optimal
};

// A row code (as in TAnswer::Rows) for "no row".
inline constexpr int rowNone = -3;

// What the optimum becomes when a coefficient reaches an end of its range.
enum class TRangeEnd {
    Unbounded, // no end: the range goes on to -infinity or +infinity
    Segment,   // the optimal set becomes the edge from x* to the next vertex
    Ray,       // the edge from x* is a ray, all of it optimal
    All,       // the objective vanishes (c1 = c2 = 0): every feasible point
};

// The range of one objective coefficient, the other held.
struct TObjectiveRange {
    TExactNumber Value; // the coefficient now
    // The closed interval's ends; none for -infinity (Low), +infinity (High).
    std::optional<TExactNumber> Low, High;
    TRangeEnd LowEnd = TRangeEnd::Unbounded, HighEnd = TRangeEnd::Unbounded;
    // For a Segment or Ray end: the row along whose line the edge lies.
    int LowRow = rowNone, HighRow = rowNone;
    bool operator==(const TObjectiveRange&) const = default;
};

// How the optimum follows one row's right-hand side as it moves one way
// (down or up) from its value.
struct TRhsSide {
    // df*/db on this side; none where f* does not exist (no feasible point
    // once b moves this way).
    std::optional<TExactNumber> Rate;
    // The end of b's interval on this side; none for no end. A row that does
    // not bind: where it starts to bind. Where f* does not exist beyond b
    // (or the optimum turns into a segment at once) the end is b itself.
    std::optional<TExactNumber> Bound;
    // The line the vertex slides along while b moves this way (a row code);
    // rowNone when the vertex stays where it is.
    int Along = rowNone;
    // While sliding: dx*/db, the vertex's velocity per unit of b (towards
    // this side it moves by Velocity * (b' - b)), and where it is at Bound
    // (Stop; meaningless without a Bound: then it slides on without end).
    TPoint2 Velocity;
    TPoint2 Stop;
    bool operator==(const TRhsSide&) const = default;
};

struct TRowSensitivity {
    int Row = 0;          // the constraint's index
    bool Binding = false; // a . x* = b
    // b - a . x* for "<=", a . x* - b for ">=", 0 for "=": never negative.
    TExactNumber Slack;
    TExactNumber Rhs;  // b now
    TRhsSide Down, Up; // b decreasing, b increasing
    bool operator==(const TRowSensitivity&) const = default;
};

struct TSensitivity {
    TSensitivityState State = TSensitivityState::None;
    // Point: three or more lines through the vertex.
    bool Degenerate = false;
    // Point: the vertex, and the rows whose lines pass through it (constraints
    // in their order, then rowX1NonNegative, rowX2NonNegative). Segment, Ray:
    // the optimal set's rows (TAnswer::Rows).
    TPoint2 Vertex;
    TExactPoint VertexExact;
    std::vector<int> Lines;
    // Point: the objective gradients (c1, c2) that keep the vertex optimal,
    // the directions from ConeFirst counterclockwise to ConeLast (an angle
    // below 180 degrees; exactly 180 when the region is a segment or a ray
    // ending here). Each is the normal of a line through the vertex, of row
    // ConeFirstRow and ConeLastRow. ConeWhole: the region is this one point,
    // and every gradient keeps it.
    bool ConeWhole = false;
    TPoint2 ConeFirst, ConeLast;
    int ConeFirstRow = rowNone, ConeLastRow = rowNone;
    // Point: c1 and c2 with their ranges; Segment, Ray: their values alone.
    std::array<TObjectiveRange, 2> Objective;
    // Point: every constraint in its order.
    std::vector<TRowSensitivity> Rows;
    bool operator==(const TSensitivity&) const = default;
};

// The analysis of the task's last solve (task.FAnswer) on the task's numbers.
TSensitivity AnalyseSensitivity(const TTask& task);

namespace sensitivity_detail {
// The two ways AnalyseSensitivity works, for the tests: in 64-bit rationals,
// false (out unspecified) when a value outgrows them; in GMP's, always.
bool AnalyseSmall(const TTask& task, TSensitivity& out);
TSensitivity AnalyseWithGmp(const TTask& task);
} // namespace sensitivity_detail

} // namespace kv
