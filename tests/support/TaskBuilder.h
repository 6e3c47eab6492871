// Test helpers around a TTask: building one from a table, solving it into a
// plain sink, naming its outcome.
#pragma once

#include "Report.h"
#include "Task.h"
#include "TaskTable.h"

namespace kv::test {

using Row = TTaskRow;
using kv::MakeTask;

// Solves into a plain sink and returns it.
inline TPlainTextSink Solve(TTask& t) {
    TPlainTextSink sink;
    SolveTask(t, sink);
    return sink;
}

enum class Outcome { Solved, Infinite, Infeasible, NoObjective };

// The common point of the lines a*x1 + b*x2 = c as the solver's kernel finds
// it: each coordinate the exact value for the lines as typed, rounded once.
// False (outputs untouched) when the lines are parallel; EOverflow when a
// coordinate is beyond the double range.
inline bool KernelIntersection(double a11, double a12, double b1, double a21, double a22, double b2,
                               double& x1, double& x2) {
    const TMatrix A{{a11, a12}, {a21, a22}};
    const TVector B{b1, b2}, C{0, 0};
    TExactKernel kernel(A, B, C, 2);
    TExactKernel::TVertex v;
    if (!kernel.MakeVertex(0, 1, v))
        return false;
    const double rx = kernel.VertexX1(v);
    const double ry = kernel.VertexX2(v);
    x1 = rx;
    x2 = ry;
    return true;
}

inline Outcome OutcomeOf(const TTask& t) {
    if (t.C[0] == 0 && t.C[1] == 0)
        return Outcome::NoObjective;
    if (t.FTaskInfinite && !t.FTaskSolved)
        return Outcome::Infinite;
    if (t.FTaskSolved)
        return Outcome::Solved;
    return Outcome::Infeasible;
}

} // namespace kv::test
