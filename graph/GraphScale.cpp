#include "GraphScale.h"

#include <algorithm>
#include <cmath>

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
    const int m = std::min<int>(task.FM, static_cast<int>(std::min(task.A.size(), task.B.size())));
    for (int i = 0; i < m; ++i) {
        if (task.A[i].size() < 2)
            continue;
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        const Extended p = a1 != 0 ? Stored(Extended(b) / a1) : 0;
        const Extended q = a2 != 0 ? Stored(Extended(b) / a2) : 0;
        if (std::fabs(p) > max1)
            max1 = std::fabs(p);
        if (std::fabs(q) > max2)
            max2 = std::fabs(q);
    }
    return {max1, max2};
}

double FittedScale(const TInterceptReach& reach, int widthDiv2, int heightDiv2) {
    const Extended max1 = reach.X1, max2 = reach.X2;
    const int halfW = widthDiv2 / 2, halfH = heightDiv2 / 2;
    const double sX = max1 != 0 ? static_cast<double>(Extended(halfW) / max1) : kNoLimit;
    const double sY = max2 != 0 ? static_cast<double>(Extended(halfH) / max2) : kNoLimit;
    double scale = sX < sY ? sX : sY;
    if (scale >= 1000)
        scale = halfW / 3.0;
    return scale;
}

} // namespace kv
