#include "AnswerText.h"

#include <cmath>

#include "NumberText.h"
#include "Report.h"
#include "Translate.h"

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
    const std::string value = ExactNumberText(answer.Value, answer.ValueExact);
    switch (answer.Kind) {
    case TAnswerKind::None:
        return "";
    case TAnswerKind::Infeasible: {
        const std::size_t n = answer.Rows.size();
        if (n == 1)
            return FillArgs(Tr("Answer", "Constraint %1 holds at no point"),
                            {AnswerRowName(answer.Rows[0])});
        std::string names = AnswerRowName(answer.Rows[0]);
        for (std::size_t k = 1; k + 1 < n; ++k)
            names += ", " + AnswerRowName(answer.Rows[k]);
        names = FillArgs(Tr("Answer", "%1 and %2"), {names, AnswerRowName(answer.Rows[n - 1])});
        return FillArgs(Tr("Answer", "Constraints %1 are inconsistent"), {names});
    }
    case TAnswerKind::All:
        return Tr("Answer", "No objective function: every feasible point is optimal");
    case TAnswerKind::Point:
        return FillArgs(maximize
                            ? Tr("Answer", "Maximum f = %1 is attained at the single point %2")
                            : Tr("Answer", "Minimum f = %1 is attained at the single point %2"),
                        {value, AnswerPointText(answer, 0)});
    case TAnswerKind::Segment:
        return FillArgs(
            maximize ? Tr("Answer", "Maximum f = %1 is attained on the whole segment [%2, %3]")
                     : Tr("Answer", "Minimum f = %1 is attained on the whole segment [%2, %3]"),
            {value, AnswerPointText(answer, 0), AnswerPointText(answer, 1)});
    case TAnswerKind::Ray: {
        const TExactPoint q = answer.PointsExact.empty() ? TExactPoint{} : answer.PointsExact[0];
        return FillArgs(
            maximize
                ? Tr("Answer", "Maximum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0")
                : Tr("Answer", "Minimum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0"),
            {value, RayCoordinateText(answer.Points[0].X1, q.X1, answer.Direction.X1),
             RayCoordinateText(answer.Points[0].X2, q.X2, answer.Direction.X2)});
    }
    case TAnswerKind::Unbounded:
        return FillArgs(maximize ? Tr("Answer", "The objective function is unbounded above: along "
                                                "the direction %1 from the point %2")
                                 : Tr("Answer", "The objective function is unbounded below: along "
                                                "the direction %1 from the point %2"),
                        {PointText(answer.Direction), AnswerPointText(answer, 0)});
    }
    return "";
}

} // namespace kv
