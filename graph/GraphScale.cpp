/*
 * Works out, without drawing, how many pixels a unit takes, which part of the plane a fitted view
 * must hold and how far apart tick lines stand. For the classic scale, the intercepts found by
 * LargestIntercepts go into FittedScale; for a fitted view, RegionBox grows a box from the answer
 * or, failing that, from the rows' intercepts. CleanTickStep climbs the 1-2-5 series with
 * NextTickStep, measuring each candidate by its Units. The functions share no state.
 */
#include "GraphScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "GraphNumbers.h"

namespace kv {

using namespace graph_detail;

namespace {

// The value standing for "no limit" when every intercept on an axis is 0.
constexpr double kNoLimit = 1.7e308;

} // namespace

TInterceptReach LargestIntercepts(const TTask& task) {
    // The quotients are kept in extended precision: an intercept beyond the
    // double range then only makes the scale tiny instead of raising.
    Extended max1 = 0, max2 = 0;
    // FM is capped by both arrays, so a row lacking either its coefficients or its right side is
    // never indexed.
    const int m = std::min<int>(task.FM, static_cast<int>(std::min(task.A.size(), task.B.size())));
    for (int i = 0; i < m; ++i) {
        if (task.A[i].size() < 2)
            continue;
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        // A zero coefficient means the line never crosses that axis; the 0 stored instead cannot
        // raise the maximum.
        const Extended p = a1 != 0 ? Stored(Extended(b) / a1) : 0;
        const Extended q = a2 != 0 ? Stored(Extended(b) / a2) : 0;
        if (std::fabs(p) > max1)
            max1 = std::fabs(p);
        if (std::fabs(q) > max2)
            max2 = std::fabs(q);
    }
    return {max1, max2};
}

// The largest intercept lands halfway from the centre to the edge on the tighter axis: with half
// sizes 400 and 300 and intercepts 10 and 5, the candidates are 200/10 = 20 and 150/5 = 30, so 20
// wins.
double FittedScale(const TInterceptReach& reach, int widthDiv2, int heightDiv2) {
    const Extended max1 = reach.X1, max2 = reach.X2;
    const int halfW = widthDiv2 / 2, halfH = heightDiv2 / 2;
    const double sX = max1 != 0 ? static_cast<double>(Extended(halfW) / max1) : kNoLimit;
    const double sY = max2 != 0 ? static_cast<double>(Extended(halfH) / max2) : kNoLimit;
    double scale = sX < sY ? sX : sY;
    // Also catches kNoLimit on both axes, when every intercept is 0.
    if (scale >= 1000)
        scale = halfW / 3.0;
    return scale;
}

namespace {

struct TBoxBuilder {
    bool Any = false;
    TWorldRect Rect{0, 0, 0, 0}; // the origin always
    void Add(double x1, double x2) {
        // One infinite coordinate would stretch the box beyond any scale, so the whole point is
        // dropped.
        if (!std::isfinite(x1) || !std::isfinite(x2))
            return;
        Any = true;
        Rect.Left = std::min(Rect.Left, x1);
        Rect.Right = std::max(Rect.Right, x1);
        Rect.Bottom = std::min(Rect.Bottom, x2);
        Rect.Top = std::max(Rect.Top, x2);
    }
};

void AddIntercepts(const TTask& task, TBoxBuilder& box) {
    const int m = std::min<int>(task.FM, static_cast<int>(std::min(task.A.size(), task.B.size())));
    for (int i = 0; i < m; ++i) {
        if (task.A[i].size() < 2)
            continue;
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 != 0)
            box.Add(b / a1, 0);
        if (a2 != 0)
            box.Add(0, b / a2);
    }
}

// A ray's point `length` units from `from` along `direction`.
void AddRay(TBoxBuilder& box, const TAnswerVertex& from, const TPoint2& direction, double length) {
    const double n = std::hypot(direction.X1, direction.X2);
    if (!(n > 0) || !std::isfinite(n))
        return;
    box.Add(from.X1 + direction.X1 / n * length, from.X2 + direction.X2 / n * length);
}

} // namespace

bool RegionBox(const TTask& task, TWorldRect& rect, bool answerShown) {
    const TAnswer& answer = task.FAnswer;
    TBoxBuilder box;
    if (answerShown && answer.Kind != TAnswerKind::None && answer.Kind != TAnswerKind::Infeasible &&
        !answer.Vertices.empty()) {
        for (const TAnswerVertex& v : answer.Vertices)
            box.Add(v.X1, v.X2);
        for (const TPoint2& p : answer.Points)
            box.Add(p.X1, p.X2);
        if (answer.RegionUnbounded) {
            // Measured before either ray is added, so both get the same length: vertices (0, 4)
            // and (3, 0) give a reach of 4.
            double reach = std::max(box.Rect.Right - box.Rect.Left, box.Rect.Top - box.Rect.Bottom);
            if (!(reach > 0)) {
                // A region with its one vertex at the origin: as far as the
                // rows' intercepts, else a unit.
                TBoxBuilder rows;
                AddIntercepts(task, rows);
                reach = std::max(
                    {rows.Rect.Right - rows.Rect.Left, rows.Rect.Top - rows.Rect.Bottom, 1.0});
            }
            // The order of Vertices matters: FirstDirection leaves from the first one,
            // LastDirection from the last.
            AddRay(box, answer.Vertices.front(), answer.FirstDirection, reach);
            AddRay(box, answer.Vertices.back(), answer.LastDirection, reach);
        }
    } else
        AddIntercepts(task, box);
    rect = box.Rect;
    // Only a box flat both ways is replaced; one with a single zero span is returned as it is.
    if (!(rect.Right > rect.Left) && !(rect.Top > rect.Bottom)) {
        rect = {0, 1, 0, 1};
        return false;
    }
    return box.Any;
}

double TTickStep::Units() const {
    // Parsing decimal text yields the double nearest to the step, free of the rounding a power and
    // a product would add. Out of range, v stays 0.
    const std::string text = std::to_string(Mantissa) + "e" + std::to_string(Exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

bool CleanTickStep(double scale, double minPixels, TTickStep& step) {
    if (!(scale > 0) || !std::isfinite(scale) || !(minPixels > 0))
        return false;
    const double units = minPixels / scale;
    if (!std::isfinite(units) || !(units > 0))
        return false;
    // Starting a decade low absorbs rounding in log10. For 40 pixels at scale 30, units is 1.33,
    // so the climb runs 0.1, 0.2, 0.5, 1 and stops at 2, which spans 60 pixels.
    TTickStep s{1, static_cast<int>(std::floor(std::log10(units))) - 1};
    for (int k = 0; k < 8; ++k, s = NextTickStep(s)) {
        const double u = s.Units();
        if (!std::isfinite(u))
            return false;
        if (u * scale >= minPixels) {
            step = s;
            return true;
        }
    }
    return false;
}

// Steps must keep ascending, since CleanTickStep takes the first that is wide enough; after 5 the
// next decade begins, 0.5 giving 1.
TTickStep NextTickStep(const TTickStep& step) {
    switch (step.Mantissa) {
    case 1:
        return {2, step.Exponent};
    case 2:
        return {5, step.Exponent};
    default:
        return {1, step.Exponent + 1};
    }
}

} // namespace kv
