#include "Task.h"

#include <algorithm>
#include <cmath>

#include "Exact.h"
#include "NumberText.h"

namespace kv {

bool SideHolds(int side, int sign) {
    switch (sign) {
    case sgEqual:
        return side == 0;
    case sgGreaterEqual:
        return side >= 0;
    case sgLessEqual:
        return side <= 0;
    default:
        return true;
    }
}

bool ConstraintHolds(double a1, double a2, double b, int sign, double x1, double x2) {
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(a1) || !std::isfinite(a2) ||
        !std::isfinite(b))
        return false;
    return SideHolds(SideAtPoint(a1, a2, b, x1, x2), sign);
}

double NonZero(double x) {
    return x == 0 ? 1.0 : x;
}

bool TTask::CheckConstraint(int i, bool nonNegative, double x1, double x2) const {
    if (nonNegative && (x1 < 0 || x2 < 0))
        return false;
    return ConstraintHolds(A[i][0], A[i][1], B[i], S[i], x1, x2);
}

bool TTask::CheckConstraints(bool nonNegative, double x1, double x2) const {
    if (nonNegative && (x1 < 0 || x2 < 0))
        return false;
    // The first failing row decides; the remaining rows cannot change the result.
    for (int i = 0; i < FM; ++i)
        if (!ConstraintHolds(A[i][0], A[i][1], B[i], S[i], x1, x2))
            return false;
    return true;
}

bool TTask::IntersectLines(double a11, double a12, double b1, double a21, double a22, double b2,
                           double& x1, double& x2) {
    return ExactIntersection(a11, a12, b1, a21, a22, b2, x1, x2);
}

bool TTask::IsVertexFeasible(TExactKernel& kernel, const TExactKernel::TVertex& v) const {
    if (FX1X2Positive && (kernel.SideAtVertex(kernel.X2Axis(), v) < 0 ||
                          kernel.SideAtVertex(kernel.X1Axis(), v) < 0))
        return false;
    for (int i = 0; i < FM; ++i)
        if (!SideHolds(kernel.SideAtVertex(i, v), S[i]))
            return false;
    return true;
}

bool TTask::IsTaskInfinite(const TVector& line1, const TVector& line2, double bestValue) const {
    (void)bestValue; // the exact test needs no sample values
    const bool accepted = line1[0] != 0 || line1[1] != 0 || line2[0] != 0 || line2[1] != 0;
    TExactKernel kernel(A, B, C, FM);
    return accepted && IsTaskInfinite(kernel);
}

bool TTask::IsTaskInfinite(TExactKernel& kernel) const {
    // Direction d = s * (a2, -a1) along line l: the x1 axis gives (1, 0), the
    // x2 axis with s = -1 gives (0, 1).
    auto tryDirection = [&](int l, double a1, double a2, int s) {
        const double d1 = s * a2, d2 = -s * a1;
        if (d1 < 0 || d2 < 0 || (d1 == 0 && d2 == 0))
            return false;
        for (int i = 0; i < FM; ++i)
            if (!SideHolds(kernel.DirectionSign(i, l, s), S[i]))
                return false;
        const int gain = kernel.DirectionSign(kernel.Objective(), l, s);
        return FTaskType == ttMaximize ? gain >= 0 : gain <= 0;
    };

    if (tryDirection(kernel.X1Axis(), 0, 1, 1) || tryDirection(kernel.X2Axis(), 1, 0, -1))
        return true;
    for (int i = 0; i < FM; ++i) {
        const double a1 = A[i][0], a2 = A[i][1];
        if (a1 == 0 && a2 == 0)
            continue;
        if (tryDirection(i, a1, a2, 1) || tryDirection(i, a1, a2, -1))
            return true;
    }
    return false;
}

bool TTask::FindBestVertex(TExactKernel& kernel, TExactKernel::TVertex& best) const {
    bool found = false;
    // Each candidate is the vertex of two lines. The search examines them in
    // this order: for each row i, its pairs (i, j) for every j != i, then the
    // intercepts of every row with the x2 axis and with the x1 axis; the origin
    // last. As comparisons are exact, a candidate examined again (the pair
    // (j, i) after (i, j), an intercept after row 0) can never beat itself, so
    // only first examinations are made. The first candidate strictly better
    // than the best so far is taken: of equal values the earliest wins.
    auto consider = [&](int l, int k) {
        TExactKernel::TVertex v;
        if (!kernel.MakeVertex(l, k, v) || !IsVertexFeasible(kernel, v))
            return;
        if (found) {
            const int c = kernel.CompareObjective(v, best);
            if (FTaskType == ttMaximize ? c <= 0 : c >= 0)
                return;
        }
        best = v;
        found = true;
    };
    for (int i = 0; i < FM; ++i) {
        for (int j = i + 1; j < FM; ++j)
            consider(i, j);
        if (i == 0)
            for (int j = 0; j < FM; ++j) {
                consider(j, kernel.X2Axis());
                consider(j, kernel.X1Axis());
            }
    }
    consider(kernel.X2Axis(), kernel.X1Axis());
    return found;
}

namespace {

// The exact value rounded once, or an infinity of its sign when it is beyond
// the double range (signLine: the line whose side gives that sign).
double StoredOrInfinite(TExactKernel& kernel,
                        double (TExactKernel::*round)(const TExactKernel::TVertex&), int signLine,
                        const TExactKernel::TVertex& v) {
    try {
        return (kernel.*round)(v);
    } catch (const EOverflow&) {
        return kernel.SideAtVertex(signLine, v) * HUGE_VAL;
    }
}

} // namespace

void TTask::SearchVertex() {
    FTaskSolved = false;
    FTaskInfinite = false;
    TExactKernel kernel(A, B, C, FM);
    TExactKernel::TVertex best;
    if (!FindBestVertex(kernel, best))
        return;
    // The verdict is decided exactly first; the numbers are rounded after it,
    // so a coordinate beyond the double range changes no verdict.
    FTaskInfinite = IsTaskInfinite(kernel);
    sx = StoredOrInfinite(kernel, &TExactKernel::VertexX1, kernel.X2Axis(), best);
    sy = StoredOrInfinite(kernel, &TExactKernel::VertexX2, kernel.X1Axis(), best);
    FBestValue = StoredOrInfinite(kernel, &TExactKernel::ObjectiveAt, kernel.Objective(), best);
    FTaskSolved = true;
}

std::string ConstraintLetter(int i) {
    // Printable ASCII from "A" on; a number past "~" (never for ten rows).
    if (i >= 0 && 'A' + i <= '~')
        return std::string(1, static_cast<char>('A' + i));
    return std::to_string(i);
}

void TTask::Solve() {
    FAnswer = {};
    FTaskSolved = false;
    SearchVertex();
    // A best vertex with a direction in which the objective does not get worse
    // is reported as infinitely many solutions, not as solved.
    if (FTaskSolved && FTaskInfinite && !(C[0] == 0 && C[1] == 0))
        FTaskSolved = false;
    FAnswer = FindAnswer(*this);
    // The verdict and the answer stand; only a number the outcome shows that
    // no double can hold is an error.
    if (FTaskSolved && !FTaskInfinite &&
        (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(FBestValue)))
        throw EOverflow();
}

} // namespace kv
