/*
 * Turns a solved answer into words: row names, points, rays and the one closing sentence.
 * AnswerNumbers makes the number texts once, and the AnswerSentence that takes them chooses a
 * sentence by Kind and fills its placeholders from them; the two-argument form makes the texts
 * itself and forwards. Coordinates runs parallel to Points, so the number texts passed in must
 * come from the same answer.
 */
#include "AnswerText.h"

#include <cmath>

#include "NumberText.h"
#include "Report.h"
#include "Translate.h"

namespace kv {

namespace {

// Works from the doubles alone, with no exact fraction; AnswerSentence uses it for the direction
// of an unbounded objective.
std::string PointText(const TPoint2& p) {
    return "(" + FloatToStr(p.X1) + "; " + FloatToStr(p.X2) + ")";
}

} // namespace

// The two sign conditions have row codes of their own and must be tested first, because any other
// value is passed on as a constraint index.
std::string AnswerRowName(int row) {
    if (row == rowX1NonNegative)
        return "x1 ≥ 0";
    if (row == rowX2NonNegative)
        return "x2 ≥ 0";
    return ConstraintLetter(row);
}

TAnswerNumbers AnswerNumbers(const TAnswer& answer) {
    TAnswerNumbers numbers;
    numbers.Value = ExactNumberText(answer.Value, answer.ValueExact);
    numbers.Coordinates.resize(answer.Points.size());
    for (std::size_t k = 0; k < answer.Points.size(); ++k) {
        const TPoint2& p = answer.Points[k];
        // PointsExact may be shorter than Points; a point with no entry there gets a default
        // TExactPoint, so the index never runs past the end.
        const TExactPoint q = k < answer.PointsExact.size() ? answer.PointsExact[k] : TExactPoint{};
        numbers.Coordinates[k] = {ExactNumberText(p.X1, q.X1), ExactNumberText(p.X2, q.X2)};
    }
    return numbers;
}

std::string AnswerPointText(const TAnswerNumbers& numbers, std::size_t k) {
    const auto& [x1, x2] = numbers.Coordinates[k];
    std::string text;
    // The 4 counts the punctuation: one character for "(", two for "; " and one for ")".
    text.reserve(x1.size() + x2.size() + 4);
    text.append("(").append(x1).append("; ").append(x2).append(")");
    return text;
}

std::string AnswerPointText(const TAnswer& answer, std::size_t k) {
    const TPoint2& p = answer.Points[k];
    const TExactPoint q = k < answer.PointsExact.size() ? answer.PointsExact[k] : TExactPoint{};
    return "(" + ExactNumberText(p.X1, q.X1) + "; " + ExactNumberText(p.X2, q.X2) + ")";
}

// The sign is written apart from the coefficient, which is why the term is made from the absolute
// value. With d = -3, p = 2 gives "2 - 3t", while p = 0 drops the constant and gives "-3t".
// Testing d first means that p = 0 with d = 0 still yields pText rather than an empty term.
std::string RayCoordinateText(double p, const std::string& pText, double d) {
    if (d == 0)
        return pText;
    const std::string term = CoefToStr(std::fabs(d)) + "t";
    if (p == 0)
        return (d < 0 ? "-" : "") + term;
    return pText + (d < 0 ? " - " : " + ") + term;
}

std::string AnswerSentence(const TAnswer& answer, int taskType) {
    return AnswerSentence(answer, taskType, AnswerNumbers(answer));
}

std::string AnswerSentence(const TAnswer& answer, int taskType, const TAnswerNumbers& numbers) {
    // Any task type other than ttMaximize is worded as a minimum.
    const bool maximize = taskType == ttMaximize;
    const std::string& value = numbers.Value;
    switch (answer.Kind) {
    case TAnswerKind::None:
        return "";
    case TAnswerKind::Infeasible: {
        const std::size_t n = answer.Rows.size();
        if (n == 1)
            return FillArgs(TrView("Answer", "Constraint %1 holds at no point"),
                            {AnswerRowName(answer.Rows[0])});
        // Commas join all names but the last, which the translated "and" pattern adds: rows A, B,
        // C first give "A, B", then "A, B and C". Rows must hold at least one entry, as the first
        // is read without a check.
        std::string names = AnswerRowName(answer.Rows[0]);
        for (std::size_t k = 1; k + 1 < n; ++k)
            names += ", " + AnswerRowName(answer.Rows[k]);
        names = FillArgs(TrView("Answer", "%1 and %2"), {names, AnswerRowName(answer.Rows[n - 1])});
        return FillArgs(TrView("Answer", "Constraints %1 are inconsistent"), {names});
    }
    case TAnswerKind::All:
        return Tr("Answer", "No objective function: every feasible point is optimal");
    case TAnswerKind::Point:
        return FillArgs(maximize
                            ? TrView("Answer", "Maximum f = %1 is attained at the single point %2")
                            : TrView("Answer", "Minimum f = %1 is attained at the single point %2"),
                        {value, AnswerPointText(numbers, 0)});
    // Needs two entries in Coordinates, the ends of the segment.
    case TAnswerKind::Segment:
        return FillArgs(
            maximize ? TrView("Answer", "Maximum f = %1 is attained on the whole segment [%2, %3]")
                     : TrView("Answer", "Minimum f = %1 is attained on the whole segment [%2, %3]"),
            {value, AnswerPointText(numbers, 0), AnswerPointText(numbers, 1)});
    case TAnswerKind::Ray: {
        // The doubles of the first point decide only whether the constant is dropped; the digits
        // shown come from the number texts.
        return FillArgs(
            maximize
                ? TrView("Answer", "Maximum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0")
                : TrView("Answer", "Minimum f = %1 is attained on the ray x1 = %2, x2 = %3, t ≥ 0"),
            {value,
             RayCoordinateText(answer.Points[0].X1, numbers.Coordinates[0][0], answer.Direction.X1),
             RayCoordinateText(answer.Points[0].X2, numbers.Coordinates[0][1],
                               answer.Direction.X2)});
    }
    case TAnswerKind::Unbounded:
        return FillArgs(maximize
                            ? TrView("Answer", "The objective function is unbounded above: along "
                                               "the direction %1 from the point %2")
                            : TrView("Answer", "The objective function is unbounded below: along "
                                               "the direction %1 from the point %2"),
                        {PointText(answer.Direction), AnswerPointText(numbers, 0)});
    }
    return "";
}

} // namespace kv
