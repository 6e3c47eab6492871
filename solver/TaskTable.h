// A TTask from a compact table of rows: the problems drawn for the theory
// article and the test fixtures are written this way.
#pragma once

#include <vector>

#include "Task.h"

namespace kv {

struct TTaskRow {
    double a1, a2;
    TSign sign;
    double b;
};

inline TTask MakeTask(const std::vector<TTaskRow>& rows, double c1, double c2,
                      int taskType = ttMaximize) {
    TTask t;
    for (const TTaskRow& r : rows) {
        t.A.push_back({r.a1, r.a2});
        t.B.push_back(r.b);
        t.S.push_back(r.sign);
    }
    t.FM = static_cast<int>(rows.size());
    t.C = {c1, c2};
    t.FTaskType = taskType;
    return t;
}

} // namespace kv
