/*
 * Writes the Russian texts of a printed problem sheet: the statement, the marking scheme and the
 * answer key. The key takes an answer already found for the same task and does not solve again:
 * each vertex is recomputed from its pair of rows as exact fractions, then, if that fails, looked
 * for as a fraction near its double, and last written as a decimal. The kind of answer then picks
 * the wording of the optimal set, which reuses the vertex texts made before it. No state outlives
 * a call.
 */
#include "VariantSheet.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "Exact.h"
#include "NumberText.h"

namespace kv {

namespace {

// "3x1", "-x2", "x1": a coefficient and its variable as the first term.
std::string FirstTerm(double a, const char* x) {
    return CoefToStr(a) + x;
}

// "3x1 + 2x2", "x1 - 4x2", "5x2".
std::string LeftSide(double a1, double a2) {
    // With a1 = 0 the x2 term comes first and keeps its own sign: (0, -4) gives "-4x2".
    if (a1 == 0)
        return FirstTerm(a2, "x2");
    std::string s = FirstTerm(a1, "x1");
    // The sign goes into the joiner, so the coefficient is written by its magnitude: (1, -4) gives
    // "x1 - 4x2", not "x1 + -4x2".
    if (a2 != 0)
        s += (a2 < 0 ? " - " : " + ") + CoefToStr(std::fabs(a2)) + "x2";
    return s;
}

const char* SignText(int sign) {
    return sign == sgEqual ? " = " : sign == sgGreaterEqual ? " ≥ " : " ≤ ";
}

// p/q with q > 0 and no common factor.
struct TFraction {
    // Q = 0 is a marker for "no fraction found": OfDouble returns it and NumberOrDecimal tests for
    // it.
    long long P = 0, Q = 1;
};

// The sign moves to the numerator before the division, so -6/-4 becomes 6/4 and then 3/2. A zero
// numerator gives 0/1, since gcd(0, q) = q.
TFraction Reduced(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long g = std::gcd(p, q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    return {p, q};
}

std::string Text(const TFraction& f) {
    return VariantNumberText(f.P, f.Q);
}

std::string PairText(const TFraction& a, const TFraction& b) {
    return "(" + Text(a) + "; " + Text(b) + ")";
}

// Whether x is a whole number the double holds exactly, small enough that
// sums of products of a few of them stay exact in 64 bits.
bool SmallWhole(double x) {
    // NaN and the infinities fail the first comparison, so a number that passes can be cast to
    // long long.
    return std::fabs(x) < 0x1p40 && x == std::trunc(x);
}

// A vertex's coordinates and the objective there, exact: the kernel's
// numerators and determinant of Cramer's rule, which for a problem of whole
// numbers are whole numbers computed without rounding.
struct TExactPoint {
    TFraction X1, X2, F;
};

// One kernel, built from the task, serves every vertex of the key. The task is held by reference
// and must outlive this object.
class TExactVertices {
public:
    explicit TExactVertices(const TTask& task)
        : FTask(task), FKernel(task.A, task.B, task.C, task.FM) {}

    // False, with out untouched, when the kernel makes no vertex of the two lines or a number is
    // not a small whole one; the caller then falls back on the doubles.
    bool At(int row1, int row2, TExactPoint& out) {
        TExactKernel::TVertex v;
        if (!FKernel.MakeVertex(Line(row1), Line(row2), v) || !v.Filterable || !SmallWhole(v.Nx) ||
            !SmallWhole(v.Ny) || !SmallWhole(v.D) || v.D == 0 || !SmallWhole(FTask.C[0]) ||
            !SmallWhole(FTask.C[1]))
            return false;
        const auto nx = static_cast<long long>(v.Nx), ny = static_cast<long long>(v.Ny),
                   d = static_cast<long long>(v.D);
        const auto c1 = static_cast<long long>(FTask.C[0]), c2 = static_cast<long long>(FTask.C[1]);
        // All three values share the denominator d, so f is summed before any division. With nx =
        // -3, ny = -1, d = -1 and c = (3, 2) this gives 3, 1 and -11/-1 = 11.
        out = {Reduced(nx, d), Reduced(ny, d), Reduced(c1 * nx + c2 * ny, d)};
        return true;
    }

private:
    // The names cross over: the boundary of x1 >= 0 is the line x1 = 0, which is the x2 axis.
    int Line(int row) const {
        if (row == rowX1NonNegative)
            return FKernel.X2Axis();
        if (row == rowX2NonNegative)
            return FKernel.X1Axis();
        return row;
    }

    const TTask& FTask;
    TExactKernel FKernel;
};

// The number as the key writes it when no exact value is at hand.
TFraction OfDouble(double x) {
    // The smallest denominator that makes the product whole wins: 2.5 gives 5/2. The product's
    // rounding helps here: the double nearest 1/3, times 3, rounds to exactly 1, so 1/3 is found.
    for (long long q = 1; q <= 1000; ++q) {
        const double p = x * static_cast<double>(q);
        // From 2^53 on every double is whole, so the test for a whole number would prove nothing
        // there.
        if (std::fabs(p) < 0x1p53 && p == std::trunc(p))
            return {static_cast<long long>(p), q};
    }
    return {0, 0};
}

std::string NumberOrDecimal(const TFraction& f, double x) {
    return f.Q == 0 ? FloatToStr(x) : Text(f);
}

} // namespace

const char* VariantKindTitle(TVariantKind kind) {
    switch (kind) {
    case TVariantKind::Unique:
        return "единственное решение";
    case TVariantKind::Segment:
        return "отрезок оптимальных решений";
    case TVariantKind::Ray:
        return "луч оптимальных решений";
    case TVariantKind::Unbounded:
        return "целевая функция не ограничена";
    case TVariantKind::Infeasible:
        return "ограничения несовместны";
    case TVariantKind::Point:
        return "область из одной точки";
    case TVariantKind::Mixed:
        break;
    }
    return "разные";
}

const char* VariantTaskSentence() {
    return "Решите графическим методом задачу линейного программирования:";
}

const char* VariantNameLine() {
    return "Фамилия, имя: ____________________   Группа: __________   Дата: __________";
}

const char* VariantAnswerCaption() {
    return "Ответ:";
}

std::vector<std::string> VariantStatement(const TTask& task) {
    std::vector<std::string> lines;
    // An objective with both coefficients zero is written as "0"; LeftSide would make an x2 term
    // of it.
    const std::string f = task.C[0] == 0 && task.C[1] == 0 ? "0" : LeftSide(task.C[0], task.C[1]);
    lines.push_back("f = " + f + (task.FTaskType == ttMaximize ? " → max" : " → min"));
    lines.push_back("при ограничениях");
    for (int i = 0; i < task.FM; ++i)
        lines.push_back(LeftSide(task.A[i][0], task.A[i][1]) + SignText(task.S[i]) +
                        FloatToStr(task.B[i]) + "   (" + ConstraintLetter(i) + ")");
    lines.push_back("x1 ≥ 0, x2 ≥ 0");
    return lines;
}

std::vector<TVariantPoints> VariantPointsOf(TVariantKind kind) {
    switch (kind) {
    case TVariantKind::Infeasible:
        return {{"прямые ограничений и их полуплоскости", 4},
                {"ограничения, которые не выполняются вместе", 3},
                {"ответ: допустимых решений нет", 3}};
    case TVariantKind::Unbounded:
        return {{"область допустимых решений", 4},
                {"вектор градиента и линия уровня", 3},
                {"ответ: целевая функция не ограничена, направление", 3}};
    default:
        return {{"область допустимых решений", 4},
                {"вершины области и значения f в них (или линия уровня)", 3},
                {"ответ: оптимальное множество и значение f", 3}};
    }
}

// The sum of each list in VariantPointsOf (4 + 3 + 3); change them together.
int VariantTotalPoints() {
    return 10;
}

std::string PointsText(int points) {
    // Russian plural forms: 11 to 14 are tested before the last digit, so 1 балл, 3 балла, 12
    // баллов, 21 балл.
    const int last = points % 10, lastTwo = points % 100;
    const char* word = lastTwo >= 11 && lastTwo <= 14 ? "баллов"
                       : last == 1                    ? "балл"
                       : last >= 2 && last <= 4       ? "балла"
                                                      : "баллов";
    return std::to_string(points) + " " + word;
}

// A reduced fraction is a finite decimal exactly when its denominator has no prime factor but 2
// and 5. So 3/8 leaves rest = 1 and is written as a decimal alone, while 7/3 leaves 3 and is
// written as the fraction with its value to three places. q must not be 0.
std::string VariantNumberText(long long p, long long q) {
    const TFraction f = Reduced(p, q);
    long long rest = f.Q;
    while (rest % 2 == 0)
        rest /= 2;
    while (rest % 5 == 0)
        rest /= 5;
    const double x = static_cast<double>(f.P) / static_cast<double>(f.Q);
    if (rest == 1)
        return FloatToStr(x);
    return std::to_string(f.P) + "/" + std::to_string(f.Q) + " ≈ " +
           FloatToStr(std::round(x * 1000) / 1000);
}

TVariantKeyText VariantKeyText(const TTask& task, const TAnswer& answer) {
    TVariantKeyText key;
    TExactVertices exact(task);
    for (const TAnswerVertex& v : answer.Vertices) {
        TExactPoint e;
        if (!exact.At(v.Row1, v.Row2, e))
            e = {OfDouble(v.X1), OfDouble(v.X2), OfDouble(v.F)};
        // One text per vertex, in the answer's order: the code below uses the same index k in both
        // lists.
        key.Vertices.push_back({NumberOrDecimal(e.X1, v.X1), NumberOrDecimal(e.X2, v.X2),
                                NumberOrDecimal(e.F, v.F), v.Optimal});
    }
    // The answer's points are vertices of the region: their exact texts.
    const auto pointText = [&](const TPoint2& p) {
        // Coordinates are compared as doubles with no tolerance, so a point takes a vertex's text
        // only when both are equal.
        for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
            if (answer.Vertices[k].X1 == p.X1 && answer.Vertices[k].X2 == p.X2)
                return "(" + key.Vertices[k].X1 + "; " + key.Vertices[k].X2 + ")";
        return PairText(OfDouble(p.X1), OfDouble(p.X2));
    };
    const auto directionText = [](const TPoint2& d) {
        return "(" + FloatToStr(d.X1) + "; " + FloatToStr(d.X2) + ")";
    };
    std::string value;
    // Optimal vertices share one value of f, so it does not matter that the last one wins.
    for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
        if (answer.Vertices[k].Optimal)
            value = key.Vertices[k].F;
    switch (answer.Kind) {
    case TAnswerKind::Point:
        key.OptimalSet.push_back("x* = " + pointText(answer.Points[0]) + ", f* = " + value);
        break;
    case TAnswerKind::Segment:
        key.OptimalSet.push_back(
            "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, где P = " + pointText(answer.Points[0]) +
            ", Q = " + pointText(answer.Points[1]));
        key.OptimalSet.push_back("f* = " + value + " во всех точках отрезка");
        break;
    case TAnswerKind::Ray:
        key.OptimalSet.push_back("x = P + t·d, t ≥ 0, где P = " + pointText(answer.Points[0]) +
                                 ", d = " + directionText(answer.Direction));
        key.OptimalSet.push_back("f* = " + value + " во всех точках луча");
        break;
    // There is no f* to give here, only a starting point and the direction in which f improves.
    case TAnswerKind::Unbounded:
        key.OptimalSet.push_back(
            "f неограниченно " + std::string(task.FTaskType == ttMaximize ? "растёт" : "убывает") +
            " вдоль x = P + t·d, t ≥ 0, где P = " + pointText(answer.Points[0]) +
            ", d = " + directionText(answer.Direction));
        break;
    // The remaining kinds leave OptimalSet empty.
    default:
        break;
    }
    return key;
}

} // namespace kv
