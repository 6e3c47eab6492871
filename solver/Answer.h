// The whole answer of a problem: its feasible region's vertices in order
// around the boundary and the set of all optimal points (or why there is none),
// each decided exactly on the problem as typed (see Exact.h). The solve
// computes it once and keeps it in TTask::FAnswer; the report's closing
// sentence (report/AnswerText.h), the command-line tool's JSON, and whatever
// draws or tabulates the answer read it from there.
//
// The feasible region always includes x1 >= 0 and x2 >= 0, so it contains no
// whole line: when it is not empty it has a vertex, and every face of it is a
// vertex, an edge (a segment or a ray) or the region itself.
#pragma once

#include <string>
#include <vector>

#include "NumberText.h"

namespace kv {

class TExactKernel;
class TTask;

enum class TAnswerKind {
    None,       // no solve has run (or it stopped on an arithmetic error)
    Infeasible, // Rows: a smallest set of rows that cannot hold together
    All,        // no objective (c1 = c2 = 0): every feasible point is optimal
    Point,      // one optimal vertex: Points[0], Value, Rows active there
    Segment,    // every point of [Points[0], Points[1]] is optimal, Value
    Ray,        // every point of Points[0] + t * Direction, t >= 0, is optimal, Value
    Unbounded,  // the objective grows (maximise) or falls (minimise) without end
                // from the feasible point Points[0] along Direction
};

// A row by index: 0..m-1 the constraints, and these two for the conditions
// that every problem has.
inline constexpr int rowX1NonNegative = -1; // x1 >= 0, on the x2 axis
inline constexpr int rowX2NonNegative = -2; // x2 >= 0, on the x1 axis

struct TPoint2 {
    double X1 = 0, X2 = 0;
    bool operator==(const TPoint2&) const = default;
};

struct TAnswerVertex {
    // Coordinates and the objective there: the exact values rounded once to
    // doubles; +-infinity when beyond the double range.
    double X1 = 0, X2 = 0, F = 0;
    // The two rows whose lines meet here. On a region with an interior they
    // carry the boundary edges before and after the vertex (in the order of
    // TAnswer::Vertices); otherwise the line the region lies on comes first.
    int Row1 = 0, Row2 = 0;
    bool Optimal = false; // part of the optimal set (every vertex for All)
    // X1, X2 and F exactly (Den 0 when too large); the texts show them
    // through ExactNumberText.
    TFraction X1Exact, X2Exact, FExact;
    bool operator==(const TAnswerVertex&) const = default;
};

// A point's coordinates exactly (see TFraction).
struct TExactPoint {
    TFraction X1, X2;
    bool operator==(const TExactPoint&) const = default;
};

struct TAnswer {
    TAnswerKind Kind = TAnswerKind::None;
    double Value = 0;            // Point, Segment, Ray
    std::vector<TPoint2> Points; // see TAnswerKind
    // Value and Points exactly; PointsExact is empty or as long as Points.
    TFraction ValueExact;
    std::vector<TExactPoint> PointsExact;
    TPoint2 Direction; // Ray, Unbounded
    // Point, Segment, Ray, Unbounded: the rows that hold with equality on the
    // whole set named by Points and Direction; All: those that do on the whole
    // region; Infeasible: the conflicting rows. Constraints in their order,
    // then x1 >= 0, then x2 >= 0.
    std::vector<int> Rows;

    // The region's vertices in order around its boundary: counterclockwise
    // when the region has an interior, from the end of the ray that comes in
    // from infinity when it is unbounded; along the line when it is a segment
    // or a ray. Empty when the region is.
    std::vector<TAnswerVertex> Vertices;
    // An unbounded region goes on from Vertices.front() along FirstDirection
    // and from Vertices.back() along LastDirection: its two extreme
    // directions (equal when the region is a ray).
    bool RegionUnbounded = false;
    TPoint2 FirstDirection, LastDirection;

    // The vertex the solve names as its optimum (index in Vertices; -1 when
    // there are none): of the vertices with the best objective value, the
    // one the search examines first (see FindAnswer): Points[0] for Point
    // and Ray, one of the ends for Segment; for Unbounded and All a vertex
    // where the objective is best among the vertices.
    int Best = -1;
};

// Computes the answer of the problem as the task holds it now; reads only the
// problem fields (FM, FTaskType, A, B, C, S). Never raises: a value beyond the
// double range is kept as an infinity.
//
// The search cuts the quadrant with each row in turn and keeps the points left
// on the boundary. Tied vertices are ranked for Best by an order of the
// candidate vertices (the common points of two lines): for each row i, its
// pairs (i, j) for every j > i, after row 0's also the intercepts of every
// row with the x2 axis and with the x1 axis; the origin last. A point's
// earliest pair counts.
TAnswer FindAnswer(const TTask& task);
// The same with the kernel of the task's arrays (built on task.A, task.B,
// task.C and task.FM), so that a solve decides everything on one kernel and
// its exact values are made once.
TAnswer FindAnswer(const TTask& task, TExactKernel& kernel);

// The search alone, FindAnswer's first stage: every feasible vertex found and
// the best of them picked (the vertex FindAnswer names Best), its coordinates
// and objective value rounded as in TAnswerVertex. False when the region is
// empty. For callers that want the optimal vertex and nothing else.
bool FindBestVertex(const TTask& task, TExactKernel& kernel, TAnswerVertex& best);

namespace answer_detail {
// How the search finds the feasible vertices: by cutting the quadrant with
// each row in turn (what FindAnswer and FindBestVertex do), or by testing the
// common point of every pair of lines against every row, the plain way the
// tests hold the cut to. Both give the same answer.
enum class TVertexSearch { Clip, Pairs };
TAnswer FindAnswer(const TTask& task, TVertexSearch search);
bool FindBestVertex(const TTask& task, TExactKernel& kernel, TAnswerVertex& best,
                    TVertexSearch search);
} // namespace answer_detail

} // namespace kv
