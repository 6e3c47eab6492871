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

class TTask {
public:
    int FM = 0;           // number of constraints, 1..10 once a problem is entered
    int FTaskType = 0;    // ttMaximize or ttMinimize
    TMatrix A;            // row i: a1 at index 0, a2 at index 1
    TVector B;            // right-hand sides
    TVector C;            // c1 at index 0, c2 at index 1
    std::vector<TSign> S; // sign of each row
    // The results of the last solve, each read from FAnswer: sx, sy and
    // FBestValue are the answer's best vertex (TAnswer::Best) and the
    // objective's value there, kept as they were when the region is empty;
    // the flags are described at SearchVertex and Solve.
    double sx = 0;
    double sy = 0;
    bool FTaskSolved = false;
    bool FTaskInfinite = false;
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

    // Solves the problem (SearchVertex); FTaskSolved is then the verdict: an
    // optimum was found (or there is no objective), not an objective without
    // bound nor a ray of optima. When the optimum has a coordinate or value
    // beyond the double range, the flags and the answer stand (that number is
    // an infinity) and it then raises EOverflow. SolveTask (report/Report.h)
    // solves and writes the report.
    void Solve();

    // Solve without the verdict: finds the whole answer (FAnswer) on one
    // exact kernel, decided for the problem as typed before any number is
    // rounded, and sets from it sx, sy and FBestValue (the exact values
    // rounded once, an infinity of the right sign beyond the double range),
    // FTaskSolved (the region has a point) and FTaskInfinite (it has a
    // direction in which the objective does not get worse: the objective
    // grows without bound, keeps its optimum along a ray, or there is none on
    // an unbounded region). Raises nothing.
    void SearchVertex();

private:
    // Keeps the answer as FAnswer and sets the results read from it.
    void TakeAnswer(TAnswer answer);
};

// The letter that names row i in the report and on the graph: "A" for the
// first row, "B" for the second...; the intercept labels add 1 (x2 axis) or 2
// (x1 axis).
std::string ConstraintLetter(int i);

// Whether a row with the given sign holds when a . x - b has the sign
// side (-1, 0, 1).
bool SideHolds(int side, TSign sign);

// Whether a1*x1 + a2*x2 {sign} b holds exactly, with a1, a2 and b taken as the
// decimals they stand for and x1, x2 as their binary values. A non-finite
// number fails.
bool ConstraintHolds(double a1, double a2, double b, TSign sign, double x1, double x2);

} // namespace kv
