#include "AnswerText.h"

#include <cmath>

#include "NumberText.h"
#include "Report.h"

namespace kv {

namespace {

std::string PointText(const TPoint2& p) {
    return "(" + FloatToStr(p.X1) + "; " + FloatToStr(p.X2) + ")";
}

} // namespace

std::string AnswerRowName(int row) {
    if (row == rowX1NonNegative)
        return "x1 ≥ 0";
    if (row == rowX2NonNegative)
        return "x2 ≥ 0";
    return ConstraintLetter(row);
}

std::string AnswerPointText(const TAnswer& answer, std::size_t k) {
    const TPoint2& p = answer.Points[k];
    const TExactPoint q = k < answer.PointsExact.size() ? answer.PointsExact[k] : TExactPoint{};
    return "(" + ExactNumberText(p.X1, q.X1) + "; " + ExactNumberText(p.X2, q.X2) + ")";
}

std::string RayCoordinateText(double p, const TFraction& q, double d) {
    if (d == 0)
        return ExactNumberText(p, q);
    const std::string term = CoefToStr(std::fabs(d)) + "t";
    if (p == 0)
        return (d < 0 ? "-" : "") + term;
    return ExactNumberText(p, q) + (d < 0 ? " - " : " + ") + term;
}

std::string AnswerSentence(const TAnswer& answer, int taskType) {
    const bool maximize = taskType == ttMaximize;
    const std::string extremum = std::string(maximize ? "Максимум" : "Минимум") +
                                 " f = " + ExactNumberText(answer.Value, answer.ValueExact);
    switch (answer.Kind) {
    case TAnswerKind::None:
        return "";
    case TAnswerKind::Infeasible: {
        const std::size_t n = answer.Rows.size();
        if (n == 1)
            return "Ограничение " + AnswerRowName(answer.Rows[0]) +
                   " не выполняется ни в одной точке";
        std::string names;
        for (std::size_t k = 0; k < n; ++k)
            names += (k == 0 ? "" : k + 1 == n ? " и " : ", ") + AnswerRowName(answer.Rows[k]);
        return "Ограничения " + names + " несовместны";
    }
    case TAnswerKind::All:
        return "Целевая функция не задана: оптимальна любая допустимая точка";
    case TAnswerKind::Point:
        return extremum + " достигается в единственной точке " + AnswerPointText(answer, 0);
    case TAnswerKind::Segment:
        return extremum + " достигается на всём отрезке [" + AnswerPointText(answer, 0) + ", " +
               AnswerPointText(answer, 1) + "]";
    case TAnswerKind::Ray: {
        const TExactPoint q = answer.PointsExact.empty() ? TExactPoint{} : answer.PointsExact[0];
        return extremum + " достигается на луче x1 = " +
               RayCoordinateText(answer.Points[0].X1, q.X1, answer.Direction.X1) +
               ", x2 = " + RayCoordinateText(answer.Points[0].X2, q.X2, answer.Direction.X2) +
               ", t ≥ 0";
    }
    case TAnswerKind::Unbounded:
        return std::string("Целевая функция не ограничена ") + (maximize ? "сверху" : "снизу") +
               ": вдоль направления " + PointText(answer.Direction) + " от точки " +
               AnswerPointText(answer, 0);
    }
    return "";
}

} // namespace kv
