// What a teacher would count in a set of made-up problems: the objectives of
// segments and rays that are just a row's left-hand side, the unbounded ones a
// student sees without drawing, the share of minimisations, infeasible systems
// with a row to spare, and how much of the picture's axis range the region
// fills. The tests hold the generator to them; VariantsMeasures.ReportCounts
// prints them for 1,000 problems of each kind.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Answer.h"
#include "GraphView.h"
#include "Task.h"
#include "TaskGraph.h"
#include "Variants.h"

namespace kv::test {

inline TTask WithoutRow(const TTask& t, int i) {
    TTask u = t;
    u.A.erase(u.A.begin() + i);
    u.B.erase(u.B.begin() + i);
    u.S.erase(u.S.begin() + i);
    u.FM -= 1;
    return u;
}

// Whether the objective's coefficients are those of a row's left-hand side,
// or all of them negated.
inline bool ObjectiveIsARow(const TTask& t) {
    for (int i = 0; i < t.FM; ++i)
        if ((t.A[i][0] == t.C[0] && t.A[i][1] == t.C[1]) ||
            (t.A[i][0] == -t.C[0] && t.A[i][1] == -t.C[1]))
            return true;
    return false;
}

// Whether the signs alone show the objective without bound: along x1 (or x2)
// every row keeps holding (a ">=" row's coefficient there not negative, a "<="
// row's not positive, an equality's zero) and the objective improves.
inline bool UnboundedBySigns(const TTask& t) {
    const double sense = t.FTaskType == ttMaximize ? 1 : -1;
    for (int j = 0; j < 2; ++j) {
        if (sense * t.C[j] <= 0)
            continue;
        bool holds = true;
        for (int i = 0; i < t.FM; ++i) {
            const double a = t.A[i][j];
            if ((t.S[i] == TSign::GreaterEqual && a < 0) || (t.S[i] == TSign::LessEqual && a > 0) ||
                (t.S[i] == TSign::Equal && a != 0))
                holds = false;
        }
        if (holds)
            return true;
    }
    return false;
}

// The plainest case of it: only ">=" rows and every objective coefficient
// improving (positive to maximise, negative to minimise).
inline bool UnboundedAtAGlance(const TTask& t) {
    const double sense = t.FTaskType == ttMaximize ? 1 : -1;
    if (sense * t.C[0] <= 0 || sense * t.C[1] <= 0)
        return false;
    for (int i = 0; i < t.FM; ++i)
        if (t.S[i] != TSign::GreaterEqual)
            return false;
    return true;
}

// Whether some row can go and the rows left still have no common point.
inline bool InfeasibleWithARowToSpare(const TTask& t) {
    for (int i = 0; i < t.FM; ++i)
        if (FindAnswer(WithoutRow(t, i)).Kind == TAnswerKind::Infeasible)
            return true;
    return false;
}

// The share of the positive axis ranges the question picture (at the
// variants' scale) shows that the
// region's vertices reach: the mean of their largest x1 over the largest x1
// in view and the same for x2 (where an unbounded region goes on is the same
// in every view). 0 for an infeasible problem.
inline double RegionFill(const TTask& t) {
    const TAnswer a = FindAnswer(t);
    if (a.Vertices.empty())
        return 0;
    TGraphView view;
    view.FitTo(684, 595);
    view.FScalePosition = kVariantPictureScale;
    TGraphOptions options;
    options.FShowTask = true;
    view.FGraphScale = AutoGraphScale(t, view, options);
    TWorldRect rect;
    if (!view.VisibleRect(rect))
        return 0;
    double reach1 = 0, reach2 = 0;
    for (const TAnswerVertex& v : a.Vertices) {
        reach1 = std::max(reach1, v.X1);
        reach2 = std::max(reach2, v.X2);
    }
    return (std::min(reach1 / rect.Right, 1.0) + std::min(reach2 / rect.Top, 1.0)) / 2;
}

struct TVariantCounts {
    int Count = 0;
    int Minimise = 0;
    int ObjectiveIsARow = 0;  // segments and rays
    int ObviousUnbounded = 0; // by the signs of a column
    int GlanceUnbounded = 0;  // only ">=" rows, every coefficient improving
    int RowToSpare = 0;       // infeasible
    std::vector<double> Fill;

    double MedianFill() const {
        if (Fill.empty())
            return 0;
        std::vector<double> f = Fill;
        std::nth_element(f.begin(), f.begin() + static_cast<long>(f.size() / 2), f.end());
        return f[f.size() / 2];
    }
};

inline TVariantCounts CountVariants(const std::vector<TVariant>& variants) {
    TVariantCounts c;
    for (const TVariant& v : variants) {
        const TTask& t = v.Task;
        ++c.Count;
        c.Minimise += t.FTaskType == ttMinimize;
        if (v.Kind == TVariantKind::Segment || v.Kind == TVariantKind::Ray)
            c.ObjectiveIsARow += ObjectiveIsARow(t);
        if (v.Kind == TVariantKind::Unbounded) {
            c.ObviousUnbounded += UnboundedBySigns(t);
            c.GlanceUnbounded += UnboundedAtAGlance(t);
        }
        if (v.Kind == TVariantKind::Infeasible)
            c.RowToSpare += InfeasibleWithARowToSpare(t);
        if (v.Kind != TVariantKind::Infeasible)
            c.Fill.push_back(RegionFill(t));
    }
    return c;
}

} // namespace kv::test
