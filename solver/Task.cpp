#include "Task.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Exact.h"
#include "NumberText.h"

namespace kv {

bool SideHolds(int side, TSign sign) {
    return sign == TSign::Equal ? side == 0 : sign == TSign::GreaterEqual ? side >= 0 : side <= 0;
}

bool ConstraintHolds(double a1, double a2, double b, TSign sign, double x1, double x2) {
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(a1) || !std::isfinite(a2) ||
        !std::isfinite(b))
        return false;
    return SideHolds(SideAtPoint(a1, a2, b, x1, x2), sign);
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

void TTask::SearchVertex() {
    TExactKernel kernel(A, B, C, FM);
    TakeAnswer(FindAnswer(*this, kernel));
}

void TTask::TakeAnswer(TAnswer answer) {
    FAnswer = std::move(answer);
    const TAnswerKind kind = FAnswer.Kind;
    FTaskSolved = FAnswer.Best >= 0;
    // A direction in which the objective does not get worse: it grows, it
    // keeps the optimal value along a ray, or there is no objective on an
    // unbounded region.
    FTaskInfinite = kind == TAnswerKind::Unbounded || kind == TAnswerKind::Ray ||
                    (kind == TAnswerKind::All && FAnswer.RegionUnbounded);
    if (!FTaskSolved)
        return;
    const TAnswerVertex& best = FAnswer.Vertices[FAnswer.Best];
    sx = best.X1;
    sy = best.X2;
    FBestValue = best.F;
}

std::string ConstraintLetter(int i) {
    // Printable ASCII from "A" on; a number past "~" (never for ten rows).
    if (i >= 0 && 'A' + i <= '~')
        return std::string(1, static_cast<char>('A' + i));
    return std::to_string(i);
}

void TTask::Solve() {
    FAnswer = {};
    SearchVertex();
    // A best vertex with a direction in which the objective does not get worse
    // is reported as infinitely many solutions, not as solved.
    if (FAnswer.Kind == TAnswerKind::Unbounded || FAnswer.Kind == TAnswerKind::Ray)
        FTaskSolved = false;
    // The verdict and the answer stand; only a number the outcome shows that
    // no double can hold is an error.
    if (FTaskSolved && !FTaskInfinite &&
        (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(FBestValue)))
        throw EOverflow();
}

} // namespace kv
