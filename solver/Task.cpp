#include "Task.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

namespace kv {

namespace {

// Relative tolerance of the constraint tests: a point that misses a line by
// rounding noise (3*x1 = 1 at x1 = 1/3 rounded) is on the line.
constexpr Extended kRelTol = 1e-9L;

constexpr double kSentinel = 1.7e308;

bool Holds(Extended L, Extended b, Extended tol, int sign) {
    switch (sign) {
    case sgEqual:
        return std::fabs(L - b) <= tol;
    case sgGreaterEqual:
        return L >= b - tol;
    case sgLessEqual:
        return L <= b + tol;
    default:
        return true;
    }
}

} // namespace

bool ConstraintHolds(double a1, double a2, double b, int sign, double x1, double x2) {
    const Extended p1 = static_cast<Extended>(a1) * x1;
    const Extended p2 = static_cast<Extended>(a2) * x2;
    const Extended tol = kRelTol * (std::fabs(p1) + std::fabs(p2) + std::fabs(Extended(b)));
    return Holds(p1 + p2, b, tol, sign);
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
    const double det = StoreDouble(Extended(a11) * a22 - Extended(a12) * a21);
    if (det == 0)
        return false;
    const double nx = StoreDouble(Extended(b1) * a22 - Extended(a12) * b2);
    const double ny = StoreDouble(Extended(a11) * b2 - Extended(b1) * a21);
    const double rx = StoreQuotient(nx, det);
    const double ry = StoreQuotient(ny, det);
    x1 = rx;
    x2 = ry;
    return true;
}

bool TTask::IsRecessionDirection(double d1, double d2) const {
    for (int i = 0; i < FM; ++i) {
        const Extended p1 = Extended(A[i][0]) * d1;
        const Extended p2 = Extended(A[i][1]) * d2;
        const Extended tol = kRelTol * (std::fabs(p1) + std::fabs(p2));
        if (!Holds(p1 + p2, 0, tol, S[i]))
            return false;
    }
    return true;
}

bool TTask::IsTaskInfinite(const TVector& line1, const TVector& line2, double bestValue) const {
    (void)bestValue; // the exact test needs no sample values
    const bool accepted = line1[0] != 0 || line1[1] != 0 || line2[0] != 0 || line2[1] != 0;
    if (!accepted)
        return false;

    auto objectiveHolds = [&](double d1, double d2) {
        const Extended p1 = Extended(C[0]) * d1;
        const Extended p2 = Extended(C[1]) * d2;
        const Extended tol = kRelTol * (std::fabs(p1) + std::fabs(p2));
        const Extended v = p1 + p2;
        return FTaskType == ttMaximize ? v >= -tol : v <= tol;
    };
    auto tryDirection = [&](double d1, double d2) {
        if (d1 < 0 || d2 < 0 || (d1 == 0 && d2 == 0))
            return false;
        return IsRecessionDirection(d1, d2) && objectiveHolds(d1, d2);
    };

    if (tryDirection(1, 0) || tryDirection(0, 1))
        return true;
    for (int i = 0; i < FM; ++i) {
        const double a1 = A[i][0], a2 = A[i][1];
        if (a1 == 0 && a2 == 0)
            continue;
        if (tryDirection(a2, -a1) || tryDirection(-a2, a1))
            return true;
    }
    return false;
}

std::string TTask::SignToStr(int i) const {
    switch (S[i]) {
    case sgEqual:
        return "=";
    case sgGreaterEqual:
        return ">=";
    default:
        return "<=";
    }
}

std::string CoefToStr(double x) {
    if (x == 1)
        return "";
    if (x == -1)
        return "-";
    return FloatToStr(x);
}

std::string SignedCoefToStr(double x) {
    return x >= 0 ? "+" + CoefToStr(x) : CoefToStr(x);
}

namespace {

void WriteLeftSide(TRichTextSink& sink, double p, double q) {
    if (p != 0) {
        AddRichText(sink, CoefToStr(p), clNavy, 12, TFontStyles::None);
        AddRichText(sink, "x1", clBlack, 12, TFontStyles::None);
        if (q != 0) {
            AddRichText(sink, SignedCoefToStr(q), clNavy, 12, TFontStyles::None);
            AddRichText(sink, "x2", clBlack, 12, TFontStyles::None);
        }
    } else if (q != 0) {
        AddRichText(sink, CoefToStr(q), clNavy, 12, TFontStyles::None);
        AddRichText(sink, "x2", clBlack, 12, TFontStyles::None);
    }
}

} // namespace

void TTask::WriteStatement(TRichTextSink& sink) const {
    sink.Clear();
    AddRichText(sink, "Уравнения ограничений: ", clNavy, 12, TFontStyles::Bold);
    sink.AddLine("");
    sink.AddLine("");
    for (int i = 0; i < FM; ++i) {
        const double a1 = A[i][0], a2 = A[i][1];
        WriteLeftSide(sink, a1, a2);
        AddRichText(sink, SignToStr(i), clNavy, 12, TFontStyles::None);
        AddRichText(sink, FloatToStr(B[i]), clNavy, 12, TFontStyles::None);
        const std::string letter(1, static_cast<char>('A' + i));
        if (a1 != 0 && a2 != 0) {
            AddRichText(sink, " (" + letter + "1", clRed, 8, TFontStyles::Bold);
            AddRichText(sink, letter + "2)", clRed, 8, TFontStyles::Bold);
        } else if (a1 != 0) {
            AddRichText(sink, " (" + letter + "2)", clRed, 8, TFontStyles::Bold);
        } else if (a2 != 0) {
            AddRichText(sink, " (" + letter + "1)", clRed, 8, TFontStyles::Bold);
        }
        sink.AddLine("");
    }
    sink.AddLine("");
    AddRichText(sink, "x1>=", clBlack, 12, TFontStyles::None);
    AddRichText(sink, "0", clNavy, 12, TFontStyles::None);
    AddRichText(sink, "; x2>=", clBlack, 12, TFontStyles::None);
    AddRichText(sink, "0", clNavy, 12, TFontStyles::None);
    AddRichText(sink, ";", clBlack, 12, TFontStyles::None);
    sink.AddLine("");
    sink.AddLine("");
    AddRichText(sink, "Целевая функция: ", clNavy, 12, TFontStyles::Bold);
    sink.AddLine("");
    sink.AddLine("");
    WriteLeftSide(sink, C[0], C[1]);
    AddRichText(sink, FTaskType == ttMaximize ? "->Max" : "->Min", clBlack, 12, TFontStyles::None);
}

void TTask::SolveTask(TRichTextSink& sink) {
    WriteStatement(sink);
    FTaskSolved = false;

    const double oldSx = sx, oldSy = sy;
    double best = FTaskType == ttMaximize ? -kSentinel : kSentinel;
    TVector line1(3, 0.0), line2(3, 0.0);

    auto getConstraintLine = [&](TVector& line, int i) {
        line[0] = A[i][0];
        line[1] = A[i][1];
        line[2] = B[i];
    };

    // Every candidate point is a pure function of the problem, and the search
    // examines most of them several times (each pair as (i, j) and (j, i), each
    // intercept once per row). So each distinct candidate is computed and tested
    // once, and the examinations are then replayed in the search order: the
    // comparisons, ties and roundings are exactly those of examining each anew.
    struct TCandidate {
        bool feasible = false;
        double x1 = 0, x2 = 0;
        Extended f = 0;
    };
    constexpr int kMaxRows = 10;
    const int m = FM;
    TCandidate pairStore[kMaxRows * kMaxRows];
    TCandidate interceptStore[2 * kMaxRows];
    std::vector<TCandidate> pairHeap, interceptHeap;
    TCandidate* pairs = pairStore;
    TCandidate* intercepts = interceptStore;
    if (m > kMaxRows) {
        pairHeap.resize(static_cast<size_t>(m) * m);
        interceptHeap.resize(2 * static_cast<size_t>(m));
        pairs = pairHeap.data();
        intercepts = interceptHeap.data();
    }
    auto evaluate = [&](TCandidate& c, double x1, double x2) {
        c.x1 = x1;
        c.x2 = x2;
        c.feasible = CheckConstraints(FX1X2Positive, x1, x2);
        if (c.feasible)
            c.f = Extended(C[0]) * x1 + Extended(C[1]) * x2;
    };
    // Accepts a candidate when its value beats the best so far; the first of
    // equal candidates in the search order wins.
    auto consider = [&](const TCandidate& c, auto&& setLines) {
        if (!c.feasible)
            return;
        const bool better = FTaskType == ttMaximize ? c.f > best : c.f < best;
        if (!better)
            return;
        const double stored = StoreDouble(c.f); // before any field changes
        sx = c.x1;
        sy = c.x2;
        FTaskSolved = true;
        best = stored;
        setLines();
    };

    try {
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j) {
                double x1 = 0, x2 = 0;
                TCandidate& c = pairs[i * m + j];
                // (j, i) gives the identical point: the determinant and both
                // numerators only change sign.
                if (IntersectLines(A[i][0], A[i][1], B[i], A[j][0], A[j][1], B[j], x1, x2))
                    evaluate(c, x1, x2);
            }
        for (int j = 0; j < m; ++j) {
            if (A[j][1] != 0)
                evaluate(intercepts[2 * j], 0, StoreQuotient(B[j], NonZero(A[j][1])));
            const double x1 = StoreQuotient(B[j], NonZero(A[j][0]));
            if (A[j][0] != 0)
                evaluate(intercepts[2 * j + 1], x1, 0);
        }
        TCandidate origin;
        evaluate(origin, 0, 0);

        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j) {
                if (j == i)
                    continue;
                consider(pairs[std::min(i, j) * m + std::max(i, j)], [&] {
                    getConstraintLine(line1, i);
                    getConstraintLine(line2, j);
                });
            }
            for (int j = 0; j < m; ++j) {
                consider(intercepts[2 * j], [&] {
                    getConstraintLine(line1, j);
                    line2 = X2AxisLine;
                });
                consider(intercepts[2 * j + 1], [&] {
                    getConstraintLine(line1, j);
                    line2 = X1AxisLine;
                });
            }
        }
        consider(origin, [&] {
            line1 = X2AxisLine;
            line2 = X1AxisLine;
        });

        FTaskInfinite = IsTaskInfinite(line1, line2, best);
        if (FTaskSolved)
            FBestValue = best;
    } catch (const EMathError&) {
        FTaskSolved = false;
        FTaskInfinite = false;
        sx = oldSx;
        sy = oldSy;
        throw;
    }

    sink.AddLine("");
    sink.AddLine("-------------------------");
    if (C[0] == 0 && C[1] == 0) {
        AddRichText(sink, "Целевая функция не задана!", clMaroon, 12, TFontStyles::Bold);
    } else if (FTaskSolved && FTaskInfinite) {
        FTaskSolved = false;
        AddRichText(sink,
                    "Задача имеет бесконечное множество решений! Т.к. ее ограничения не "
                    "замкнуты и область их определения уходит в бесконечность.",
                    clMaroon, 12, TFontStyles::Bold);
    } else if (FTaskSolved) {
        AddRichText(sink, "Задача решена!", clNavy, 12, TFontStyles::Bold);
        sink.AddLine("");
        sink.AddLine("");
        AddRichText(sink,
                    FTaskType == ttMaximize
                        ? "Целевая функция достигает своего максимального значения в точке:"
                        : "Целевая функция достигает своего минимального значения в точке:",
                    clNavy, 10, TFontStyles::Bold);
        sink.AddLine("");
        sink.AddLine("");
        AddRichText(sink, "x1", clBlack, 12, TFontStyles::None);
        AddRichText(sink, "=" + FloatToStr(sx), clNavy, 12, TFontStyles::None);
        sink.AddLine("");
        AddRichText(sink, "x2", clBlack, 12, TFontStyles::None);
        AddRichText(sink, "=" + FloatToStr(sy), clNavy, 12, TFontStyles::None);
        sink.AddLine("");
        sink.AddLine("");
        AddRichText(sink, "Значение целевой функции:", clNavy, 10, TFontStyles::Bold);
        sink.AddLine("");
        sink.AddLine("");
        AddRichText(sink, "f(x1, x2) = ", clBlack, 12, TFontStyles::None);
        AddRichText(sink, FloatToStr(best), clNavy, 12, TFontStyles::None);
    } else {
        AddRichText(sink, "Задача не имеет допустимого решения! Т.к. ее ограничения несовместны.",
                    clMaroon, 12, TFontStyles::Bold);
    }
}

} // namespace kv
