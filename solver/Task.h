// The problem on hand and the results of its last solve: m constraints
// a1*x1 + a2*x2 {=, >=, <=} b with x1, x2 >= 0 and an objective to maximise or
// minimise. The main window owns one TTask; the graph reads it. It knows nothing
// of widgets nor of the report's words (report/Report.h writes those).
#pragma once

#include <string>
#include <vector>

#include "Answer.h"
#include "Arith.h"
#include "Exact.h"
#include "NumberText.h"
#include "Types.h"

namespace kv {

// The two fixed line triples (a1, a2, b): x1 = 0 is the x2 axis, x2 = 0 the x1 axis.
inline const TVector X2AxisLine{1, 0, 0};
inline const TVector X1AxisLine{0, 1, 0};

class TTask {
public:
    int FM = 0;         // number of constraints, 1..10 once a problem is entered
    int FTaskType = 0;  // ttMaximize or ttMinimize
    TMatrix A;          // row i: a1 at index 0, a2 at index 1
    TVector B;          // right-hand sides
    TVector C;          // c1 at index 0, c2 at index 1
    std::vector<int> S; // sign code of each row
    bool FX1X2Positive = true;
    double sx = 0; // optimum (or best vertex) of the last solve
    double sy = 0;
    bool FTaskSolved = false;
    bool FTaskInfinite = false;
    // Objective value of the accepted candidate as the search stored it (what
    // the report prints after "f(x1, x2) = "); meaningful when FTaskSolved.
    double FBestValue = 0;
    // The whole answer of the last Solve (see Answer.h): the optimal set
    // and the region's vertices. Kind None before the first solve and after a
    // solve that stopped on an arithmetic error.
    TAnswer FAnswer;
    // What taking the problem in changed, one sentence each (bounds written
    // as rows, numbers stored rounded); the statement ends with them. Set by
    // the file reader and the entry dialog; not part of the problem.
    std::vector<std::string> FNotes;

    // Whether (x1, x2) passes x1, x2 >= 0 (when nonNegative) and constraint i,
    // decided exactly for the row as typed at the point's binary value (see
    // ConstraintHolds).
    bool CheckConstraint(int i, bool nonNegative, double x1, double x2) const;
    // Whether (x1, x2) passes x1, x2 >= 0 (when nonNegative) and every constraint.
    bool CheckConstraints(bool nonNegative, double x1, double x2) const;

    // The common point of two lines a*x1 + b*x2 = c, each coordinate the exact
    // value for the lines as typed rounded once. False (outputs untouched) when
    // the determinant is exactly zero. Raises EOverflow when a coordinate is
    // beyond the double range.
    static bool IntersectLines(double a11, double a12, double b1, double a21, double a22, double b2,
                               double& x1, double& x2);

    // Solves the problem by examining every candidate vertex and sets sx, sy,
    // FTaskSolved and FTaskInfinite; then finds the whole answer (FAnswer).
    // Every verdict is exact; when the optimum it finds has a coordinate or
    // value beyond the double range, the flags and the answer stand (that
    // number is an infinity) and it then raises EOverflow. SolveTask
    // (report/Report.h) solves and writes the report.
    void Solve();

    // Solve without the answer: the vertex search and the unboundedness
    // test, decided exactly for the problem as typed before any number is
    // rounded; sx, sy and FBestValue are the exact values rounded once, an
    // infinity of the right sign beyond the double range. FTaskSolved is left
    // True also when FTaskInfinite is (Solve resets it when it classifies
    // the outcome). Raises nothing.
    void SearchVertex();

    // True when a vertex was accepted (a recorded line is not the zero vector)
    // and the feasible region has a direction d != 0 along which the objective
    // does not get worse. Exact: the extreme rays of the recession cone are among
    // (1, 0), (0, 1) and +-(a2, -a1) of each row.
    bool IsTaskInfinite(const TVector& line1, const TVector& line2, double bestValue) const;

private:
    // Whether vertex v passes x1, x2 >= 0 (when FX1X2Positive) and every row.
    bool IsVertexFeasible(TExactKernel& kernel, const TExactKernel::TVertex& v) const;
    // The accepted candidate of the search; false when none is feasible.
    bool FindBestVertex(TExactKernel& kernel, TExactKernel::TVertex& best) const;
    // IsTaskInfinite for a search that accepted a vertex.
    bool IsTaskInfinite(TExactKernel& kernel) const;
};

// The letter that names row i in the report and on the graph: "A" for the
// first row, "B" for the second...; the intercept labels add 1 (x2 axis) or 2
// (x1 axis).
std::string ConstraintLetter(int i);

// x, or 1.0 when x is zero.
double NonZero(double x);

// Whether a row with the given sign code holds when a . x - b has the sign
// side (-1, 0, 1). Unknown codes hold.
bool SideHolds(int side, int sign);

// Whether a1*x1 + a2*x2 {sign} b holds exactly, with a1, a2 and b taken as the
// decimals they stand for and x1, x2 as their binary values. Unknown sign codes
// hold; a non-finite number fails.
bool ConstraintHolds(double a1, double a2, double b, int sign, double x1, double x2);

} // namespace kv
